/*
 * Runs the host's main window in its care edition against a test server and checks the customer
 * service lines both ways. A CUSTSVC line from the server reaches the control ZorCS1 by way of the
 * engine's RcvdUNKN and fills the list of groups or raises a visitor's request; what the control
 * sends goes back through the engine's connection. The last test swaps in the control's desktop
 * windows to follow one request from its arrival to the open message window.
 */
#include "AddressMarkers.h"
#include "DesktopZorCSWindows.h"
#include "HostFixture.h"
#include "ZorCS.h"
#include "frmIncoming.h"
#include "frmWaitingForReply.h"

namespace {

using CareTest = HostTest;

// Puts the whole list into one string, such as "Acme : Sales=1;Acme : Support=0", so that one
// comparison covers order, text and check marks.
QString checkedGroups(const ZorCS& cs) {
    QStringList out;
    for (int i = 0; i < cs.List1->count(); ++i)
        out << cs.List1->item(i)->text() + (cs.List1->item(i)->checkState() == Qt::Checked ? "=1" : "=0");
    return out.join(';');
}

TEST_F(CareTest, GroupsAreAskedForAfterTheLogOnAndKeptAsTheServerSendsThem) {
    frmMain& m = startLoggedOn(HostEdition::Care);
    ASSERT_TRUE(server.waitForLine("CUSTSVC"));
    EXPECT_EQ(server.linesOf("CUSTSVC"), QStringList{"CUSTSVC|MYGRPS|rep@example.com|||"});

    // After the count come three fields for each group: company, name and whether it is checked.
    // Acme, Sales, 1 becomes the checked item "Acme : Sales".
    server.sendTCP("CUSTSVC|GRPS|2|Acme|Sales|1|Acme|Support|0|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return m.ZorCS1->List1->count() == 2; }, 3000));
    EXPECT_EQ(checkedGroups(*m.ZorCS1), "Acme : Sales=1;Acme : Support=0");

    m.ZorCS1->List1->item(1)->setCheckState(Qt::Checked);
    m.ZorCS1->List1_ItemCheck(1);
    // The request for the groups was the first CUSTSVC line, so the change is the second, at index
    // 1.
    ASSERT_TRUE(server.waitForLine("CUSTSVC", 3000, 2));
    EXPECT_EQ(server.linesOf("CUSTSVC").value(1), "CUSTSVC|GRP|rep@example.com|Acme : Support|1|||");

    // A line in other letters is not the control's; an empty list empties it.
    server.sendTCP("custsvc|GRPS|1|Other|Team|1|||\n");
    server.sendTCP("CUSTSVC|GRPS|0|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return m.ZorCS1->List1->count() == 0; }, 3000));
    platform::DoEvents();
    EXPECT_EQ(m.ZorCS1->List1->count(), 0);
}

TEST_F(CareTest, TheRelayEachWay) {
    frmMain& m = start(HostEdition::Care);
    const struct {
        const char* line;
        bool passed;
    } lines[] = {
        {"CUSTSVC|GRPS|1|Acme|Sales|1|||", true},
        {"custsvc|GRPS|1|Acme|Sales|1|||", false},
        {"XCUSTSVC|GRPS|1|Acme|Sales|1|||", false},
        {"OTHER|CUSTSVC|GRPS|||", false},
    };
    // The marker shows whether a line got through: a line the control takes replaces the list, any
    // other leaves the marker standing. The word must match in case, in full and as the first
    // field.
    for (const auto& l : lines) {
        m.ZorCS1->List1->clear();
        m.ZorCS1->List1->addItem("marker");
        emit m.ZorEngine1->RcvdUNKN(l.line);
        EXPECT_EQ(m.ZorCS1->List1->item(0)->text(), l.passed ? "Acme : Sales" : "marker") << l.line;
    }
    // The control's message request opens the engine's message window, without a wireless address.
    windows.shown.clear();
    emit m.ZorCS1->ShowSendMsgForm("4567@visitor", "Bob");
    EXPECT_TRUE(windows.shown.join(';').contains("4567@visitor")) << windows.shown.join(';').toStdString();
}

// The line brings its own line end and must arrive with nothing added or changed. The server's
// list holds lines without it, so it is put back for the comparison.
TEST_F(CareTest, TheControlsLinesReachTheServerExactly) {
    frmMain& m = startLoggedOn(HostEdition::Care);
    ASSERT_TRUE(server.waitForLine("CUSTSVC"));
    const QString line = "CUSTSVC|ACCEPT|rep@example.com|4567@web|Bob Visitor|Rep|||\n";
    emit m.ZorCS1->SendToServerTCP(line);
    ASSERT_TRUE(server.waitForLine("CUSTSVC", 3000, 2));
    EXPECT_EQ(server.linesOf("CUSTSVC").value(1) + "\n", line);
}

TEST_F(CareTest, WithoutTheServiceNoGroupsAreAskedFor) {
    registered();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    frmMain& m = make(HostEdition::Care);
    // The service has to be switched off before Form_Load starts the log-on, which is why the
    // window is made step by step here.
    m.ZorEngine1->setHasCustSvc(false);
    m.Form_Load();
    platform::clock().advance(500);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return m.ZorEngine1->session().IsLoggedOn; }, 3000));
    // Groups that come unasked are still shown. Waiting for them also gives a wrongly sent request
    // time to arrive before the check that there is none.
    server.sendTCP("CUSTSVC|GRPS|1|Acme|Sales|1|||\n");
    EXPECT_TRUE(platform::DoEventsUntil([&] { return m.ZorCS1->List1->count() == 1; }, 3000));
    EXPECT_TRUE(server.linesOf("CUSTSVC").isEmpty());
}

}  // namespace

