#pragma once
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "ContactList.h"
#include "ContactRow.h"
#include "EditionProfile.h"
#include "EngineSession.h"
#include "EngineSettings.h"
#include "FileTransferState.h"
#include "MessageSlots.h"
#include "ParentPosition.h"
#include "Presence.h"
#include "ZorGetCookie.h"
#include "ZorXQENWindows.h"
#include "platform/Timer.h"

class QAction;
class QFrame;
class QMenu;
class QMouseEvent;
class QLabel;
class QPushButton;
class QScrollBar;
class PropertyBag;
namespace platform {
class cPSave;
}

// The messenger control a host program places on its main window: it starts and logs on through the
// server link, shows the contact list with presence and raises its events to the host. Its members are
// defined by subject in ZorEngine*.cpp.
class ZorEngine : public QWidget {
    Q_OBJECT
public:
    // The public enumerations; their numbers are part of the interface.
    enum CallInfo { REQ = 0, ACP = 1, REJ = 2, NOA = 3, HNG = 4, BSY = 5 };
    Q_ENUM(CallInfo)
    enum Gender { M = 0, f = 1 };
    Q_ENUM(Gender)
    enum Zortocol { UDP = 0, TCP = 1 };
    Q_ENUM(Zortocol)
    enum ZorOutCome { Zor_Success = 0, Zor_Fail = 1 };
    Q_ENUM(ZorOutCome)
    enum ZorRegisterReason {
        Zor_No_Route_To_Network_For_Register = 0,
        Zor_Connection_Timed_Out_For_Register = 1,
        Zor_Unknown_Error_For_Register = 2,
        Zor_OK_For_Register = 3,
        Zor_Cant_Register_Because_EmailAddress_Exists_And_The_Password_Incorrect_For_Register = 4,
        Zor_Not_Vaild_EmailAddress_For_Register = 5
    };
    Q_ENUM(ZorRegisterReason)
    enum ZorLogOnReason {
        Zor_No_Route_To_Network_For_LogOn = 0,
        Zor_Cant_Logon_Your_Password_Incorrect_For_LogOn = 1,
        Zor_Cant_Logon_Must_Register_First_For_LogOn = 2,
        Zor_Connection_Timed_Out_For_LogOn = 3,
        Zor_Unknown_Error_For_LogOn = 4,
        Zor_OK_For_LogOn = 5
    };
    Q_ENUM(ZorLogOnReason)
    enum ZorSendZorStringsReason {
        Zor_Unknown_Error_For_Zor = 0,
        Zor_OK_For_Zor = 1,
        Zor_Connection_Timed_Out_For_Zor = 2,
        Zor_No_Route_To_Network_For_Zor = 3,
        Zor_Cannot_Resolve_Buddy_IPAddress = 4
    };
    Q_ENUM(ZorSendZorStringsReason)

    static constexpr int MaxRows = 105;   // contact rows 0..104; at most 100 contacts

    explicit ZorEngine(QWidget* parent = nullptr);
    ~ZorEngine() override;

    // ---- Properties. Colours are the system's colour numbers (0x00BBGGRR or a system colour
    // 0x800000nn); pictures are file names (a relative name is looked for in the install folder).
    // Every setter but MyEmailAddress's tells the host through PropertyChanged so that it saves it.
    quint32 BackColor() const;
    void setBackColor(quint32 v);
    QString Caption() const;
    void setCaption(const QString& v);
    bool BordersVisible() const;
    void setBordersVisible(bool v);
    void setSoundFile(const QString& v);   // write-only: the sound PlaySound plays
    bool LogOnAfterGoZor() const { return LogOnAfterGoZor_; }
    void setLogOnAfterGoZor(bool v);
    Presence MyStatus() const { return MyStatus_; }
    QString MyIPAddress() const { return MyIPAddress_; }
    QString MyEmailAddress() const { return MyEmailAddress_; }
    void setMyEmailAddress(const QString& v) { MyEmailAddress_ = v; }
    QString AppName() const { return AppName_; }
    void setAppName(const QString& v);
    QString DeveloperName() const { return DeveloperName_; }
    void setDeveloperName(const QString& v);
    bool IdleTimerOn() const { return IdleTimerOn_; }
    void setIdleTimerOn(bool v);
    quint32 BuddyOnlineForeColor() const { return BuddyOnlineForeColor_; }
    void setBuddyOnlineForeColor(quint32 v);
    quint32 BuddyOffLineForeColor() const { return BuddyOffLineForeColor_; }
    void setBuddyOffLineForeColor(quint32 v);
    quint32 BuddyWaitingForeColor() const { return BuddyWaitingForeColor_; }
    void setBuddyWaitingForeColor(quint32 v);
    quint32 BuddyDividerForeColor() const { return BuddyDividerForeColor_; }
    void setBuddyDividerForeColor(quint32 v);
    quint32 CaptionForeColor() const { return CaptionForeColor_; }
    void setCaptionForeColor(quint32 v);
    QFont CaptionFont() const;
    void setCaptionFont(const QFont& v);
    bool AutomaticRegister() const { return AutomaticRegister_; }
    void setAutomaticRegister(bool v);
    bool UseTrayIcon() const { return UseTrayIcon_; }
    void setUseTrayIcon(bool v);
    quint32 BorderColorInner() const { return BorderColorInner_; }
    void setBorderColorInner(quint32 v);
    quint32 BorderColorOuter() const { return BorderColorOuter_; }
    void setBorderColorOuter(quint32 v);
    QString EmailInvitationNote() const { return EmailInvitationNote_; }
    void setEmailInvitationNote(const QString& v);
    QString EmailInvitationHTMLLink() const { return EmailInvitationHTMLLink_; }
    void setEmailInvitationHTMLLink(const QString& v);
    bool Registered() const { return Registered_; }
    bool UseTemporaryEmailAddressForDebug() const { return UseTemporaryEmailAddressForDebug_; }
    void setUseTemporaryEmailAddressForDebug(bool v);
    QString DeveloperHomePage() const { return DeveloperHomePage_; }
    void setDeveloperHomePage(const QString& v);
    bool UseTrayIconForMessagesOnly() const { return UseTrayIconForMessagesOnly_; }
    void setUseTrayIconForMessagesOnly(bool v);
    void setDefaultPopUpMessageSoundFile(const QString& v);   // write-only
    void setDefaultLogonSoundFile(const QString& v);          // write-only
    bool UseEmailIndicatorIcon() const { return UseEmailIndicatorIcon_; }
    void setUseEmailIndicatorIcon(bool v);
    bool UseBuddyDropTarget() const { return UseBuddyDropTarget_; }
    void setUseBuddyDropTarget(bool v);
    QString MyNickName() const { return MyNickName_; }
    bool HasZorVoiceIncluded() const { return HasZorVoiceIncluded_; }
    void setHasZorVoiceIncluded(bool v);
    bool HasStockTickerIncluded() const { return HasStockTickerIncluded_; }
    void setHasStockTickerIncluded(bool v);
    bool HasMPlayerIncluded() const { return HasMPlayerIncluded_; }
    void setHasMPlayerIncluded(bool v);
    QString HostAddress() const { return HostAddress_; }
    void setHostAddress(const QString& v);
    int HostTCPPortNumber() const { return HostTCPPortNumber_; }
    void setHostTCPPortNumber(int v);
    int HostUDPPortNumber() const { return HostUDPPortNumber_; }
    void setHostUDPPortNumber(int v);
    float AddlClearance() const { return AddlClearance_; }
    void setAddlClearance(float v);
    bool BroadcastsEnabled() const { return BroadcastsEnabled_; }
    void setBroadcastsEnabled(bool v);
    bool UseSysLogo() const { return UseSysLogo_; }
    void setUseSysLogo(bool v);
    bool UseNimbaraZipCodes() const { return UseNimbaraZipCodes_; }
    void setUseNimbaraZipCodes(bool v);
    QString InitSysLogoGIF() const { return InitSysLogoGIF_; }
    void setInitSysLogoGIF(const QString& v);
    int HostNTCPPorts() const { return HostNTCPPorts_; }
    void setHostNTCPPorts(int v);
    QString ProfileKeywordsCaption() const { return ProfileKeywordsCaption_; }
    void setProfileKeywordsCaption(const QString& v);
    bool HasWirelessDelivery() const { return HasWirelessDelivery_; }
    void setHasWirelessDelivery(bool v);
    bool HasShownTrayMsgForm() const { return HasShownTrayMsgForm_; }
    void setHasShownTrayMsgForm(bool v);
    QString LastIncomingSenderName() const { return LastIncomingSenderName_; }
    void setLastIncomingSenderName(const QString& v);
    QString OtherNETS() const { return OtherNETS_; }
    void setOtherNETS(const QString& v);
    bool HasPeopleList() const { return HasPeopleList_; }
    void setHasPeopleList(bool v);
    bool UseAboutLargeHTML() const { return UseAboutLargeHTML_; }
    void setUseAboutLargeHTML(bool v);
    QString MyParentAppName() const { return MyParentAppName_; }
    void setMyParentAppName(const QString& v);
    bool ShowAgeInREG() const { return ShowAgeInREG_; }
    void setShowAgeInREG(bool v);
    bool HasKrellspin() const { return HasKrellspin_; }
    void setHasKrellspin(bool v);
    bool HasChatButton() const { return HasChatButton_; }
    void setHasChatButton(bool v);
    bool UseMultiSendWindow() const { return UseMultiSendWindow_; }
    void setUseMultiSendWindow(bool v);
    bool UsePicMnuBckGrnd() const { return UsePicMnuBckGrnd_; }
    void setUsePicMnuBckGrnd(bool v);
    bool ShowControlButtons() const { return ShowControlButtons_; }
    void setShowControlButtons(bool v);
    bool ShowEmailSectionInPreferences() const { return ShowEmailSectionInPreferences_; }
    void setShowEmailSectionInPreferences(bool v);
    bool ShowProfileInPreferences() const { return ShowProfileInPreferences_; }
    void setShowProfileInPreferences(bool v);
    bool ShowChangeUser() const { return ShowChangeUser_; }
    void setShowChangeUser(bool v);
    bool AllowEmailInvitations() const { return AllowEmailInvitations_; }
    void setAllowEmailInvitations(bool v);
    bool AllowSearchOtherUsers() const { return AllowSearchOtherUsers_; }
    void setAllowSearchOtherUsers(bool v);
    bool HasCustSvc() const { return HasCustSvc_; }
    void setHasCustSvc(bool v);
    QString ZorXServerHTTPPort() const { return ZorXServerHTTPPort_; }
    void setZorXServerHTTPPort(const QString& v);
    bool PopUpNotify() const { return PopUpNotify_; }
    void setPopUpNotify(bool v);
    bool AllowAddBuddys() const { return AllowAddBuddys_; }
    void setAllowAddBuddys(bool v);
    bool AddButtonLaunchAllUsersPage() const { return AddButtonLaunchAllUsersPage_; }
    void setAddButtonLaunchAllUsersPage(bool v);

