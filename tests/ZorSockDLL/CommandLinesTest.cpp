/*
 * Calls the link's commands one after another against a fake server and compares the text that
 * arrives, the channel it came by and the outcome handed to the callback. The set-up and log-on
 * come first, because the lines carry the user's own address, names and password from the session.
 * Further tests cover what surrounds a line: notes without passwords, TCP in place of UDP behind a
 * proxy, silence for other networks, and the contact row added when a request is accepted.
 */
#include <functional>

#include "ZorSockLink.h"
#include "ServerLinkFixture.h"
#include "platform/Clock.h"

namespace {
// How 4 July 2026, 15:07 reads in a line: month and hour without a leading zero, day and minute
// with two digits, and "p" for the afternoon. They must agree with the clock set in the test
// below.
const QString D = "7/04/2026";
const QString T = "3:07 p";
}  // namespace

// Every command that goes to the server: its exact line, its channel and the label of its outcome.
TEST_F(ServerLinkTest, EveryServerCommandSendsItsLine) {
    initialize();
    logOn();
    // Set before any command is called, since the lines take their date and time from this clock.
    // Without it they would not match D and T.
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    // Read after the set-up, because messages to a contact carry this port next to the local
    // address.
    const QString listener = QString::number(ZorSockLink::instance().session.listenerPort);
    // The label is the first argument of the outcome callback and must match letter for letter,
    // PROFILE_UPADTE included. Text typed by the user is altered to fit the line: a "|" would
    // start a new field, so "hi | there" arrives with a broken bar (U+00A6), and the line breaks
    // in a message become spaces, as in "a\r\nb" to "a  b".
    const struct {
        const char* command;
        std::function<void()> call;
        QString channel;
        QString label;
        QString line;
    } cases[] = {
        {"GetBuddyInfo", [&] { link.GetBuddyInfo("x@y.org"); }, "TCP", "BUDDY_INFO",
         "BUDDYINFO|x@y.org|me@example.org|pw123|||"},
        {"RequestToAddToContacts", [&] { link.RequestToAddToContacts("new@y.org", "Nat", "Ng", "Nn", "hi | there", ""); },
         "TCP", "AUTH_ADD", "AUTHADD|new@y.org|First|Last|me@example.org|hi \u00A6 there|Nat|Ng|" + D + "|" + T + "|Nn|Me|||"},
        {"IAcceptRequestToAdd", [&] { link.IAcceptRequestToAdd("req@y.org", "Rf", "Rl", "Rn", "ok"); }, "TCP",
         "AUTH_ACCEPT", "AUTHACCEPT|me@example.org|Me|First|Last|" + D + "|" + T + "|ok|req@y.org|Rf|Rl|Rn|||"},
        {"IDenyRequestToAdd", [&] { link.IDenyRequestToAdd("req@y.org", "Rf", "Rl", "Rn", "no"); }, "TCP",
         "AUTH_DENY", "AUTHDENY|me@example.org|Me|First|Last|" + D + "|" + T + "|no|req@y.org|Rf|Rl|Rn|||"},
        {"SendInvitationEmail", [&] { link.SendInvitationEmail("f@y.org", "come\r\nalong"); }, "TCP", "INVITE_EMAIL",
         "SENDEMAIL|f@y.org|me@example.org|First|Last|come  along|" + D + "|" + T + "|http://invite|Join me|||"},
        {"AddFutureWatchEmail", [&] { link.AddFutureWatchEmail("w@y.org"); }, "TCP", "FUTURE_WATCH",
         "FU_EMAIL|w@y.org|First|Last|me@example.org||||" + D + "|" + T + "|||"},
        {"LookUpByNick", [&] { link.LookUpByNick("nicky"); }, "TCP", "LOOKUP_NICK",
         "LOOKUP|NICK|nicky|me@example.org|||"},
        {"LookUpByEmailAddress", [&] { link.LookUpByEmailAddress("l@y.org", ""); }, "TCP", "LOOKUP_EMAIL",
         "LOOKUP|EMAIL|l@y.org|me@example.org|||"},
        {"LookUpByName", [&] { link.LookUpByName("Last", "First"); }, "TCP", "LOOKUP_NAME",
         "LOOKUP|NAME|First|Last|me@example.org|||"},
        {"UpdateMyProfile",
         [&] {
             // The profile text keeps its line break, unlike a message: "one\ntwo" goes out as
             // "one\r\ntwo". The empty last argument is sent as 0.
             link.UpdateMyProfile("me@example.org", "Me", "F", "L", "City", "Land", "30", "M", "http://h", "one\ntwo",
                                  "555", "1", "2", "3", "w@pager.org", "");
         },
         "TCP", "PROFILE_UPADTE",
         "PROFILEUPDATE|me@example.org|Me|F|L|City|Land|30|M|http://h|one\r\ntwo|555|1|2|3|w@pager.org|0|||"},
        {"ChangePassword", [&] { link.ChangePassword("old", "new"); }, "TCP", "CHANGE_PASSWORD",
         "CHNGPSWD|me@example.org|old|new|||"},
        {"PListGetMine", [&] { link.PListGetMine(); }, "TCP", "PLISTGETMINE", "PLISTGETMINE|me@example.org|||"},
        {"PListAdd", [&] { link.PListAdd("list", "lp"); }, "TCP", "PLISTADD", "PLISTADD|me@example.org|list|lp|||"},
        {"PListCreate", [&] { link.PListCreate("list", "lp", "about", "1"); }, "TCP", "PLISTCREATE",
         "PLISTCREATE|me@example.org|list|lp|about|1|||"},
        {"PListAskToMod", [&] { link.PListAskToMod("list", "lp"); }, "TCP", "PLISTASKTOMOD",
         "PLISTASKTOMOD|me@example.org|list|lp|||"},
        {"PListMOD", [&] { link.PListMOD("list", "lp", "a@x.org,b@x.org"); }, "TCP", "PLISTMOD",
         "PLISTMOD|me@example.org|list|lp|a@x.org,b@x.org|||"},
        {"GetListsIAmOn", [&] { link.GetListsIAmOn(); }, "TCP", "WHOLIST", "WHOLIST|me@example.org|pw123|||"},
        {"SendBuddyMessageViaServer", [&] { link.SendBuddyMessageViaServer("f@y.org", "a\r\nb", "http://u"); }, "TCP",
         "BUDDY_MSG_VIA_SERVER",
         "BUDDYMSG|a  b|me@example.org|First|Last|127.0.0.2|" + listener + "|" + D + "|" + T + "|http://u|f@y.org|Me|||"},
        {"SendBuddyMessageViaServer to the report address",
         [&] { link.SendBuddyMessageViaServer("bugs@zorvan.com", "broken", ""); }, "TCP", "BUDDY_MSG_VIA_SERVER",
         "BUGREPORT|broken|me@example.org|First|Last|127.0.0.2|" + listener + "|" + D + "|" + T + "||bugs@zorvan.com|Me|||"},
        {"SendBuddyMessageToWireless",
         [&] { link.SendBuddyMessageToWireless("555@pager.org", "call me", "", "Bob", "7/05/2026 9:00 a"); }, "TCP",
         "BUDDY_MSG_DIRECT",
         "BUDDYMSGWIRELESS|call me|me@example.org|First|Last|127.0.0.2|" + listener + "|" + D + "|" + T +
             "||555@pager.org|Me|Bob|7/05/2026 9:00 a|||"},
        {"SendJettoEmail", [&] { link.SendJettoEmail("to@y.org", "body\nmore", "subj", "Nk", "Fi", "La"); }, "TCP",
         "SENDJETTOMAIL",
         "SENDJETTOMAIL|to@y.org|me@example.org|Fi|La|subj|body more|" + D + "|" + T + "|Nk|||"},
        {"SendWebRequestReply", [&] { link.SendWebRequestReply("[WEB:1]v@custsvc.zorx", true); }, "TCP",
         "WEBREQRPLY", "WEBREQRPLY|[WEB:1]v@custsvc.zorx|Me|me@example.org|1|||"},
        {"SendZorStrings to the server", [&] { link.SendZorStrings("TCP", true, "", "APP|x|||\n"); }, "TCP",
         "ZOR_STRINGS", "APP|x|||"},
        {"GetStockData without a proxy", [&] { link.GetStockData(); }, "UDP", "STOCK_DATA", "MKTDATA|me@example.org|||"},
    };
    // Both records are emptied before each call, so the first line received and the single outcome
    // belong to this command and not to the log-on or the case before.
    for (const auto& c : cases) {
        server.clearReceived();
        cb.clear();
        c.call();
        // A command that sends nothing ends the test here after 3 s, before first() is called on
        // an empty list.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !server.received().isEmpty(); }, 3000)) << c.command;
        const auto got = server.received().first();
        EXPECT_EQ(got.line, c.line) << c.command;
        EXPECT_EQ(got.channel, c.channel) << c.command;
        const QStringList outcomes = cb.callsTo("FromZorSockSendOutcome");
        // Exactly one outcome is allowed for each command, and it must have come by the time the
        // line has arrived.
        ASSERT_EQ(outcomes.size(), 1) << c.command;
        // The comparison stops after ZOR_SEND_OK, so the text that follows is left open here; the
        // next test looks into it.
        EXPECT_TRUE(outcomes[0].startsWith("FromZorSockSendOutcome(" + c.label + ",ZOR_SEND_OK,")) << c.command;
    }
}

