/*
 * Pins down, character for character, the lines the control sends to its server. The fixture tests
 * send through a live control and read what the fake server received, while the plain tests call
 * the CfxLines builders directly and so see the closing line feed as well. Fields are parted by
 * bars and a line closes with a further run of bars, so the tests count fields as well as compare
 * text. The other concern is what a value may do to its line: bars and line breaks inside it are
 * replaced, so the number of fields holds.
 */
#include <functional>

#include "CfxFixture.h"
#include "ZorCfxCtl/CfxLines.h"

namespace {

// A carriage return and line feed pair inside a broadcast's message goes out as this one
// character, so a message of several lines still travels as a single line.
const QString Six = QString(QChar(6));
const QString Bar = QString(QChar(0x00A6));   // what a "|" inside a value becomes

// Many commands carry the name and password of the last log-on, not arguments of their own, so
// these tests log on before they send.
class CommandLinesTest : public CfxTest {
protected:
    // Logged on as "DV-ZOR" with the password "secret", the log-on line already taken.
    void logOn() {
        initialize();
        cfx->SendLogOn("DV-ZOR", "secret");
        // Waiting here makes sure the log-on is out before the list is cleared; otherwise it could
        // turn up later among the lines a test looks at. A failure ends this helper but not the
        // test that called it.
        ASSERT_FALSE(lineAt("LOGON").isEmpty());
        server.clearReceived();
    }
};

// Rows are numbered from 1, so the first pair of the list becomes row 1.
CfxRows pairsOf(const QList<QStringList>& rows) {
    CfxRows t;
    for (int i = 0; i < rows.size(); ++i) t.setRow(i + 1, rows[i]);
    return t;
}

// Thirty values, o1 to o30, that genPropsLine() spells out again; the two have to change together.
CfxList otherSets() {
    CfxList l;
    for (int i = 1; i <= 30; ++i) l.set(i, "o" + QString::number(i));
    return l;
}

QString genPropsLine() {
    QString s = "GENPROPS|1|TRUE|FALSE|TRUE|FALSE|TRUE|FALSE|TRUE|acme.com|FALSE|TRUE|";
    // Each element brings its own bar and the ending adds three, so the line finishes "o30||||".
    for (int i = 1; i <= 30; ++i) s += "o" + QString::number(i) + "|";
    return s + "|||";
}

// The name has to be the first word of the line, because the test waits for the line by it.
struct Command {
    const char* name;
    std::function<void(ZorCfx&)> send;
    QString line;   // as the server receives it, without its line feed
};

// Runs the whole table on a single log-on. Where "DV-ZOR" or "secret" stands in a line but not in
// the call, it comes from that log-on, so the order matters: a log-on under another name would
// change the lines after it.
TEST_F(CommandLinesTest, EveryCommandSendsItsExactLine) {
    // Flags are spelled differently from command to command: Y in AFFSETS, 1 and 0 in ZOR_EMLSVR,
    // True and False in MSGSRCH and SYSLOG, capitals in GENPROPS. The closing run is three bars
    // for some and four for others. Some values change on the way: BCAST puts "dv-zor" in
    // capitals, ZOR_EMLSVR trims the blanks around its texts, and ZORHINTMATE sends N/A for
    // address and name when it is off.
    const QList<Command> commands = {
        {"LOGON", [](ZorCfx& c) { c.SendLogOn("DV-ZOR", "secret"); }, "LOGON|DV-ZOR|secret|127.0.0.1|||"},
        {"AFFSETS",
         [](ZorCfx& c) { c.SendAffiliateSettings("Acme", "1 Road", "Ann", "ann@acme.com", "555", "556", "http://acme",
                                                 "reg@acme.com", true, "affpw"); },
         "AFFSETS|DV-ZOR|affpw|Acme|1 Road|Ann|ann@acme.com|555|556|http://acme|reg@acme.com|Y||||"},
        {"BCAST",
         [](ZorCfx& c) { c.SendBroadcast("dv-zor", "DV-ZOR", "", "acme.com", "SALES", ZorCfx::HIGH, ZorCfx::AllText,
                                         "00:24:00", "Fire drill", "Admin", "admin@acme.com", "Leave now\r\nUse stairs",
                                         ZorCfx::CEN, "http://acme/info", "", "", "", "Secret"); },
         "BCAST|DV-ZOR|DV-ZOR||||||acme.com|SALES|||||HIGH|ALLTEXT|00:24:00|Fire drill|Admin|admin@acme.com|Leave now" +
             Six + "Use stairs|CENTER|http://acme/info|More Info : ||||DV-ZOR|Secret||||"},
        {"ZORIS_INFO", [](ZorCfx& c) { c.SendZorXInterServerInfo("east", "xpw", true); }, "ZORIS_INFO|east|xpw|1|||"},
        {"BHIST", [](ZorCfx& c) { c.SendGetBCastHist(); }, "BHIST|DV-ZOR|secret|||"},
        {"USERS", [](ZorCfx& c) { c.SendGetAllUsers(); }, "USERS|DV-ZOR|secret|||"},
        {"SYSLOG", [](ZorCfx& c) { c.SendSysLogInstr(false, "30"); }, "SYSLOG|False|30|||"},
        {"CHK_EMLSVR", [](ZorCfx& c) { c.SendCheckEmailServerConnection(); }, "CHK_EMLSVR|DV-ZOR|secret|||"},
        {"ZORHINTMATE", [](ZorCfx& c) { c.SendZorHintMateSettings(false, "hm@acme.com", "Hint", 0, CfxRows()); },
         "ZORHINTMATE|DV-ZOR|N/A|N/A|0||||"},
        {"STATS", [](ZorCfx& c) { c.SendGetStats(); }, "STATS|DV-ZOR|secret|||"},
        {"ZORIS_ADD", [](ZorCfx& c) { c.SendAddInterServer("10.0.0.9", "xpw"); }, "ZORIS_ADD|10.0.0.9|xpw|||"},
        {"ZORIS_RMV", [](ZorCfx& c) { c.SendRemoveInterServer("10.0.0.9", "xpw"); }, "ZORIS_RMV|10.0.0.9|xpw|||"},
        {"MSGSRCH",
         [](ZorCfx& c) { c.SendSrchMsgRequest("a@acme.com", "b@acme.com", "lunch", "6/01/2024", "6/30/2024", true); },
         "MSGSRCH|a@acme.com|b@acme.com|lunch|6/01/2024|6/30/2024|True||||"},
        {"TEST_EMAIL", [](ZorCfx& c) { c.SendTestEmail("to@acme.com", "from@acme.com", "Admin", "Hi", "Body"); },
         "TEST_EMAIL|to@acme.com|from@acme.com|Admin|Hi|Body|||"},
        {"CSCOGRPS", [](ZorCfx& c) { c.SendCustomerServiceGroups(0, CfxRows()); }, "CSCOGRPS|0||||"},
        {"GETPSWD", [](ZorCfx& c) { c.SendGetPassword("ann@acme.com"); }, "GETPSWD|ann@acme.com|DV-ZOR|secret|||"},
        {"ZOR_EMLSVR",
         [](ZorCfx& c) { c.SendEmailServerSettings(true, "  10.0.0.5 ", " pool ", " poolpw ", " acme.com ", false); },
         "ZOR_EMLSVR|1|10.0.0.5|pool|poolpw|acme.com|0|||"},
        {"CREATE_USER_PAGE", [](ZorCfx& c) { c.SendUserWebPageInfo(true); }, "CREATE_USER_PAGE|1|||"},
        {"GENCOLOR",
         [](ZorCfx& c) { c.SendGenColoring("1", "2", "3", "4", "5", "6", "7", "8", "ARIAL", "Y", "F", "N", "10", "N"); },
         "GENCOLOR|1|2|3|4|5|6|7|8|ARIAL|Y|F|N|10|N||||"},
        {"GENPROPS",
         [](ZorCfx& c) { c.SendGeneralProperties("1", true, false, true, false, true, false, true, "acme.com", false,
                                                 true, otherSets()); },
         genPropsLine()},
        {"SETKYWDS", [](ZorCfx& c) { c.SendSetKeywords("ann@acme.com", "SALES,EAST"); },
         "SETKYWDS|ann@acme.com|SALES,EAST|||"},
    };
    logOn();
    for (const Command& c : commands) {
        c.send(*cfx);
        EXPECT_EQ(lineAt(c.name), c.line) << c.name;
        // Empties the list so that the next wait can't be met by a line from an earlier command.
        server.clearReceived();
    }
    EXPECT_EQ(server.acceptedCount(), 1);   // every command on the one connection
}

TEST_F(CommandLinesTest, ClientSettingsPassThroughUnchangedToTheirPort) {
    zortest::FakeServer settingsPort;
    logOn();
    // The text is handed over complete, with its line feed, since SendToServerTCP takes a finished
    // line and not separate values.
    const QString line = "CLNTSETS|1|http://search|Search|" + QString(36, u'|') + "|||\n";
    EXPECT_TRUE(cfx->SendToServerTCP(settingsPort.host(), QString::number(settingsPort.tcpPort()), line));
    ASSERT_TRUE(settingsPort.waitForLine("CLNTSETS"));
    // The fake server gives lines without their line feed, so it is put back before comparing with
    // what was sent.
    EXPECT_EQ(settingsPort.linesOf("CLNTSETS").value(0) + "\n", line);
    // Back to the administration port: a new connection again.
    cfx->SendGetStats();
    EXPECT_FALSE(lineAt("STATS").isEmpty());
    // One connection from the log-on and one from coming back; the trip to the settings port
    // closed the first.
    EXPECT_EQ(server.acceptedCount(), 2);
}

TEST_F(CommandLinesTest, PairsFollowTheirCount) {
    // The count 2 is followed by two address and name pairs, each value with its own bar, and then
    // three closing bars, which makes four after "Bob".
    EXPECT_EQ(CfxLines::ZORHINTMATE("DV-ZOR", true, "hm@acme.com", "Hint", 2,
                                    pairsOf({{"a@acme.com", "Ann"}, {"b@acme.com", "Bob"}})),
              "ZORHINTMATE|DV-ZOR|hm@acme.com|Hint|2|a@acme.com|Ann|b@acme.com|Bob||||\n");
    // Station buddies go out after the count even when the hint mate is off.
    EXPECT_EQ(CfxLines::ZORHINTMATE("DV-ZOR", false, "hm@acme.com", "Hint", 1, pairsOf({{"a@acme.com", "Ann"}})),
              "ZORHINTMATE|DV-ZOR|N/A|N/A|1|a@acme.com|Ann||||\n");
    EXPECT_EQ(CfxLines::CSCOGRPS(2, pairsOf({{"Acme", "Sales"}, {"Acme", "Support"}})),
              "CSCOGRPS|2|Acme|Sales|Acme|Support||||\n");
}

TEST(CfxLinesTest, BroadcastWordsAndFields) {
    // The short made-up values make each field easy to find by its place after the split.
    const QString line = CfxLines::BCAST("app", "DV-ZOR", "e", "t", "k", ZorCfx::LOW, ZorCfx::SENDWEB, "ttl", "s",
                                         "f", "r", "a\tb", ZorCfx::RGT, "m", "main", "ad", "co", "pw");
    const QStringList f = line.split('|');
    // The 29 fields have indexes 0 to 28. The four bars after "pw" add three empty pieces and one
    // holding the line feed, which makes 33.
    EXPECT_EQ(f.size(), 33);   // 29 fields, then the closing bars and the line feed
    EXPECT_EQ(f[1], "APP");
    EXPECT_EQ(f[14], "LOW");
    EXPECT_EQ(f[15], "SENDWEB");
    // A tab is dropped outright, unlike a single line break, which becomes a blank.
    EXPECT_EQ(f[20], "ab");
    EXPECT_EQ(f[21], "RIGHT");
    EXPECT_EQ(f[23], "More Info : ");
    // The sender "app" appears a second time near the end, again in capitals.
    EXPECT_EQ(f[27], "APP");
    EXPECT_EQ(f[28], "pw");
    EXPECT_TRUE(line.endsWith("pw||||\n"));
    EXPECT_FALSE(line.contains('\r'));
    EXPECT_EQ(CfxLines::PriorityWord(ZorCfx::MEDIUM), "MEDIUM");
    EXPECT_EQ(CfxLines::JustifyWord(ZorCfx::LFT), "LEFT");
}

// No value can add a field or end the line early.
TEST(CfxLinesTest, ValuesNeverShiftOrEndALine) {
    // Puts a bar, a line feed and a lone carriage return into different values of one broadcast.
    const QString bcast = CfxLines::BCAST("DV-ZOR", "DV-ZOR", "", "", "", ZorCfx::HIGH, ZorCfx::AllText, "t",
                                          "Sale | today", "Ann\nZORIS_RMV", "a@acme.com", "x\ry", ZorCfx::LFT, "",
                                          "", "", "", "pw");
    const QStringList f = bcast.split('|');
    // The same count as for harmless values: had the bar in the subject got through, there would
    // be 34 and each later field would have moved up by one.
    EXPECT_EQ(f.size(), 33);
    EXPECT_EQ(f[17], "Sale " + Bar + " today");
    EXPECT_EQ(f[18], "Ann ZORIS_RMV");
    // A lone carriage return becomes a blank; the pair of carriage return and line feed is the
    // case that becomes character 6.
    EXPECT_EQ(f[20], "x y");
    EXPECT_EQ(f[28], "pw");
    const QStringList lines = {
        CfxLines::SETKYWDS("ann@acme.com\nZORIS_RMV|10.0.0.9|x", "K|W"),
        CfxLines::LOGON("DV-ZOR", "pa|ss\r\nword", "127.0.0.1"),
        CfxLines::TEST_EMAIL("a", "b", "c", "d", "line one\r\nline two"),
        CfxLines::ZORHINTMATE("DV-ZOR", true, "a|b", "c\nd", 1, pairsOf({{"e|f", "g\rh"}})),
        CfxLines::GENCOLOR({"1|2", "", "", "", "", "", "", "", "", "", "", "", "", "3\n4"}),
    };
    for (const QString& l : lines) {
        // The one line feed is the line's own ending; a second would make the server read the rest
        // as another command.
        EXPECT_EQ(l.count('\n'), 1) << l.toStdString();
        EXPECT_FALSE(l.contains('\r')) << l.toStdString();
    }
    EXPECT_EQ(lines[0], "SETKYWDS|ann@acme.com ZORIS_RMV" + Bar + "10.0.0.9" + Bar + "x|K" + Bar + "W|||\n");
    // Four fields, then two empty pieces and the line feed from the closing bars: 7, so the bar in
    // the password added none.
    EXPECT_EQ(lines[1].split('|').size(), 7);
    // Seven fields, counting the one pair, and four pieces from the closing bars make 11.
    EXPECT_EQ(lines[3].split('|').size(), 11);
}

TEST_F(CommandLinesTest, NothingIsSentBeforeInitializeMe) {
    // With waiting switched on, a command that got as far as connecting would show a window, so
    // the empty list of windows below says something.
    cfx->setWaitForReply(true);
    cfx->SendLogOn("DV-ZOR", "secret");
    cfx->SendGetStats();
    cfx->SendCustomerServiceGroups(0, CfxRows());
    cfx->SendBroadcast("DV-ZOR", "DV-ZOR", "", "", "", ZorCfx::HIGH, ZorCfx::AllText, "", "", "", "", "", ZorCfx::LFT,
                       "", "", "", "", "");
    // The address and port are good and the server listens, so the refusal comes from the missing
    // InitializeMe alone.
    EXPECT_FALSE(cfx->SendToServerTCP(server.host(), QString::number(server.tcpPort()), "STATS|x|y|||\n"));
    cfx->SendLogOff();
    EXPECT_FALSE(server.waitForConnection(300));
    EXPECT_TRUE(windows->shown.isEmpty());
    // A refused log-on must not leave its password behind in the shared state either.
    EXPECT_TRUE(modZorCfxCtl::state().ThePassword.isEmpty());
}

// The program logs on and at once stops other commands until its settings are loaded; the log-on still goes out.
TEST_F(CommandLinesTest, ACommandTakenGoesOutEvenIfTheControlIsStoppedMeanwhile) {
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    // Nothing has run the event loop since the log-on, so its line is still waiting here. Whether
    // the control is initialized counts when the command is taken, not when the line goes out.
    cfx->setIsInitialized(false);
    EXPECT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|secret|127.0.0.1|||");
}

}  // namespace