    // Picture properties: the file each was loaded from ("" for none).
#define ZOR_ENGINE_PICTURE(Name) \
    QString Name() const { return pictureFile(#Name); } \
    void set##Name(const QString& file) { setPicture(#Name, file); }
    ZOR_ENGINE_PICTURE(IconOnline)
    ZOR_ENGINE_PICTURE(IconOffLine)
    ZOR_ENGINE_PICTURE(IconDND)
    ZOR_ENGINE_PICTURE(IconAway)
    ZOR_ENGINE_PICTURE(IconLogOn1)
    ZOR_ENGINE_PICTURE(IconLogOn2)
    ZOR_ENGINE_PICTURE(IconMsg)
    ZOR_ENGINE_PICTURE(IconMsgBlink)
    ZOR_ENGINE_PICTURE(IconAuthAdd)
    ZOR_ENGINE_PICTURE(IconSysBlink)
    ZOR_ENGINE_PICTURE(IconMain)
    ZOR_ENGINE_PICTURE(IconPrefButton)
    ZOR_ENGINE_PICTURE(IconAddButton)
    ZOR_ENGINE_PICTURE(IconChatButton)
    ZOR_ENGINE_PICTURE(PicMainMenuSideBar)
    ZOR_ENGINE_PICTURE(IconCallAVAIL)
    ZOR_ENGINE_PICTURE(IconCallBUSY)
    ZOR_ENGINE_PICTURE(IconCallDND)
    ZOR_ENGINE_PICTURE(IconCallRing1)
    ZOR_ENGINE_PICTURE(IconCallRing2)
    ZOR_ENGINE_PICTURE(IconPager)
    ZOR_ENGINE_PICTURE(IconMain16)
    ZOR_ENGINE_PICTURE(picSysLogo)
    ZOR_ENGINE_PICTURE(picSideLogoBar)
#undef ZOR_ENGINE_PICTURE

    // ---- The design-time properties, kept by the host in a property bag.
    void UserControl_InitProperties();                     // a new control: every default
    void UserControl_ReadProperties(const PropertyBag& bag);
    void UserControl_WriteProperties(PropertyBag& bag) const;
    // Every persisted property in the order it is written: its bag key, its default as the bag holds it.
    struct PersistedName {
        QString key;
        QString defaultValue;
    };
    static QVector<PersistedName> PersistedNames();

    // ---- The control's widgets, named as the system names them; positions are set by the layout.
    QFrame* EnclosureFrame;   // the visible window of the contact list
    QFrame* BigFrame;         // all rows, moved by the scroll bar
    QLabel* lblContacts;      // the heading
    QFrame* FrameOnline;
    QFrame* FrameOffline;
    QFrame* FrameWaiting;
    QLabel* LblOnline;
    QLabel* LblOffline;
    QLabel* LblWaiting;
    QLabel* picSys;
    QLabel* ImgSys;           // the system icon that shows the own presence
    QLabel* ImgAnon;
    QLabel* lblAnon;
    QLabel* imgBCast;
    QLabel* imgDrop;
    QLabel* imgRemindMe;
    QLabel* imgEmailFlag;
    QLabel* picLogoBar;
    QLabel* picSideBar1;
    QLabel* picSideBar3;
    QPushButton* btnPref;
    QPushButton* btnAdd;
    QPushButton* btnChat;
    QPushButton* btnClientStatus;
    QScrollBar* VScroll1;
    // Border lines by the system's indexes (LineHoriz 0..10, LineVert 0..10, LineCaption 0..2); the
    // indexes the system does not use are there too, hidden.
    QVector<QFrame*> LineHoriz;
    QVector<QFrame*> LineVert;
    QVector<QFrame*> LineCaption;
    // The contact rows 0..104, one widget each drawing its caption, state picture, phone picture and mark;
    // row i shows contact i of the list (contacts()).
    QVector<ContactRow*> BuddyFrame;
    QVector<ContactRow::Part*> Buddy;
    QVector<ContactRow::Part*> BuddyStat;
    QVector<ContactRow::Part*> imgPhone;
    QVector<ContactRow::Part*> lblAppInd;

    // The hidden pictures the icon properties fill.
    QPixmap BuddyOnlineImage, BuddyOffLineImage, DNDImage, BuddyDNDImage, AwayImage, BuddyAwayImage;
    QPixmap I1Image, I2Image, MsgImage, MsgBlinkImage, AuthImage, SysBlinkImage;
    QPixmap imgMain, imgMain16, imgPager;
    QPixmap imgPhoneAvail, imgPhoneBusy, imgPhoneDND, imgPhoneRing1, imgPhoneRing2;
    QPixmap picMnuBck;

    // The tray icon as the engine wants it shown; kept here so that it can be read without a tray.
    struct TrayState {
        bool shown = false;
        QPixmap picture;
        QString toolTip;
    };
    const TrayState& Tray() const { return tray_; }
    void SetTrayImage(const QPixmap& picture);
    void SetTrayToolTip(const QString& text);
    void RemoveTrayIcon();
    // The tray icon's flashing while the engine logs on (tmrFlashTray; ZorEngine_Tray.cpp), and its right
    // button's menu (ZorEngine_Menus.cpp).
    void tmrFlashTray_Timer();
    void POPUpTrayMenu();

    // The sounds the engine plays and gives to new contacts.
    QString SoundFile() const { return SoundFile_; }
    QString DefaultPopUpMessageSoundFile() const { return DefaultPopUpMessageSoundFile_; }
    QString DefaultLogonSoundFile() const { return DefaultLogonSoundFile_; }

    // Settings the engine loads at start and on registration (ZorEngine_Settings.cpp).
    void LoadSettings();
    void LoadRegistration();
    ZorGetCookie ZorGetCookie1;   // an identity left by a web sign-up, if any

    // The mail check: a one-minute tick counting up to the member's interval (its tick is the mail check's).
    platform::Timer tmrCheckMail;
    int MailCheckMinutes = 0;

    // ---- The engine's parts, each owning its state; the windows get them from the engine that opens them.
    EngineSettings& settings() { return settings_; }
    const EngineSettings& settings() const { return settings_; }
    EngineSession& session() { return session_; }
    // What this library's edition does differently.
    const EditionProfile& profile() const { return EditionProfile::current(); }
    const EngineSession& session() const { return session_; }
    ContactList& contacts() { return contacts_; }
    const ContactList& contacts() const { return contacts_; }
    const ParentPosition& parentPosition() const { return parent_; }
    MessageSlots& messageSlots() { return messageSlots_; }
    // False once the engine has stopped: an answer that comes after the stop acts on nothing.
    bool Running() const { return !session_.EngineStopped; }

    // The windows the engine opens: the desktop's, unless a test puts in its own (nullptr: the desktop's
    // again; the caller keeps ownership).
    ZorXQENWindows& windows() { return chosenWindows_ ? *chosenWindows_ : *desktopWindows_; }
    void setWindows(ZorXQENWindows* w) { chosenWindows_ = w; }
    // The themed message box: mode "OK" or "Y/N". Returns at once; `answered` runs with the answer.
    void ShowMsgBox(const QString& mode, const QString& title, const QString& text, MsgBoxAnswered answered = {});
    // Places a window beside the host window: "TOP", "MID", "BOT" or "CEN".
    void PlaceForm(QWidget* form, const QString& where);

    // ---- Small services to the host and the windows.
    void RaiseEventUserSettings(bool AlwaysOnTop, bool ViewStockTicker, bool ViewMediaPlayer,
                                bool ShowWirelessIcons, bool HoldIt2, bool HoldIt3, bool HoldIt4,
                                bool HoldIt5);
    void RecordParentPosition();   // the host window's place and state, for windows placed beside it
    void PlaySound();              // plays SoundFile
    // Web links: the server's help page, and any address opened in the member's browser or mail program.
    QString HelpURL() const;
    void SendUserToHelpPage();
    // The server's web port for its pages: the setting "MPLaunchChan" where the edition takes it from there (a
    // port number only, else "1957"), else the ZorXServerHTTPPort property.
    QString WebPort() const;
    // A value as it goes into a page's address: a blank, "#", "&" or "?" in it is escaped, so that it stays one
    // value.
    static QString AddressValue(const QString& value);
    void ZorToURL(const QString& URL);
    void ShowLegendForm();
    void picLogoBar_Click();
    void picSys_Click();

    // ---- Hooks of later work, empty for now.
    void RefreshPagerIcons() {}
    // The status, contact and tools menus built anew, the tray menu's "Preferences" after the menu style
    // (ZorEngine_Menus.cpp).
    void BuildPopupMenus();
    void ShowCheckEmailMenuItem(bool shown);   // the tray menu's "&Check Email"

    // Contact rows
    // Positions are twips, as the system gives them; a control placed by the layout or the arrangement
    // keeps its figures, read back with Twips().
    struct TwipRect {
        double Left = 0, Top = 0, Width = 0, Height = 0;
    };
    TwipRect Twips(const QWidget* control) const;
    void PlaceTwips(QWidget* control, double left, double top, double width, double height);
    static TwipRect Twips(const ContactRow::Part* part);
    static void PlaceTwips(ContactRow::Part* part, double left, double top, double width, double height);
    // A border line's ends, as the layout set them (a horizontal line has Y1 equal to Y2).
    struct LineEnds {
        double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    };
    static LineEnds Ends(const QFrame* line);
    // The control's size in twips; a host sizes it in pixels, a test may give twips.
    void SetTwipsSize(double width, double height);
    double ScaleWidth() const { return ScaleWidth_; }
    double ScaleHeight() const { return ScaleHeight_; }

    static constexpr int MaxBuddys = ContactList::MaxBuddys;
    // The heading's point size from the stored appearance: 9 for anything but a number from 1, at most 72.
    static constexpr int MaxHeadingPoints = 72;
    static int HeadingPointSize(const QString& text);
    static constexpr int ParkedTop = 30000;
    // Where the dividers and the rows of the three groups stand inside BigFrame.
    struct BuddyPositions {
        int FrameOnline = ParkedTop, FrameOffline = ParkedTop, FrameWaiting = ParkedTop;
        QVector<int> rows;   // Top of rows 0.. in order
    };
    static BuddyPositions BuddyListPositions(int online, int offline, int waiting);
    static int BigFrameHeight(int online, int offline, int waiting);
    // The scroll bar's figures for a list of one height in a window of another.
    struct ScrollRange {
        bool visible = false;
        int Max = 0, SmallChange = 0, LargeChange = 0;
    };
    static ScrollRange BuddyScrollRange(double bigFrameHeight, double enclosureHeight);

    void GetBuddysFromRegistry();
    void SaveBuddys();
    int FindBuddy(const QString& email) const;
    void AddBuddy(const QString& BudState, const QString& BudEmailAddress, const QString& BudNick,
                  const QString& BudFirstName, const QString& BudLastName, bool NoArrange = false,
                  const QString& WhichNet = QString());
    void SetBuddyProperties(const QString& BuddyEmailAddress, const QString& Ignore, const QString& IgnoreMsg,
                            const QString& POPUp, const QString& PlayMsgSound, const QString& MsgSoundFile,
                            const QString& PlayLogOnSound, const QString& LogOnSound,
                            const QString& PagingProviderNameHOLD, const QString& PagingProviderURLHOLD,
                            const QString& PagerIDHOLD, const QString& TheAppName, const QString& TheDeveloperName);
    void RemoveBuddyRow(const QString& email);
    void ArrangeBuddys();
    void SortBuddyGroups();
    void MoveBuddyToTopOfList(int BuddyNo);
    void SetBuddyIcon(const QString& state, const QString& email);
    void VScroll1_Change();
    void UserControl_Resize();
    // The anonymous sender's line and its queue.
    QFrame* frameAnon = nullptr;
    QPushButton* btnAddAnon = nullptr;
    QLabel* AnonPicClose = nullptr;
    QPixmap WFOnlineImage;   // a contact on line from a cell phone
    QLabel* wbSysLogo = nullptr;
    QFrame* frameBroadcast = nullptr;
    QLabel* wbProvider = nullptr;
    QVector<QFrame*> Frame2;   // the dividers' rules, 0..7
    bool EmailFlagFlashing = false;   // the mail envelope shows while its timer flashes it

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createListControls();
    void updateBuddyRow(const QString& state, const QString& email, const QString& first, const QString& last,
                        const QString& WhichNet);
    void hideAnonLineFor(const QString& email);
    void askBuddyInfo(const QString& email);
    const QPixmap& groupPicture(const BuddyRecord& r) const;
    bool showsPager(int i) const;
    // ArrangeBuddys without its save of the list, for a caller that saves once after more changes.
    void arrangeRows();
    void showRowDetails(int i);
    void showIgnored(int i);
    void showStatePicture(int i, QStringView state, const class BuddyRecord& r);
    // Whether the groups are sorted now: not while stopped, away or busy, nor an empty list.
    bool sortsNow() const;
    // The rows after a sort: refilled (or, when they were just filled in this order, only their state pictures),
    // a waiting contact on line moved to the top, the list saved.
    void showSortedRows(bool refill);
    void showWirelessPictures();
    void applyScrollRange(double bigFrameHeight);
    void setLine(QFrame* line, double x1, double x2, double y1, double y2);
    double ScaleWidth_ = 0, ScaleHeight_ = 0;
    double EnclosureHeight_ = 0;
    bool resizing_ = false;
public:

    // Start, log-on and own status
    void GOZor();
    void StopZor();
    void ShutDownParent();
    void ChangeMyStatus(Presence NewStatus);
    void RegisterMe(const QString& MyEmailAddress, const QString& MyNick, const QString& MyPassWord,
                    const QString& MyFirstName, const QString& MyLastName, bool AuthorizationToAdd,
                    bool BehindFireWall, const QString& MyCity, const QString& MyState, const QString& MyCountry,
                    const QString& MyZIP, const QString& MyAge, ZorEngine::Gender MyGender,
                    const QString& MyTelephone, const QString& MyHomePage, const QString& MyComments);
    void UnRegister();
    void ShowRegistrationForm();
    void SendToServerTCP(const QString& StringToServer);

    // The server link's command object; released by the stop, made again on the next use.
    class clsZorSocketSend& ZorSocketSend();
    // Sets the link up for the identity and contacts in use (the full or the light setting-up).
    void InitializeZorSock(bool FullInit);
    // The call-back object of the running start (null before the first start and after the stop).
    class clsFromZorSock* ZorReceiver = nullptr;

    // The control's own handlers, public so that tests press them as the member would.
    void UserControl_Initialize();
    void ConfirmExit();
    void mnuExit_Click() { ConfirmExit(); }
    void mnuTrayAvailable_Click();
    void mnuTrayAway_Click();
    void mnuTrayDND_Click();
    void mnuTrayOffline_Click();
    void GoAvailable();
    void GoAway();
    void GoDND();
    void GoOffline();
    void ReflectMyStatus();
    void UserControl_Click();
    void BigFrame_Click();
    void EnclosureFrame_Click();
    void tmrLogOn_Timer();

    // The call-back object's events.
    void ZorReceiver_MyStatusChanged(const QString& PreviousStatus, const QString& NewStatus);
    void ZorReceiver_RcvdLogOnResponse(const QString& Outcome, const QString& Note);
    void ZorReceiver_RcvdRegisterResponse(const QString& Outcome, const QString& Note);
    void ZorReceiver_RcvdChangePasswordResponse(const QString& Result, const QString& Note);
    void ZorReceiver_RcvdGoOffLine();
    void ZorReceiver_InitializeComplete(const QString& IPAddress);
    void ZorReceiver_RcvdCaptureMe(int TheHwnd, const QString& TheUDPPortNo);
    void ZorReceiver_RcvdReleaseMe(int TheHwnd);
    void ZorReceiver_RcvdUNKN(const QString& Text);
    void ZorReceiver_IdleTimeUpdate(int IdleTime);
    void ZorReceiver_RcvdPingReply();
    void ZorReceiver_CheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                       const QString& BuddyEmailAddress);

    // Timers on the platform clock: the log-on animation (500 ms), the tray flashing, the pending-item
    // flashing and the other networks' log-on 6 s after ours.
    platform::Timer tmrLogOn;
    platform::Timer tmrFlashTray;
    platform::Timer PendMsgTimer;
    platform::Timer tmrLogOnOtherNets;

    // ---- Items waiting for the member: the four writers, the one that shows an item, the places that
    // give up their first item on a double-click, and the half-second blink (ZorEngine_Pending.cpp).
    void QueuePendingItem(const QString& item, const QString& sender);
    void QueueAnonItem(const QString& item, const QString& caption);
    void QueueSysItem(const QString& item);
    void QueueBCastItem(const QString& item);
    void ShowPendingItem(const QString& item);
    void TrayDblClick();
    void ImgAnon_DblClick();
    void lblAnon_DblClick() { ImgAnon_DblClick(); }
    void ImgSys_DblClick();
    void imgBCast_DblClick();
    void AnonPicClose_Click();
    void lblAnon_Change();
    void PendMsgTimer_Timer();
    void UpdateSysIcon();
    void UpdateTrayIcon();
    QString LastTrayNoticeSender;    // the sender the last tray notice named
    QPixmap imgB1, imgB2, NoImage;   // the broadcast picture's two faces and the system picture's blank one
    // The address the incoming-message window shows, while it is open.
    QString IncomingMsgFormEmail();
    // The host window is not visible or is minimised.
    bool HostHidden() const;
    // ---- Message windows and what they send (ZorEngine_Send.cpp).
    // The message window for a contact or a sender; the wireless address is not used.
    void ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& NickName,
                             const QString& WirelessEmailAddress);
    // The conversation slots 1..100: the slot of the window open for an address (any letter case), 0 for none.
    int IsMSendOpen(const QString& Email) const;
    void ClearMSend(const QString& Email);
    // A window's own send, kept until its outcome: the outcome acts on that send only, and a direct send that
    // fails goes once more through the server with the text and link as typed. `done` runs once, true when
    // the message went, false when it did not; never after the window is gone.
    enum class SendRoute { Direct, ViaServer, Wireless };
    using SendDone = std::function<void(bool delivered)>;
    void SendWindowMessage(QObject* window, SendRoute route, const QString& address, const QString& text,
                           const QString& link, const QString& netOrName, SendDone done);
    int OpenSendCount(const QObject* window) const;
    void ForgetWindowSends(const QObject* window);
    void ZorReceiver_SendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                 const QString& BuddyEmailAddress);
    void SendZorStrings(Zortocol TransportMethod, bool ToZorServer, const QString& BuddyEmailAddress,
                        const QStringList& ZorStrings);
    // What arrives for the member (ZorEngine_Incoming.cpp).
    void ZorReceiver_RcvdMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                          QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                          QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                          QStringView SendersGoToURL, QStringView SendersNickName);
    void ZorReceiver_RcvdWirelessMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                                  QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                                  QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                                  QStringView SendersGoToURL, QStringView SendersNickName,
                                                  QStringView ReplyToAddress);
    void ZorReceiver_RcvdMessageFromAnonymous(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                              QStringView SendersLastName, QStringView SendersDateOfSend,
                                              QStringView SendersTimeofSend, QStringView SendersMessage,
                                              QStringView SendersGoToURL, QStringView SendersNickName);
    void ZorReceiver_RcvdMsgFromSystem(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                       QStringView SendersLastName, QStringView SendersDateOfMessage,
                                       QStringView SendersTimeofMessage, QStringView SendersMessage,
                                       QStringView SendersGoToURL);
    void ZorReceiver_RcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName);
    void ZorReceiver_RcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName);
    void ZorReceiver_RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                    const QStringList& ZorStringArray);
    void ZorReceiver_RcvdMsgBox(const QString& TheTitle, const QString& TheContent);
    void ZorReceiver_RcvdTextMsgFromSystem(const QStringList& MsgText);
    // Seconds since the last log-on as stored; `missing` when none is.
    int SecondsSinceLogOn(int missing = 15) const;
    // Broadcasts (ZorEngine_BCast.cpp).
    void ZorReceiver_RcvdBCast(const QString& strBCast);
    // A broadcast of the history shown again in its window, its counter from when it was sent plus since it came.
    void ShowStoredBCast(const QString& record);
    // "dd:hh:mm:ss" of a number of whole seconds.
    static QString FormatTimeSinceIssue(qint64 Secs);
    void RaiseEventUserWantsToIssueChatInvitation(const QString& NickName, const QString& EmailAddress);
    void RaiseEventUserWantsToPlaceVoiceCall(const QString& NickName, const QString& EmailAddress);
    // The quick e-mail window to an address, with a subject when one is given (ZorEngine_Mail.cpp).
    void ShowSendJettoEmailForm(const QString& ToEmailAddress, const QString& TheSubject = QString());

    // ---- Contacts' presence and what the server tells about them (ZorEngine_Presence.cpp).
    void ZorReceiver_BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                        const QString& NewStatus, const QString& WhichNet);
    // A contact's presence word: AVAIL, AWAY, DND or OFFLINE; any other word changes nothing.
    void UpdateBuddyStatus(const QString& BuddyEmailAddress, const QString& PreviousStatus, const QString& NewStatus,
                           const QString& WhichNet);
    void ZorReceiver_IPAddressUpdate(QStringView EmailAddress, QStringView IPAddress, QStringView ZorSockVersionNumber,
                                     QStringView AppName, QStringView DevelopersName);
    void ZorReceiver_RcvdBuddyInfo(const QString& InfoString);
    void ZorReceiver_RcvdSilentBuddyAdd(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                                        const QString& LastName, const QString& OnlineIndicator);
    void ZorReceiver_RcvdBuddyState(const QString& StateString);
    void ZorReceiver_RcvdWhoList(const QString& Text);
    void ZorReceiver_RcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                      const QString& ThePListCreatorEmailAddress,
                                      const QList<QStringList>& TheOnList);

    // ---- Adding, removing, renaming and authorising contacts (ZorEngine_Auth.cpp). The contact menu sets
    // contacts().MenuBuddyIndex and MenuBuddyEmail before it calls AskAgainForAuth, RemoveBuddy or RenameBuddy.
    void btnAdd_Click();
    void btnAddAnon_Click();
    // The authorisation window's request panel for an address.
    void ShowAuthAddForm(const QString& BuddyEmailAddress, const QString& NickName);
    void AskAgainForAuth();
    // A peer's request to be shown the authorisation window (the application-strings word KESTO).
    void KestoArrived(const QString& BuddyEmailAddress, const QString& NickName);
    void ZorReceiver_RcvdAuthAdd(const QString& EmailAddress, const QString& NickName);
    void ZorReceiver_RcvdRequestToAddToContacts(QStringView RequestorsEmailAddress, QStringView RequestorsNickName,
                                                QStringView RequestorsFirstName, QStringView RequestorsLastName,
                                                QStringView RequestorsDateOfRequest,
                                                QStringView RequestorsTimeOfRequest, QStringView RequestorsReason);
    void ZorReceiver_RcvdMyRequestToAddWasAccepted(QStringView AcceptorsEmailAddress, QStringView AcceptorsNickName,
                                                   QStringView AcceptorsFirstName, QStringView AcceptorsLastName,
                                                   QStringView AcceptorsDateOfAcceptance,
                                                   QStringView AcceptorsTimeOfAcceptance, QStringView AcceptorsNote);
    void ZorReceiver_RcvdMyRequestToAddWasDenied(QStringView DenyorsEmailAddress, QStringView DenyorsNickName,
                                                 QStringView DenyorsFirstName, QStringView DenyorsLastName,
                                                 QStringView DenyorsDateOfDenial, QStringView DenyorsTimeOfDenial,
                                                 QStringView DenyorsNote);
    // Asks, then tells the server and takes the contact off the list; renames through an input box. Both act
    // on the contact named when asked, found again by its address when answered.
    void RemoveBuddy();
    void RenameBuddy();
    void mnuSimpleRemove_Click() { RemoveBuddy(); }
    void mnuSimpleRename_Click() { RenameBuddy(); }
    // Saves the list once more 7777 ms after an accepted request.
    platform::Timer tmr12sSaveBuddys;
    void tmr12sSaveBuddys_Timer();

    // ---- The mouse on the contact rows (ZorEngine_Rows.cpp). Buttons as the system numbers them: 1 left,
    // 2 right, 4 middle.
    bool DragPending = false;          // a press on a caption that may become a drag
    platform::Timer tmrDragHold;       // the half-second hold after that press
    QPixmap imgDrag;                   // the picture a dragged contact shows
    void Buddy_Click(int Index);
    void Buddy_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Buddy_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void BuddyStat_MouseUp(int Index, int Button, int Shift, float X, float Y) { Buddy_MouseUp(Index, Button, Shift, X, Y); }
    void Buddy_DblClick(int Index);
    void BuddyStat_DblClick(int Index);
    // A dragged contact dropped on imgDrop; the contact is the one the drag was started on.
    void imgDrop_DragDrop(QObject* Source, float X, float Y);
    // The contact menu for a contact on the list, at a point inside its row (twips); ZorEngine_Menus.cpp.
    void ShowBuddyMenu(const QString& BuddyEmailAddress, float X, float Y);

    // The ticked status-menu item (2 AVAILABLE .. 5 OFFLINE) and the ticked tray item's caption.
    int StatusMenuTicked() const { return statusMenuTicked_; }
    QString TrayItemTicked() const { return trayItemTicked_; }

    // Steps of later work, empty for now.
    void SaveFirstFTPGraphicSettings();
    void ResetGraphics();
    void SetNewGraphics();
    void LoadTrayMsgForm();
    void StartTrayFlashing();   // the flashing itself is the tray's
    void NotifyCookieReader() {}

    // ---- Other networks (ZorEngine_OtherNets.cpp): the log-on to them, their outcomes and log-offs.
    void LogOnOtherNet(const QString& WhichNet, bool ShowLoggingForm);
    void tmrLogOnOtherNets_Timer();
    void ZorReceiver_LoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn);
    void ZorReceiver_LogInError(const QString& WhichNet);
    void ZorReceiver_LoggedOFFOtherNet(const QString& WhichNet);
    void ShowSearchOtherNetsForm();
    // A look-up answer holding an ICQ search result goes to the open other-network search window, its first
    // row only; false when the answer is not for that window.
    bool GiveLookUpToSearchOther(bool LookUpNoMatch, const QList<QStringList>& LookUpResultsArray);

