#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

#include "ZorXQENWindows.h"

class ZorEngine;

namespace ZorXQEN {

class AboutForm;
class AuthReqForm;
class GenMsgBoxForm;
class LegendForm;
class MsgForm;
class NewPasswordForm;
class PrefForm;
class PswdForm;
class RegForm;
class frmChangeEmailAddress;
class frmChangeUser;
class frmPrevBCasts;
class StatusForm;
class frmMsgBox;
class frmPhoneMsg;
class frmRing;
class TrayForm;
class frmTrayMsg;
class frmSendJettoMail;
class frmIncomingEmail;
class frmEmailSig;
class frmPrevMsgs;
class frmViewOldMsgs;
class frmRemindMe;
class frmWebReq;
class frmPushWebPage;
class frmSendFTP;
class frmRcvFTP;
class BuddyPropForm;
class SendContactsForm;
class ProfileDataForm;
class frmSearchOther;
class frmLoggingOtherNet;
class frmAddList;
class frmWhosLists;
class AddPersonForm;
class LookUpForm;
class SendInviteForm;

// One engine's windows on the desktop. Each question gets a box of its own; the other windows are one of a
// kind, and asking for one that is open brings it forward. Without a window system a box is written to
// standard error and answered as if closed without a button, and no window is shown. The windows go with
// the engine.
class DesktopXQENWindows : public ZorXQENWindows {
public:
    explicit DesktopXQENWindows(ZorEngine& engine);
    ~DesktopXQENWindows() override;

    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override;
    void CloseMsgBoxes() override;
    void BringHostToFront(QWidget* host) override;
    void ShowPswdForm() override;
    void ShowStatusForm(const QString& caption, const QString& reason) override;
    void ShowGenMsgBox(const QString& text) override;
    void ShowAboutForm() override;
    void ShowLegendForm() override;
    void ShowSystemBox(const QString& icon, const QString& caption, const QString& text,
                       MsgBoxAnswered answered) override;
    void ShowRegForm() override;
    void CloseRegForm() override;
    void ShowRegOutcome(bool success, const QString& caption, const QString& text) override;
    void ShowNewPasswordForm() override;
    void CloseNewPasswordForm() override;
    void ShowPrefForm(const QString& key) override;
    void ConfigurePrefForm(const QStringList& keys) override;
    void HidePrefStockAndPlayer() override;
    void ShowPersonalProfileInputs() override;
    void ShowEmailTestLine(const QString& line) override;
    void ShowChangeUser() override;
    void ShowChangeEmailAddress() override;
    void ShowExWireless() override;
    void ShowMsgForm(const MsgFormFill& fill) override;
    void PostToMsgForm(int slot, const QString& text, const QString& nick) override;
    void FocusMsgForm() override;
    void ShowBCast(const BCastFill& fill) override;
    void ShowPrevBCasts() override;
    void ShowIncomingMsgForm(const IncomingMsgFill& fill) override;
    void ShowAuthReqForm(const AuthReqFill& fill) override;
    void ShowRing(bool incoming, const QString& address, const QString& name, const QString& text) override;
    void ShowPhoneMsg(int slot, const QString& date, const QString& from, const QString& text) override;
    void ShowPrevMsgs() override;
    void ShowViewOldMsgs(const QString& record, int row) override;
    void ShowRemindMe() override;
    void ShowWebReq(const QString& nick, const QString& address) override;
    void ShowPushWebPage(const QString& name, const QString& address) override;
    void ShowTrayMsgForm(const QString& text) override;
    void LoadTrayMsgForm() override;
    void ShowSendFTP() override;
    void ShowRcvFTP() override;
    void CloseSendFTP() override;
    void CloseRcvFTP() override;
    void SetTrayImage(const QPixmap& picture) override;
    void SetTrayToolTip(const QString& text) override;
    void DeleteTrayImage() override;
    void HideTrayMsgForm() override;
    void ShowSendJettoMail(const QString& address, const QString& subject) override;
    void ShowIncomingEmail(const QString& sender, const QString& text, const QString& date,
                           const QString& time) override;
    void ShowEmailSig(const QString& addressesPage) override;
    void ShowTrayMenu() override;
    void ShowSimpleMenu(const QPoint& screenAt) override;
    void ShowBuddyPropForm(const QString& address) override;
    void ShowSendContactsForm(const QString& address) override;
    void ShowReceivedContacts(const ReceivedContactsFill& fill) override;
    void ContactsSendOutcome(bool delivered, bool last) override;
    void ShowProfileData(const ProfileFill& fill) override;
    void ShowSearchOther() override;
    void ShowSearchOtherResult(const QString& email, const QString& uin, const QString& nick, const QString& first,
                               const QString& last) override;
    void ShowLoggingOtherNet(const QString& name, bool loggedOut) override;
    void ShowLoggingOtherNetOutcome(bool loggedIn) override;
    void ShowLoggingOtherNetPassProblem() override;
    void ShowAddList() override;
    void FillAddListModify(const QString& listName, const QString& listPassword,
                           const QStringList& entries) override;
    void ShowWhosLists() override;
    void AddWhoListEntry(const QString& countLine, const QString& entry) override;
    void ShowAddPersonForm(bool searchOther) override;
    void ShowAddPersonNoMatch(const QString& searched) override;
    bool AddPersonSearching() const override;
    void CloseAddPersonForm() override;
    void ShowLookUpForm(const QList<QStringList>& rows, const QString& total) override;
    void CloseLookUpForm() override;
    void ShowInviteForm() override;

