#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "ZorSockWindows.h"

// The windows the engine opens, behind one seam so that its logic runs and is tested without a screen.
// Nothing waits for a window: a box opens and returns at once, and its answer runs the function given
// with it, which holds what it needs from the moment it was asked. Each question gets a box of its own.
// The seam knows the open window of each kind: "is it open" asks the window itself, so a window freed
// anyhow counts as closed.
class ZorXQENWindows {
public:
    // The kinds of window of which one at most is open.
    enum class Kind {
        PswdForm,
        StatusForm,
        GenMsgBox,
        AboutForm,
        LegendForm,
        RegForm,
        NewPasswordForm,
        PrefForm,
        frmChangeEmailAddress,
        frmChangeUser,
        frmExWireless
    };
    static constexpr int KindCount = int(Kind::frmExWireless) + 1;

    virtual ~ZorXQENWindows() = default;

    // The open window of this kind, or null.
    QObject* Open(Kind kind) const { return open_[int(kind)]; }
    bool IsOpen(Kind kind) const { return !open_[int(kind)].isNull(); }

    // The themed message box, modeless: mode "OK" or "Y/N". A box closed without a button answers No
    // to "Y/N", else OK; so does a box still open when the engine stops. `answered` may be empty.
    virtual void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                            MsgBoxAnswered answered) = 0;
    // Closes every open box, each answering as if closed without a button (the engine stops).
    virtual void CloseMsgBoxes() {}
    // The system's own box, not themed and modeless: icon "Information", "Question", "Warning" or "Critical".
    // `answered` (OK) runs when it closes; it may be empty.
    virtual void ShowSystemBox(const QString& icon, const QString& caption, const QString& text,
                               MsgBoxAnswered answered) {}

    // "Enter Password": asks for the log-on password; its "&Next" resumes the engine's start.
    virtual void ShowPswdForm() {}
    // The away or do-not-disturb reason: caption "Set Away Message" or "Set DND Message".
    virtual void ShowStatusForm(const QString& caption, const QString& reason) {}
    // The system-message window for a queued system text.
    virtual void ShowGenMsgBox(const QString& text) {}
    virtual void ShowAboutForm() {}
    virtual void ShowLegendForm() {}

    // The registration wizard; closing it saves nothing.
    virtual void ShowRegForm() {}
    virtual void CloseRegForm() {}
    // The server's answer to the wizard's registration, shown on its last step (RegCloseSeconds set first).
    virtual void ShowRegOutcome(bool success, const QString& caption, const QString& text) {}
    // "Change Password", and its close once the server has answered.
    virtual void ShowNewPasswordForm() {}
    virtual void CloseNewPasswordForm() {}
    // The preferences, on the page of the key: empty, "PROFILE", "EMAIL" or "OTHERNETS".
    virtual void ShowPrefForm(const QString& key) {}
    // A line of a mail check's report for the open preferences' test box.
    virtual void ShowEmailTestLine(const QString& line) {}
    // Windows the preferences open that later work fills in.
    virtual void ShowWhosLists() {}
    virtual void ShowPrevMsgs() {}
    // The other network's log-on (or, with loggedOut, its log-off) in progress, by its display name.
    virtual void ShowLoggingOtherNet(const QString& name, bool loggedOut) {}
    virtual void ShowChangeUser() {}
    virtual void ShowChangeEmailAddress() {}
    // The wireless-address examples, in the engine's colours.
    virtual void ShowExWireless() {}

protected:
    // Called by whoever shows a window of the kind (null when it closes without being freed).
    void SetOpen(Kind kind, QObject* window) { open_[int(kind)] = window; }

private:
    std::array<QPointer<QObject>, KindCount> open_;
};
