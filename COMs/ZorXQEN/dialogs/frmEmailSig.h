#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "Your Contact Addresses": shown once per start, it points the member to the page of the addresses through
// which others reach the messenger, until the member asks not to see it again.
class frmEmailSig : public platform::Form {
    Q_OBJECT
public:
    explicit frmEmailSig(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* imgEnvelope;
    QLabel* Label1;
    ClickLabel* Label3;
    QString Label3Tag;   // the page the link opens
    QCheckBox* chkNoShow;
    QPushButton* Command1;

    void Form_Load();
    void SetMyColor();
    void Label3_Click();
    void chkNoShow_Click();
    void Command1_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
