// The remind-me window and the web visitors' windows against the scripted server: the reminder's line with its
// delivery time, a web request accepted or declined, a page pushed; and the desktop opening each window.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "EditionSkip.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "frmPushWebPage.h"
#include "frmRemindMe.h"
#include "frmWebReq.h"

using ZorXQEN::frmPushWebPage;
using ZorXQEN::frmRemindMe;
using ZorXQEN::frmWebReq;

namespace {

// The tests call a window's own handlers and compare whole lines the scripted server received. A
// test logs on first, builds a window on that engine, loads and fills it, then presses a button;
// the fake desktop answers any question, the engine sends, and the test waits for the line before
// reading it. The fake only notes which windows were asked for, so these tests build the real ones
// themselves. The last test uses the dialogs' fixture instead, where a request opens the real
// window and the desktop hands it back.
class RemindWebTest : public MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        save("WirelessEmail", "alice@pager.test");
    }
    // The windows hold on to the engine they were built with, so they are closed before the base
    // fixture is torn down.
    void TearDown() override {
        DialogsFixture::closeAll();
        MessageTest::TearDown();
    }
    // The window as the engine's picture opens it.
    std::unique_ptr<frmRemindMe> remindMe() {
        auto f = std::make_unique<frmRemindMe>(engine.get());
        f->Form_Load();
        f->show();
        return f;
    }
    // The nth reminder line the server has had.
    QString reminderLine(int nth) {
        // Counts from 1. If the wait runs out, the result is an empty string, so the caller's
        // comparison fails instead of reading past the list.
        if (!server.waitForLine("BUDDYMSGWIRELESS", 3000, nth)) return {};
        return server.linesOf("BUDDYMSGWIRELESS").value(nth - 1);
    }
    // The delivery time travels twice, once inside the recipient's caption and once as a field of
    // its own: (Time= 7/04/2026 12:00 p EST)|7/04/2026 12:00 p EST.
    static QString reminder(const QString& text, const QString& delivery) {
        return "BUDDYMSGWIRELESS|" + text + "|" + me() + "||alice@pager.test|alice|Your Wireless Email Address (Time= " +
               delivery + ")|" + delivery + "|||";
    }
};

}  // namespace

// A day has 96 quarters; the closing midnight makes 97 and the four missing ones leave 93. Past
// the gap an index is the quarter of the day less 4: 05:15 is quarter 21 at index 17, noon is
// quarter 48 at index 44.
TEST(RemindMeTimes, NinetyThreeQuartersWithNoneFromQuarterPastFourToFive) {
    const QStringList t = frmRemindMe::Times();
    ASSERT_EQ(t.size(), 93);
    EXPECT_EQ(QStringList({t[0], t[1], t[16], t[17], t[43], t[44], t[45], t[57], t[91], t[92]}),
              QStringList({"Midnight", "00:15 a", "04:00 a", "05:15 a", "11:45 a", "Noon", "12:15 p", "03:15 p",
                           "11:45 p", "Midnight"}));
    for (const char* missing : {"04:15 a", "04:30 a", "04:45 a", "05:00 a"}) EXPECT_FALSE(t.contains(missing)) << missing;
    QStringList distinct = t;
    EXPECT_EQ(distinct.removeDuplicates(), 1);   // midnight, at both ends
}