// These four commands do carry a password in their lines, as the table above shows: two in
// CHNGPSWD, the list's own in PLISTADD, and the user's in WHOLIST and BUDDYINFO.
TEST_F(ServerLinkTest, NotesHideEveryPassword) {
    initialize();
    logOn();
    cb.clear();
    link.ChangePassword("oldsecret", "newsecret");
    link.PListAdd("list", "listsecret");
    link.GetListsIAmOn();
    link.GetBuddyInfo("x@y.org");
    // All four outcomes must be in before the search; a note still on its way would go unchecked.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return cb.callsTo("FromZorSockSendOutcome").size() == 4; }, 3000));
    // Joins every callback since the clear, not just the outcomes, so a password in any of them is
    // found.
    const QString notes = cb.calls.join("\n");
    for (const char* secret : {"oldsecret", "newsecret", "listsecret", "pw123"})
        EXPECT_FALSE(notes.contains(secret)) << secret;
}

TEST_F(ServerLinkTest, ProfileRequestSendsTwoLines) {
    initialize();
    logOn();
    // One call gives two lines. The wait is for BUDDYINFO, and GETPROFILE is then read without a
    // wait of its own, so it has to be there by that time.
    link.GetBuddysProfile("x@y.org");
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
    EXPECT_EQ(server.linesOf("GETPROFILE"), QStringList{"GETPROFILE|x@y.org|me@example.org|||"});
}