namespace {

// The care edition with the control's real windows.
class CareRequestTest : public HostTest {
protected:
    DesktopZorCSWindows desktop;
    void SetUp() override {
        HostTest::SetUp();
        modZorCS::setWindows(&desktop);
    }
    void TearDown() override {
        // The real windows are closed first, while the host they belong to is still up.
        desktop.CloseAll();
        HostTest::TearDown();
    }
};

TEST_F(CareRequestTest, AVisitorsRequestIsAcceptedAndItsMessageWindowOpens) {
    // The visitor is known by the number from the request, 4567, followed by the suffix; the same
    // key must come back in both ACCEPT lines.
    const QString key = "4567@" + AddressMarkers::CustSvcSuffix;
    frmMain& m = startLoggedOn(HostEdition::Care);
    ASSERT_TRUE(server.waitForLine("CUSTSVC"));
    server.sendTCP("CUSTSVC|INREQ|Bob Visitor|Acme|Sales|4567|Need help|||\n");
    // Incoming(1) is tested first because it may be null until the request has arrived.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop.Incoming(1) && desktop.Incoming(1)->isVisible(); }, 3000));
    frmIncoming* request = desktop.Incoming(1);
    EXPECT_EQ(request->lblName->text(), "Bob Visitor");
    EXPECT_EQ(request->lblForCompany->text(), "Acme");
    EXPECT_EQ(request->lblForGroup->text(), "Sales");
    EXPECT_EQ(request->lblCount->text(), "60");

    request->btnAccept_Click();
    ASSERT_TRUE(server.waitForLine("CUSTSVC", 3000, 2));
    EXPECT_EQ(server.linesOf("CUSTSVC").value(1), "CUSTSVC|ACCEPT|rep@example.com|" + key + "|Bob Visitor|Rep|||");
    EXPECT_FALSE(request->isVisible());
    ASSERT_NE(desktop.WaitingForReply(), nullptr);
    EXPECT_TRUE(desktop.WaitingForReply()->isVisible());

    // Emptied so that the key found below can only come from the server's answer. This list
    // records the host's windows, while desktop holds the control's.
    windows.shown.clear();
    server.sendTCP("CUSTSVC|ACCEPT|Bob|" + key + "|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !desktop.WaitingForReply()->isVisible(); }, 3000));
    EXPECT_TRUE(platform::DoEventsUntil([&] { return windows.shown.join(';').contains(key); }, 3000))
        << windows.shown.join(';').toStdString();
    (void)m;
}

}  // namespace
