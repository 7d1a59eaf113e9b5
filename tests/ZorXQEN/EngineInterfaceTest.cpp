// The events a host binds by their order, names and arguments.
#include <gtest/gtest.h>
#include <QMetaMethod>

#include "EventTable.h"
#include "ZorEngine.h"

namespace {

// The 47 events in the order hosts bind them.
const zortest::EventRow kEvents[] = {
    {"MyStatusChanged", "PreviousStatus:P,NewStatus:P"},
    {"OutComeForSendZorStrings", "BuddyEmailAddress:S,BuddyNickName:S,Outcome:ZorOutCome,Note:ZorSendZorStringsReason"},
    {"RcvdRegisterResponse", "Outcome:ZorOutCome,Note:ZorRegisterReason"},
    {"RcvdLogOnResponse", "Outcome:ZorOutCome,Note:ZorLogOnReason"},
    {"RcvdMessageFromBuddy", "SendersEmailAddress:S,SendersFirstName:S,SendersLastName:S,SendersLocalDateOfSend:S,"
                             "SendersLocalTimeofSend:S,SendersMessage:S,SendersGoToURL:S,SendersNickName:S"},
    {"RcvdMessageFromAnonymous", "SendersEmailAddress:S,SendersFirstName:S,SendersLastName:S,SendersDateOfSend:S,"
                                 "SendersTimeofSend:S,SendersMessage:S,SendersGoToURL:S,SendersNickName:S"},
    {"BuddyStatusChanged", "BuddyEmailAddress:S,BuddyNickName:S,PreviousStatus:P,NewStatus:P"},
    {"OnlineBuddyInformation", "BuddyEmailAddress:S,BuddyNickName:S,BuddyIPAddress:S,BuddyFirstName:S,"
                               "BuddyLastName:S,PlaceHolder1:S,PlaceHolder2:S,PlaceHolder3:S,PlaceHolder4:S,"
                               "PlaceHolder5:S,PlaceHolder6:S,PlaceHolder7:S,PlaceHolder8:S,PlaceHolder9:S,"
                               "PlaceHolder10:S"},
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
    {"BuddyWasDropped", "BuddyEmailAddress:S,BuddyNickName:S,BuddyStatus:S,BuddyIPAddress:S,"
                        "DevelopersApplicationName:S"},
    {"BuddyWasDroppedOn", "NumberOfFiles:S,TheDroppedFileNames:S,BuddyEmailAddress:S,BuddyNickName:S,"
                          "BuddyStatus:S,BuddyIPAddress:S,DevelopersApplicationName:S"},
    {"UserClickedHelp", ""},
    {"RcvdGenParams", "GenParamArray:A"},
    {"RcvdChatInvite", "EmailAddress:S,NickName:S,DaemonPort:S,IPAddress:S,X1:S,X2:S,X3:S,X4:S,X5:S,X6:S,X7:S,"
                       "X8:S,X9:S"},
    {"RcvdCaptureMe", "TheHwnd:I,TheUDPPort:S"},
    {"RcvdReleaseMe", "TheHwnd:I"},
    {"RcvdVoiceChatInvite", "FromNickName:S,FromEmailAddress:S,FromIPAddress:S,IPToConnectTo:S,"
                            "PortNumberToConnectTo:S,HostNickName:S,HostEmailAddress:S"},
    {"UserWantsToIssueChatInvitation", "NickName:S,EmailAddress:S"},
    {"UserWantsToPlaceVoiceCall", "NickName:S,EmailAddress:S"},
    {"ListBottomPositionChanged", "Position:F"},
    {"WidthChanged", "NewWidth:F"},
    {"DownloadHeaderURLNow", "TheURL:S,LoadGifFile:S"},
    {"DownloadNimbaraAdURLNow", "TheURL:S,LoadGifFile:S"},
    {"RcvdStockTickerSettings", "StockParams:A"},
    {"UserWantsToExit", ""},
    {"RcvdNewsURL", "IncludeNews:B,TheURL:S"},
    {"RcvdMediaPlayerSettings", "IncludeMPalyer:S,Chan1:S,Chan2:S,Chan3:S,LaunchChannel:S,C1Cap:S,C2Cap:S,"
                                "C3Cap:S,C1HP:S,C2HP:S,C3HP:S"},
    {"UserPreferenceSettings", "AlwaysOnTop:B,ViewStockTicker:B,ViewMediaPlayer:B,HoldIt1:B,HoldIt2:B,HoldIt3:B,"
                               "HoldIt4:B,HoldIt5:B"},
    {"RcvdBuddyInfo", "BuddyString:S"},
    {"UserWantsToShowChatWindow", "EmailAddress:S"},
    {"RcvdBroadCast", "IDNumber:S,Priority:S,TypeBCast:S,DDHHMMSS:S,TheSubject:S,FromName:S,ReturnEmail:S,"
                      "TextMessage:S,HowToJustify:S,MoreInfoURLLink:S,MainURLLink:S,AdBannerURL:S,IsNBWeather:S"},
    {"RcvdCallInfo", "CallInfoType:CallInfo,FromEmailAddress:S,FromFirstName:S,FromLastName:S,FromNickName:S,"
                     "FromIPAddress:S,CallInfoDate:S,CallInfoTime:S"},
    {"RcvdCallState", "CallState:P,FromEmailAddress:S"},
    {"RcvdLoginResultsOtherNet", "WhichNet:S,Success:B"},
    {"RcvdUNKN", "Text:S"},
    {"RcvdColoring", "TheBackColor:C,TheForeColor:C,TheFont:S"},
    {"RcvdMenuStyle", "TheStyle:S"},
    {"CanAllowEmailInvitations", "CanAllowEmailInvitations:B"},
    {"LoadPicTitleBar", "TheTitlebarFile:S"},
    {"RcvdWebIMRequest", "FromWebEmail:S,FromWebNickName:S"},
    {"RcvdSvrSets", "Sets:A"},
};


}  // namespace

