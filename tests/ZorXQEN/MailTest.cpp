// The mail check: the minute count to the member's interval, what a check's reports do to the envelope, the host
// and the tray notice; the contact-addresses window and the all-users page after the start; the e-mail windows.
#include <QApplication>
#include <algorithm>
#include <functional>
#include <utility>
#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "EditionSkip.h"
#include "FakePop3Server.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "PendingItem.h"
#include "clsFromZorSock.h"
#include "frmEmailSig.h"
#include "frmIncomingEmail.h"
#include "frmSendJettoMail.h"
#include "platform/Shell.h"

using ZorXQEN::frmEmailSig;
using ZorXQEN::frmIncomingEmail;
using ZorXQEN::frmSendJettoMail;

namespace {

// The widgets Tab visits from the first one, in order, once round.
QStringList mailTabChain(QWidget* first) {
    QStringList names;
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(first->window()) && w->isEnabled())
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 20);
    return names;
}

// Names the controls after the members that hold them, so that a focus chain reads as the window's names.
template <typename... Named>
void nameMailControls(Named... named) {
    (named.second->setObjectName(named.first), ...);
}

}  // namespace

// Alice logged on with bob as her only contact, a mailbox of two messages on a fake POP3 server, and a check
// every 5 minutes.
class MailTest : public MessageTest {
protected:
    zortest::FakePop3Server pop{"alice", "mailpw", 2};
    QList<QStringList> reports;   // every report of a check, as the link made it
    QStringList opened;

    void SetUp() override {
        MessageTest::SetUp();
        save("POP3Port", QString::number(pop.port()));
        save("MailCheckInterval", "5");
        save("POP3ServerName", pop.host());
        save("POP3UserName", "alice");
        store().saveSecret("ZorXKLD", "Settings", "POP3Password", "mailpw");
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
    }
    void TearDown() override {
        platform::setOpenURLHook({});
        MessageTest::TearDown();
    }

    void logOn() {
        startAndLogOn();
        QObject::connect(engine->ZorReceiver, &clsFromZorSock::CheckEmailOutCome, engine.get(),
                [this](const QString& t, const QString& o, const QString& n, const QString&) { reports << QStringList{t, o, n}; });
    }
    int finals() const {
        return int(std::count_if(reports.begin(), reports.end(),
                                 [](const QStringList& r) { return r[0] == "CHECK_EMAIL"; }));
    }
    // A check started now by the tick at the interval's minute, waited for to its end and its closing pause.
    void checkNow() {
        const int before = finals();
        engine->MailCheckMinutes = *ZorEngine::MailCheckInterval(engine->settings().MailCheckInterval) - 1;
        engine->tmrCheckMail_Timer();
        ASSERT_TRUE(platform::DoEventsUntil([&] { return finals() > before; }, 5000));
        platform::clock().advance(1500);
    }

    bool envelopeShown() const {
        return engine->imgEmailFlag->isVisibleTo(engine.get()) && engine->Twips(engine->imgEmailFlag).Top == 30;
    }
    bool envelopeParked() const {
        return !engine->imgEmailFlag->isVisibleTo(engine.get()) &&
               engine->Twips(engine->imgEmailFlag).Top == ZorEngine::ParkedTop;
    }
    int mailEvents() const { return int(hostEventsNamed("YouveGotMail").size()); }
    int mailNotices() const { return int(windows.shown.count("TrayMsgForm(You have e-Mail)")); }
};

