// The class the Ombrix library offers its hosts: its members, its events in order, what it passes on from the
// engine's control and what it keeps of it.
#include <gtest/gtest.h>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <Ombrix/ZorEngine.h>

#include "EventRecorder.h"
#include "EventTable.h"
#include "FakeServer.h"
#include "FakeXQENWindows.h"
#include "KeepGrab.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "../ZorSockDLL/FakeZorSockWindows.h"
#include "ZorSockDLL/UseFakeServer.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"

namespace {

using Face = Ombrix::ZorEngine;

// One row of the table that the first test compares with the meta-object. The kind decides what is
// checked: exactly "method" sends the row to the argument check, and any other text is read as
// accessors. A kind that starts with "get" must be readable, and one other than plain "get" must
// be writable. So "let" means write only, "get" means read only, and "get/let" and "get/set" are
// checked alike.
struct FaceMember {
    const char* name;
    const char* kind;        // "method", or a property's accessors: "get", "let", "get/let", "get/set"
    // The text is split at commas and compared literally, so it must hold no spaces: "Xx,Yy" gives
    // the two names Xx and Yy. Where a row spreads its names over several adjacent literals, the
    // compiler joins them, so a piece that another follows has to end in a comma. An empty text
    // stands for a method without arguments.
    const char* arguments;   // a method's argument names
};

// The members in the interface's order.
const FaceMember kMembers[] = {
    {"ChangeMyStatus", "method", "NewStatus"},
    {"ClearMSend", "method", "Email"},
    {"ConfigurePrefForm", "method", ""},
    {"HelpURL", "method", ""},
    {"IsMSendOpen", "method", "Email"},
    {"FirstAvailPhoneMSG", "method", ""},
    {"MoveBuddyToTopOfList", "method", "BuddyNo"},
    {"GOZor", "method", ""},
    {"FormatTimeSinceIssue", "method", "Secs"},
    {"GetBuddysFromRegistry", "method", ""},
    {"ZorToURL", "method", "URL"},
    {"SaveFirstFTPGraphicSettings", "method", ""},
    {"SendUserToHelpPage", "method", ""},
    {"SetAppearance", "method", ""},
    {"SetNewGraphics", "method", ""},
    {"ShowBuddyLookUpForm", "method", ""},
    {"ShowMainMenu", "method", "Xx,Yy"},
    {"ShowPreferencesForm", "method", ""},
    {"ShowSearchOtherNetsForm", "method", ""},
    {"ShowSendJettoEmailForm", "method", "ToEmailAddress,TheSubject"},
    {"ShowStatusMenu", "method", "Xx,Yy"},
    {"StopZor", "method", ""},
    {"AddBuddy", "method", "BudState,BudEmailAddress,BudNick,BudFirstName,BudLastName,NoArrange,WhichNet"},
    {"PlaySound", "method", ""},
    {"SendZorStrings", "method", "TransportMethod,ToZorServer,BuddyEmailAddress,ZorStrings"},
    {"SetBuddyProperties", "method",
     "BuddyEmailAddress,Ignore,IgnoreMsg,POPUp,PlayMsgSound,MsgSoundFile,PlayLogOnSound,LogOnSound,"
     "PagingProviderNameHOLD,PagingProviderURLHOLD,PagerIDHOLD,TheAppName,TheDeveloperName"},
    {"ArrangeBuddys", "method", ""},
    {"BackColor", "get/let", ""},
    {"Caption", "get/let", ""},
    {"BordersVisible", "get/let", ""},
    {"SoundFile", "let", ""},
    {"MyStatus", "get", ""},
    {"MyIPAddress", "get", ""},
    {"ShowSendMessageForm", "method", "BuddyEmailAddress,NickName,WirelessEmailAddress"},
    {"ShowBuddyMenu", "method", "BuddyEmailAddress,X,Y"},
    {"BuddyOnlineForeColor", "get/let", ""},
    {"BuddyOffLineForeColor", "get/let", ""},
    {"BuddyWaitingForeColor", "get/let", ""},
    {"BuddyDividerForeColor", "get/let", ""},
    {"CaptionForeColor", "get/let", ""},
    {"CaptionFont", "get/set", ""},
    {"AutomaticRegister", "get/let", ""},
    {"UseTrayIcon", "get/let", ""},
    {"BorderColorInner", "get/let", ""},
    {"BorderColorOuter", "get/let", ""},
    {"UnRegister", "method", ""},
    {"RegisterMe", "method",
     "xMyEmailAddress,MyNick,MyPassWord,MyFirstName,MyLastName,AuthorizationToAdd,BehindFireWall,MyCity,MyState,"
     "MyCountry,MyZIP,MyAge,MyGender,MyTelephone,MyHomePage,MyComments"},
    {"POPUpTrayMenu", "method", ""},
    {"TrayDblClick", "method", ""},
    {"Registered", "get", ""},
    {"ShowRegistrationForm", "method", ""},
    {"UseTrayIconForMessagesOnly", "get/let", ""},
    {"DefaultPopUpMessageSoundFile", "let", ""},
    {"DefaultLogonSoundFile", "let", ""},
    {"MyNickName", "get", ""},
    {"ShowAuthAddForm", "method", "BuddyEmailAddress,NickName"},
    {"SendInvitationEmail", "method", "BuddyEmailAddress,NoteToBuddy"},
    {"ShowInviteForm", "method", ""},
    {"ShowLegendForm", "method", ""},
    {"GetPersonalProfile", "method", "EmailAddress"},
    {"ShowPersonalProfileInputs", "method", ""},
    {"SendToServerTCP", "method", "StringToServer"},
    {"RecordParentPosition", "method", ""},
    {"RaiseEventUserWantsToIssueChatInvitation", "method", "NickName,EmailAddress"},
    {"RaiseEventUserWantsToPlaceVoiceCall", "method", "NickName,EmailAddress"},
    {"HostAddress", "get/let", ""},
    {"ShutDownParent", "method", ""},
    {"IconOnline", "get/set", ""},
    {"IconOffLine", "get/set", ""},
    {"IconDND", "get/set", ""},
    {"IconAway", "get/set", ""},
    {"IconLogOn1", "get/set", ""},
    {"IconLogOn2", "get/set", ""},
    {"IconMsg", "get/set", ""},
    {"IconMsgBlink", "get/set", ""},
    {"IconAuthAdd", "get/set", ""},
    {"IconSysBlink", "get/set", ""},
    {"RaiseEventUserSettings", "method",
     "AlwaysOnTop,ViewStockTicker,ViewMediaPlayer,ShowWirelessIcons,HoldIt2,HoldIt3,HoldIt4,HoldIt5"},
    {"IconPrefButton", "get/set", ""},
    {"IconAddButton", "get/set", ""},
    {"picMainMenuSideBar", "get/set", ""},
    {"HasShownTrayMsgForm", "get/let", ""},
    {"LastIncomingSenderName", "get/let", ""},
    {"LogOnOtherNet", "method", "WhichNet,ShowLoggingForm"},
    {"ShowControlButtons", "get/let", ""},
    {"picSysLogo", "get/set", ""},
    {"picSideLogoBar", "get/set", ""},
    {"PopUpNotify", "get/let", ""},
};

// What the control keeps to itself, and what this library does not have at all.
const char* const kNotOnTheFace[] = {
    "LogOnAfterGoZor", "MyEmailAddress", "AppName", "DeveloperName", "IdleTimerOn", "EmailInvitationNote",
    "EmailInvitationHTMLLink", "UseTemporaryEmailAddressForDebug", "DeveloperHomePage", "UseEmailIndicatorIcon",
    "UseBuddyDropTarget", "HasZorVoiceIncluded", "HasStockTickerIncluded", "HasMPlayerIncluded",
    "HostTCPPortNumber", "HostUDPPortNumber", "AddlClearance", "BroadcastsEnabled", "UseSysLogo",
    "UseNimbaraZipCodes", "InitSysLogoGIF", "HostNTCPPorts", "HasWirelessDelivery", "OtherNETS", "HasPeopleList",
    "UseAboutLargeHTML", "MyParentAppName", "ShowAgeInREG", "HasKrellspin", "HasChatButton", "UseMultiSendWindow",
    "UsePicMnuBckGrnd", "ShowEmailSectionInPreferences", "ShowProfileInPreferences", "ShowChangeUser",
    "AllowEmailInvitations", "AllowSearchOtherUsers", "HasCustSvc", "ZorXServerHTTPPort", "AllowAddBuddys",
    "AddButtonLaunchAllUsersPage",
    "ResetGraphics", "ProfileKeywordsCaption", "IconMain", "IconChatButton", "IconCallAVAIL", "IconCallBUSY",
    "IconCallDND", "IconCallRing1", "IconCallRing2", "IconPager", "IconMain16",
};


// The rows stand in the order in which the signals must be declared. The second text holds the
// parameters as name and type code, joined by commas, and is empty for an event without
// parameters. UserPreferenceSettings has one parameter here, while the control's signal of that
// name carries eight. An added event needs a row at its place and a new number in both count
// checks of the event test.
const zortest::EventRow kFaceEvents[] = {
    {"MyStatusChanged", "PreviousStatus:P,NewStatus:P"},
    {"OutComeForSendZorStrings", "BuddyEmailAddress:S,BuddyNickName:S,Outcome:ZorOutCome,Note:ZorSendZorStringsReason"},
    {"RcvdRegisterResponse", "Outcome:ZorOutCome,Note:ZorRegisterReason"},
    {"RcvdLogOnResponse", "Outcome:ZorOutCome,Note:ZorLogOnReason"},
    {"RcvdMessageFromBuddy", "SendersEmailAddress:S,SendersFirstName:S,SendersLastName:S,SendersLocalDateOfSend:S,"
                             "SendersLocalTimeofSend:S,SendersMessage:S,SendersGoToURL:S,SendersNickName:S"},
    {"RcvdMessageFromAnonymous", "SendersEmailAddress:S,SendersFirstName:S,SendersLastName:S,SendersDateOfSend:S,"
                                 "SendersTimeofSend:S,SendersMessage:S,SendersGoToURL:S,SendersNickName:S"},
    {"BuddyStatusChanged", "BuddyEmailAddress:S,BuddyNickName:S,PreviousStatus:P,NewStatus:P"},
    {"RcvdMsgFromSystem", "SendersEmailAddress:S,SendersFirstName:S,SendersLastName:S,SendersDateOfMessage:S,"
                          "SendersTimeofMessage:S,SendersMessage:S,SendersGoToURL:S"},
    {"BuddyCaptionDblClick", "BuddyEmailAddress:S,BuddyFirstName:S,BuddyLastName:S,BuddyNickName:S,BuddyStatus:P,"
                             "BuddyIPAddress:S,ZorSockVersionNumber:S,AppName:S,DevelopersName:S,"
                             "WirelessEmailAddress:S"},
    {"BuddyIconDblClick", "BuddyEmailAddress:S,BuddyFirstName:S,BuddyLastName:S,BuddyNickName:S,BuddyStatus:P,"
                          "BuddyIPAddress:S,ZorSockVersionNumber:S,AppName:S,DevelopersName:S,"
                          "WirelessEmailAddress:S"},
    {"BuddyRightClick", "BuddyEmailAddress:S,BuddyFirstName:S,BuddyLastName:S,BuddyNickName:S,BuddyStatus:P,"
                        "BuddyIPAddress:S,ZorSockVersionNumber:S,AppName:S,DevelopersName:S,X:F,Y:F"},
    {"RcvdZorStrings", "FromBuddyEmailAddress:S,FromBuddyNickName:S,ZorStringArray:A"},
    {"ClickWithOutBeingRegistered", ""},
    {"YouveGotMail", ""},
    {"UserClickedHelp", ""},
    {"UserWantsToExit", ""},
    {"UserPreferenceSettings", "AlwaysOnTop:B"},
    {"RcvdBroadCast", "IDNumber:S,Priority:S,TypeBCast:S,DDHHMMSS:S,TheSubject:S,FromName:S,ReturnEmail:S,"
                      "TextMessage:S,HowToJustify:S,MoreInfoURLLink:S,MainURLLink:S,AdBannerURL:S,IsNBWeather:S"},
    {"RcvdUNKN", "Text:S"},
    {"RcvdColoring", "TheBackColor:C,TheForeColor:C,TheFont:S"},
    {"RcvdMenuStyle", "TheStyle:S"},
    {"CanAllowEmailInvitations", "CanAllowEmailInvitations:B"},
    {"LoadPicTitleBar", "TheTitlebarFile:S"},
    {"RcvdWebIMRequest", "FromWebEmail:S,FromWebNickName:S"},
};

// The meta-object keeps the names as the declaration spells them, so renaming a parameter in the
// header is enough to fail the member test. A parameter declared without a name comes back as an
// empty string and is kept in the list, so it does not match a row that leaves it out.
QStringList parameterNames(const QMetaMethod& m) {
    QStringList names;
    for (const QByteArray& n : m.parameterNames()) names << QString::fromLatin1(n);
    return names;
}

::ZorEngine* controlOf(Face& face) { return face.findChild<::ZorEngine*>(); }

}  // namespace

