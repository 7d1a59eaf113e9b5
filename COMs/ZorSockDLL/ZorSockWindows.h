#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class frmLookForServer;
class frmLooking;
class frmMsgBox;

// A colour of the link's windows from the "Appearance" settings (a colour number as the system writes it).
QColor AppearanceColor(const QString& key, const QString& defaultValue);

// The answer of a message box: a box closed without a button answers No to a question, else OK.
enum class MsgBoxAnswer { OK, Yes, No };
// What runs once the member has answered; it holds what it needs from the moment it was asked.
using MsgBoxAnswered = std::function<void(MsgBoxAnswer)>;

// The windows the server link opens, behind one seam so that its logic runs and is tested without a
// screen. Nothing waits for a window: a box opens and returns at once, and its answer runs the function
// given with it.
class ZorSockWindows {
public:
    virtual ~ZorSockWindows() = default;
    // The themed message box, modeless: mode "OK" or "Y/N". `answered` may be empty.
    virtual void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                            MsgBoxAnswered answered) = 0;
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
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override;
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
