#pragma once
#include <QPointer>
#include <QString>

class frmLookForServer;
class frmLooking;
class frmMsgBox;

// The windows the server link opens, behind one seam so that its logic runs and is tested without a
// screen. Answers come back through the answer flags of the module state (MsgBoxOK, MsgBoxYes,
// MsgBoxNo), which the caller polls while it keeps handling events.
class ZorSockWindows {
public:
    virtual ~ZorSockWindows() = default;
    // The themed message box, modeless: mode "OK" or "Y/N".
    virtual void ShowMsgBox(const QString& mode, const QString& caption, const QString& text) = 0;
    // A plain system message box with an OK button and no title; nothing waits for it.
    virtual void ShowSystemMessage(const QString& text) = 0;
    // The discovery windows: "Looking for Server" and "Server Not Found".
    virtual void ShowLooking() {}
    virtual void CloseLooking() {}
    virtual void ShowLookForServer() {}
    virtual void CloseLookForServer() {}
};

// The windows of a desktop session, one of each at a time; without a window system the boxes go to
// standard error and count as answered with OK, and the discovery windows are not shown.
class DesktopZorSockWindows : public ZorSockWindows {
public:
    // A message box already open stays as it is; the new caller shares its answer.
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text) override;
    void ShowSystemMessage(const QString& text) override;
    void ShowLooking() override;
    void CloseLooking() override;
    void ShowLookForServer() override;
    void CloseLookForServer() override;

private:
    QPointer<frmMsgBox> msgBox_;
    QPointer<frmLooking> looking_;
    QPointer<frmLookForServer> lookForServer_;
};