// The meta-object lists methods and properties in two separate tables, each in the order of
// declaration. The order is therefore compared within the methods and within the properties, not
// between a method and the property next to it in kMembers.
TEST(OmbrixFace, OffersExactlyItsMembersInTheirOrder) {
    const QMetaObject& mo = Face::staticMetaObject;
    QStringList methods, properties;
    // Starting at methodOffset() skips what the base classes declare. Signals and slots share this
    // table with the invokable methods, so the type has to be tested as well. An invokable method
    // with default arguments gets a further entry for each shorter call, which would show up here
    // as a repeated name.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Method) methods << QString::fromLatin1(mo.method(i).name());
    // propertyOffset() leaves out the inherited widget properties, such as geometry or enabled,
    // which are not part of the table.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        properties << QString::fromLatin1(mo.property(i).name());
    // Guards the table itself: a row dropped together with its member would leave both sides equal
    // and go unnoticed. The number has to change along with the table.
    ASSERT_EQ(std::size(kMembers), 88u);
    QStringList wantMethods, wantProperties;
    // The conditional picks one of the two lists itself, not a copy, so the name is appended to
    // the list that is compared below. This needs both lists to be variables of the same type.
    for (const FaceMember& m : kMembers) (QString(m.kind) == "method" ? wantMethods : wantProperties) << m.name;
    EXPECT_EQ(methods, wantMethods);
    EXPECT_EQ(properties, wantProperties);
    // Nothing else of its own to call.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        EXPECT_NE(mo.method(i).methodType(), QMetaMethod::Slot) << mo.method(i).name().constData();

    // The name comparisons above do not stop the test when they fail, so this loop also runs when
    // a member is absent. The trace then tells which row a failure belongs to.
    for (const FaceMember& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString kind = m.kind;
        if (kind == "method") {
            // The search does not stop at the first hit, so overloads of one name would all have
            // to carry the arguments of the row. A name that is not found checks nothing here; the
            // comparison of the method lists covers that case.
            for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
                if (mo.method(i).name() == m.name) {
                    // Without SkipEmptyParts an empty text would split into one empty name and
                    // would not equal the empty list of a method that takes nothing.
                    EXPECT_EQ(parameterNames(mo.method(i)), QString(m.arguments).split(',', Qt::SkipEmptyParts));
                }
            }
            continue;
        }
        // An unknown name gives index -1 and with it an invalid property that is neither readable
        // nor writable. Each kind of property asks for at least one of the two, so a missing
        // property fails here as well.
        const QMetaProperty p = mo.property(mo.indexOfProperty(m.name));
        EXPECT_EQ(p.isReadable(), kind.startsWith("get"));
        // For "let", startsWith("get") is false and the kind differs from "get", so the property
        // must be writable but not readable. For "get" it is the other way round.
        EXPECT_EQ(p.isWritable(), kind != "get");
    }
}