private:
    void WireOtherNetEvents();   // the call-back object's other-network events
    void SetNetBuddysOffline(const QString& WhichNet);
    void otherNetNotice(const QString& text);
    void WireContacts();          // the rows' mouse, the drop target and the contact timers
    void WireContactEvents();     // the call-back object's contact events
    // A button on a row's caption or state picture, at a position within that part.
    bool rowMouse(int row, bool onStatus, const QMouseEvent& event, const QPointF& at);
    // The presence words of the link and of a contact's record; anything else is no presence.
    static std::optional<Presence> PresenceWord(QStringView word);
    void raiseRowEvent(int row, bool onStatus);
    void dragHoldEnded();
    QString dragAddress_;         // the contact a press may drag, named when pressed
    void authSound();
    bool limitBoxOpen_ = false;   // the 100-contact box is open: further refusals show no other
    void showLimitBox();
    struct RefusedAdd {
        QString state, email, first, last, WhichNet;
    };
    QList<RefusedAdd> refusedAdds_;   // refused while the limit box is open, at most one list's worth
    void setBuddyCaption(int row, const QString& caption);
    void WireStart();
    void BuildNetTable();
    static QString FirstStartFilePath();
    void ReadFirstStartFile();
    bool StartStillWanted(quint64 run) const;
    void GOZor_AfterPause(quint64 run);
    // The developers' switch: an identity for this run only, asked in turn; then the start goes on.
    void AskTempEmailAddress(quint64 run);
    void AskTempIdentity(quint64 run, QStringList answers);
    void GOZor_AfterIdentity(quint64 run);
    void GOZor_Initialise(quint64 run);
    // Start steps some editions have (ZorEngine_StartSteps.cpp).
    void CreateAssoc();                // the utility program's file type
    bool StopsWithoutHostAddress();    // true (after its box) when there is no server address to start with
    void SeedServerLists();            // one-entry lists for HostAddress when there are none
    bool halfStarted_ = false;         // the start stopped before the menus and settings: menu buttons do nothing
    // What the link is given for its idle timer and the developer's home page.
    bool LinkIdleTimerOn() const;
    QString LinkDeveloperHomePage() const;
    void ConnectZorReceiver();
    void BringParentToFront();
    void setOwnPresence(Presence p);   // the engine's MyStatus: what the link last confirmed
    const QPixmap& PresencePicture(Presence p) const;
    static QString PresenceCaption(Presence p);
    static QString TrayItemCaption(Presence p);
    void ShowPresence(Presence p);
    void AskForReason(Presence p);
    void SetBuddysOffline();
    void RequestBuddyInfo();
    void StoreRegistration();
    void RegFormShowsOutcome(bool success, const QString& caption, const QString& text);
    void WirePending();
    void WireTray();
    void appendAnon(const QString& item, const QString& caption);
    void placeAnonLine();
    void trayNotice(const QString& prefix);
    bool flipTray(const QPixmap& a, const QPixmap& b);
    // A picture shows the one of the two it does not show now.
    template <class Picture>
    static void flip(Picture* picture, const QPixmap& a, const QPixmap& b) {
        picture->setPixmap(picture->pixmap().cacheKey() == a.cacheKey() ? b : a);
    }
    void showFirstRowItem(int row);
    void showMessageInConversation(const QStringList& fields);   // an arrival in its conversation window
    void showQueuedBCast(const QStringList& fields);
    void ShowBCast(const QStringList& fields, bool fromQueue);
    QString incomingEmail_;     // what the incoming-message window was last filled with
    int AddMSend(const QString& address);
    ZorXQENWindows::MsgFormFill msgFormFill(const QString& address, const QString& nick, int slot);
    struct OpenSend {
        quint64 id = 0;
        QPointer<QObject> window;
        SendRoute route = SendRoute::Direct;
        QString address, text, link, netOrName;
        SendDone done;
        bool resent = false;
    };
    QList<OpenSend> openSends_;
    QStringList zorStringsSent_;   // recipients of application strings waiting for their outcome
    void WireIncoming();
    bool MayReplyAutomatically(const QString& sender);
    bool MsgWindowOpen();
    void arrivalMovesRow(const QString& email);
    void anonymousArrival(const QString& email, const QString& first, const QString& last, const QString& date,
                          const QString& time, const QString& text, const QString& url, const QString& nick);
    QHash<QString, qint64> lastAutoReply_;   // lower-case sender -> when the last automatic reply went
    bool deferSaves_ = false;                // arrivals: the list is saved once the event loop turns
    bool saveQueued_ = false;
    void queueSave();
    void flushSave();
    quint64 nextSendId_ = 0;
    quint64 sendingNow_ = 0;    // the send whose call is running: an outcome reported inside it is its own
    bool sendFailBoxOpen_ = false;
    void startSend(OpenSend send);
    void sendFailed(const QString& address, const QString& note);
    int findOpenSend(const QString& MsgType, const QString& Note, const QString& BuddyEmailAddress) const;
    bool trayFlippedThisTick_ = false;

    class clsZorSocketSend* zorSocketSend_ = nullptr;
    quint64 startRun_ = 0;                 // each start counts up; a pause ends when its start is not the latest
    int statusMenuTicked_ = 5;
    QString trayItemTicked_ = "Offline";
    QList<QPair<QString, QString>> pendingRegistration_;   // stored on the server's acceptance only
    QString pendingSocksPassword_;
    // The identity in use before a registration of a registered member, given back when the server refuses it.
    struct IdentityInUse {
        QString EmailAddress, NickName, MyNickName, SUPswd, FirstName, LastName, City, Country, ZIP, Age, Gender,
            Homepage, Phone, Comments;
        bool AuthReq = true, FireWall = false, PromptForPassword = false;
    };
    bool restoreIdentity_ = false;
    IdentityInUse identityBefore_;
    void RestoreIdentity();
    // Wires the timers as the control is made, after them (members are made in this order).

