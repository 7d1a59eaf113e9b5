/*
 * Wraps the engine's own ZorEngine control in a widget of the same name in the Ombrix namespace.
 * The constructor creates the control, stretches it over the whole widget and connects its
 * signals; after that, calls go down through control_ and events come up through the relays. The
 * wrapper keeps no messenger state: getters ask the control each time, and besides the control's
 * pointer only the host's property notice is stored. The two classes' enumerations are distinct
 * types and are converted by number on the way through.
 */
#include "ZorEngine.h"

#include <QVBoxLayout>

#include "../../ZorXQEN/engine/ZorEngine.h"
#include "PropertyBag.h"

namespace Ombrix {

namespace {
using Control = ::ZorEngine;

// The face's enumerations are the control's, member for member.
template <typename To, typename From>
To same(From v) {
    // The value travels as a plain number, so both enumerations must give a member the same
    // number. A sending note of 4 becomes the face's Zor_Cannot_Resolve_Buddy_IPAddress; a
    // different numbering would still compile and yield another reason.
    return static_cast<To>(static_cast<int>(v));
}
// Compares the last member of each enumeration, here 5 for BSY and 1 for the other three; the next
// check does so for the three lists of reasons. A member inserted before the last one shifts it
// and stops the build. Two members swapped in the middle do not, so the lists must be kept in step
// by hand.
static_assert(int(ZorEngine::BSY) == int(Control::BSY) && int(ZorEngine::f) == int(Control::f) &&
              int(ZorEngine::TCP) == int(Control::TCP) && int(ZorEngine::Zor_Fail) == int(Control::Zor_Fail));
static_assert(int(ZorEngine::Zor_Not_Vaild_EmailAddress_For_Register) ==
                  int(Control::Zor_Not_Vaild_EmailAddress_For_Register) &&
              int(ZorEngine::Zor_OK_For_LogOn) == int(Control::Zor_OK_For_LogOn) &&
              int(ZorEngine::Zor_Cannot_Resolve_Buddy_IPAddress) == int(Control::Zor_Cannot_Resolve_Buddy_IPAddress));
}  // namespace

// The control has this widget as its parent, which gives Qt its ownership. It exists before the
// body runs, so the layout and connections can use it and the forwarding methods need no null
// check.
ZorEngine::ZorEngine(QWidget* parent) : QWidget(parent), control_(new Control(this)) {
    auto* fill = new QVBoxLayout(this);
    // With the style's default margins a strip of the wrapper would show round the control, which
    // would then be smaller than the size the host gave.
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(control_);
    // The member is looked up at each change, not captured, so a notice set or replaced later
    // takes effect at once. The test is needed because calling an empty std::function throws, and
    // none is set until the host supplies one.
    connect(control_, &Control::PropertyChanged, this, [this](const QString& name) {
        if (propertyChanged_) propertyChanged_(name);
    });
    relayEvents();
}

// There is no delete here: the control is a child widget and goes with QWidget's destructor.
ZorEngine::~ZorEngine() = default;

// Where the parameters are compatible, the control's signal is connected straight to the face's,
// which Qt then emits with the same arguments. The three result events carry enumerations of the
// control's own class, which do not convert implicitly to the face's, so a lambda casts them
// first. Hosts connect to the face and see it as the sender. An event added to the control reaches
// them only after it gets a signal in the class and a connection here.
void ZorEngine::relayEvents() {
    connect(control_, &Control::MyStatusChanged, this, &ZorEngine::MyStatusChanged);
    // The pair Zor_Fail (1) and Zor_Cannot_Resolve_Buddy_IPAddress (4), for instance, leaves as
    // the face's pair of the same names; address and nickname pass unchanged.
    connect(control_, &Control::OutComeForSendZorStrings, this,
            [this](const QString& email, const QString& nick, Control::ZorOutCome outcome,
                   Control::ZorSendZorStringsReason note) {
                emit OutComeForSendZorStrings(email, nick, same<ZorOutCome>(outcome),
                                              same<ZorSendZorStringsReason>(note));
            });
    // The note must be cast to the registering list: 3 is OK there, while among the log-on reasons
    // 3 is a timed-out connection and OK is 5.
    connect(control_, &Control::RcvdRegisterResponse, this,
            [this](Control::ZorOutCome outcome, Control::ZorRegisterReason note) {
                emit RcvdRegisterResponse(same<ZorOutCome>(outcome), same<ZorRegisterReason>(note));
            });
    connect(control_, &Control::RcvdLogOnResponse, this,
            [this](Control::ZorOutCome outcome, Control::ZorLogOnReason note) {
                emit RcvdLogOnResponse(same<ZorOutCome>(outcome), same<ZorLogOnReason>(note));
            });
    // The parameter lists are checked when this is compiled, so a changed signature in the control
    // that no longer converts stops the build instead of losing the event at run time.
    connect(control_, &Control::RcvdMessageFromBuddy, this, &ZorEngine::RcvdMessageFromBuddy);
    connect(control_, &Control::RcvdMessageFromAnonymous, this, &ZorEngine::RcvdMessageFromAnonymous);
    // Presence is not one of the face's nested enumerations and passes through the direct
    // connection as it is, so no cast is needed here or for MyStatusChanged.
    connect(control_, &Control::BuddyStatusChanged, this, &ZorEngine::BuddyStatusChanged);
    connect(control_, &Control::RcvdMsgFromSystem, this, &ZorEngine::RcvdMsgFromSystem);
    connect(control_, &Control::BuddyCaptionDblClick, this, &ZorEngine::BuddyCaptionDblClick);
    connect(control_, &Control::BuddyIconDblClick, this, &ZorEngine::BuddyIconDblClick);
    connect(control_, &Control::BuddyRightClick, this, &ZorEngine::BuddyRightClick);
    connect(control_, &Control::RcvdZorStrings, this, &ZorEngine::RcvdZorStrings);
    connect(control_, &Control::ClickWithOutBeingRegistered, this, &ZorEngine::ClickWithOutBeingRegistered);
    connect(control_, &Control::YouveGotMail, this, &ZorEngine::YouveGotMail);
    connect(control_, &Control::UserClickedHelp, this, &ZorEngine::UserClickedHelp);
    connect(control_, &Control::UserWantsToExit, this, &ZorEngine::UserWantsToExit);
    // UserPreferenceSettings: the control's has other arguments, and this edition raises none.
    connect(control_, &Control::RcvdBroadCast, this, &ZorEngine::RcvdBroadCast);
    connect(control_, &Control::RcvdUNKN, this, &ZorEngine::RcvdUNKN);
    connect(control_, &Control::RcvdColoring, this, &ZorEngine::RcvdColoring);
    connect(control_, &Control::RcvdMenuStyle, this, &ZorEngine::RcvdMenuStyle);
    connect(control_, &Control::CanAllowEmailInvitations, this, &ZorEngine::CanAllowEmailInvitations);
    connect(control_, &Control::LoadPicTitleBar, this, &ZorEngine::LoadPicTitleBar);
    connect(control_, &Control::RcvdWebIMRequest, this, &ZorEngine::RcvdWebIMRequest);
}

// ---- Methods

void ZorEngine::ChangeMyStatus(Presence NewStatus) { control_->ChangeMyStatus(NewStatus); }
// The methods hand their arguments on in the order received and add no check of their own; what an
// unknown address or an empty text does is decided by the control. A new method needs a
// declaration, a forwarding line here and, when it takes one of the nested enumerations, a cast.
void ZorEngine::ClearMSend(const QString& Email) { control_->ClearMSend(Email); }
void ZorEngine::ConfigurePrefForm() { control_->ConfigurePrefForm(); }
QString ZorEngine::HelpURL() const { return control_->HelpURL(); }
int ZorEngine::IsMSendOpen(const QString& Email) const { return control_->IsMSendOpen(Email); }
int ZorEngine::FirstAvailPhoneMSG() const { return control_->FirstAvailPhoneMSG(); }
void ZorEngine::MoveBuddyToTopOfList(int BuddyNo) { control_->MoveBuddyToTopOfList(BuddyNo); }
void ZorEngine::GOZor() { control_->GOZor(); }
// Called on the class and not through control_, because the control's function is static and needs
// no object.
QString ZorEngine::FormatTimeSinceIssue(qint64 Secs) const { return Control::FormatTimeSinceIssue(Secs); }
void ZorEngine::GetBuddysFromRegistry() { control_->GetBuddysFromRegistry(); }
void ZorEngine::ZorToURL(const QString& URL) { control_->ZorToURL(URL); }
void ZorEngine::SaveFirstFTPGraphicSettings() { control_->SaveFirstFTPGraphicSettings(); }
void ZorEngine::SendUserToHelpPage() { control_->SendUserToHelpPage(); }
void ZorEngine::SetAppearance() { control_->SetAppearance(); }
void ZorEngine::SetNewGraphics() { control_->SetNewGraphics(); }
void ZorEngine::ShowBuddyLookUpForm() { control_->ShowBuddyLookUpForm(); }
void ZorEngine::ShowMainMenu(int Xx, int Yy) { control_->ShowMainMenu(Xx, Yy); }
void ZorEngine::ShowPreferencesForm() { control_->ShowPreferencesForm(); }
void ZorEngine::ShowSearchOtherNetsForm() { control_->ShowSearchOtherNetsForm(); }
void ZorEngine::ShowSendJettoEmailForm(const QString& ToEmailAddress, const QString& TheSubject) {
    control_->ShowSendJettoEmailForm(ToEmailAddress, TheSubject);
}
void ZorEngine::ShowStatusMenu(int Xx, int Yy) { control_->ShowStatusMenu(Xx, Yy); }
void ZorEngine::StopZor() { control_->StopZor(); }
void ZorEngine::AddBuddy(const QString& BudState, const QString& BudEmailAddress, const QString& BudNick,
                         const QString& BudFirstName, const QString& BudLastName, bool NoArrange,
                         const QString& WhichNet) {
    control_->AddBuddy(BudState, BudEmailAddress, BudNick, BudFirstName, BudLastName, NoArrange, WhichNet);
}
void ZorEngine::PlaySound() { control_->PlaySound(); }
// Only the transport needs converting, UDP as 0 and TCP as 1. The address is passed on whatever
// ToZorServer says, and the strings keep their order.
void ZorEngine::SendZorStrings(Zortocol TransportMethod, bool ToZorServer, const QString& BuddyEmailAddress,
                               const QStringList& ZorStrings) {
    control_->SendZorStrings(same<Control::Zortocol>(TransportMethod), ToZorServer, BuddyEmailAddress, ZorStrings);
}
// Thirteen texts in a row: the compiler cannot tell one from another, so the order here must
// follow the control's declaration exactly. Ignore and PlayMsgSound are texts too, not bool, so a
// host must write them in the form the control expects.
void ZorEngine::SetBuddyProperties(const QString& BuddyEmailAddress, const QString& Ignore, const QString& IgnoreMsg,
                                   const QString& POPUp, const QString& PlayMsgSound, const QString& MsgSoundFile,
                                   const QString& PlayLogOnSound, const QString& LogOnSound,
                                   const QString& PagingProviderNameHOLD, const QString& PagingProviderURLHOLD,
                                   const QString& PagerIDHOLD, const QString& TheAppName,
                                   const QString& TheDeveloperName) {
    control_->SetBuddyProperties(BuddyEmailAddress, Ignore, IgnoreMsg, POPUp, PlayMsgSound, MsgSoundFile,
                                 PlayLogOnSound, LogOnSound, PagingProviderNameHOLD, PagingProviderURLHOLD,
                                 PagerIDHOLD, TheAppName, TheDeveloperName);
}
void ZorEngine::ArrangeBuddys() { control_->ArrangeBuddys(); }
void ZorEngine::ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& NickName,
                                    const QString& WirelessEmailAddress) {
    control_->ShowSendMessageForm(BuddyEmailAddress, NickName, WirelessEmailAddress);
}
// The position is float here and in BuddyRightClick, so that event's X and Y can be handed on
// without rounding; ShowMainMenu and ShowStatusMenu take int.
void ZorEngine::ShowBuddyMenu(const QString& BuddyEmailAddress, float X, float Y) {
    control_->ShowBuddyMenu(BuddyEmailAddress, X, Y);
}
void ZorEngine::UnRegister() { control_->UnRegister(); }
// MyGender is the one argument converted; the other fifteen are passed through as given. Age and
// ZIP stay text, so a leading zero as in "01234" survives the call.
void ZorEngine::RegisterMe(const QString& xMyEmailAddress, const QString& MyNick, const QString& MyPassWord,
                           const QString& MyFirstName, const QString& MyLastName, bool AuthorizationToAdd,
                           bool BehindFireWall, const QString& MyCity, const QString& MyState,
                           const QString& MyCountry, const QString& MyZIP, const QString& MyAge, Gender MyGender,
                           const QString& MyTelephone, const QString& MyHomePage, const QString& MyComments) {
    control_->RegisterMe(xMyEmailAddress, MyNick, MyPassWord, MyFirstName, MyLastName, AuthorizationToAdd,
                         BehindFireWall, MyCity, MyState, MyCountry, MyZIP, MyAge, same<Control::Gender>(MyGender),
                         MyTelephone, MyHomePage, MyComments);
}
void ZorEngine::POPUpTrayMenu() { control_->POPUpTrayMenu(); }
void ZorEngine::TrayDblClick() { control_->TrayDblClick(); }
void ZorEngine::ShowRegistrationForm() { control_->ShowRegistrationForm(); }
void ZorEngine::ShowAuthAddForm(const QString& BuddyEmailAddress, const QString& NickName) {
    control_->ShowAuthAddForm(BuddyEmailAddress, NickName);
}
void ZorEngine::SendInvitationEmail(const QString& BuddyEmailAddress, const QString& NoteToBuddy) {
    control_->SendInvitationEmail(BuddyEmailAddress, NoteToBuddy);
}
void ZorEngine::ShowInviteForm() { control_->ShowInviteForm(); }
void ZorEngine::ShowLegendForm() { control_->ShowLegendForm(); }
void ZorEngine::GetPersonalProfile(const QString& EmailAddress) { control_->GetPersonalProfile(EmailAddress); }
void ZorEngine::ShowPersonalProfileInputs() { control_->ShowPersonalProfileInputs(); }
void ZorEngine::SendToServerTCP(const QString& StringToServer) { control_->SendToServerTCP(StringToServer); }
void ZorEngine::RecordParentPosition() { control_->RecordParentPosition(); }
void ZorEngine::RaiseEventUserWantsToIssueChatInvitation(const QString& NickName, const QString& EmailAddress) {
    control_->RaiseEventUserWantsToIssueChatInvitation(NickName, EmailAddress);
}
void ZorEngine::RaiseEventUserWantsToPlaceVoiceCall(const QString& NickName, const QString& EmailAddress) {
    control_->RaiseEventUserWantsToPlaceVoiceCall(NickName, EmailAddress);
}
void ZorEngine::ShutDownParent() { control_->ShutDownParent(); }
// The eight values go by position, the four HoldIt ones included, so the list must keep matching
// the control's. Calling this does not raise the face's UserPreferenceSettings, which has no
// relay.
void ZorEngine::RaiseEventUserSettings(bool AlwaysOnTop, bool ViewStockTicker, bool ViewMediaPlayer,
                                       bool ShowWirelessIcons, bool HoldIt2, bool HoldIt3, bool HoldIt4,
                                       bool HoldIt5) {
    control_->RaiseEventUserSettings(AlwaysOnTop, ViewStockTicker, ViewMediaPlayer, ShowWirelessIcons, HoldIt2,
                                     HoldIt3, HoldIt4, HoldIt5);
}
void ZorEngine::LogOnOtherNet(const QString& WhichNet, bool ShowLoggingForm) {
    control_->LogOnOtherNet(WhichNet, ShowLoggingForm);
}