// Unlike the member test, this one looks through inherited members too: indexOfProperty() searches
// the base classes, and the loop below starts at 0. Signals and slots count as methods here, so a
// listed name may not return in any of these forms.
TEST(OmbrixFace, KeepsTheControlsOwnAndRemovedMembersOff) {
    const QMetaObject& mo = Face::staticMetaObject;
    ASSERT_EQ(std::size(kNotOnTheFace), 52u);
    for (const char* name : kNotOnTheFace) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mo.indexOfProperty(name), -1);
        for (int i = 0; i < mo.methodCount(); ++i) EXPECT_NE(mo.method(i).name(), QByteArray(name));
    }
}

// The helper compares names and parameters with the table, and the loop then counts the signals
// the class itself declares. The count catches a signal that was added without a row.
TEST(OmbrixFace, RaisesItsTwentyFourEventsInOrder) {
    ASSERT_EQ(std::size(kFaceEvents), 24u);
    zortest::expectEventsInOrder<Face>(kFaceEvents);
    int events = 0;
    // The comparison yields 0 or 1, so the sum is the number of signals. Inherited ones such as
    // destroyed() lie before methodOffset() and are left out.
    for (int i = Face::staticMetaObject.methodOffset(); i < Face::staticMetaObject.methodCount(); ++i)
        events += Face::staticMetaObject.method(i).methodType() == QMetaMethod::Signal;
    EXPECT_EQ(events, 24);
}