public:
    // ---- Phone rings and the notes they leave (ZorEngine_Ring.cpp). A ring that arrives while another
    // rings waits for it to end (the queue is contacts().RingQueue); the ring window tells the engine its end.
    void RingArrived(const QString& email, const QString& nick, const QString& text);
    void RingEnded();
    // The phone-ring record: a message line from the member whose kind is "INCOMING_RING" for a call and
    // empty for an answer; every free text is field text.
    QString PhoneRingRecord(const QString& text, const QString& kind, const QString& to) const;
    // The lowest free phone-note slot, 1..100; 0 when all are taken.
    int FirstAvailPhoneMSG() const;
    // A note left on the desktop for an unanswered call; its slot, or 0 when every slot holds a note.
    int LeavePhoneMsg(const QString& from, const QString& text);

    // ---- Chat, voice and call relays to the host (ZorEngine_Relays.cpp).
    void ZorReceiver_RcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                    QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                    QStringView X4, QStringView X5, QStringView X6, QStringView X7, QStringView X8,
                                    QStringView X9);
    void ZorReceiver_RcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                         QStringView FromIPAddress, QStringView IPToConnectTo,
                                         QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                         QStringView HostNickName, QStringView HostEmailAddress);
    void ZorReceiver_RcvdCallInfo(const QString& Text);
    void ZorReceiver_RcvdCallState(const QString& Text);
    // A call word ("REQ", "ACP", "REJ", "NOA", "HNG", "BSY"; any other is HNG) and a call state ("0".."3";
    // any other is AVAIL).
    static CallInfo CallInfoOf(QStringView word);
    static Presence CallStateOf(QStringView state);
    void btnChat_Click();
    // The checks before the control's buttons act: the start-up password, then the registration. False when
    // they sent the member elsewhere.
    bool EntryChecksPass();
    // While the member is off line: the box that says so, and true.
    bool RefusedWhileOffline();

