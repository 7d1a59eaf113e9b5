#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Timer.h"

namespace ZorCfxCtl {

// The admin link's "Message from Server" box: it only informs, so it has one button and no answer.
class frmMsgBox : public platform::Form {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* lblCaption;
    QPushButton* Command1;
    platform::Timer tmrOnTop;

    void Form_Load();
    void tmrOnTop_Timer();
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;   // Enter and Escape press "&OK"
};

}  // namespace ZorCfxCtl