TEST_F(MailTest, TwoMessagesAtTheIntervalsMinuteShowTheEnvelopeRaiseTheEventAndOneNotice) {
    SKIP_WITHOUT("new-mail flag");
    logOn();
    passMinutes(4.9);
    EXPECT_EQ(pop.acceptedCount(), 0);
    EXPECT_TRUE(envelopeParked());
    passMinutes(0.25);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return mailEvents() == 1; }, 5000));
    EXPECT_TRUE(envelopeShown());
    EXPECT_EQ(mailNotices(), 1);
    EXPECT_TRUE(engine->HasShownTrayMsgForm());
    EXPECT_TRUE(windows.shown.filter("Problem Checking Email").isEmpty());

    // The envelope blinks every half second.
    const qint64 envelope = engine->EmailImage.cacheKey();
    EXPECT_EQ(engine->imgEmailFlag->pixmap().cacheKey(), envelope);
    platform::clock().advance(500);
    EXPECT_EQ(engine->imgEmailFlag->pixmap().cacheKey(), engine->NoImage.cacheKey());
    platform::clock().advance(500);
    EXPECT_EQ(engine->imgEmailFlag->pixmap().cacheKey(), envelope);

    // The next check, five minutes on: the host hears again, the tray notice is not shown twice.
    passMinutes(4.5);
    EXPECT_EQ(pop.acceptedCount(), 1);
    passMinutes(0.5);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return mailEvents() == 2; }, 5000));
    EXPECT_EQ(mailNotices(), 1);
    EXPECT_TRUE(envelopeShown());

    // An empty mailbox parks the envelope without a click.
    pop.setMessages(0);
    passMinutes(5);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return finals() == 3; }, 5000));
    EXPECT_TRUE(envelopeParked());
    EXPECT_EQ(mailEvents(), 2);
}

TEST_F(MailTest, ARefusedPasswordShowsNothingAndLeavesTheEnvelopeAsItWas) {
    SKIP_WITHOUT("new-mail flag");
    logOn();
    checkNow();
    ASSERT_TRUE(envelopeShown());
    windows.shown.clear();
    engine->settings().POP3Password = "wrong";
    checkNow();
    EXPECT_EQ(reports.last().value(1), "ZOR_SEND_FAIL");
    EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.join("\n").toStdString();
    EXPECT_TRUE(envelopeShown());
    EXPECT_EQ(mailEvents(), 1);
}

TEST_F(MailTest, OnlyTheCountInTheReplyToStatTellsOfNewMail) {
    SKIP_WITHOUT("new-mail flag");
    logOn();
    const struct {
        const char* greeting;
        const char* stat;
        bool newMail;
    } cases[] = {
        {"+OK POP3 server ready", "+OK 12 40960", true},
        {"+OK POP3 server ready", "+OK 0 0", false},
        {"+OK POP3 server ready", "+OK 012 40960", false},   // a count with a leading 0 is no mail
        {"+OK POP3 server ready", "+OK", false},
        {"+OK 3 connections open", "+OK 0 0", false},        // a digit in the greeting is not a count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        pop.setGreeting(c.greeting);
        pop.answer("STAT", c.stat);
        engine->imgEmailFlag_Click();
        const int before = mailEvents();
        checkNow();
        EXPECT_EQ(mailEvents() - before, c.newMail ? 1 : 0);
        EXPECT_EQ(envelopeShown(), c.newMail);
        EXPECT_EQ(envelopeParked(), !c.newMail);
    }
}

TEST_F(MailTest, AClickOnTheEnvelopeParksItHidesTheNoticeAndAllowsTheNextOne) {
    logOn();
    checkNow();
    ASSERT_EQ(mailNotices(), 1);
    engine->imgEmailFlag_Click();
    EXPECT_TRUE(envelopeParked());
    EXPECT_FALSE(engine->tmrMailFlash.isActive());
    EXPECT_TRUE(windows.shown.contains("HideTrayMsgForm"));
    EXPECT_FALSE(engine->HasShownTrayMsgForm());
    checkNow();
    EXPECT_EQ(mailNotices(), 2);

    // A double-click parks it too; without the indicator the host and the notice still hear of the mail.
    engine->imgEmailFlag_DblClick();
    EXPECT_TRUE(envelopeParked());
    EXPECT_FALSE(engine->tmrMailFlash.isActive());
    engine->setUseEmailIndicatorIcon(false);
    engine->setHasShownTrayMsgForm(false);
    checkNow();
    EXPECT_TRUE(envelopeParked());
    EXPECT_EQ(mailEvents(), 3);
    EXPECT_EQ(mailNotices(), 3);
}