private:
    void WireRelays();        // the chat button
    void WireRelayEvents();   // the call-back object's chat, voice and call events
    void showRing(const QString& ring);

public:

signals:
    // The 47 events, in the interface's order (hosts bind them by this order).
    void MyStatusChanged(Presence PreviousStatus, Presence NewStatus);
    void OutComeForSendZorStrings(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                                  ZorEngine::ZorOutCome Outcome, ZorEngine::ZorSendZorStringsReason Note);
    void RcvdRegisterResponse(ZorEngine::ZorOutCome Outcome, ZorEngine::ZorRegisterReason Note);
    void RcvdLogOnResponse(ZorEngine::ZorOutCome Outcome, ZorEngine::ZorLogOnReason Note);
    void RcvdMessageFromBuddy(const QString& SendersEmailAddress, const QString& SendersFirstName,
                              const QString& SendersLastName, const QString& SendersLocalDateOfSend,
                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                              const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdMessageFromAnonymous(const QString& SendersEmailAddress, const QString& SendersFirstName,
                                  const QString& SendersLastName, const QString& SendersDateOfSend,
                                  const QString& SendersTimeofSend, const QString& SendersMessage,
                                  const QString& SendersGoToURL, const QString& SendersNickName);
    void BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                            Presence PreviousStatus, Presence NewStatus);
    void OnlineBuddyInformation(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                                const QString& BuddyIPAddress, const QString& BuddyFirstName,
                                const QString& BuddyLastName, const QString& PlaceHolder1,
                                const QString& PlaceHolder2, const QString& PlaceHolder3,
                                const QString& PlaceHolder4, const QString& PlaceHolder5,
                                const QString& PlaceHolder6, const QString& PlaceHolder7,
                                const QString& PlaceHolder8, const QString& PlaceHolder9,
                                const QString& PlaceHolder10);
    void RcvdMsgFromSystem(const QString& SendersEmailAddress, const QString& SendersFirstName,
                           const QString& SendersLastName, const QString& SendersDateOfMessage,
                           const QString& SendersTimeofMessage, const QString& SendersMessage,
                           const QString& SendersGoToURL);
    void BuddyCaptionDblClick(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                              const QString& BuddyLastName, const QString& BuddyNickName,
                              Presence BuddyStatus, const QString& BuddyIPAddress,
                              const QString& ZorSockVersionNumber, const QString& AppName,
                              const QString& DevelopersName, const QString& WirelessEmailAddress);
    void BuddyIconDblClick(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                           const QString& BuddyLastName, const QString& BuddyNickName, Presence BuddyStatus,
                           const QString& BuddyIPAddress, const QString& ZorSockVersionNumber,
                           const QString& AppName, const QString& DevelopersName,
                           const QString& WirelessEmailAddress);
    void BuddyRightClick(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                         const QString& BuddyLastName, const QString& BuddyNickName, Presence BuddyStatus,
                         const QString& BuddyIPAddress, const QString& ZorSockVersionNumber,
                         const QString& AppName, const QString& DevelopersName, float X, float Y);
    void RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                        const QStringList& ZorStringArray);
    void ClickWithOutBeingRegistered();
    void YouveGotMail();
    void BuddyWasDropped(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                         const QString& BuddyStatus, const QString& BuddyIPAddress,
                         const QString& DevelopersApplicationName);
    void BuddyWasDroppedOn(const QString& NumberOfFiles, const QString& TheDroppedFileNames,
                           const QString& BuddyEmailAddress, const QString& BuddyNickName,
                           const QString& BuddyStatus, const QString& BuddyIPAddress,
                           const QString& DevelopersApplicationName);
    void UserClickedHelp();
    void RcvdGenParams(const QStringList& GenParamArray);
    void RcvdChatInvite(const QString& EmailAddress, const QString& NickName, const QString& DaemonPort,
                        const QString& IPAddress, const QString& X1, const QString& X2, const QString& X3,
                        const QString& X4, const QString& X5, const QString& X6, const QString& X7,
                        const QString& X8, const QString& X9);
    void RcvdCaptureMe(int TheHwnd, const QString& TheUDPPort);
    void RcvdReleaseMe(int TheHwnd);
    void RcvdVoiceChatInvite(const QString& FromNickName, const QString& FromEmailAddress,
                             const QString& FromIPAddress, const QString& IPToConnectTo,
                             const QString& PortNumberToConnectTo, const QString& HostNickName,
                             const QString& HostEmailAddress);
    void UserWantsToIssueChatInvitation(const QString& NickName, const QString& EmailAddress);
    void UserWantsToPlaceVoiceCall(const QString& NickName, const QString& EmailAddress);
    void ListBottomPositionChanged(float Position);
    void WidthChanged(float NewWidth);
    void DownloadHeaderURLNow(const QString& TheURL, const QString& LoadGifFile);
    void DownloadNimbaraAdURLNow(const QString& TheURL, const QString& LoadGifFile);
    void RcvdStockTickerSettings(const QStringList& StockParams);
    void UserWantsToExit();
    void RcvdNewsURL(bool IncludeNews, const QString& TheURL);
    void RcvdMediaPlayerSettings(const QString& IncludeMPalyer, const QString& Chan1, const QString& Chan2,
                                 const QString& Chan3, const QString& LaunchChannel, const QString& C1Cap,
                                 const QString& C2Cap, const QString& C3Cap, const QString& C1HP,
                                 const QString& C2HP, const QString& C3HP);
    void UserPreferenceSettings(bool AlwaysOnTop, bool ViewStockTicker, bool ViewMediaPlayer, bool HoldIt1,
                                bool HoldIt2, bool HoldIt3, bool HoldIt4, bool HoldIt5);
    void RcvdBuddyInfo(const QString& BuddyString);
    void UserWantsToShowChatWindow(const QString& EmailAddress);
    void RcvdBroadCast(const QString& IDNumber, const QString& Priority, const QString& TypeBCast,
                       const QString& DDHHMMSS, const QString& TheSubject, const QString& FromName,
                       const QString& ReturnEmail, const QString& TextMessage, const QString& HowToJustify,
                       const QString& MoreInfoURLLink, const QString& MainURLLink, const QString& AdBannerURL,
                       const QString& IsNBWeather);
    void RcvdCallInfo(ZorEngine::CallInfo CallInfoType, const QString& FromEmailAddress,
                      const QString& FromFirstName, const QString& FromLastName, const QString& FromNickName,
                      const QString& FromIPAddress, const QString& CallInfoDate, const QString& CallInfoTime);
    void RcvdCallState(Presence CallState, const QString& FromEmailAddress);
    void RcvdLoginResultsOtherNet(const QString& WhichNet, bool Success);
    void RcvdUNKN(const QString& Text);
    void RcvdColoring(quint32 TheBackColor, quint32 TheForeColor, const QString& TheFont);
    void RcvdMenuStyle(const QString& TheStyle);
    void CanAllowEmailInvitations(bool CanAllowEmailInvitations);
    void LoadPicTitleBar(const QString& TheTitlebarFile);
    void RcvdWebIMRequest(const QString& FromWebEmail, const QString& FromWebNickName);
    void RcvdSvrSets(const QStringList& Sets);

    // Not one of the events: the container's notice that a property changed, so that the host saves it.
    void PropertyChanged(const QString& PropertyName);

