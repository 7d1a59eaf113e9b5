#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "ZorSockWindows.h"

class QWidget;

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
        frmExWireless,
        IncomingMsgForm,
        AuthReqForm,
        frmBCast,   // either broadcast window
        frmPrevBCasts,
        frmWhosLists,   // the people lists that hold the member
        frmAddList,     // adding, creating and modifying people lists
        LookUpForm,     // the look-up results
        frmLoggingOtherNet,   // an other network's log-on or log-off in progress
        MsgForm,    // the window of the standard layout
        frmRing,    // the ring window's incoming face (a call being rung)
        frmTrayMsg,  // the tray notice, loaded once
        frmSendJettoMail,   // the quick e-mail window
        frmIncomingEmail,
        frmEmailSig,   // the contact-addresses window
        BuddyPropForm,      // a contact's properties
        SendContactsForm,   // contacts to send, or contacts received
        ProfileDataForm,    // a member's profile
        frmSearchOther,  // the search of other networks' users
        AddPersonForm,    // the contact search
        SendInviteForm,
        frmSendFTP,    // files going to a contact
        frmRcvFTP,     // files coming from a contact
        frmPrevMsgs,   // the message history
        frmViewOldMsgs,   // one message of the history
        frmRemindMe,
        frmWebReq,   // the latest web visitor's request; each visitor's request has a window of its own
        frmPushWebPage
    };
    static constexpr int KindCount = int(Kind::frmPushWebPage) + 1;

    // What the incoming-message window shows for one item; the window keeps its own texts where one is empty.
    struct IncomingMsgFill {
        QString caption, msgLabel;
        QString name, email, date, time, message, link;
        QString replyAddress;          // the hidden reply address of a wireless message
        bool emailIsAddress = true;    // shown as a link only when it holds an at sign
        bool wirelessHint = false;     // the hint and the phone picture
        bool reply = true, forward = true;
    };
    // What the message window is filled with: slot 0 is the one window of the standard layout, 1..100 the
    // conversation windows.
    struct MsgFormFill {
        int slot = 0;
        bool restoreOnly = false;      // the window is open: only brought back
        QString caption;
        QString name, email;           // shown; the held copies are what the window sends to
        QString nameHold, emailHold;
        bool icq = false;              // "UIN :" in place of the address label, no link
        bool onList = false;
        bool otherEnabled = true;      // the other-recipients button
        QStringList others;            // "name <address>" of every contact that may be added
        QString ownEntry;              // the entry of the recipient itself, ticked
        bool pushWebPage = false;      // a web or customer-service visitor
        QStringList header;            // conversation lines posted without a sender, black
        // A reply to a wireless message: the switch ticked, the address in the link box under "Address :".
        QString wirelessReply;
        // A forward: the text, and the other recipients in view with nothing ticked.
        bool forward = false;
        QString text;
        // The wireless mode: the contact's wireless address under "Address :", the others their wireless
        // addresses; with wireless delivery on, the switch to the device ticked.
        bool wireless = false;
        QString wirelessAddress;
        bool wirelessDelivery = false;
    };
    // A broadcast to show: a text one in frmBCast, a web page in frmBCastWebPage.
    struct BCastFill {
        bool webPage = false;
        QString priority, subject, fromName, email, text, justify, pageLink;
        int days = 0, hours = 0, minutes = 0, seconds = 0;   // the counter's start
        bool setDisplay = false;                            // frmBCast's SetDisplay with the values below
        QString banner;
        bool allHTML = false, hasMoreInfo = false, weather = false;
        QString moreInfoLink;
    };
    // What the authorisation window shows: panel 1 an incoming request, 2 the member's own request to add
    // someone, 3 a denial, 4 an acceptance. Every fill sets all three hidden names, empty ones included.
    struct AuthReqFill {
        int panel = 1;
        QString email, nick, first, last;   // the hidden name labels and the address
        QString name;                       // the name shown
        QString date, time, text;           // the reason, the note or the comment
    };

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

    // Asks for the member's attention to the host's window (host), without taking the focus.
    virtual void BringHostToFront(QWidget* host) {}
    // "Enter Password": asks for the log-on password; its "&Next" resumes the engine's start.
    virtual void ShowPswdForm() {}
    // The away or do-not-disturb reason: caption "Set Away Message" or "Set DND Message".
    virtual void ShowStatusForm(const QString& caption, const QString& reason) {}
    // The system-message window for a queued system text.
    virtual void ShowGenMsgBox(const QString& text) {}
    virtual void ShowAboutForm() {}
    virtual void ShowLegendForm() {}

    // The items that waited for the member, one window each.
    virtual void ShowIncomingMsgForm(const IncomingMsgFill& fill) {}
    virtual void ShowAuthReqForm(const AuthReqFill& fill) {}
    // The new-mail window for a mail notice sent as a wireless message.
    virtual void ShowIncomingEmail(const QString& sender, const QString& text, const QString& date,
                                   const QString& time) {}
    // A web visitor asks to talk.
    virtual void ShowWebReq(const QString& nick, const QString& address) {}
    // The message window, and a line posted into an open conversation window.
    virtual void ShowMsgForm(const MsgFormFill& fill) {}
    virtual void PostToMsgForm(int slot, const QString& text, const QString& nick) {}
    // The open message window takes the focus (or asks for attention while another program is active).
    virtual void FocusMsgForm() {}
    // The ring window: its incoming face for a call, its outgoing face to alert a contact. The engine opens
    // the incoming face only when no other call is ringing; the outgoing face is a window of its own, so that
    // a call arriving never takes what the member is typing.
    virtual void ShowRing(bool incoming, const QString& address, const QString& name, const QString& text) {}
    // A web page pushed to a web or customer-service visitor.
    virtual void ShowPushWebPage(const QString& name, const QString& address) {}
    // A broadcast in its window (an open one of the same kind is filled again).
    virtual void ShowBCast(const BCastFill& fill) {}
    // The broadcasts kept in the history, newest first.
    virtual void ShowPrevBCasts() {}
    // The tray notice that hides by itself.
    virtual void ShowTrayMsgForm(const QString& text) {}
    // The tray notice made ready, out of view, as the engine starts.
    virtual void LoadTrayMsgForm() {}
    // The notification-area icon of the tray window: its picture (adding the icon), its tool tip (adding the
    // icon too; it shows the first 63 characters), its removal.
    virtual void SetTrayImage(const QPixmap& picture) {}
    virtual void SetTrayToolTip(const QString& text) {}
    virtual void DeleteTrayImage() {}
    // The tray menu at the mouse.
    virtual void ShowTrayMenu() {}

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
    // The preferences' tab strip, built from these keys in order, and their layout; loads the window if need be.
    virtual void ConfigurePrefForm(const QStringList& keys) {}
    // Unticks and hides the preferences' stock-ticker and media-player boxes; loads the window if need be.
    virtual void HidePrefStockAndPlayer() {}
    // A line of a mail check's report for the open preferences' test box.
    virtual void ShowEmailTestLine(const QString& line) {}
    // Windows the preferences open that later work fills in.
    virtual void ShowWhosLists() {}
    // An answer for the open who-lists window: the count line and one entry for its sorted list.
    virtual void AddWhoListEntry(const QString& countLine, const QString& entry) {}
    // The members of a people list the member may modify, for the open people-list window's modify panel
    // ("nick <address>" each); the password goes to its hidden label only.
    virtual void FillAddListModify(const QString& listName, const QString& listPassword,
                                   const QStringList& entries) {}
    // The contact search, with its other-networks button or without.
    virtual void ShowAddPersonForm(bool searchOther) {}
    virtual void CloseLookUpForm() {}
    virtual void ShowPrevMsgs() {}
    // One message of the history (its whole record), from the list's row (a deletion takes that row out).
    virtual void ShowViewOldMsgs(const QString& record, int row) {}
    // The other network's log-on (or, with loggedOut, its log-off) in progress, by its display name.
    virtual void ShowLoggingOtherNet(const QString& name, bool loggedOut) {}
    // The open logging window's outcome of the log-on, and its notice of a refused password.
    virtual void ShowLoggingOtherNetOutcome(bool loggedIn) {}
    virtual void ShowLoggingOtherNetPassProblem() {}
    // The search of other networks' users.
    virtual void ShowSearchOther() {}
    virtual void ShowChangeUser() {}
    virtual void ShowChangeEmailAddress() {}
    // The wireless-address examples, in the engine's colours.
    virtual void ShowExWireless() {}
    // The note an unanswered call leaves on the desktop, in its slot (1..100).
    virtual void ShowPhoneMsg(int slot, const QString& date, const QString& from, const QString& text) {}
    // The invitation window, the preferences with only the profile panel, and the remind-me window.
    virtual void ShowInviteForm() {}
    virtual void ShowPersonalProfileInputs() {}
    virtual void ShowRemindMe() {}
    // The quick e-mail window to an address (an open one is filled again), with a subject when one is given.
    virtual void ShowSendJettoMail(const QString& address, const QString& subject) {}
    // The contact-addresses window, its link leading to the page given.
    virtual void ShowEmailSig(const QString& addressesPage) {}
    // The tray notice out of view at once.
    virtual void HideTrayMsgForm() {}
    // The engine's simple contact menu (mnuSimple) at a point of the screen; it does not wait for the choice.
    virtual void ShowSimpleMenu(const QPoint& screenAt) {}
    // A contact's properties, and sending contacts to a contact.
    virtual void ShowBuddyPropForm(const QString& address) {}
    virtual void ShowSendContactsForm(const QString& address) {}
    // Contacts a contact sent: the sender and each contact's name and address.
    struct ReceivedContactsFill {
        QString email, first, last;
        QList<QPair<QString, QString>> contacts;
    };
    virtual void ShowReceivedContacts(const ReceivedContactsFill& fill) {}
    // The outcome of one line the open send-contacts window sent; `last` when it was the last of them.
    virtual void ContactsSendOutcome(bool delivered, bool last) {}
    // A member's profile, in the order the server gives it (the comments apart).
    struct ProfileFill {
        QString EmailAddress, NickName, FirstName, LastName, City, State, Country, Age, Gender, Telephone, HomePage,
            Comments, DateOfPresence, TheAppName, TheDeveloper, TheDevHomePage;
    };
    virtual void ShowProfileData(const ProfileFill& fill) {}
    // A person an other network's search found, for the open search window.
    virtual void ShowSearchOtherResult(const QString& email, const QString& uin, const QString& nick,
                                       const QString& first, const QString& last) {}
    // The contact search's page for a search that found nobody, offering to invite the address searched for;
    // the search's close; the look-up results (seven cells a row) with the number of matches.
    virtual void ShowAddPersonNoMatch(const QString& searched) {}
    // The contact search waits for the server's answer to a search it sent.
    virtual bool AddPersonSearching() const { return IsOpen(Kind::AddPersonForm); }
    virtual void CloseAddPersonForm() {}
    virtual void ShowLookUpForm(const QList<QStringList>& rows, const QString& total) {}
    // Adding, creating and modifying people lists.
    virtual void ShowAddList() {}
    // The file-transfer windows, views of the engine's fileTransfer(): the one open shows the new state.
    virtual void ShowSendFTP() {}
    virtual void ShowRcvFTP() {}
    virtual void CloseSendFTP() {}
    virtual void CloseRcvFTP() {}

protected:
    // Called by whoever shows a window of the kind (null when it closes without being freed).
    void SetOpen(Kind kind, QObject* window) { open_[int(kind)] = window; }

private:
    std::array<QPointer<QObject>, KindCount> open_;
};