// ---- Properties

void ZorEngine::setSoundFile(const QString& v) { control_->setSoundFile(v); }
// The getters read the control at each call and keep no copy, so a value changed within the
// control is seen at the next call. The setters likewise write straight through, which leaves
// their effect, and a change notice if there is one, to the control.
Presence ZorEngine::MyStatus() const { return control_->MyStatus(); }
QString ZorEngine::MyIPAddress() const { return control_->MyIPAddress(); }
bool ZorEngine::Registered() const { return control_->Registered(); }
void ZorEngine::setDefaultPopUpMessageSoundFile(const QString& v) { control_->setDefaultPopUpMessageSoundFile(v); }
void ZorEngine::setDefaultLogonSoundFile(const QString& v) { control_->setDefaultLogonSoundFile(v); }
QString ZorEngine::MyNickName() const { return control_->MyNickName(); }
// The control spells it with a capital; the key it is kept under is unchanged.
QString ZorEngine::picMainMenuSideBar() const { return control_->PicMainMenuSideBar(); }
void ZorEngine::setpicMainMenuSideBar(const QString& file) { control_->setPicMainMenuSideBar(file); }
quint32 ZorEngine::BackColor() const { return control_->BackColor(); }
void ZorEngine::setBackColor(quint32 v) { control_->setBackColor(v); }
QString ZorEngine::Caption() const { return control_->Caption(); }
void ZorEngine::setCaption(const QString& v) { control_->setCaption(v); }
bool ZorEngine::BordersVisible() const { return control_->BordersVisible(); }
void ZorEngine::setBordersVisible(bool v) { control_->setBordersVisible(v); }
quint32 ZorEngine::BuddyOnlineForeColor() const { return control_->BuddyOnlineForeColor(); }
void ZorEngine::setBuddyOnlineForeColor(quint32 v) { control_->setBuddyOnlineForeColor(v); }
quint32 ZorEngine::BuddyOffLineForeColor() const { return control_->BuddyOffLineForeColor(); }
void ZorEngine::setBuddyOffLineForeColor(quint32 v) { control_->setBuddyOffLineForeColor(v); }
quint32 ZorEngine::BuddyWaitingForeColor() const { return control_->BuddyWaitingForeColor(); }
void ZorEngine::setBuddyWaitingForeColor(quint32 v) { control_->setBuddyWaitingForeColor(v); }
quint32 ZorEngine::BuddyDividerForeColor() const { return control_->BuddyDividerForeColor(); }
void ZorEngine::setBuddyDividerForeColor(quint32 v) { control_->setBuddyDividerForeColor(v); }
quint32 ZorEngine::CaptionForeColor() const { return control_->CaptionForeColor(); }
void ZorEngine::setCaptionForeColor(quint32 v) { control_->setCaptionForeColor(v); }
// Returned by value: a host that alters the font it got must hand it back through setCaptionFont
// before the control sees the change.
QFont ZorEngine::CaptionFont() const { return control_->CaptionFont(); }
void ZorEngine::setCaptionFont(const QFont& v) { control_->setCaptionFont(v); }
bool ZorEngine::AutomaticRegister() const { return control_->AutomaticRegister(); }
void ZorEngine::setAutomaticRegister(bool v) { control_->setAutomaticRegister(v); }
bool ZorEngine::UseTrayIcon() const { return control_->UseTrayIcon(); }
void ZorEngine::setUseTrayIcon(bool v) { control_->setUseTrayIcon(v); }
quint32 ZorEngine::BorderColorInner() const { return control_->BorderColorInner(); }
void ZorEngine::setBorderColorInner(quint32 v) { control_->setBorderColorInner(v); }
quint32 ZorEngine::BorderColorOuter() const { return control_->BorderColorOuter(); }
void ZorEngine::setBorderColorOuter(quint32 v) { control_->setBorderColorOuter(v); }
bool ZorEngine::UseTrayIconForMessagesOnly() const { return control_->UseTrayIconForMessagesOnly(); }
void ZorEngine::setUseTrayIconForMessagesOnly(bool v) { control_->setUseTrayIconForMessagesOnly(v); }
QString ZorEngine::HostAddress() const { return control_->HostAddress(); }
void ZorEngine::setHostAddress(const QString& v) { control_->setHostAddress(v); }
QString ZorEngine::IconOnline() const { return control_->IconOnline(); }
void ZorEngine::setIconOnline(const QString& v) { control_->setIconOnline(v); }
QString ZorEngine::IconOffLine() const { return control_->IconOffLine(); }
void ZorEngine::setIconOffLine(const QString& v) { control_->setIconOffLine(v); }
QString ZorEngine::IconDND() const { return control_->IconDND(); }
void ZorEngine::setIconDND(const QString& v) { control_->setIconDND(v); }
QString ZorEngine::IconAway() const { return control_->IconAway(); }
void ZorEngine::setIconAway(const QString& v) { control_->setIconAway(v); }
QString ZorEngine::IconLogOn1() const { return control_->IconLogOn1(); }
void ZorEngine::setIconLogOn1(const QString& v) { control_->setIconLogOn1(v); }
QString ZorEngine::IconLogOn2() const { return control_->IconLogOn2(); }
void ZorEngine::setIconLogOn2(const QString& v) { control_->setIconLogOn2(v); }
QString ZorEngine::IconMsg() const { return control_->IconMsg(); }
void ZorEngine::setIconMsg(const QString& v) { control_->setIconMsg(v); }
QString ZorEngine::IconMsgBlink() const { return control_->IconMsgBlink(); }
void ZorEngine::setIconMsgBlink(const QString& v) { control_->setIconMsgBlink(v); }
QString ZorEngine::IconAuthAdd() const { return control_->IconAuthAdd(); }
void ZorEngine::setIconAuthAdd(const QString& v) { control_->setIconAuthAdd(v); }
QString ZorEngine::IconSysBlink() const { return control_->IconSysBlink(); }
void ZorEngine::setIconSysBlink(const QString& v) { control_->setIconSysBlink(v); }
QString ZorEngine::IconPrefButton() const { return control_->IconPrefButton(); }
void ZorEngine::setIconPrefButton(const QString& v) { control_->setIconPrefButton(v); }
QString ZorEngine::IconAddButton() const { return control_->IconAddButton(); }
void ZorEngine::setIconAddButton(const QString& v) { control_->setIconAddButton(v); }
bool ZorEngine::HasShownTrayMsgForm() const { return control_->HasShownTrayMsgForm(); }
void ZorEngine::setHasShownTrayMsgForm(bool v) { control_->setHasShownTrayMsgForm(v); }
QString ZorEngine::LastIncomingSenderName() const { return control_->LastIncomingSenderName(); }
void ZorEngine::setLastIncomingSenderName(const QString& v) { control_->setLastIncomingSenderName(v); }
bool ZorEngine::ShowControlButtons() const { return control_->ShowControlButtons(); }
void ZorEngine::setShowControlButtons(bool v) { control_->setShowControlButtons(v); }
QString ZorEngine::picSysLogo() const { return control_->picSysLogo(); }
void ZorEngine::setpicSysLogo(const QString& v) { control_->setpicSysLogo(v); }
QString ZorEngine::picSideLogoBar() const { return control_->picSideLogoBar(); }
void ZorEngine::setpicSideLogoBar(const QString& v) { control_->setpicSideLogoBar(v); }
bool ZorEngine::PopUpNotify() const { return control_->PopUpNotify(); }
void ZorEngine::setPopUpNotify(bool v) { control_->setPopUpNotify(v); }

// ---- The container's calls

void ZorEngine::UserControl_InitProperties() { control_->UserControl_InitProperties(); }

// Puts the host's pairs into the bag the control reads from; it must be filled before the control
// is called. The bag lives only for this call, so what the control needs later it has to take out
// before returning.
void ZorEngine::UserControl_ReadProperties(const SavedProperties& saved) {
    PropertyBag bag;
    bag.setEntries(saved);
    control_->UserControl_ReadProperties(bag);
}

// Starts from an empty bag, so the result holds just what the control writes this time and nothing
// from an earlier save. The list is returned by value and outlives the bag.
ZorEngine::SavedProperties ZorEngine::UserControl_WriteProperties() const {
    PropertyBag bag;
    control_->UserControl_WriteProperties(bag);
    return bag.entries();
}

// Replaces an earlier notice, so one is in force at a time. An empty function switches the notices
// off, because the constructor's lambda tests it before each call.
void ZorEngine::setPropertyChangedNotice(std::function<void(const QString& PropertyName)> notice) {
    propertyChanged_ = std::move(notice);
}

}  // namespace Ombrix
