#include "CfxFixture.h"

#include "platform/Clock.h"

namespace {

class RepliesTest : public CfxTest {
protected:
    // The events a line raises after its raw text.
    QStringList eventsOf(const QString& line) {
        recorder->events.clear();
        cfx->DoTheDataIn(line);
        QStringList out = recorder->events;
        EXPECT_EQ(out.value(0), "RcvdTextFromServer(" + line + ")");
        out.removeFirst();
        return out;
    }
};

QString ftpFilesLine() {
    QString s = "ZOR_FTPFILES|";
    for (int i = 1; i <= 15; ++i) s += "LOG|" + QString::number(i) + "|file" + QString::number(i) + ".gif|";
    return s + "||";
}

QString ftpFilesEvent() {
    QStringList names;
    for (int i = 1; i <= 15; ++i) names << QString::number(i) + ":file" + QString::number(i) + ".gif";
    return "RcvdGraphicFileNames([" + names.join(" ") + "])";
}

QString clientSettingsLine() {
    QString s = "CLNTSETS|Y|http://search|";
    for (int k = 3; k <= 10; ++k) s += "v" + QString::number(k) + "|";
    s += "N|";
    for (int k = 12; k <= 39; ++k) s += "v" + QString::number(k) + "|";
    return s + "||";
}

TEST_F(RepliesTest, EachReplyRaisesItsEvent) {
    const struct {
        QString line;
        QStringList events;
    } cases[] = {
        {"LOGON|SUCCESS|||", {"RcvdLogOnResponse(True)"}},
        {"LOGON|FAILED|||", {"RcvdLogOnResponse(False)"}},
        {"LOGON|success|||", {"RcvdLogOnResponse(False)"}},
        {"NEEDAFFSETS|||", {"PromptForAffiliateInfo()"}},
        {"STATS|DV-ZOR|120|7|33|||", {"RcvdStats(DV-ZOR,120,7,33)"}},
        {"STATS|DV-ZOR|", {"RcvdStats(DV-ZOR,,,)"}},   // missing fields read empty
        {"AFFINFO|x|y|Acme|1 Road|Ann|ann@acme.com|555|556|http://acme|reg@acme.com|Y|Y|N|Y|||",
         {"RcvdAffiliateSettings(Acme,1 Road,Ann,ann@acme.com,555,556,http://acme,reg@acme.com,True,Y,N,Y)"}},
        {"ZOR_EMLSVR|1|10.0.0.5|pool|poolpw|acme.com|0|||",
         {"RcvdEmailServerSettings(True,10.0.0.5,pool,poolpw,acme.com,False)"}},
        {"CREATE_USER_PAGE|1|||", {"RcvdUserPageSettings(True,[])"}},
        {"CREATE_USER_PAGE|0|||", {"RcvdUserPageSettings(False,[])"}},
        {"GENCOLOR|1|2|3|4|5|6|7|8|Hi|Y|ARIAL|N|10|N|||", {"RcvdGenColor(1,2,3,4,5,6,7,8,Hi,Y,ARIAL,N,10,N)"}},
        {"GENPROPS|2|TRUE||1|False|0|True|FALSE|acme.com|true|7|o13|o14||||||||||||||||o30|o31|||",
         {"RcvdGeneralProperties(2,True,False,True,False,False,True,False,acme.com,True,True,[13:o13 14:o14 30:o30])"}},
        {"SYSLOG|True|30|||", {"RcvdSysLogInstr(True,30)"}},
        {"SYSLOG|0|7|||", {"RcvdSysLogInstr(False,7)"}},
        {"SYSLOG|True||||", {}},
        {"ZORIS_INFO|east|xpw|1|||", {"RcvdZorXInterServerInfo(east,xpw,True)"}},
        {"ZORIS_OUTCON|10.0.0.9|west|0|Refused|||", {"RcvdZORISOutGoingConnectionResults(10.0.0.9,west,False,Refused)"}},
        {"ZORHINTMATE|hm@acme.com|Hint|2|a@acme.com|Ann|b@acme.com|Bob|||",
         {"RcvdZorHintMateInfo(True,hm@acme.com,Hint,2,{1:[a@acme.com,Ann] 2:[b@acme.com,Bob]})"}},
        {"ZORHINTMATE|N/A|N/A|0|||", {"RcvdZorHintMateInfo(False,N/A,N/A,0,{})"}},
        // A count beyond the pairs present gives the pairs present.
        {"ZORHINTMATE|hm|Hint|900|a|Ann|b|Bob|||", {"RcvdZorHintMateInfo(True,hm,Hint,2,{1:[a,Ann] 2:[b,Bob]})"}},
        {"CSCOGRPS|2|Acme|Sales|Acme|Support|||", {"RcvdCustomerServiceGroups(2,{1:[Acme,Sales] 2:[Acme,Support]})"}},
        {"CSCOGRPS|900|Acme|Sales|Acme|Support|||",
         {"RcvdCustomerServiceGroups(2,{1:[Acme,Sales] 2:[Acme,Support]})"}},
        {"CSCOGRPS|-5|Acme|Sales|||", {"RcvdCustomerServiceGroups(0,{})"}},
        {"CSCOGRPS|x|||", {"RcvdCustomerServiceGroups(0,{})"}},
        {"PLIST_GRPS|3|Sales|Support|Board|||", {"RcvdPeopleListGroups(3,[1:Sales 2:Support 3:Board])"}},
        {"PLIST_GRPS|99999999999|Sales|||", {"RcvdPeopleListGroups(1,[1:Sales])"}},
        {"BHIST|1|1|101|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|Fire drill|||",
         {"RcvdBCastHistory(1,{1:[1,101,6/01/2024,6/02/2024,HIGH,Admin,admin@acme.com,Fire drill]})"}},
        {"BHIST|0|0|", {"RcvdBCastHistory(0,{})"}},   // none: the page says so
        {"USERS|1|1|ann@acme.com|Ann|A|Acme|pw|x|y|z|||",
         {"RcvdAllUsers(1,{1:[1,ann@acme.com,Ann,A,Acme,pw,x,y]})"}},
        {"MSGSRCH|1|1|a|b|c|d|e|f|g|||", {"RcvdMsgSrchResults(1,{1:[1,a,b,c,d,e,f]})"}},
        {"ZORIS_ME2S|1|1|10.0.0.9|west|pw|1|x|y|||", {"RcvdMe2Servers(1,{1:[1,10.0.0.9,west,pw,1,x,y]})"}},
        {"ZORIS_S2ME|1|1|10.0.0.8|east|more|||", {"RcvdServers2Me(1,{1:[1,10.0.0.8,east]})"}},
        {ftpFilesLine(), {ftpFilesEvent()}},
        {clientSettingsLine(), {"RcvdClientSettings(True,http://search,False,v39)"}},
        // Words are matched with their case; other words and lines without a bar raise nothing more.
        {"logon|SUCCESS|||", {}},
        {"UNKNOWN|x|||", {}},
        {"", {}},
        {"no bar at all", {}},
        {"|||", {}},
        // Numbers out of every range stall nothing.
        // A list larger than the program keeps is dropped whole; one at the bound is not.
        {"USERS|99999999|99999999|", {}},
        {"USERS|1000000|1000000|", {"RcvdAllUsers(1000000,{1000000:[1000000,,,,,,,]})"}},
        {"USERS|-3|-3|", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(eventsOf(c.line), c.events) << c.line.toStdString();
}

TEST_F(RepliesTest, AMessageFromTheServerShowsInTheOneBox) {
    EXPECT_TRUE(eventsOf("MSG|The password is kept|||").isEmpty());
    eventsOf("MSG|Second|||");
    EXPECT_EQ(windows->shown, QStringList({"Message(The password is kept)", "Message(Second)"}));
}

TEST_F(RepliesTest, TheClientSettingsKeepTheirOrder) {
    eventsOf(clientSettingsLine());
    const CfxClientSettings& s = recorder->lastSettings;
    EXPECT_TRUE(s.IncludeSearchURL);
    EXPECT_EQ(s.SrchURL, "http://search");
    EXPECT_EQ(s.TextForSrchURL, "v3");
    EXPECT_EQ(s.SysDelivName, "v10");
    EXPECT_FALSE(s.EnableLogonPopUpURL);
    EXPECT_EQ(s.LogonPopUpURL, "v12");
    EXPECT_EQ(s.UseNBWxASP, "v39");
}

TEST_F(RepliesTest, RowsCollectUntilTheLastAndLeaveTheRestOut) {
    EXPECT_TRUE(eventsOf("BHIST|3|1|a|").isEmpty());
    EXPECT_TRUE(eventsOf("BHIST|3|0|zero|").isEmpty());    // row 0 of a non-empty reply
    EXPECT_TRUE(eventsOf("BHIST|3|4|beyond|").isEmpty());  // beyond its total
    EXPECT_TRUE(eventsOf("BHIST|3|2|b|").isEmpty());
    EXPECT_EQ(eventsOf("BHIST|3|3|c|"), QStringList({"RcvdBCastHistory(3,{1:[1,a,,,,,,] 2:[2,b,,,,,,] 3:[3,c,,,,,,]})"}));
    EXPECT_EQ(recorder->lastRows(1, 2), "2");
    // A new history starts afresh at its row 1, and an empty one carries no rows.
    eventsOf("BHIST|1|1|new|");
    EXPECT_EQ(recorder->lastRows.rowCount(), 1);
    EXPECT_EQ(eventsOf("BHIST|0|0|"), QStringList({"RcvdBCastHistory(0,{})"}));
}

TEST_F(RepliesTest, EachWordKeepsItsOwnRows) {
    eventsOf("MSGSRCH|2|1|first|");
    eventsOf("ZORIS_S2ME|1|1|10.0.0.8|east|");   // a row 1 of another word
    eventsOf("ZORIS_ME2S|2|1|10.0.0.9|");
    EXPECT_EQ(eventsOf("MSGSRCH|2|2|second|"), QStringList({"RcvdMsgSrchResults(2,{1:[1,first,,,,,] 2:[2,second,,,,,]})"}));
}

// A handler that keeps the table it was given keeps it whole, whatever arrives next.
TEST_F(RepliesTest, AnEventCarriesACopy) {
    eventsOf("USERS|1|1|ann@acme.com|");
    const CfxRows kept = recorder->lastRows;
    eventsOf("USERS|2|1|bob@acme.com|");
    EXPECT_EQ(kept(2, 1), "ann@acme.com");
    EXPECT_EQ(modZorCfxCtl::state().UserRows.Rows(2, 1), "bob@acme.com");
}

// The rows go to the event and the control keeps none of them: no user's password stays in its memory.
TEST_F(RepliesTest, TheRowsOfACompleteReplyAreHandedOverAndNotKept) {
    auto& state = modZorCfxCtl::state();
    eventsOf("USERS|2|1|ann@acme.com|Ann|A|ann|secret1|5/01/2024||");
    EXPECT_EQ(state.UserRows.Rows(6, 1), "secret1");   // the reply is not complete yet
    eventsOf("USERS|2|2|bob@acme.com|Bob|B|bob|secret2|5/01/2024|SALES|");
    EXPECT_EQ(recorder->lastRows(6, 2), "secret2");
    EXPECT_EQ(recorder->lastRows.row(1), QStringList({"1", "ann@acme.com", "Ann", "A", "ann", "secret1", "5/01/2024", ""}));
    for (const auto* reply : {&state.UserRows, &state.BCastRows, &state.SearchRows}) {
        EXPECT_EQ(reply->Rows.rowCount(), 0);
        EXPECT_EQ(reply->Rows.textSize(), 0);
    }
}

// A listener's form makes the rows of its word as their lines come: the event carries the cells it made, and what
// it leaves out (a password) is never kept. Other words keep their columns.
TEST_F(RepliesTest, AFormMakesTheRowsOfItsWordAsTheyCome) {
    cfx->setRowForm(u"USERS", [](const FieldArray& f, platform::ZorSGridRows::Maker& maker) {
        return maker.make({{f.view(4)}, {u"*", f.view(7), u"*"}});
    });
    eventsOf("USERS|2|1|ann@acme.com|Ann|A|ann|secret1|5/01/2024||");
    EXPECT_EQ(modZorCfxCtl::state().UserRows.Rows.row(1), QStringList({"ann@acme.com", "*ann*"}));
    EXPECT_EQ(eventsOf("USERS|2|2|bob@acme.com|Bob|B|bob|secret2|5/02/2024|SALES|"),
              QStringList({"RcvdAllUsers(2,{1:[ann@acme.com,*ann*] 2:[bob@acme.com,*bob*]})"}));
    EXPECT_EQ(eventsOf("MSGSRCH|1|1|first|"), QStringList({"RcvdMsgSrchResults(1,{1:[1,first,,,,,]})"}));
}

// What a server (or whoever answers in its place) sends is kept only up to a bound, and an unfinished reply is
// freed by the next reply of its word, by the connection's close and after a long silence.
TEST_F(RepliesTest, AnUnfinishedOrOversizedReplyIsBoundedAndFreed) {
    auto& state = modZorCfxCtl::state();
    // Rows past the announced total are not kept.
    eventsOf("MSGSRCH|3|1|a|");
    eventsOf("MSGSRCH|3|9|beyond|");
    EXPECT_EQ(state.SearchRows.Rows.rowCount(), 1);
    // A total past the bound drops the reply: none of its rows is kept or shown, later ones included.
    EXPECT_TRUE(eventsOf("USERS|1000001|1|ann|").isEmpty());
    EXPECT_TRUE(eventsOf("USERS|1000001|2|bob|").isEmpty());
    EXPECT_EQ(state.UserRows.Rows.rowCount(), 0);
    EXPECT_EQ(state.UserRows.Dropped, 1000001);
    // The next reply of its word starts afresh.
    EXPECT_EQ(eventsOf("USERS|1|1|carl|"), QStringList({"RcvdAllUsers(1,{1:[1,carl,,,,,,]})"}));
    EXPECT_EQ(state.UserRows.Dropped, 0);

    // A row 1 frees the rows of the unfinished reply before it.
    eventsOf("USERS|5|1|ann|");
    eventsOf("USERS|5|2|bob|");
    eventsOf("USERS|5|1|dan|");
    EXPECT_EQ(state.UserRows.Rows.rowNumbers(), QList<int>({1}));

    // A long silence frees it; rows that keep coming keep it.
    platform::clock().advance(100000);
    eventsOf("USERS|5|3|eve|");
    platform::clock().advance(100000);
    EXPECT_EQ(state.UserRows.Rows.rowCount(), 2);
    platform::clock().advance(30000);
    EXPECT_EQ(state.UserRows.Rows.rowCount(), 0);
    EXPECT_FALSE(cfx->tmrReplies.isActive());

    // The connection's close frees what is on its way.
    initialize();
    server.answer("BHIST", "BHIST|4|1|101|6/01/2024|\nBHIST|4|2|102|6/02/2024|\n");
    cfx->SendGetBCastHist();
    ASSERT_TRUE(zortest::waitFor([&] { return state.BCastRows.Rows.rowCount() == 2; }));
    cfx->setIsInitialized(true);
    cfx->SendLogOff();
    EXPECT_EQ(state.BCastRows.Rows.rowCount(), 0);
}

// An empty line after a reply is a line of its own: it does not repeat the reply before it.
TEST_F(RepliesTest, ALineWithoutBarsRepeatsNothing) {
    cfx->DoTheDataIn("LOGON|SUCCESS|||");
    cfx->DoTheDataIn("");
    EXPECT_EQ(recorder->named("RcvdLogOnResponse").size(), 1);
    EXPECT_EQ(recorder->named("RcvdTextFromServer").size(), 2);
    // A short reply does not read the fields of a longer one before it.
    cfx->DoTheDataIn("STATS|DV-ZOR|1|2|3|");
    cfx->DoTheDataIn("STATS|X|");
    EXPECT_EQ(recorder->named("RcvdStats").last(), "RcvdStats(X,,,)");
}

TEST_F(RepliesTest, AnyLineClosesTheWaitingWindow) {
    for (const QString line : {"LOGON|SUCCESS|||", "", "UNKNOWN|x|"}) {
        windows->ShowWaiting();
        cfx->DoTheDataIn(line);
        EXPECT_FALSE(windows->waitingUp) << line.toStdString();
    }
}

TEST_F(RepliesTest, GraphicFileNamesComeFreshFromEachReply) {
    eventsOf(ftpFilesLine());
    EXPECT_EQ(modZorCfxCtl::state().GraphicFileNames[15], "file15.gif");
    eventsOf("ZOR_FTPFILES|LOG|1|only.gif|||");
    EXPECT_EQ(recorder->lastList[1], "only.gif");
    EXPECT_EQ(recorder->lastList[2], "");
    EXPECT_EQ(modZorCfxCtl::state().GraphicFileNames[15], "");
}

TEST_F(RepliesTest, ALineFromTheServerTravelsThroughFraming) {
    initialize();
    server.answer("LOGON", "LOGON|SUCCESS|||\n\n");
    cfx->SendLogOn("DV-ZOR", "secret");
    ASSERT_TRUE(zortest::waitFor([&] { return recorder->named("RcvdTextFromServer").size() == 2; }));
    EXPECT_EQ(recorder->named("RcvdLogOnResponse").size(), 1);
    EXPECT_EQ(recorder->named("RcvdTextFromServer"),
              QStringList({"RcvdTextFromServer(LOGON|SUCCESS|||)", "RcvdTextFromServer()"}));
}

}  // namespace