// The signals are emitted on the control directly, with no server and no start, so only the
// forwarding is under test. The recorded list is compared as a whole, which also shows what was
// not passed on and that the order was kept.
TEST(OmbrixFace, PassesOnTheControlsEventsButNotItsPreferenceSettings) {
    Face face;
    ::ZorEngine* control = controlOf(face);
    // The control is found by its type among the children of the face; the leading :: selects the
    // engine's class and not the library's class of the same name. The pointer is null when there
    // is no such child, and it belongs to the face, so it must not be used after the face is gone.
    ASSERT_TRUE(control);
    EventRecorder events(&face);
    emit control->MyStatusChanged(OFFLINE, AVAIL);
    emit control->RcvdLogOnResponse(::ZorEngine::Zor_Fail,
                                    ::ZorEngine::Zor_Cant_Logon_Your_Password_Incorrect_For_LogOn);
    emit control->OutComeForSendZorStrings("bob@ex.net", "Bob", ::ZorEngine::Zor_Success,
                                           ::ZorEngine::Zor_Cannot_Resolve_Buddy_IPAddress);
    emit control->RcvdZorStrings("bob@ex.net", "Bob", {"A", "B"});
    // Neither this signal nor the chat invitation after it may appear in the list. UserWantsToExit
    // comes last, to show that forwarding still works after the two that are held back.
    emit control->UserPreferenceSettings(true, false, false, false, false, false, false, false);
    emit control->RcvdChatInvite("bob@ex.net", "Bob", "1", "2", "", "", "", "", "", "", "", "", "");
    emit control->UserWantsToExit();
    // The recorder writes enumerators as numbers and string lists in brackets: OFFLINE to AVAIL
    // reads (3,0), and {"A", "B"} reads [A,B]. No events are processed before the comparison, so
    // the forwarding has to happen within the emit itself.
    EXPECT_EQ(events.events, QStringList({"MyStatusChanged(3,0)", "RcvdLogOnResponse(1,1)",
                                          "OutComeForSendZorStrings(bob@ex.net,Bob,0,4)",
                                          "RcvdZorStrings(bob@ex.net,Bob,[A,B])", "UserWantsToExit()"}));
}

