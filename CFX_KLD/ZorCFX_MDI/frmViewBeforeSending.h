#pragma once
#include "platform/Form.h"
#include "platform/Timer.h"

class QPushButton;
class frmMain;

// Asked before a broadcast goes out: preview it first, or send it now. Closing the window does neither.
class frmViewBeforeSending : public platform::Form {
    Q_OBJECT
public:
    explicit frmViewBeforeSending(frmMain& main, QWidget* parent = nullptr);

    QPushButton* btnViewIt;   // "View"
    QPushButton* btnSendIt;   // "Send Now"
    platform::Timer tmrOnTop;

    void btnViewIt_Click();
    void btnSendIt_Click();
    void tmrOnTop_Timer();

private:
    frmMain& main_;
};