TEST_F(MailTest, TheIntervalIsAWholeNumberOfMinutesAndACheckRunsWhenTheCountReachesIt) {
    const struct {
        const char* text;
        std::optional<int> minutes;
    } intervals[] = {
        {"5", 5},     {"1", 1},          {"240", 240},         {" 10 ", 10}, {"Never", std::nullopt},
        {"never", std::nullopt},         {"NEVER", std::nullopt},           {"", std::nullopt},
        {"0", std::nullopt},             {"-3", std::nullopt},              {"5.5", std::nullopt},
        {"ten", std::nullopt},           {"99999999999", std::nullopt},
    };
    for (const auto& i : intervals) EXPECT_EQ(ZorEngine::MailCheckInterval(i.text), i.minutes) << i.text;

    // The count against the interval as it is at the tick: below it counts on, at or past it checks and
    // starts again; a switched-off check leaves the count alone.
    const struct {
        const char* interval;
        int countBefore, countAfter;
    } ticks[] = {{"5", 3, 4}, {"5", 4, 0}, {"5", 9, 0}, {"Never", 3, 3}, {"0", 3, 3}};
    for (const auto& t : ticks) {
        engine->settings().MailCheckInterval = t.interval;
        engine->MailCheckMinutes = t.countBefore;
        engine->tmrCheckMail_Timer();
        EXPECT_EQ(engine->MailCheckMinutes, t.countAfter) << t.interval << " " << t.countBefore;
    }
}

TEST_F(MailTest, FifteenSecondsAfterTheStartTheAllUsersPageOpensWithoutThePassword) {
    SKIP_WITHOUT("e-mail signature window");
    save("SearchZorvanURLYN", "Y");
    engine->setZorXServerHTTPPort("8080");
    save("MPLaunchChan", "8080");   // where the second edition reads its web port
    logOn();
    platform::clock().advance(14000);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(windows.shown.filter("frmEmailSig").isEmpty());
    platform::clock().advance(1000);
    EXPECT_EQ(opened, QStringList{"http://127.0.0.1:8080/users.htm&EmailAddress=alice@x.test"});
    EXPECT_EQ(windows.shown.filter("frmEmailSig"),
              QStringList{"frmEmailSig(http://127.0.0.1:8080/MyContactAddresses&EmailAddress=alice@x.test)"});
    platform::clock().advance(60000);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MailTest, ThePageNeedsFewContactsAndLookUpsAndTheWindowCanBeTurnedOff) {
    SKIP_WITHOUT("e-mail signature window");
    const struct {
        const char* what;
        int contacts;
        const char* search;
        bool addAllowed;
        const char* noShow;
        const char* udpServers;
        bool page, window;
    } cases[] = {
        {"one contact", 1, "Y", true, "", "GLOBAL_ZORVANUDP|1|1|10.1.2.3|1960|||\n", true, true},
        {"not shown again", 0, "Y", true, "1", "GLOBAL_ZORVANUDP|1|1|10.1.2.3|1960|||\n", true, false},
        {"two contacts", 2, "Y", true, "0", "GLOBAL_ZORVANUDP|1|1|10.1.2.3|1960|||\n", false, true},
        {"no look-ups", 0, "N", true, "", "GLOBAL_ZORVANUDP|1|1|10.1.2.3|1960|||\n", false, true},
        {"no adding", 0, "Y", false, "", "GLOBAL_ZORVANUDP|1|1|10.1.2.3|1960|||\n", false, true},
        {"no servers", 0, "Y", true, "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        save("NBuddys", QString::number(c.contacts));
        for (int i = 0; i < c.contacts; ++i)
            save("Buddy" + QString::number(i), "OFFLINE|p" + QString::number(i) +
                                                   "@x.test|P|Q|p|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        save("SearchZorvanURLYN", c.search);
        save("NoShowESig", c.noShow);
        save("GLOBAL_ZORVANUDP", c.udpServers);
        FakeXQENWindows seen;
        ZorEngine e;
        e.setWindows(&seen);
        e.setZorXServerHTTPPort("80");
        save("MPLaunchChan", "80");   // where the second edition reads its web port
        store().save("ZorXKLD", "Appearance", "AllowAddBuddys", c.addAllowed ? "1" : "0");
        e.LoadSettings();
        e.GetBuddysFromRegistry();
        platform::clock().advance(15000);
        EXPECT_EQ(opened, c.page ? QStringList{"http://10.1.2.3:80/users.htm&EmailAddress=alice@x.test"} : QStringList{});
        EXPECT_EQ(seen.shown.filter("frmEmailSig").size(), c.window ? 1 : 0) << seen.shown.join("\n").toStdString();
    }
}

// ---- The windows.

// The quick e-mail window on Alice's logged-on engine; the engine's boxes are the fake's, held for the test to
// answer.
class SendJettoMailTest : public MailTest {
protected:
    QPointer<frmSendJettoMail> form;

    void TearDown() override {
        delete form.data();
        DialogsFixture::closeAll();
        MailTest::TearDown();
    }
    frmSendJettoMail& openMail(const QString& address, const QString& subject) {
        form = new frmSendJettoMail(engine.get());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Form_Load();
        form->Fill(address, subject);
        form->show();
        return *form;
    }
    QStringList mailLines() const { return server.linesOf("SENDJETTOMAIL"); }
};

TEST_F(SendJettoMailTest, SendsTheTextAsOneLineWithTheSubjectAndTheMembersNames) {
    logOn();
    frmSendJettoMail& f = openMail("carol@y.test", "Lunch");
    EXPECT_EQ(f.windowTitle(), "Send Jetto Email to carol@y.test");
    EXPECT_EQ(f.EmailBox->text(), "carol@y.test");
    EXPECT_EQ(f.txtSubject->text(), "Lunch");
    f.txtEmail->setPlainText("Noon at the\ncorner|cafe\n\nsee you");
    zortest::keepGrab(f, "engine_frmSendJettoMail");
    f.btnReply_Click();
    ASSERT_TRUE(server.waitForLine("SENDJETTOMAIL"));
    DialogsFixture::settle();
    EXPECT_EQ(mailLines(), QStringList{"SENDJETTOMAIL|carol@y.test|alice@x.test|Alice|Lee|Lunch|"
                                       "Noon at the corner\u00A6cafe  see you|7/04/2026|3:07 p|alice|||"});
    EXPECT_FALSE(form);
    EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.join("\n").toStdString();
}

TEST_F(SendJettoMailTest, WithoutASubjectItAsksAndWithoutTextItSendsNothing) {
    logOn();
    windows.holdAnswers = true;
    frmSendJettoMail& f = openMail("carol@y.test", "");
    f.txtEmail->setPlainText("hello");
    f.btnReply_Click();
    ASSERT_EQ(windows.shown, QStringList{"MsgBox(Y/N,Send without Subject ?,No Subject)"});
    ASSERT_TRUE(windows.answer("Send without Subject ?", MsgBoxAnswer::No));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtEmail->toPlainText(), "hello");

    // Asked twice, answered Yes twice: one e-mail; the second answer finds the window gone.
    f.btnReply_Click();
    f.btnReply_Click();
    ASSERT_TRUE(windows.answer("Send without Subject ?", MsgBoxAnswer::Yes));
    ASSERT_TRUE(server.waitForLine("SENDJETTOMAIL"));
    ASSERT_TRUE(windows.answer("Send without Subject ?", MsgBoxAnswer::Yes));
    platform::DoEvents();
    EXPECT_EQ(mailLines(), QStringList{"SENDJETTOMAIL|carol@y.test|alice@x.test|Alice|Lee||hello|7/04/2026|3:07 p|"
                                       "alice|||"});

    // A subject but no text: told so, nothing sent, the window stays.
    windows.shown.clear();
    frmSendJettoMail& g = openMail("dan@y.test", "Hi");
    g.btnReply_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Please enter your message.,No Message Included)"});
    EXPECT_TRUE(g.isVisible());
    platform::DoEvents();
    EXPECT_EQ(mailLines().size(), 1);
}

