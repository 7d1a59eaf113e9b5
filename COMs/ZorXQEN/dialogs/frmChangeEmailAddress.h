#pragma once
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Change Email Address": a new address means registering again; "&YES" marks the account unregistered
// and shuts the messenger down, so that the next start runs the registration wizard.
class frmChangeEmailAddress : public platform::Form {
    Q_OBJECT
public:
    explicit frmChangeEmailAddress(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* NOBtn;
    QPushButton* YESBtn;
    platform::Timer tmrOnTop;

    void Form_Load();
    void NOBtn_Click();
    void YESBtn_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowLook look_;
    QPointer<ZorEngine> engine_;
};

}  // namespace ZorXQEN