    // The windows open now (tests and the engine's stop).
    QList<frmMsgBox*> openBoxes() const;
    PswdForm* pswdForm() const;
    StatusForm* statusForm() const;
    GenMsgBoxForm* genMsgBoxForm() const;
    AboutForm* aboutForm() const;
    AuthReqForm* authReqForm() const;
    LegendForm* legendForm() const;
    NewPasswordForm* newPasswordForm() const;
    RegForm* regForm() const;
    PrefForm* prefForm() const;
    PrefForm* loadedPrefForm();   // the open preferences, else newly loaded ones
    frmChangeUser* changeUser() const;
    frmChangeEmailAddress* changeEmailAddress() const;
    frmPrevBCasts* prevBCasts() const;
    // The window of the standard layout (slot 0) or the conversation window of a slot.
    MsgForm* msgForm(int slot = 0) const;
    // The ring window's face: the call ringing, or the call being sent.
    frmRing* ringForm(bool incoming) const;
    // The phone note of a slot (1..100).
    frmPhoneMsg* phoneMsg(int slot) const;
    frmTrayMsg* trayMsgForm() const;
    // The owner of the notification-area icon, once the engine has set the icon.
    TrayForm* trayForm() const { return tray_.get(); }
    frmSendJettoMail* sendJettoMail() const;
    frmIncomingEmail* incomingEmail() const;
    frmEmailSig* emailSig() const;
    BuddyPropForm* buddyPropForm() const;
    SendContactsForm* sendContactsForm() const;
    ProfileDataForm* profileDataForm() const;
    frmSendFTP* sendFTP() const;
    frmRcvFTP* rcvFTP() const;
    frmPrevMsgs* prevMsgs() const;
    frmViewOldMsgs* viewOldMsgs() const;
    frmRemindMe* remindMe() const;
    // The open request of this visitor, or null.
    frmWebReq* webReq(const QString& address) const;
    frmPushWebPage* pushWebPage() const;
    frmSearchOther* searchOther() const;
    frmLoggingOtherNet* loggingOtherNet() const;
    frmAddList* addList() const;
    frmWhosLists* whosLists() const;
    AddPersonForm* addPersonForm() const;
    LookUpForm* lookUpForm() const;
    SendInviteForm* sendInviteForm() const;

private:
    template <typename W>
    W* window(Kind kind) const;
    // Brings the open window of the kind forward; true when there was one.
    bool raiseOpen(Kind kind);
    template <typename W>
    W* newWindow(Kind kind);

    ZorEngine& engine_;
    QList<QPointer<frmMsgBox>> boxes_;
    QHash<int, QPointer<MsgForm>> conversations_;
    QPointer<frmRing> ringSend_;
    QHash<int, QPointer<frmPhoneMsg>> phoneMsgs_;
    std::unique_ptr<TrayForm> tray_;
    QList<QPointer<frmWebReq>> webReqs_;
    TrayForm& tray();
};

}  // namespace ZorXQEN
