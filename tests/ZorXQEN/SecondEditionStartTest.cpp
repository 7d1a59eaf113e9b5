/*
 * Runs the engine's start against a scripted server and checks what it stores, sends, shows and
 * tells the host. Most tests save settings, set properties, call GOZor directly or through the
 * fixture, and then read the server lists back from the settings and the LOGON line from the
 * server. The second group pushes client settings straight into the engine and reads the page
 * addresses built from them. Answers are scripted before the call that provokes them, and a test
 * skips itself where the edition, the build or a taken port rules it out.
 */
#include "EngineFixture.h"

#include <QFile>
#include <QPushButton>

#include "PropertyBag.h"
#include "modZorSock.h"
#include "platform/FileTypes.h"
#include "platform/UserFolders.h"

// The start of the edition that takes its server from HostAddress: the lists it makes, the box without an
// address, the log-on after a registration, and the web port it takes from the setting "MPLaunchChan".
class SecondEditionStartTest : public EngineTest {
protected:
    // The skip leaves SetUp before a test body can run, so the tests below may rely on HostAddress
    // being used.
    void SetUp() override {
        EngineTest::SetUp();
        if (!modZorSock::SecondEdition()) GTEST_SKIP() << "the first edition takes its servers from its lists only";
    }
    // Moves the scripted server to the fixed ports at an address of this test's own, with no lists stored.
    bool serverAtFixedPorts(const QString& ip) {
        // The lists that the start makes name 1961 for TCP and 1960 for UDP, so the server has to
        // sit on exactly these. False means that they could not be had, and the caller skips.
        if (!server.listenOn(ip, 1961, 1960)) return false;
        // The link is a single shared instance, so its discovery is pointed at the same address as
        // the server.
        ZorSockLink::instance().discovery.discoveryAddress = ip;
        ZorSockLink::instance().discovery.discoveryPort = 1960;
        // Empty lists are what makes the start build new ones; a stored TCP list would be kept.
        save("GLOBAL_ZORVANTCP", "");
        save("GLOBAL_ZORVANUDP", "");
        return true;
    }
    // Both conditions are needed: the status the host sees and the session's own flag. Events are
    // processed until both hold, and the result is false after 3000 ms.
    bool loggedOn() {
        return platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL && engine->session().IsLoggedOn; },
                                       3000);
    }
    // Fields count from 1, so field 1 is the command. Past the end value() gives an empty string,
    // so a short line fails its comparison instead of breaking the test.
    static QString field(const QString& line, int n) { return line.split('|').value(n - 1); }
};

TEST_F(SecondEditionStartTest, WithoutListsTheStartMakesThemFromTheHostAddressAndLogsOnAtTheFixedPorts) {
    const QString ip = "127.0.0.61";
    if (!serverAtFixedPorts(ip)) GTEST_SKIP() << "port 1961 or 1960 of " << ip.toStdString() << " is taken";
    registeredAnn();
    // The host's saved properties: the address, and ports of their own that the start does not use.
    PropertyBag bag;
    bag.WriteProperty("HostAddress", ip);
    // 2000 and 2001 differ from the fixed ports on purpose: if the start took its ports from the
    // properties, the lists checked below would show it.
    bag.WriteProperty("HostTCPPortNumber", "2000");
    bag.WriteProperty("HostUDPPortNumber", "2001");
    engine->UserControl_ReadProperties(bag);
    ASSERT_EQ(engine->HostTCPPortNumber(), 2000);
    engine->setDeveloperName("Dev");   // as the fixture's other members have them
    engine->setAppName("App");
    engine->setEmailInvitationHTMLLink("");
    // Scripted before GOZor, so the reply is ready when the LOGON line arrives.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->GOZor();   // no pause: the clock stays where it is
    ASSERT_TRUE(server.waitForLine("LOGON"));
    ASSERT_TRUE(loggedOn());
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|127.0.0.61|1961|||\n");
    EXPECT_EQ(setting("GLOBAL_ZORVANUDP"), "GLOBAL_ZORVANUDP|1|1|127.0.0.61|1960|||\n");
    // The start overwrote the properties too: the TCP port read 2000 before GOZor and reads 1961
    // after it.
    EXPECT_EQ(engine->HostTCPPortNumber(), 1961);
    EXPECT_EQ(engine->HostUDPPortNumber(), 1960);
    // The link is given the maker's home page, whatever the property holds.
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("ann@ex.net", "pw1", 1)});
    EXPECT_EQ(field(server.linesOf("LOGON").value(0), 14), "http://www.zorvan.com");
    // The whole list is compared, so an additional event told to the host during the start would
    // fail here as well.
    EXPECT_EQ(hostEvents(), (QStringList{"RcvdLogOnResponse(0,5)", "MyStatusChanged(3,0)"}));
    EXPECT_EQ(windows.hostToFront, 0);
}