// The values are set by name through the meta-object, as a host does that knows only the names,
// and are then read on the control. This proves that the face hands them on and does not merely
// store them.
TEST(OmbrixFace, PassesMembersToTheControl) {
    Face face;
    ::ZorEngine* control = controlOf(face);
    face.setProperty("Caption", "My Friends");
    // The colour must arrive as the same number, with no exchange of its bytes on the way.
    face.setProperty("BackColor", 0x123456u);
    face.setProperty("SoundFile", "ring.wav");
    face.setProperty("picMainMenuSideBar", "/pictures/side.png");
    EXPECT_EQ(control->Caption(), "My Friends");
    EXPECT_EQ(control->BackColor(), 0x123456u);
    EXPECT_EQ(control->SoundFile(), "ring.wav");
    EXPECT_EQ(control->PicMainMenuSideBar(), "/pictures/side.png");
    // The control has not been started, so its status is still OFFLINE.
    EXPECT_EQ(face.property("MyStatus").value<Presence>(), OFFLINE);
    EXPECT_EQ(face.property("SoundFile").toString(), "");   // set only: nothing is read back
    EXPECT_FALSE(face.setProperty("AppName", "X"));        // the control's own: a dynamic property, not the control's
    EXPECT_NE(control->AppName(), "X");

    QString help;
    ASSERT_TRUE(QMetaObject::invokeMethod(&face, "HelpURL", Q_RETURN_ARG(QString, help)));
    EXPECT_EQ(help, control->HelpURL());
    QString since;
    // The call by name only succeeds when the argument type matches the declared parameter. A
    // plain 90 would be passed as an int, so qint64 is spelled out.
    ASSERT_TRUE(QMetaObject::invokeMethod(&face, "FormatTimeSinceIssue", Q_RETURN_ARG(QString, since),
                                          Q_ARG(qint64, 90)));
    EXPECT_EQ(since, ::ZorEngine::FormatTimeSinceIssue(90));
}