private:
    struct PersistedProperty;
    static const QVector<PersistedProperty>& persisted();
    bool persistedHere(const PersistedProperty& p) const;   // this edition keeps it in the bag
    void createControls();
    void applyDefaults();   // the table's defaults, straight in: no store, tray or host is told
    static QString fontText(const QFont& font);   // "name,size,flags" (1 bold, 2 italic, 4 underline, 8 strike-out)
    static QFont fontFrom(const QString& text, const QFont& fallback);
    QFont ambientFont() const;                 // the host's font
    void changed(const char* name);
    QString pictureFile(const char* name) const;
    void setPicture(const char* name, const QString& file);
    void applyPicture(const QString& name, const QPixmap& picture);
    void colourRows();
    void colourRow(int i);

    // Property values.
    quint32 BackColor_ = 0x8000000F;
    bool BordersVisible_ = true;
    QString SoundFile_;
    bool LogOnAfterGoZor_ = true;
    Presence MyStatus_ = OFFLINE;
    QString MyIPAddress_;
    QString MyEmailAddress_;
    QString AppName_;
    QString DeveloperName_;
    bool IdleTimerOn_ = false;
    quint32 BuddyOnlineForeColor_ = 0xFF0000;
    quint32 BuddyOffLineForeColor_ = 255;
    quint32 BuddyWaitingForeColor_ = 128;
    quint32 BuddyDividerForeColor_ = 0;
    quint32 CaptionForeColor_ = 0;
    bool AutomaticRegister_ = true;
    bool UseTrayIcon_ = true;
    quint32 BorderColorInner_ = 0xFFFFFF;
    quint32 BorderColorOuter_ = 0x808080;
    QString EmailInvitationNote_;
    QString EmailInvitationHTMLLink_;
    bool Registered_ = false;
    bool UseTemporaryEmailAddressForDebug_ = false;
    QString DeveloperHomePage_;
    bool UseTrayIconForMessagesOnly_ = false;
    QString DefaultPopUpMessageSoundFile_;
    QString DefaultLogonSoundFile_;
    bool UseEmailIndicatorIcon_ = true;
    bool UseBuddyDropTarget_ = false;
    QString MyNickName_;
    bool HasZorVoiceIncluded_ = false;
    bool HasStockTickerIncluded_ = false;
    bool HasMPlayerIncluded_ = false;
    QString HostAddress_;
    int HostTCPPortNumber_ = 0;
    int HostUDPPortNumber_ = 0;
    float AddlClearance_ = 0;
    bool BroadcastsEnabled_ = true;
    bool UseSysLogo_ = true;
    bool UseNimbaraZipCodes_ = false;
    QString InitSysLogoGIF_;
    int HostNTCPPorts_ = 1;
    QString ProfileKeywordsCaption_;
    bool HasWirelessDelivery_ = false;
    bool HasShownTrayMsgForm_ = false;
    QString LastIncomingSenderName_;
    QString OtherNETS_;
    bool HasPeopleList_ = false;
    bool UseAboutLargeHTML_ = false;
    QString MyParentAppName_;
    bool ShowAgeInREG_ = true;
    bool HasKrellspin_ = false;
    bool HasChatButton_ = true;
    bool UseMultiSendWindow_ = false;
    bool UsePicMnuBckGrnd_ = false;
    bool ShowControlButtons_ = true;
    bool ShowEmailSectionInPreferences_ = true;
    bool ShowProfileInPreferences_ = true;
    bool ShowChangeUser_ = true;
    bool AllowEmailInvitations_ = true;
    bool AllowSearchOtherUsers_ = false;
    bool HasCustSvc_ = false;
    QString ZorXServerHTTPPort_;
    bool PopUpNotify_ = true;
    bool AllowAddBuddys_ = true;
    bool AddButtonLaunchAllUsersPage_ = false;
    QHash<QString, QString> pictureFiles_;   // picture property -> file
    // The figures each control was placed at: the engine's own controls, which live as long as it does (the
    // parts of a contact row keep their own). The layout reads and places them all on every resize.
    QHash<const QWidget*, TwipRect> twips_;

    TrayState tray_;
    bool applyingDefaults_ = false;

    EngineSettings settings_;
    EngineSession session_;
    ContactList contacts_;
    ParentPosition parent_;
    MessageSlots messageSlots_;
    ZorXQENWindows* chosenWindows_ = nullptr;
    std::unique_ptr<ZorXQENWindows> desktopWindows_;

