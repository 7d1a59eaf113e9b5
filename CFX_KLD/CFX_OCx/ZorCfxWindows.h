#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class frmWaitingForReply;
namespace ZorCfxCtl {
class frmMsgBox;
}

// The windows the admin link control opens, behind one seam so that its logic runs and is tested without a
// screen. Nothing waits for a window.
class ZorCfxWindows {
public:
    virtual ~ZorCfxWindows() = default;
    // The waiting window: shown while a command waits for the server; showing it again keeps the one shown.
    // It sets the link's WaitingShown while it is up, and clears it when it goes, however it goes.
    virtual void ShowWaiting() = 0;
    virtual void CloseWaiting() = 0;
    // The standard box with the information icon: the server could not be reached.
    virtual void ShowUnableToConnect() = 0;
    // The control's "Message from Server" box, modeless; one box serves every message, the next text replacing
    // the one shown.
    virtual void ShowServerMessage(const QString& text) = 0;
};

// The windows of a desktop session.
class DesktopZorCfxWindows : public ZorCfxWindows {
public:
    void ShowWaiting() override;
    void CloseWaiting() override;
    void ShowUnableToConnect() override;
    void ShowServerMessage(const QString& text) override;

    frmWaitingForReply* waitingWindow() const;
    ZorCfxCtl::frmMsgBox* messageBox() const;

private:
    QPointer<frmWaitingForReply> waiting_;
    QPointer<ZorCfxCtl::frmMsgBox> msgBox_;
};