TEST_F(ServerLinkTest, StockGoesByTcpBehindAProxy) {
    link.SetCallBackForZorSock(&cb);
    // The true after the password marks the proxy; the set-up for the test without contacts passes
    // false there. With it the stock request, which the table expects by UDP, has to come by TCP.
    link.InitializeZorSock("me@example.org", "DevCo", "Me", "F", "L", "pw", true, 0, {}, false, 2, "App", false, "",
                           "", "", true);
    logOn();
    link.GetStockData();
    ASSERT_TRUE(server.waitForLine("MKTDATA"));
    EXPECT_EQ(server.received().last().channel, "TCP");
}

// The last argument names the network. The table above passes it empty and gets a line; with "MSN"
// or "YHO" the link must neither send nor report an outcome.
TEST_F(ServerLinkTest, CommandsForOtherNetworksSendNothing) {
    initialize();
    logOn();
    server.clearReceived();
    cb.clear();
    link.RequestToAddToContacts("x@y.org", "", "", "", "", "MSN");
    link.LookUpByEmailAddress("x@y.org", "YHO");
    link.SendBuddyMessageDirect("x@y.org", "hi", "", "MSN");
    // There is no event to wait for when nothing should happen, so a line sent by mistake gets 100
    // ms to arrive.
    platform::Pause(100);
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(cb.calls.isEmpty());
}

TEST_F(ServerLinkTest, AcceptingARequestAddsARowAndKeepsTheOthers) {
    initialize();
    logOn();
    // A reference to the live table, so the checks below see each change. Rows and columns count
    // from 1, and column 1 holds the address.
    auto& t = ZorSockLink::instance().session.contacts;
    ASSERT_EQ(t.rows(), 2);
    link.IAcceptRequestToAdd("new@y.org", "", "", "", "");
    EXPECT_EQ(t.rows(), 3);
    EXPECT_EQ(t.cell(2, 1), "b@example.org");
    EXPECT_EQ(t.cell(3, 1), "new@y.org");
    link.IAcceptRequestToAdd("NEW@y.org", "", "", "", "");   // already there
    EXPECT_EQ(t.rows(), 3);
}

TEST_F(ServerLinkTest, AcceptingWithNoContactsAppendsTheFirstRow) {
    link.SetCallBackForZorSock(&cb);
    // Sets the link up directly with an empty contact list, as initialize() would bring two
    // contacts along. The new address must then land in row 1.
    link.InitializeZorSock("me@example.org", "DevCo", "Me", "F", "L", "pw", false, 0, {}, false, 2, "App", false, "",
                           "", "", true);
    logOn();
    link.IAcceptRequestToAdd("new@y.org", "", "", "", "");
    ASSERT_EQ(ZorSockLink::instance().session.contacts.rows(), 1);
    EXPECT_EQ(ZorSockLink::instance().session.contacts.cell(1, 1), "new@y.org");
}