public:
    // ---- What the server pushes: client settings, colouring, general properties and the invitation switch
    // (ZorEngine_Push.cpp); pictures and sounds (ZorEngine_Graphics.cpp).
    void ZorReceiver_RcvdClientSettings(const QString& TheSettings);
    void ZorReceiver_RcvdGenColor(QStringView BordersVisibleYN, QStringView BCInner, QStringView BCOuter,
                                  QStringView BckColor, QStringView WaitColor, QStringView OffColor,
                                  QStringView OnColor, QStringView CapColor, QStringView CaptionText,
                                  QStringView CaptionBoldYN, QStringView CaptionFnt, QStringView CaptionItalicYN,
                                  QStringView CaptionSize, QStringView CaptionUnderlineYN);
    void ZorReceiver_RcvdGenProps(const QString& MenuStyle, bool ShwChangeUser, bool BCastsEnabled,
                                  bool HasWlessDelivery, bool ShowEmailSectInPreferences, bool ShowProfSection,
                                  bool UseMultiSendWndow, bool ShowUserNameSrchOnly,
                                  const QString& UserNameSearchOnlyETrailer, bool ShowHdrGIF, bool IncludeQuickPage,
                                  const QStringList& OtherProps);
    void ZorReceiver_RcvdAllowInvites(bool YesAllow);
    // Re-applies the stored pushed appearance over the design-time properties (called by the host at start).
    void SetAppearance();
    // Asks the host for the weather advert once, 3 s after client settings that name one.
    platform::Timer tmrLoadNimbaraADURL;
    void tmrLoadNimbaraADURL_Timer();
    QString NimbaraAdURL() const { return NimbaraAdURL_; }

    void ZorReceiver_RcvdRefreshGraphics(const QStringList& TheFiles);
    // The folder the pushed pictures and sounds are kept in: the host's program folder, or where the link
    // stores them when they are read in place.
    static QString GraphicsFolder();
    // A pushed file may be copied: a plain base name of a picture or a sound (.ico .gif .bmp .jpg .png .wav).
    static bool PushedFileName(const QString& name);

private:
    struct Colouring {
        QString BordersVisibleYN, BCInner, BCOuter, BckColor, WaitColor, OffColor, OnColor, CapColor, CaptionText,
            CaptionBoldYN, CaptionFnt, CaptionItalicYN, CaptionSize, CaptionUnderlineYN;
    };
    void applyColouring(const Colouring& c, bool store);
    void RaiseServerSettings();
    void WirePushes();        // the pushes' timer, as the control is made
    void WirePushEvents();    // the call-back object's push events
    bool showPushedPicture(const char* property, const QString& path, QPixmap picture = {});
    void refreshStatePicture(const QString& kind, const QString& from);
    QLabel* sysLogoBox();   // the box that holds picSysLogo
    static void paintBack(QWidget* w, quint32 colour);
    QString NimbaraAdURL_;

public:
    // ---- The preferences window as the host opens it (ZorEngine_Preferences.cpp).
    void ConfigurePrefForm();
    void ShowPreferencesForm();