TEST_F(SendJettoMailTest, KeysAndTabOrder) {
    frmSendJettoMail& f = openMail("carol@y.test", "");
    nameMailControls(std::pair{"txtSubject", f.txtSubject}, std::pair{"txtEmail", f.txtEmail},
                     std::pair{"btnReply", f.btnReply}, std::pair{"btnClose", f.btnClose});
    EXPECT_EQ(mailTabChain(f.txtSubject), (QStringList{"txtSubject", "txtEmail", "btnReply", "btnClose"}));
    // Enter in the subject goes on to the text and sends nothing.
    f.txtSubject->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&f, &enter);
    EXPECT_EQ(f.focusWidget(), f.txtEmail);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(windows.shown.isEmpty());
    QTest::keyClick(&f, Qt::Key_Escape);
    DialogsFixture::settle();
    EXPECT_FALSE(form);
}

// The incoming-e-mail and contact-addresses windows on the desktop seam.
class MailWindowsTest : public DialogsFixture {};

TEST_F(MailWindowsTest, AnIncomingEmailShowsItsSenderAndItsReplyOpensTheQuickEmailWindow) {
    engine->ShowPendingItem(
        PendingItem::Make({"BUDDYMSGWLS", "x", "[Email] carol@y.test", "", "7/04/2026", "3:07 p", "Are you in?", ""}));
    frmIncomingEmail* f = desktop.incomingEmail();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Incoming Email From carol@y.test");
    EXPECT_EQ(f->EmailBox->text(), "carol@y.test");
    EXPECT_EQ(f->DateBox->text(), "7/04/2026");
    EXPECT_EQ(f->TimeBox->text(), "3:07 p");
    EXPECT_EQ(f->txtEmail->toPlainText(), "Are you in?");
    nameMailControls(std::pair{"txtEmail", f->txtEmail}, std::pair{"btnReply", f->btnReply},
                     std::pair{"btnClose", f->btnClose});
    EXPECT_EQ(mailTabChain(f->txtEmail), (QStringList{"txtEmail", "btnReply", "btnClose"}));
    zortest::keepGrab(f, "engine_frmIncomingEmail");

    // Enter replies: the quick e-mail window to the sender, without a subject; this one closes.
    QTest::keyClick(f, Qt::Key_Return);
    settle();
    EXPECT_EQ(desktop.incomingEmail(), nullptr);
    frmSendJettoMail* m = desktop.sendJettoMail();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Send Jetto Email to carol@y.test");
    EXPECT_TRUE(m->txtSubject->text().isEmpty());

    // A click on the address does the same; Escape and "&Close" just close.
    const struct {
        const char* what;
        std::function<void(frmIncomingEmail*)> act;
        bool replies;
    } ways[] = {
        {"address", [](frmIncomingEmail* w) { w->EmailBox_Click(); }, true},
        {"Escape", [](frmIncomingEmail* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
        {"Close", [](frmIncomingEmail* w) { w->btnClose->click(); }, false},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        if (m) m->close();
        settle();
        desktop.ShowIncomingEmail("dan@y.test", "text", "d", "t");
        w.act(desktop.incomingEmail());
        settle();
        EXPECT_EQ(desktop.incomingEmail(), nullptr);
        m = desktop.sendJettoMail();
        EXPECT_EQ(m != nullptr, w.replies);
        if (m) {
            EXPECT_EQ(m->EmailBox->text(), "dan@y.test");
        }
    }
}

TEST_F(MailWindowsTest, TheContactAddressesWindowComesOnceWithoutTakingTheKeyboard) {
    SKIP_WITHOUT("e-mail signature window");
    platform::settings().save("ZorXKLD", "Settings", "Email Address", "alice@x.test");
    platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|10.1.2.3|1961|||\n");
    engine->setZorXServerHTTPPort("8080");
    platform::clock().advance(14999);
    EXPECT_EQ(desktop.emailSig(), nullptr);
    platform::clock().advance(1);
    frmEmailSig* f = desktop.emailSig();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(f->windowTitle(), "Your Contact Addresses");
    nameMailControls(std::pair{"Label3", static_cast<QWidget*>(f->Label3)}, std::pair{"chkNoShow", f->chkNoShow},
                     std::pair{"Command1", f->Command1});
    EXPECT_EQ(mailTabChain(f->Label3), (QStringList{"Label3", "chkNoShow", "Command1"}));
    zortest::keepGrab(f, "engine_frmEmailSig");

    f->Label3_Click();
    EXPECT_EQ(opened, QStringList{"http://10.1.2.3:8080/MyContactAddresses&EmailAddress=alice@x.test"});
    // Ticked, it is not shown again; unticked again, it is.
    f->chkNoShow->click();
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "NoShowESig"), "1");
    f->chkNoShow->click();
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "NoShowESig"), "0");

    // Enter on the link opens it; elsewhere Enter closes, as Escape does.
    f->Label3->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 2);
    f->Command1->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    settle();
    EXPECT_EQ(desktop.emailSig(), nullptr);
    desktop.ShowEmailSig("http://h/p");
    QTest::keyClick(desktop.emailSig(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(desktop.emailSig(), nullptr);
    // Once per start: the timer does not come back.
    platform::clock().advance(60000);
    EXPECT_EQ(desktop.emailSig(), nullptr);
}
