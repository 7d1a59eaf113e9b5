#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "Send Invitation Email": invites someone who is not a member yet, with a note, and asks to be told when that
// person registers.
class SendInviteForm : public platform::Form {
    Q_OBJECT
public:
    explicit SendInviteForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* Label1;
    QLineEdit* EmailBox;
    QPlainTextEdit* ReqBox;
    QCheckBox* chkNotify;
    QPushButton* OKBtn;

    void Form_Load();
    void SetMyColor();
    void OKBtn_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBox(const QString& title, const QString& text);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