// The stored TCP list alone decides. It keeps its own address although HostAddress differs, and
// the empty UDP list beside it is not filled in.
TEST_F(SecondEditionStartTest, ListsAlreadyThereAreKeptEvenWithoutTheirUdpList) {
    save("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|10.9.8.7|1961|||\n");
    save("GLOBAL_ZORVANUDP", "");
    engine->setHostAddress("0.0.0.0");   // accepted: only an empty address is refused
    // The start is examined without a log-on, as no scripted server stands at the listed address.
    engine->setLogOnAfterGoZor(false);
    engine->GOZor();
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|10.9.8.7|1961|||\n");
    EXPECT_EQ(setting("GLOBAL_ZORVANUDP"), "");
    EXPECT_FALSE(windows.shown.join(';').contains("No HostAddress"));
}

TEST_F(SecondEditionStartTest, WithoutAHostAddressTheStartStopsAtItsBoxUntilTheHostSetsOne) {
    registeredAnn();
    engine->setHostAddress("");
    engine->GOZor();
    EXPECT_EQ(windows.shown,
              QStringList{"SystemBox(Critical,Ombrix : No HostAddress,HostAddress Property 0.0.0.0 is Invalid.\r\r"
                          "Please enter the IP Address of the Zor-X Server for the HostAddress Property.)"});
    // A minute on the test's clock lets waiting timers fire, and the condition that is always
    // false keeps events running for a full 200 ms of waiting, so a late connection would be
    // noticed.
    platform::clock().advance(60000);
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_EQ(server.acceptedCount(), 0);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_TRUE(hostEvents().isEmpty());
    // Half started: the buttons are enabled, and those that open menus do nothing.
    EXPECT_TRUE(engine->btnPref->isEnabled());
    EXPECT_TRUE(engine->btnClientStatus->isEnabled());
    // The address box is already in this list; clearing it leaves just what the two menu calls
    // would add.
    windows.shown.clear();
    engine->btnPref->click();
    engine->ShowStatusMenu(0, 0);
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_TRUE(hostEvents().isEmpty());

    // Setting an address is enough to start again on the same engine. One LOGON line shows that
    // the halted start left no second log-on behind.
    engine->setHostAddress(server.host());
    startAndLogOn();
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
}

// Unregistering empties both lists. That is why the next start takes the new HostAddress, where a
// stored list would have won over it.
TEST_F(SecondEditionStartTest, UnRegisterForgetsTheListsAndTheNextStartMakesThemAgain) {
    registeredAnn({"bob@ex.net", "cy@ex.net"});
    engine->setLogOnAfterGoZor(false);
    engine->setAutomaticRegister(false);
    start();
    engine->UnRegister();
    EXPECT_TRUE(windows.shown.last().contains("The Next Time Ombrix Launches, It Will Think It is NOT Registered"));
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "");
    EXPECT_EQ(setting("GLOBAL_ZORVANUDP"), "");
    EXPECT_EQ(setting("NBuddys"), "0");

    // An address not used before, so the lists found below can come only from this property.
    engine->setHostAddress("127.0.0.63");
    start();
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|127.0.0.63|1961|||\n");
    EXPECT_EQ(setting("GLOBAL_ZORVANUDP"), "GLOBAL_ZORVANUDP|1|1|127.0.0.63|1960|||\n");
    EXPECT_FALSE(engine->Registered());
    // Events of the two starts are dropped, so the count below belongs to the menu call alone.
    events->events.clear();
    engine->ShowStatusMenu(0, 0);
    EXPECT_EQ(hostEventsNamed("ClickWithOutBeingRegistered").size(), 1);
}

TEST_F(SecondEditionStartTest, RegisteringFromAnUnregisteredStartLogsOnAsTheMakersDeveloperWithoutKrellspin) {
    // Set to true so that the "0" found in field 18 of the log-on line cannot simply be the
    // property passed on.
    engine->setHasKrellspin(true);
    start();
    ASSERT_EQ(caption(), "Register");
    // Both answers are scripted now because the log-on follows the registration with no further
    // call from the test.
    server.answer("REGNEW", "REG|OK|done|||\n");
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->RegisterMe("neo@ex.net", "Neo", "pw2", "Nia", "Obi", true, false, "Town", "ST", "US", "12345", "30",
                       ZorEngine::M, "555", "http://n", "hi");
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    ASSERT_TRUE(server.waitForLine("LOGON"));
    ASSERT_TRUE(loggedOn());
    const QString logOn = server.linesOf("LOGON").value(0);
    EXPECT_EQ(field(logOn, 2), "ZA-VI");
    EXPECT_EQ(field(logOn, 5), "ZA-VI");
    EXPECT_EQ(field(logOn, 14), "http://www.zorvan.com");
    EXPECT_EQ(field(logOn, 18), "0");   // HasKrellspin
    EXPECT_EQ(windows.hostToFront, 0);
    EXPECT_TRUE(hostEvents().contains("RcvdLogOnResponse(0,5)"));
}