// Hosts bind by position as well as by name, so a moved, renamed or retyped signal breaks them
// even though the engine itself still builds. The size is asserted first, and fatally, so that a
// row dropped from the table or added to it stops the test before the engine is compared with a
// wrong list.
TEST(EngineInterface, RaisesTheFortySevenEventsInTheirOrderWithTheirArguments) {
    // std::size gives an unsigned count, hence the 47u: a plain 47 would compare mixed signs
    // inside the gtest macro.
    ASSERT_EQ(std::size(kEvents), 47u);
    zortest::expectEventsInOrder<ZorEngine>(kEvents);
}

// A host keeps these values as plain numbers, so an enumerator inserted or moved ahead of one of
// them would change what the host understands without a compile error there. Most of the sampled
// values are above zero, so an entry added before them shows up as a wrong number.
TEST(EngineInterface, EnumerationsKeepTheirNumbers) {
    EXPECT_EQ(int(AVAIL), 0);
    EXPECT_EQ(int(OFFLINE), 3);
    EXPECT_EQ(int(ZorEngine::BSY), 5);
    EXPECT_EQ(int(ZorEngine::f), 1);
    EXPECT_EQ(int(ZorEngine::TCP), 1);
    EXPECT_EQ(int(ZorEngine::Zor_Fail), 1);
    EXPECT_EQ(int(ZorEngine::Zor_Not_Vaild_EmailAddress_For_Register), 5);
    // This 5 and the 5 of the line above belong to different enumerations: registration notes and
    // log-on notes are numbered separately, so a note can be read only together with the event
    // that carries it.
    EXPECT_EQ(int(ZorEngine::Zor_OK_For_LogOn), 5);
    EXPECT_EQ(int(ZorEngine::Zor_Cannot_Resolve_Buddy_IPAddress), 4);
}

#include "EventRecorder.h"

// What a host's log of events shows: the numbers of the enumerations, as the hosts compare them.
TEST(EngineInterface, EventsRecordTheirEnumerationsAsNumbers) {
    // The signals are emitted directly, with no server or log-on behind them, so this checks only
    // how the recorder writes the arguments, which other tests rely on when they compare event
    // strings. The recorder is attached first, since a signal emitted before that would be lost.
    ZorEngine engine;
    EventRecorder events(&engine);
    emit engine.RcvdLogOnResponse(ZorEngine::Zor_Success, ZorEngine::Zor_OK_For_LogOn);
    emit engine.MyStatusChanged(OFFLINE, AVAIL);
    // Traced: Zor_Success is 0 and Zor_OK_For_LogOn is 5, giving "(0,5)"; OFFLINE is 3 and AVAIL
    // is 0, giving "(3,0)" with the previous status first.
    EXPECT_EQ(events.events, QStringList({"RcvdLogOnResponse(0,5)", "MyStatusChanged(3,0)"}));
}

#include "Module1.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

// HelpURL joins a server address, a port and the member's address into one link. The engine is
// built before anything is saved and is not told to reload, so the second call must see values
// stored after construction.
TEST(EngineInterface, TheHelpLinkIsBuiltFromTheFirstServerAndTheWebPort) {
    ZorEngine engine;
    // With nothing stored, the server and the member's address are simply empty while the port is
    // 1957; the link still comes back in its full shape rather than as an empty string.
    EXPECT_EQ(engine.HelpURL(), "http://:1957/HelpIndex&EmailAddress=");
    // The fields of this record are separated by '|', and the link takes the server address from
    // the fourth one. The 1961 that follows it is not the port the link uses.
    platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|10.0.0.5|1961|||\n");
    platform::settings().save("ZorXKLD", "Settings", "Email Address", "ann@ex.net");
    // This port reaches the link in one edition only: there the expected port is 8080, while in
    // the other it stays 1957 although 8080 was set.
    engine.setZorXServerHTTPPort("8080");
    // The second edition's port is the setting "MPLaunchChan" (none stored here).
    EXPECT_EQ(engine.HelpURL(), QString("http://10.0.0.5:") + (modZorSock::SecondEdition() ? "1957" : "8080") +
                                    "/HelpIndex&EmailAddress=ann@ex.net");
}

// ZorToURL looks at the kind of address before the platform is asked to open anything: a program
// path and a file address must leave no entry in the list. The logo click is included because its
// address comes from the settings and not from the caller.
TEST(EngineInterface, OnlyWebAndMailAddressesAreOpened) {
    QStringList opened;
    // The hook collects what would have been opened. It holds a reference to the local list, so it
    // has to be removed before the test returns; otherwise a later opening would write to a list
    // that is gone.
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    ZorEngine engine;
    engine.ZorToURL("http://ex.net/a");
    engine.ZorToURL("/usr/bin/xterm");
    engine.ZorToURL("file:///etc/passwd");
    engine.settings().SideLogoURL = "https://side.ex.net";
    engine.picLogoBar_Click();
    platform::setOpenURLHook(nullptr);
    EXPECT_EQ(opened, QStringList({"http://ex.net/a", "https://side.ex.net"}));
}

// PlaySound takes no argument: the file is the one given beforehand through setSoundFile, and it
// must reach the platform unchanged and just once.
TEST(EngineInterface, PlaySoundPlaysTheSoundFileGiven) {
    QStringList played;
    platform::setPlayWaveHook([&](const QString& p) { played << p; });
    ZorEngine engine;
    engine.setSoundFile("/s/ring.wav");
    engine.PlaySound();
    platform::setPlayWaveHook(nullptr);
    EXPECT_EQ(played, QStringList({"/s/ring.wav"}));
}