// Follows the design properties through their round: defaults, changes that notify the host,
// writing out as pairs of key and value, and reading back into a second instance.
TEST(OmbrixFace, TheHostKeepsTheDesignPropertiesAsPairs) {
    Face face;
    // The defaults are set before the notice is installed, so the list of changes holds nothing
    // but the two setter calls below.
    face.UserControl_InitProperties();
    QStringList changes;
    face.setPropertyChangedNotice([&](const QString& name) { changes << name; });
    face.setCaption("Mine");
    face.setpicMainMenuSideBar("/pictures/side.png");
    // The notice uses the key under which the value is saved, PicMainMenuSideBar, and not the
    // property's own spelling with a small p.
    EXPECT_EQ(changes, QStringList({"Caption", "PicMainMenuSideBar"}));
    const Face::SavedProperties saved = face.UserControl_WriteProperties();
    auto value = [&](const QString& key) {
        for (const auto& [k, v] : saved)
            if (k == key) return v;
        return QString("<none>");
    };
    EXPECT_EQ(value("Caption"), "Mine");
    EXPECT_EQ(value("PicMainMenuSideBar"), "/pictures/side.png");   // the key keeps its capital

    // A fresh face that gets no call to UserControl_InitProperties: reading the pairs alone has to
    // bring both values back.
    Face again;
    again.UserControl_ReadProperties(saved);
    EXPECT_EQ(again.Caption(), "Mine");
    EXPECT_EQ(again.picMainMenuSideBar(), "/pictures/side.png");
}

// The face on a control that has started and logged on against a scripted server.
TEST(OmbrixFace, AStartedControlFillsTheFace) {
    // The server and both fakes are declared outside the inner block, so they outlive the face and
    // the control that use them.
    zortest::FakeServer server;
    FakeZorSockWindows linkWindows;
    FakeXQENWindows windows;
    // The link is one object shared by the whole process. It is reset before the fake windows are
    // attached, so that nothing of an earlier test reaches this one.
    ZorSockLink::reset();
    ZorSockLink::instance().setWindows(&linkWindows);
    server.keepCrLfInsideLines(true);
    zortest::useFakeServer(server);
    platform::SettingsStore& store = platform::settings();
    // A stored registration and one buddy, written before the face exists, so that the control can
    // log on without a registration form. Buddies are numbered from 0: NBuddys is 1 and the only
    // entry is Buddy0, with its fields separated by bars.
    for (const auto& [key, value] : QList<QPair<QString, QString>>{{"Registered", "True"},
                                                                   {"Email Address", "alice@x.test"},
                                                                   {"NickName", "alice"},
                                                                   {"NBuddys", "1"},
                                                                   {"Buddy0", "AVAIL|bob@ex.net|Bob|Lee|Bobby|False|"
                                                                              "Im Ignoring you|True|True|n.wav|False|"
                                                                              "c.wav|||\n"}})
        store.save("ZorXKLD", "Settings", key, value);
    store.saveSecret("ZorXKLD", "Settings", "SUPswd", "pw");
    {
        // The inner block destroys the face, and with it the control, before the link is reset at
        // the end.
        Face face;
        ::ZorEngine* control = controlOf(face);
        // Attached before GOZor(), so that windows the control opens while starting go to the
        // fake.
        control->setWindows(&windows);
        EventRecorder events(&face);
        face.resize(200, 420);
        // The answer is scripted before the start, so it is ready when the LOGON line arrives.
        server.answer("LOGON", "LOGON|OK|Welcome|||\n");
        face.setHostAddress(server.host());   // the lists the fake wrote name its ports
        face.GOZor();
        ASSERT_TRUE(server.waitForLine("LOGON"));
        // The line reaching the server does not mean that the answer has been handled. Events are
        // processed until the status changes, for at most 3000 ms.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return face.MyStatus() == AVAIL; }, 3000));
        EXPECT_FALSE(events.eventsNamed("MyStatusChanged").isEmpty());
        face.show();
        platform::DoEvents();
        // rect() begins at 0,0 and has the size of the face, so equality means that the control
        // sits in the corner and covers the whole face. The events are processed first so that the
        // resize has reached it.
        EXPECT_EQ(control->geometry(), face.rect());
        zortest::keepGrab(face, "ombrix_ZorEngine");
        face.StopZor();
    }
    // The link outlives this test but linkWindows does not, so the pointer to it has to be taken
    // out again.
    ZorSockLink::reset();
    ZorSockLink::instance().setWindows(nullptr);
}