public:
    // ---- Invitations and the profile window, and the server's request to open a page (ZorEngine_Web.cpp).
    void ShowInviteForm();
    void ShowPersonalProfileInputs();
    void SendInvitationEmail(const QString& BuddyEmailAddress, const QString& NoteToBuddy);
    // Opens the page only for the member's own password, never an empty one.
    void ZorReceiver_RcvdGoToURL(const QString& TheURL, const QString& ThePassword);

    // ---- Wireless delivery: the pager icons, the wireless message window, the remind-me picture
    // (ZorEngine_Wireless.cpp).
    void ZorReceiver_RcvdWirelessEnabled(bool IsWlsEnabled);
    void imgPhone_DblClick(int Index);
    void imgRemindMe_Click();
    // The paging providers the server lists: kept, shown nowhere; a page's outcome shows nothing.
    void ZorReceiver_RcvdPageProviders(const QList<QStringList>& PageProviders);
    void ZorReceiver_RcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                          const QString& BuddyEmailAddress) {}
    const QList<QStringList>& PageProviders() const { return pageProviders_; }

private:
    void WireWireless();        // the phone icons' and the remind-me picture's mouse
    void WireWebEvents();       // the call-back object's page, wireless and paging events
    QList<QStringList> pageProviders_;

public:
    // ---- The mail check, the envelope that flags new mail, and the contact-addresses window shown once
    // after the control is made (ZorEngine_Mail.cpp).
    // The check's interval in whole minutes, at least 1; nothing when the text switches the check off.
    static std::optional<int> MailCheckInterval(const QString& text);
    void tmrCheckMail_Timer();
    platform::Timer tmrMailFlash;           // 500 ms: the envelope blinks
    platform::Timer tmrShowEmailSigForm;    // 15 s after the control is made, once
    QPixmap EmailImage;                     // the envelope; NoImage is its blank face
    void tmrMailFlash_Timer();
    void imgEmailFlag_Click();
    void imgEmailFlag_DblClick();
    void tmrShowEmailSigForm_Timer();
    // An envelope picture of a size, for the control and the e-mail windows.
    static QPixmap EnvelopePicture(int size);

private:
    void WireMail();
    // What a mail check's report means for the envelope, the host and the tray notice.
    void MailCheckOutcome(const QString& MsgType, const QString& Outcome);
    void showEmailFlag();
    void parkEmailFlag();
    bool statAsked_ = false;   // the last report was the STAT command: the next reply carries the count

public:
    // ---- The pop-up menus (ZorEngine_Menus.cpp): the status, contact and tools menus, built at run time and
    // kept under their names with their ticks and enabled states; the tray menu and the simple contact menu.
    platform::cPSave* cPStatus = nullptr;
    platform::cPSave* cPBuddy = nullptr;
    platform::cPSave* cPTools = nullptr;
    QList<QIcon> ilsIcons, ilsIcons2;   // the contact and tools menus' item pictures
    QMenu* mnuTray = nullptr;
    QMenu* mnuStatus = nullptr;
    QAction* mnuTrayAvailable = nullptr;
    QAction* mnuTrayAway = nullptr;
    QAction* mnuTrayDND = nullptr;
    QAction* mnuTrayOffline = nullptr;
    QAction* mnuTrayPref = nullptr;
    QAction* mnuCheckEmail = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuSimple = nullptr;
    QAction* mnuSimpleRemove = nullptr;
    QAction* mnuSimpleRename = nullptr;
    // Points are twips in the control's coordinates.
    void ShowMainMenu(int Xx, int Yy);
    void ShowStatusMenu(int Xx, int Yy);
    void btnPref_Click();
    // Buttons as the system numbers them: 1 left, 2 right, 4 middle.
    void UserControl_MouseUp(int Button, int Shift, float X, float Y);
    void BigFrame_MouseUp(int Button, int Shift, float X, float Y);
    void EnclosureFrame_MouseUp(int Button, int Shift, float X, float Y);
    void mnuTrayPref_Click();
    void mnuCheckEmail_Click();
    void ShowBuddyPropertiesForm();
    void ShowSendContactsForm();

private:
    void WireMenus();
    void showToolsMenu(const QPoint& screenAt);
    void toolsChosen(const QString& key);
    void buddyChosen(const QString& key, int row);
    void statusChosen(int item);
    void sizeSideStrips();
    void paintStatusStrip();

public:
    // ---- Files between members (ZorEngine_FileTransfer.cpp): files dropped on a contact's row are offered
    // to the contact; an offer that arrives is accepted into a confirmed folder or rejected. The send and
    // receive windows are views of fileTransfer() and call the handlers below.
    FileTransferState& fileTransfer() { return fileTransfer_; }
    // Files dropped on a contact's name or its status picture.
    void Buddy_OLEDragDrop(int Index, const QStringList& Data);
    void BuddyStat_OLEDragDrop(int Index, const QStringList& Data);
    // The send window's "&Send" and its unload (also its "&Cancel").
    void frmSendFTP_btnSend_Click();
    void frmSendFTP_Unload();
    // The receive window: a folder passed over while browsing, the folder confirmed (empty: cancelled),
    // "&Begin Transfer", "&Reject" and its unload.
    void frmRcvFTP_SelectionChanged(const QString& sPath, bool bAllowOk);
    void frmRcvFTP_FolderChosen(const QString& sPath);
    void frmRcvFTP_btnAccept_Click();
    void frmRcvFTP_btnReject_Click();
    void frmRcvFTP_Unload();
    void ZorReceiver_RcvdFTPPutRequest(const QString& Text);
    void ZorReceiver_RcvdFTPAcceptRequest(const QString& Text);
    // The local FTP server begins a file of the contact's.
    void ZorReceiver_FTPTransferStarted(const QString& TheLocalFile);
    // The own upload's progress and end.
    void ZorReceiver_FTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes);
    void ZorReceiver_FTPFinished(const QString& TheLocalFile);
    // The sending contact's progress lines, the files the local server stored, and its stop.
    void ZorReceiver_RcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile, qint64 TotalBytes,
                                    qint64 TheFileTotalBytes);
    void ZorReceiver_FTPServerTransferFinished(const QString& TheStoredName);
    void ZorReceiver_FTPServerStopped();
    // The outcome of the offer sent.
    void FTPPutOutcome(const QString& Outcome, const QString& BuddyEmailAddress);
    platform::Timer tmrFTPLogOffin5s;
    platform::Timer tmrFTPWait;   // the 2 s before and after each file's upload
    void tmrFTPLogOffin5s_Timer();
    void tmrFTPWait_Timer();

private:
    void WireFileTransfer();        // the rows' file drops and the transfer timers, as the control is made
    void WireFileTransferEvents();  // the call-back object's transfer events
    void filesDropped(int Index, const QStringList& Data);
    void closeSendFTP();
    void closeRcvFTP();
    void endSendFTP(bool stopServerToo);
    void stopFileTransfers();       // the engine stops: both transfers end, their windows close
    FileTransferState fileTransfer_;
    QPixmap statusStrip_;
    QString statusStripMadeOf_;   // the colours, font and items the strip was painted for
    QPoint controlPoint(double xTwips, double yTwips) const;

public:
    // ---- Contacts sent between members and members' profiles (ZorEngine_ContactWindows.cpp).
    // Contacts from a contact on the list open the receiving window; from anyone else they are dropped.
    void ZorReceiver_RcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                  const QString& SendersEmailAddress, const QString& SendersFirstName,
                                  const QString& SendersLastName);
    // A contact line's outcome for the send-contacts window that sent it.
    void ContactsSendOutcome(const QString& Outcome, const QString& Note);
    // Asks the server for a member's profile; its answer opens the profile window.
    void GetPersonalProfile(const QString& EmailAddress);
    void ZorReceiver_RcvdGetProfile(const QString& EmailAddress);
    // Shown only for a profile that was asked for and not yet answered.
    void ZorReceiver_RcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                      QStringView LastName, QStringView City, QStringView State, QStringView Country,
                                      QStringView Age, QStringView TheGender, QStringView Telephone,
                                      QStringView HomePage, QStringView Comments, QStringView DateOfPresence,
                                      QStringView TheAppName, QStringView TheDeveloper, QStringView TheDevHomePage);
    // At most this many profiles wait for their answers; the oldest ask is forgotten first.
    static constexpr int MaxProfilesAsked = 20;

private:
    void WireContactWindowEvents();   // the call-back object's contacts and profile events
    QStringList profilesAsked_;       // lower-case addresses, oldest first

public:
    // ---- The contact search and the server's answer to it (ZorEngine_LookUp.cpp).
    void ShowBuddyLookUpForm();
    void ZorReceiver_RcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                       const QList<QStringList>& LookUpResultsArray);
    // The server's page of all users for the member, who is known there by address only; empty without a list of
    // servers.
    QString AllUsersPageURL() const;
    // The result grid's rows for the first `total` rows of a look-up table: address, nick name, first name, last
    // name, "city, state" (the city alone without a state), country, affiliate.
    static QList<QStringList> LookUpGridRows(int total, const QList<QStringList>& table);

private:
    void WireLookUpEvents();
};
