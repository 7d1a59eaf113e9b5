/*
 * Declares a widget that offers the engine control's interface while naming that control only
 * through a forward declaration and a pointer, so hosts compile without the engine's header. A
 * host works through invokable methods, property accessors, the container's calls for loading and
 * saving design-time values, and signals. Calls run to the object behind control_, and its signals
 * come back as this class's own. The enumerations are repeated here instead of being taken from
 * the control, and their numbers are the contract between the two classes.
 */
#pragma once
#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Presence.h"

// Declared outside the namespace because inside it the name would mean Ombrix::ZorEngine itself;
// for the same reason the pointer below is written ::ZorEngine.
class ZorEngine;

namespace Ombrix {

// The messenger control as this library offers it to a host: its members and events, each passed to the engine's
// control that fills it. Colours are the system's colour numbers, pictures file names, as on the control.
class ZorEngine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool BordersVisible READ BordersVisible WRITE setBordersVisible)
    Q_PROPERTY(QString SoundFile WRITE setSoundFile)
    Q_PROPERTY(Presence MyStatus READ MyStatus)
    Q_PROPERTY(QString MyIPAddress READ MyIPAddress)
    Q_PROPERTY(quint32 BuddyOnlineForeColor READ BuddyOnlineForeColor WRITE setBuddyOnlineForeColor)
    Q_PROPERTY(quint32 BuddyOffLineForeColor READ BuddyOffLineForeColor WRITE setBuddyOffLineForeColor)
    Q_PROPERTY(quint32 BuddyWaitingForeColor READ BuddyWaitingForeColor WRITE setBuddyWaitingForeColor)
    Q_PROPERTY(quint32 BuddyDividerForeColor READ BuddyDividerForeColor WRITE setBuddyDividerForeColor)
    Q_PROPERTY(quint32 CaptionForeColor READ CaptionForeColor WRITE setCaptionForeColor)
    Q_PROPERTY(QFont CaptionFont READ CaptionFont WRITE setCaptionFont)
    Q_PROPERTY(bool AutomaticRegister READ AutomaticRegister WRITE setAutomaticRegister)
    Q_PROPERTY(bool UseTrayIcon READ UseTrayIcon WRITE setUseTrayIcon)
    Q_PROPERTY(quint32 BorderColorInner READ BorderColorInner WRITE setBorderColorInner)
    Q_PROPERTY(quint32 BorderColorOuter READ BorderColorOuter WRITE setBorderColorOuter)
    Q_PROPERTY(bool Registered READ Registered)
    Q_PROPERTY(bool UseTrayIconForMessagesOnly READ UseTrayIconForMessagesOnly WRITE setUseTrayIconForMessagesOnly)
    Q_PROPERTY(QString DefaultPopUpMessageSoundFile WRITE setDefaultPopUpMessageSoundFile)
    Q_PROPERTY(QString DefaultLogonSoundFile WRITE setDefaultLogonSoundFile)
    Q_PROPERTY(QString MyNickName READ MyNickName)
    Q_PROPERTY(QString HostAddress READ HostAddress WRITE setHostAddress)
    Q_PROPERTY(QString IconOnline READ IconOnline WRITE setIconOnline)
    Q_PROPERTY(QString IconOffLine READ IconOffLine WRITE setIconOffLine)
    Q_PROPERTY(QString IconDND READ IconDND WRITE setIconDND)
    Q_PROPERTY(QString IconAway READ IconAway WRITE setIconAway)
    Q_PROPERTY(QString IconLogOn1 READ IconLogOn1 WRITE setIconLogOn1)
    Q_PROPERTY(QString IconLogOn2 READ IconLogOn2 WRITE setIconLogOn2)
    Q_PROPERTY(QString IconMsg READ IconMsg WRITE setIconMsg)
    Q_PROPERTY(QString IconMsgBlink READ IconMsgBlink WRITE setIconMsgBlink)
    Q_PROPERTY(QString IconAuthAdd READ IconAuthAdd WRITE setIconAuthAdd)
    Q_PROPERTY(QString IconSysBlink READ IconSysBlink WRITE setIconSysBlink)
    Q_PROPERTY(QString IconPrefButton READ IconPrefButton WRITE setIconPrefButton)
    Q_PROPERTY(QString IconAddButton READ IconAddButton WRITE setIconAddButton)
    Q_PROPERTY(QString picMainMenuSideBar READ picMainMenuSideBar WRITE setpicMainMenuSideBar)
    Q_PROPERTY(bool HasShownTrayMsgForm READ HasShownTrayMsgForm WRITE setHasShownTrayMsgForm)
    Q_PROPERTY(QString LastIncomingSenderName READ LastIncomingSenderName WRITE setLastIncomingSenderName)
    Q_PROPERTY(bool ShowControlButtons READ ShowControlButtons WRITE setShowControlButtons)
    Q_PROPERTY(QString picSysLogo READ picSysLogo WRITE setpicSysLogo)
    Q_PROPERTY(QString picSideLogoBar READ picSideLogoBar WRITE setpicSideLogoBar)
    Q_PROPERTY(bool PopUpNotify READ PopUpNotify WRITE setPopUpNotify)