// The form is looked for straight after GOZor, with no clock step and no event loop in between.
// Until the password is given, no line has gone to the server.
TEST_F(SecondEditionStartTest, ThePasswordIsAskedForAtOnce) {
    registeredAnn();
    save("PromptForPassword", "True");
    engine->GOZor();
    EXPECT_TRUE(windows.shown.contains("PswdForm"));
    EXPECT_TRUE(server.lines().isEmpty());
}

TEST_F(SecondEditionStartTest, TheStartRegistersTheUtilityFileTypeFromTheWindowsFolder) {
    const QString utility = EditionProfile::current().fileTypeProgram;   // a value of the build
    if (utility.isEmpty()) GTEST_SKIP() << "this build registers no utility";
    engine->setLogOnAfterGoZor(false);
    engine->GOZor();
    // The entry is named after the program with ".desktop" added, in the applications folder below
    // the file type folder.
    QFile entry(platform::fileTypeFolder() + "/applications/" + utility + ".desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    const QString program = platform::windowsFolder() + "/" + utility;
    // TryExec holds the bare path while Exec holds it in quotes, since Exec is a command line. The
    // %f stands for the file being opened.
    EXPECT_TRUE(text.contains("TryExec=" + program + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" %f\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Exec=\"" + program + "\"")) << text.toStdString();
}

// The server's web port for its pages, as the server pushes it in the client settings.
class WebPortTest : public EngineTest {
protected:
    // Builds the line with fields 2 to 43 empty except field 37, the web port, and hands it to the
    // engine directly, so no server or log-on is needed.
    void push(const QString& port) {
        QStringList f{"CLNTSETS"};
        for (int n = 2; n <= 43; ++n) f << (n == 37 ? port : QString());
        engine->ZorReceiver_RcvdClientSettings(f.join('|') + "|||");
    }
};

TEST_F(WebPortTest, OnlyAPortNumberServesTheHelpPage) {
    save("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|srv.example.test|1961|||\n");
    save("Email Address", "me@example.test");
    const struct {
        const char* pushed;
        const char* port;
    } cases[] = {
        {"80", "80"},
        {"1957", "1957"},
        {"80@evil.example", "1957"},
        {"", "1957"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pushed);
        push(c.pushed);
        EXPECT_EQ(engine->HelpURL(),
                  QString("http://srv.example.test:") + c.port + "/HelpIndex&EmailAddress=me@example.test");
    }
}

// The upper limit is exact: 65535 counts and 65536 falls back to 1957. A blank or a plus sign in
// front also falls back, although a plain number conversion such as QString::toInt would accept
// both. The setting is returned as its text and not as a number, so "00080" keeps its zeros.
TEST_F(WebPortTest, TheSettingCountsOnlyAsAPortNumber) {
    if (!EditionProfile::current().webPortFromSetting) GTEST_SKIP() << "this edition's web port is a property";
    const struct {
        const char* setting;
        const char* port;
    } cases[] = {
        {"8080", "8080"}, {"1", "1"},       {"65535", "65535"}, {"65536", "1957"}, {"0", "1957"},  {"123456", "1957"},
        {" 80", "1957"},  {"+80", "1957"},  {"8o", "1957"},     {"80/x", "1957"},  {"00080", "00080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        save("MPLaunchChan", c.setting);
        EXPECT_EQ(engine->WebPort(), c.port);
    }
}

// In the mail address a blank becomes %20, # becomes %23, & becomes %26 and ? becomes %3F, while @
// stays. Left as it is, a # would end the address there and the rest would be taken as a fragment.
TEST_F(WebPortTest, ValuesThatWouldChangeAPageAddressAreEscaped) {
    save("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|srv.example.test|1961|||\n");
    save("GLOBAL_ZORVANUDP", "GLOBAL_ZORVANUDP|1|1|srv.example.test|1960|||\n");
    save("Email Address", "a b#c&d?e@x.test");
    save("MPLaunchChan", "1957");
    // The port is given both as setting and as property, so the result is the same whichever of
    // the two the edition reads.
    engine->setZorXServerHTTPPort("1957");
    EXPECT_EQ(engine->HelpURL(), "http://srv.example.test:1957/HelpIndex&EmailAddress=a%20b%23c%26d%3Fe@x.test");
    EXPECT_EQ(engine->AllUsersPageURL(),
              "http://srv.example.test:1957/users.htm&EmailAddress=a%20b%23c%26d%3Fe@x.test");
}
