#pragma once
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Change Current User": logs the member off and another registered member on in the same messenger, for
// this run only; the stored identity stays the old one.
class frmChangeUser : public platform::Form {
    Q_OBJECT
public:
    explicit frmChangeUser(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* lblCurrent;
    QLabel* lblCurrentEmail;
    QLabel* lblPasswordCaption;
    QLabel* lblCurrentPassword;   // masked: one "*" per character
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtEmail;
    QLineEdit* txtPassword;
    QLineEdit* txtNickName;
    ClickLabel* lblNewUser;
    QPushButton* CancelBtn;
    QPushButton* NextBtn;
    QFrame* FrameProgress;
    QLabel* lblAttempting;
    QLabel* lblNewEmail;
    QLabel* imgRotate;
    QLabel* lblCount;
    platform::Timer tmrOnTop;
    platform::Timer tmrRotate;

    void Form_Load();
    void txtEmail_Change();
    void NextBtn_Click();
    void CancelBtn_Click();
    void lblNewUser_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();
    void tmrRotate_Timer();

    // The pause between the log-off and the new log-on.
    static constexpr int LogOffPause = 5000;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Proceed();
    void LogOnAs(const QString& address, const QString& password, const QString& nick);

    WindowLook look_;
    QPointer<ZorEngine> engine_;
    bool changing_ = false;   // logged off, waiting to log the new user on
    int ticks_ = 0;
};

}  // namespace ZorXQEN