public:
    // The enumerations, with the control's members and numbers.
    enum CallInfo { REQ = 0, ACP = 1, REJ = 2, NOA = 3, HNG = 4, BSY = 5 };
    // Q_ENUM puts the names into the meta-object, so a host can turn 5 into the text BSY and back
    // at run time. The numbers must agree with the control's, so a member may not be renumbered on
    // one side alone.
    Q_ENUM(CallInfo)
    enum Gender { M = 0, f = 1 };
    Q_ENUM(Gender)
    enum Zortocol { UDP = 0, TCP = 1 };
    Q_ENUM(Zortocol)
    enum ZorOutCome { Zor_Success = 0, Zor_Fail = 1 };
    // Says whether a request worked; the note beside it in the three result events gives the
    // reason, from a separate list for each kind of request.
    Q_ENUM(ZorOutCome)
    enum ZorRegisterReason {
        // The three lists of reasons are ordered differently, so a bare number means nothing
        // without its type: a timed-out connection is 1 here, 3 for log-on and 2 for sending.
        Zor_No_Route_To_Network_For_Register = 0,
        Zor_Connection_Timed_Out_For_Register = 1,
        Zor_Unknown_Error_For_Register = 2,
        // Success is neither zero nor the last number, so compare with the name.
        Zor_OK_For_Register = 3,
        Zor_Cant_Register_Because_EmailAddress_Exists_And_The_Password_Incorrect_For_Register = 4,
        // A reason added after this one must be added to the control too and be named in the
        // source file's static_assert, which compares only the last member.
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
        // A zero-initialised note reads as an unknown error in this list, while in the two above
        // zero is a missing route to the network.
        Zor_Unknown_Error_For_Zor = 0,
        Zor_OK_For_Zor = 1,
        Zor_Connection_Timed_Out_For_Zor = 2,
        Zor_No_Route_To_Network_For_Zor = 3,
        Zor_Cannot_Resolve_Buddy_IPAddress = 4
    };
    Q_ENUM(ZorSendZorStringsReason)

    explicit ZorEngine(QWidget* parent = nullptr);
    ~ZorEngine() override;

    // ---- The methods, in the interface's order.
    Q_INVOKABLE void ChangeMyStatus(Presence NewStatus);
    // Q_INVOKABLE makes a method callable by name through the meta-object, so its name and
    // parameter types are part of what hosts rely on: renaming one breaks such calls at run time,
    // not at compile time.
    Q_INVOKABLE void ClearMSend(const QString& Email);
    Q_INVOKABLE void ConfigurePrefForm();
    Q_INVOKABLE QString HelpURL() const;
    Q_INVOKABLE int IsMSendOpen(const QString& Email) const;
    Q_INVOKABLE int FirstAvailPhoneMSG() const;
    Q_INVOKABLE void MoveBuddyToTopOfList(int BuddyNo);
    Q_INVOKABLE void GOZor();
    Q_INVOKABLE QString FormatTimeSinceIssue(qint64 Secs) const;
    Q_INVOKABLE void GetBuddysFromRegistry();
    Q_INVOKABLE void ZorToURL(const QString& URL);
    Q_INVOKABLE void SaveFirstFTPGraphicSettings();
    Q_INVOKABLE void SendUserToHelpPage();
    Q_INVOKABLE void SetAppearance();
    Q_INVOKABLE void SetNewGraphics();
    Q_INVOKABLE void ShowBuddyLookUpForm();
    Q_INVOKABLE void ShowMainMenu(int Xx, int Yy);
    Q_INVOKABLE void ShowPreferencesForm();
    Q_INVOKABLE void ShowSearchOtherNetsForm();
    Q_INVOKABLE void ShowSendJettoEmailForm(const QString& ToEmailAddress, const QString& TheSubject);
    Q_INVOKABLE void ShowStatusMenu(int Xx, int Yy);
    Q_INVOKABLE void StopZor();
    Q_INVOKABLE void AddBuddy(const QString& BudState, const QString& BudEmailAddress, const QString& BudNick,
                              const QString& BudFirstName, const QString& BudLastName, bool NoArrange,
                              const QString& WhichNet);
    Q_INVOKABLE void PlaySound();
    // The enumeration is written with its full scope because the meta-object records the type as
    // spelled here, and a lookup by signature needs the qualified name to match.
    Q_INVOKABLE void SendZorStrings(Ombrix::ZorEngine::Zortocol TransportMethod, bool ToZorServer,
                                    const QString& BuddyEmailAddress, const QStringList& ZorStrings);
    Q_INVOKABLE void SetBuddyProperties(const QString& BuddyEmailAddress, const QString& Ignore,
                                        const QString& IgnoreMsg, const QString& POPUp, const QString& PlayMsgSound,
                                        const QString& MsgSoundFile, const QString& PlayLogOnSound,
                                        const QString& LogOnSound, const QString& PagingProviderNameHOLD,
                                        const QString& PagingProviderURLHOLD, const QString& PagerIDHOLD,
                                        const QString& TheAppName, const QString& TheDeveloperName);
    Q_INVOKABLE void ArrangeBuddys();
    Q_INVOKABLE void ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& NickName,
                                         const QString& WirelessEmailAddress);
    Q_INVOKABLE void ShowBuddyMenu(const QString& BuddyEmailAddress, float X, float Y);
    Q_INVOKABLE void UnRegister();
    // The two bool arguments and the gender separate the texts into five before, five between and
    // three after. Within such a group the compiler cannot catch a swap, so take care with
    // neighbours such as MyCity and MyState.
    Q_INVOKABLE void RegisterMe(const QString& xMyEmailAddress, const QString& MyNick, const QString& MyPassWord,
                                const QString& MyFirstName, const QString& MyLastName, bool AuthorizationToAdd,
                                bool BehindFireWall, const QString& MyCity, const QString& MyState,
                                const QString& MyCountry, const QString& MyZIP, const QString& MyAge,
                                Ombrix::ZorEngine::Gender MyGender, const QString& MyTelephone,
                                const QString& MyHomePage, const QString& MyComments);
    Q_INVOKABLE void POPUpTrayMenu();
    Q_INVOKABLE void TrayDblClick();
    Q_INVOKABLE void ShowRegistrationForm();
    Q_INVOKABLE void ShowAuthAddForm(const QString& BuddyEmailAddress, const QString& NickName);
    Q_INVOKABLE void SendInvitationEmail(const QString& BuddyEmailAddress, const QString& NoteToBuddy);
    Q_INVOKABLE void ShowInviteForm();
    Q_INVOKABLE void ShowLegendForm();
    Q_INVOKABLE void GetPersonalProfile(const QString& EmailAddress);
    Q_INVOKABLE void ShowPersonalProfileInputs();
    Q_INVOKABLE void SendToServerTCP(const QString& StringToServer);
    Q_INVOKABLE void RecordParentPosition();
    Q_INVOKABLE void RaiseEventUserWantsToIssueChatInvitation(const QString& NickName, const QString& EmailAddress);
    Q_INVOKABLE void RaiseEventUserWantsToPlaceVoiceCall(const QString& NickName, const QString& EmailAddress);
    Q_INVOKABLE void ShutDownParent();
    // Eight neighbouring bool values: a literal true or false in the wrong place goes unnoticed,
    // so count the position against the names.
    Q_INVOKABLE void RaiseEventUserSettings(bool AlwaysOnTop, bool ViewStockTicker, bool ViewMediaPlayer,
                                            bool ShowWirelessIcons, bool HoldIt2, bool HoldIt3, bool HoldIt4,
                                            bool HoldIt5);
    Q_INVOKABLE void LogOnOtherNet(const QString& WhichNet, bool ShowLoggingForm);

    // ---- The properties' accessors.
    quint32 BackColor() const;
    // The Q_PROPERTY entries above name these accessors, so renaming one means changing its entry
    // too, or the generated meta-object code no longer compiles.
    void setBackColor(quint32 v);
    QString Caption() const;
    void setCaption(const QString& v);
    bool BordersVisible() const;
    void setBordersVisible(bool v);
    void setSoundFile(const QString& v);
    Presence MyStatus() const;
    QString MyIPAddress() const;
    quint32 BuddyOnlineForeColor() const;
    void setBuddyOnlineForeColor(quint32 v);
    quint32 BuddyOffLineForeColor() const;
    void setBuddyOffLineForeColor(quint32 v);
    quint32 BuddyWaitingForeColor() const;
    void setBuddyWaitingForeColor(quint32 v);
    quint32 BuddyDividerForeColor() const;
    void setBuddyDividerForeColor(quint32 v);
    quint32 CaptionForeColor() const;
    void setCaptionForeColor(quint32 v);
    QFont CaptionFont() const;
    void setCaptionFont(const QFont& v);
    bool AutomaticRegister() const;
    void setAutomaticRegister(bool v);
    bool UseTrayIcon() const;
    void setUseTrayIcon(bool v);
    quint32 BorderColorInner() const;
    void setBorderColorInner(quint32 v);
    quint32 BorderColorOuter() const;
    void setBorderColorOuter(quint32 v);
    // There is no setter, as for MyStatus, MyIPAddress and MyNickName: a host can read these but
    // not assign them. A new status is asked for through ChangeMyStatus.
    bool Registered() const;
    bool UseTrayIconForMessagesOnly() const;
    void setUseTrayIconForMessagesOnly(bool v);
    void setDefaultPopUpMessageSoundFile(const QString& v);
    void setDefaultLogonSoundFile(const QString& v);
    QString MyNickName() const;
    QString HostAddress() const;
    void setHostAddress(const QString& v);
    QString IconOnline() const;
    // Takes a file name, as the other picture setters do. The face neither opens nor checks the
    // file, so a wrong name is not noticed at this point.
    void setIconOnline(const QString& file);
    QString IconOffLine() const;
    void setIconOffLine(const QString& file);
    QString IconDND() const;
    void setIconDND(const QString& file);
    QString IconAway() const;
    void setIconAway(const QString& file);
    QString IconLogOn1() const;
    void setIconLogOn1(const QString& file);
    QString IconLogOn2() const;
    void setIconLogOn2(const QString& file);
    QString IconMsg() const;
    void setIconMsg(const QString& file);
    QString IconMsgBlink() const;
    void setIconMsgBlink(const QString& file);
    QString IconAuthAdd() const;
    void setIconAuthAdd(const QString& file);
    QString IconSysBlink() const;
    void setIconSysBlink(const QString& file);
    QString IconPrefButton() const;
    void setIconPrefButton(const QString& file);
    QString IconAddButton() const;
    void setIconAddButton(const QString& file);
    QString picMainMenuSideBar() const;
    void setpicMainMenuSideBar(const QString& file);
    bool HasShownTrayMsgForm() const;
    void setHasShownTrayMsgForm(bool v);
    QString LastIncomingSenderName() const;
    void setLastIncomingSenderName(const QString& v);
    bool ShowControlButtons() const;
    void setShowControlButtons(bool v);
    QString picSysLogo() const;
    void setpicSysLogo(const QString& file);
    QString picSideLogoBar() const;
    void setpicSideLogoBar(const QString& file);
    bool PopUpNotify() const;
    void setPopUpNotify(bool v);

    // ---- The container's calls: the design-time properties the host keeps, as (name, value) pairs in the
    // order written, and its notice that one changed so that it saves them.
    using SavedProperties = QList<QPair<QString, QString>>;
    // The face calls neither this nor the reading and writing below by itself; the host's
    // container decides when.
    void UserControl_InitProperties();
    // A pair is a property's name and its value as text. The list is only read, so the host may
    // keep or drop it afterwards.
    void UserControl_ReadProperties(const SavedProperties& saved);
    // Const, since saving changes nothing in the face. The host owns the returned list and can
    // give it back to UserControl_ReadProperties in the same form.
    SavedProperties UserControl_WriteProperties() const;
    // A callback and not a signal, so it has a single receiver. It runs while the control is
    // emitting its own signal and gets the property's name but not the new value, which the host
    // must fetch through a getter or UserControl_WriteProperties.
    void setPropertyChangedNotice(std::function<void(const QString& PropertyName)> notice);