TEST_F(RemindWebTest, AReminderAtNoonGoesToTheOwnWirelessAddress) {
    startAndLogOn();
    auto f = remindMe();
    EXPECT_EQ(f->windowTitle(), "Remind Me - Don't Forget");
    EXPECT_EQ(f->lblMyWirelessEmailAddress->text(), "alice@pager.test");
    EXPECT_EQ(f->txtDate, "7/04/2026");
    EXPECT_EQ(f->cmbTime->currentText(), "Noon");
    EXPECT_EQ(f->cmbTimeZone->currentText(), "EST: Eastern (USA)");
    zortest::keepGrab(f.get(), "engine_frmRemindMe");
    f->SendBox->setPlainText("Call mom");
    // Answers are not held here, so the question is answered without the test's help and the
    // reminder goes out.
    f->btnSubmit_Click();
    EXPECT_EQ(windows.shown.value(0), "MsgBox(Y/N,Confirm Scheduling,Schedule this Remind Me for 7/04/2026 12:00 p EST  ?)");
    EXPECT_EQ(reminderLine(1), reminder("Call mom", "7/04/2026 12:00 p EST"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(RemindWebTest, TheDeliveryTextOfEachChoice) {
    startAndLogOn();
    // The time is an index into Times(), so 0 and 92 are the two midnights, and both give 12:00 a
    // on the date chosen. An empty zone setting falls back to EST, while one that is not offered
    // leaves the zone blank, so the delivery text ends in a space.
    const struct {
        const char* what;
        QString zoneSetting;
        int time;
        QDate date;
        QString text, sent, delivery;
    } cases[] = {
        {"midnight first", "", 0, {}, "a", "a", "7/04/2026 12:00 a EST"},
        {"midnight last, the fourth zone", "PST", 92, {}, "b", "b", "7/04/2026 12:00 a PST"},
        {"a quarter past noon in the second zone", "CST", 45, {}, "c", "c", "7/04/2026 12:15 p CST"},
        {"a zone not offered", "GMT", 44, {}, "d", "d", "7/04/2026 12:00 p "},
        {"another day", "MST", 17, QDate(2026, 12, 25), "e", "e", "12/25/2026 05:15 a MST"},
        {"line breaks travel as blanks", "", 44, {}, "one\ntwo", "one two", "7/04/2026 12:00 p EST"},
    };
    int nth = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved before the window is built, because its load picks the zone from this setting.
        save("TimeZone", c.zoneSetting);
        auto f = remindMe();
        f->cmbTime->setCurrentIndex(c.time);
        // A default QDate is not valid, which leaves the window's own date standing.
        if (c.date.isValid()) f->DDTPCtl1->setValue(c.date);
        f->SendBox->setPlainText(c.text);
        f->btnSubmit_Click();
        // The server keeps the earlier lines, so each pass waits for one more than the last.
        EXPECT_EQ(reminderLine(++nth), reminder(c.sent, c.delivery));
        EXPECT_EQ(setting("TimeZone"), c.zoneSetting);   // the load's own choice saves nothing
    }
}

TEST_F(RemindWebTest, NothingIsScheduledWithoutTextOrAYesAndTheZoneIsRemembered) {
    startAndLogOn();
    auto f = remindMe();
    // From here a box stays open until answer() names its title, which lets the test change or
    // close the window while the question stands.
    windows.holdAnswers = true;
    f->btnSubmit_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Cant Remind Nil,Cant Remind Nil)"});
    ASSERT_TRUE(windows.answer("Cant Remind Nil", MsgBoxAnswer::OK));

    // Text longer than the limit is cut to it, even when set by code and not typed.
    f->SendBox->setPlainText(QString(700, u'x'));
    EXPECT_EQ(f->SendBox->toPlainText().size(), frmRemindMe::MaxText);
    f->SendBox->setPlainText("first");
    f->btnSubmit_Click();
    ASSERT_TRUE(windows.answer("Confirm Scheduling", MsgBoxAnswer::No));
    EXPECT_TRUE(f->isVisible());

    // A zone picked is remembered by its code; the reminder sent is the one asked about.
    f->cmbTimeZone->setCurrentIndex(2);
    EXPECT_EQ(setting("TimeZone"), "MST");
    f->SendBox->setPlainText("second");
    f->btnSubmit_Click();
    f->SendBox->setPlainText("typed while asked");
    ASSERT_TRUE(windows.answer("Confirm Scheduling", MsgBoxAnswer::Yes));
    EXPECT_EQ(reminderLine(1), reminder("second", "7/04/2026 12:00 p MST"));
    // The total also shows that the reminder answered with No was never sent.
    EXPECT_EQ(server.linesOf("BUDDYMSGWIRELESS").size(), 1);

    // A Yes to a window closed meanwhile sends nothing.
    auto g = remindMe();
    g->SendBox->setPlainText("third");
    g->btnSubmit_Click();
    // The window is closed but g still owns it, so the answer reaches a window that exists and is
    // merely hidden.
    g->close();
    ASSERT_TRUE(windows.answer("Confirm Scheduling", MsgBoxAnswer::Yes));
    // A line sent later arrives after anything the answer might have sent.
    engine->ZorSocketSend().SendWebRequestReply("[WEB:1]", false);
    ASSERT_TRUE(server.waitForLine("WEBREQRPLY"));
    EXPECT_EQ(server.linesOf("BUDDYMSGWIRELESS").size(), 1);
}

TEST_F(RemindWebTest, AnAcceptedWebRequestAnswersAndOpensAConversation) {
    save("UseMSend", "True");   // conversation windows
    startAndLogOn();
    server.sendTCP("WEBREQ|Visitor|[WEB:5000]|||\n");
    // The request arrives over the connection, so events must run until the visitor is queued; the
    // double-click then has someone to show.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !engine->contacts().AnonQueue.isEmpty(); }, 3000));
    engine->ImgAnon_DblClick();
    EXPECT_EQ(windows.shown.last(), "frmWebReq(Visitor,[WEB:5000])");

    frmWebReq f(engine.get());
    f.Form_Load();
    f.Fill("Visitor", "[WEB:5000]");
    f.show();
    EXPECT_EQ(f.lblWebNick->text(), "Visitor");
    zortest::keepGrab(f, "engine_frmWebReq");
    f.AcceptBtn_Click();
    ASSERT_TRUE(server.waitForLine("WEBREQRPLY"));
    // The 1 after the address means accepted; a declined request carries 0 in the same place.
    EXPECT_EQ(server.linesOf("WEBREQRPLY"), QStringList{"WEBREQRPLY|[WEB:5000]|alice|alice@x.test|1|||"});
    ASSERT_FALSE(windows.msgForms.isEmpty());
    const ZorXQENWindows::MsgFormFill& talk = windows.msgForms.last();
    EXPECT_GT(talk.slot, 0);
    // A visitor's conversation is filed under the bracketed request id, where a contact would have
    // an address.
    EXPECT_EQ(talk.emailHold, "[WEB:5000]");
    EXPECT_EQ(talk.nameHold, "Visitor");
    EXPECT_TRUE(talk.pushWebPage);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(RemindWebTest, ADeclinedWebRequestOnlyAnswers) {
    startAndLogOn();
    frmWebReq f(engine.get());
    f.Form_Load();
    f.Fill("Visitor", "[WEB:5000]");
    f.show();
    f.DeclineBtn_Click();
    ASSERT_TRUE(server.waitForLine("WEBREQRPLY"));
    EXPECT_EQ(server.linesOf("WEBREQRPLY"), QStringList{"WEBREQRPLY|[WEB:5000]|alice|alice@x.test|0|||"});
    // Checked after the reply has reached the server, so a conversation opened along with the
    // answer would already be listed.
    EXPECT_TRUE(windows.msgForms.isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(RemindWebTest, APushedPageGoesThroughTheServerAndIsKeptOnce) {
    startAndLogOn();
    // Pushed with the button, or with Enter in the address.
    const auto push = [&](const QString& page, bool enter = false) {
        frmPushWebPage f(engine.get());
        f.Form_Load();
        f.Fill("Visitor", "[WEB:5000]");
        f.show();
        f.cmbWebPage->setCurrentText(page);
        if (enter) QTest::keyClick(f.cmbWebPage, Qt::Key_Return);
        else f.btnSubmit_Click();
        return f.isVisible();
    };
    EXPECT_TRUE(push("www.example.test/p"));
    EXPECT_EQ(windows.shown.last(), "MsgBox(OK,Web Page Push Error,Web Page Address must start with http://)");
    EXPECT_FALSE(push("http://example.test/p"));
    // The check of the address's start ignores case, and the page is sent on just as typed.
    EXPECT_FALSE(push("HTTP://EXAMPLE.test/p"));
    EXPECT_FALSE(push("http://example.test/q", true));
    ASSERT_TRUE(server.waitForLine("BUDDYMSG", 3000, 3));
    const QString pushed = "BUDDYMSG|ZOR_WEB_PAGE_PUSH|" + me() + "|%1|[WEB:5000]|alice|||";
    EXPECT_EQ(server.linesOf("BUDDYMSG"), QStringList({pushed.arg("http://example.test/p"),
                                                       pushed.arg("HTTP://EXAMPLE.test/p"),
                                                       pushed.arg("http://example.test/q")}));
    // The upper-case spelling counts as the address already kept, so three pushes leave two
    // entries, the first spelling stands, and each entry ends with a bar.
    EXPECT_EQ(setting("WebPagePushURLs"), "http://example.test/p|http://example.test/q|");

    // The window offers what was pushed before, up to the first empty entry.
    save("WebPagePushURLs", "http://a.test|http://b.test||http://lost.test|");
    frmPushWebPage f(engine.get());
    f.Form_Load();
    f.Fill("Visitor", "[WEB:5000]");
    f.show();
    // The double bar makes the third entry empty, so lost.test behind it is not offered.
    ASSERT_EQ(f.cmbWebPage->count(), 2);
    EXPECT_EQ(f.cmbWebPage->itemText(1), "http://b.test");
    EXPECT_EQ(f.lblName->text(), "Visitor");
    zortest::keepGrab(f, "engine_frmPushWebPage");
}

using RemindWebDesktopTest = DialogsFixture;

TEST_F(RemindWebDesktopTest, EachWindowOpensFromItsRequest) {
    SKIP_WITHOUT("remind-me window");
    engine->imgRemindMe_Click();
    // This pointer turns null by itself when the window is deleted, which the check after Escape
    // relies on.
    QPointer<frmRemindMe> remind = desktop.remindMe();
    ASSERT_TRUE(remind);
    EXPECT_TRUE(remind->isVisible());
    engine->imgRemindMe_Click();
    EXPECT_EQ(desktop.remindMe(), remind);
    QTest::keyClick(remind, Qt::Key_Escape);
    // Lets pending events run, so that the closed window is really deleted before the pointer is
    // tested.
    settle();
    EXPECT_TRUE(remind.isNull());

    // Each visitor's request has a window of its own; asking again for one brings it back.
    desktop.ShowWebReq("Visitor", "[WEB:1]");
    desktop.ShowWebReq("Other", "[WEB:2]");
    QPointer<frmWebReq> first = desktop.webReq("[WEB:1]");
    ASSERT_TRUE(first);
    ASSERT_TRUE(desktop.webReq("[WEB:2]"));
    EXPECT_NE(first, desktop.webReq("[WEB:2]"));
    desktop.ShowWebReq("Visitor", "[WEB:1]");
    EXPECT_EQ(desktop.webReq("[WEB:1]"), first);
    EXPECT_EQ(first->lblWebNick->text(), "Visitor");

    desktop.ShowPushWebPage("Visitor", "[WEB:1]");
    QPointer<frmPushWebPage> push = desktop.pushWebPage();
    ASSERT_TRUE(push);
    // Unlike the visitors' requests, the push window is shared: a second request keeps the same
    // window and fills it anew, so its id changes from [WEB:1] to [WEB:2].
    desktop.ShowPushWebPage("Other", "[WEB:2]");
    EXPECT_EQ(desktop.pushWebPage(), push);
    EXPECT_EQ(push->lblEmailHOLD, "[WEB:2]");
}