signals:
    // The 24 events, in the order hosts bind them.
    void MyStatusChanged(Presence PreviousStatus, Presence NewStatus);
    // With sendings to several buddies under way, the address tells the host which of them this
    // result is for; two sendings to the same buddy cannot be told apart by these arguments.
    void OutComeForSendZorStrings(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                                  Ombrix::ZorEngine::ZorOutCome Outcome,
                                  Ombrix::ZorEngine::ZorSendZorStringsReason Note);
    // Carries no address: unlike the sending result, this event and the log-on one say only how
    // the request went.
    void RcvdRegisterResponse(Ombrix::ZorEngine::ZorOutCome Outcome, Ombrix::ZorEngine::ZorRegisterReason Note);
    void RcvdLogOnResponse(Ombrix::ZorEngine::ZorOutCome Outcome, Ombrix::ZorEngine::ZorLogOnReason Note);
    // Date and time come as two texts, not as a QDateTime, so a host must parse them before it can
    // sort or compare.
    void RcvdMessageFromBuddy(const QString& SendersEmailAddress, const QString& SendersFirstName,
                              const QString& SendersLastName, const QString& SendersLocalDateOfSend,
                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                              const QString& SendersGoToURL, const QString& SendersNickName);
    // Has the same eight parameter types in the same order as RcvdMessageFromBuddy, so one slot
    // can serve both signals, though its arguments then do not say which of the two was raised.
    void RcvdMessageFromAnonymous(const QString& SendersEmailAddress, const QString& SendersFirstName,
                                  const QString& SendersLastName, const QString& SendersDateOfSend,
                                  const QString& SendersTimeofSend, const QString& SendersMessage,
                                  const QString& SendersGoToURL, const QString& SendersNickName);
    // Both the old and the new status are passed, so a host can react to the change without
    // remembering the earlier one.
    void BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                            Presence PreviousStatus, Presence NewStatus);
    // One text fewer than the two message events above, as there is no nickname; a slot that
    // requires eight texts cannot be connected to it.
    void RcvdMsgFromSystem(const QString& SendersEmailAddress, const QString& SendersFirstName,
                           const QString& SendersLastName, const QString& SendersDateOfMessage,
                           const QString& SendersTimeofMessage, const QString& SendersMessage,
                           const QString& SendersGoToURL);
    // BuddyIconDblClick carries the same ten arguments in the same order, so a host can connect
    // one slot to both when caption and icon should do the same.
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
    // Ends with X and Y in place of the wireless address, in the float form that ShowBuddyMenu
    // takes, so a handler can pass the e-mail address and both numbers straight on.
    void BuddyRightClick(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                         const QString& BuddyLastName, const QString& BuddyNickName, Presence BuddyStatus,
                         const QString& BuddyIPAddress, const QString& ZorSockVersionNumber,
                         const QString& AppName, const QString& DevelopersName, float X, float Y);
    // The strings arrive as one list in their own order. A QStringList may be empty, so check its
    // size before indexing.
    void RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                        const QStringList& ZorStringArray);
    void ClickWithOutBeingRegistered();
    void YouveGotMail();
    void UserClickedHelp();
    void UserWantsToExit();
    void UserPreferenceSettings(bool AlwaysOnTop);   // declared for hosts; nothing raises it
    // The thirteen arguments are texts, so a slot's parameters must follow this order; two swapped
    // names would still compile. The face parses and checks none of them, Priority and
    // HowToJustify included.
    void RcvdBroadCast(const QString& IDNumber, const QString& Priority, const QString& TypeBCast,
                       const QString& DDHHMMSS, const QString& TheSubject, const QString& FromName,
                       const QString& ReturnEmail, const QString& TextMessage, const QString& HowToJustify,
                       const QString& MoreInfoURLLink, const QString& MainURLLink, const QString& AdBannerURL,
                       const QString& IsNBWeather);
    void RcvdUNKN(const QString& Text);
    // The colours are numbers like BackColor's, but the font comes as a text and not as the QFont
    // that CaptionFont uses.
    void RcvdColoring(quint32 TheBackColor, quint32 TheForeColor, const QString& TheFont);
    void RcvdMenuStyle(const QString& TheStyle);
    void CanAllowEmailInvitations(bool CanAllowEmailInvitations);
    void LoadPicTitleBar(const QString& TheTitlebarFile);
    void RcvdWebIMRequest(const QString& FromWebEmail, const QString& FromWebNickName);

private:
    // Runs once, at the end of the constructor. A second run would double the connections and
    // deliver each relayed event twice.
    void relayEvents();

    ::ZorEngine* control_;   // a child filling the face
    // Empty until the host sets it, so it must be tested before a call. It is kept here and not in
    // the control, whose PropertyChanged signal leads to the call.
    std::function<void(const QString&)> propertyChanged_;
};

}  // namespace Ombrix
