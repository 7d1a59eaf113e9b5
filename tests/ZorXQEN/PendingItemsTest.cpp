// The queues of waiting items, the item shown from each, and the half-second blink with its tray picture and
// tray notice.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "BuddyRowsFixture.h"
#include "EditionSkip.h"
#include "PendingItem.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"

namespace {

// Builds a contact's message of nine fields. PendingItem::Field counts from 1, so the text,
// seventh in this list, is read back as field 7. The sender stands inside the item and is also
// passed separately to the queueing calls, so a test gives the same address twice.
QString msg(const QString& from, const QString& text, const QString& nick = "Bobby") {
    return PendingItem::Make({"BUDDYMSG", from, "Bob", "Smith", "7/04/2026", "3:07 p", text, "", nick});
}

}  // namespace

// An item is one string that ends in three bars and a line feed, so bars, backslashes and line
// breaks inside a field must survive the trip without being taken for separators or for the end.
TEST(PendingItemTest, FieldsComeBackAsGiven) {
    const QStringList cases[] = {
        {"BUDDYMSG", "a@x", "plain"},
        {"BUDDYMSG", "a|b", "c\\d", "\\|", ""},
        {"SYSMSG", QString("x") + QChar(127) + "y", "line\r\nbreak"},
        {"ZOR_BCAST", "|||\n", "trailing\\"},
    };
    for (const QStringList& fields : cases) {
        const QString item = PendingItem::Make(fields);
        EXPECT_TRUE(item.endsWith("|||\n")) << item.toStdString();
        // Split may return more fields than were given because of the closing bars, so the
        // comparison covers just the leading ones.
        EXPECT_EQ(PendingItem::Split(item).mid(0, fields.size()), fields) << item.toStdString();
    }
    // Asking for a field past the end yields an empty string, which lets a reader handle a short
    // item without checking its length.
    EXPECT_EQ(PendingItem::Field(PendingItem::Split(PendingItem::Make({"A", "b"})), 9), QString());
}

// Two contacts are on the list, bob in row 0 and carol in row 1. Messages from other addresses,
// such as dan or eve, go to the anonymous queue instead of a row's.
class PendingTest : public BuddyRowsFixture {
protected:
    void SetUp() override {
        BuddyRowsFixture::SetUp();
        // The tests tell pictures apart by cache key, and null pixmaps share the key 0, so real
        // ones are made here. The hues 15, 75, 135 and 195 also make them differ to the eye.
        int hue = 15;
        for (QPixmap* p : {&engine->MsgImage, &engine->MsgBlinkImage, &engine->SysBlinkImage, &engine->imgMain16}) {
            *p = QPixmap(16, 16);
            p->fill(QColor::fromHsv(hue, 200, 200));
            hue += 60;
        }
        setList({rec("AVAIL", "bob@x.test", "Bobby"), rec("AVAIL", "carol@x.test", "Carol")});
    }
    void TearDown() override {
        // The status lives in a shared instance that outlasts the test, so one that set AWAY would
        // otherwise pass it on to the next.
        ZorSockLink::instance().session.myStatus = OFFLINE;
        BuddyRowsFixture::TearDown();
    }
    // Copies of a pixmap keep its cache key until one is changed, so an equal key means the label
    // shows that very picture.
    qint64 rowPicture(int i) const { return engine->BuddyStat[i]->pixmap().cacheKey(); }
    qint64 tray() const { return engine->Tray().picture.cacheKey(); }
    void tick() { platform::clock().advance(500); }
    QStringList notices() const { return windows.shown.filter("TrayMsgForm"); }
};

TEST_F(PendingTest, TwoMessagesFromOneContactComeOutOldestFirst) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    engine->QueuePendingItem(msg("bob@x.test", "first"), "bob@x.test");
    // The item must join bob's row queue rather than the anonymous one, which the size of 2
    // confirms.
    engine->QueuePendingItem(msg("BOB@x.test", "second"), "BOB@x.test");   // letter case does not matter
    ASSERT_EQ(queue(0).size(), 2);
    EXPECT_TRUE(engine->PendMsgTimer.isActive());

    engine->TrayDblClick();   // the host is hidden
    EXPECT_EQ(windows.shown.last(), "IncomingMsgForm(Bobby,bob@x.test,7/04/2026,3:07 p,first,)");
    EXPECT_EQ(queue(0).size(), 1);
    // The second message is what remains, so the double-click took from the front of the queue.
    EXPECT_EQ(PendingItem::Field(PendingItem::Split(queue(0).first()), 7), "second");
}

TEST_F(PendingTest, AQueueMovesWithItsContact) {
    engine->QueuePendingItem(msg("carol@x.test", "hi"), "carol@x.test");
    // Carol's item was queued at row 1. After the swap it is found at row 0 with her address, so a
    // queue belongs to the contact and not to the row number.
    engine->contacts().swapRows(0, 1);
    EXPECT_EQ(queue(0).size(), 1);
    EXPECT_EQ(key(0), "carol@x.test");
    EXPECT_TRUE(queue(1).isEmpty());
}

TEST_F(PendingTest, TheHostOnShowTakesNothingFromTheTray) {
    engine->QueuePendingItem(msg("bob@x.test", "hi"), "bob@x.test");
    // With the host hidden the same double-click would take the item; showing it is the one
    // difference.
    engine->show();
    engine->TrayDblClick();
    EXPECT_EQ(queue(0).size(), 1);
    EXPECT_TRUE(windows.shown.filter("IncomingMsgForm").isEmpty());
}

TEST_F(PendingTest, TheTrayShowsBroadcastsFirstThenSystemThenRowsThenAnonymous) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    // The items are queued in the reverse of the order expected, so order of arrival cannot
    // produce the right result by chance.
    engine->QueuePendingItem(msg("dan@x.test", "anon"), "dan@x.test");
    engine->QueuePendingItem(msg("bob@x.test", "row"), "bob@x.test");
    engine->QueueSysItem(PendingItem::Make({"SYSMSG", "sys", "ops@x.test", "Op", "S", "d", "t", ""}));
    engine->QueueBCastItem(PendingItem::Make({"ZOR_BCAST", "17"}));

    engine->TrayDblClick();
    EXPECT_TRUE(engine->contacts().BCastQueue.isEmpty());
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);
    engine->TrayDblClick();
    EXPECT_EQ(windows.shown.last(), "IncomingMsgForm(Op S,ops@x.test,d,t,sys,)");
    engine->TrayDblClick();
    EXPECT_EQ(windows.shown.last(), "IncomingMsgForm(Bobby,bob@x.test,7/04/2026,3:07 p,row,)");
    engine->TrayDblClick();
    // The caption reads Bobby although the sender is dan, because msg() fills in that nick unless
    // told otherwise.
    EXPECT_EQ(windows.shown.last(), "IncomingMsgForm(Bobby,dan@x.test,7/04/2026,3:07 p,anon,)");
    EXPECT_FALSE(engine->contacts().anyPending());
}

// The last field, Y, makes a system item skip the queue, so nothing waits and the blink timer is
// not started. When the member is away the same item is queued like an ordinary one and the timer
// runs.
TEST_F(PendingTest, ASystemItemMarkedYShowsAtOnceUnlessAway) {
    const QString item = PendingItem::Make({"SYSMSG", "now", "ops@x.test", "Op", "S", "d", "t", "Y"});
    engine->QueueSysItem(item);
    EXPECT_TRUE(engine->contacts().SysQueue.isEmpty());
    EXPECT_EQ(windows.shown.last(), "IncomingMsgForm(Op S,ops@x.test,d,t,now,)");
    EXPECT_FALSE(engine->PendMsgTimer.isActive());

    ZorSockLink::instance().session.myStatus = AWAY;
    engine->QueueSysItem(item);
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);
    EXPECT_TRUE(engine->PendMsgTimer.isActive());
}

TEST_F(PendingTest, TheAnonymousLineShowsItsNextSenderThenOffersAReply) {
    engine->QueuePendingItem(msg("dan@x.test", "one"), "dan@x.test");
    engine->QueuePendingItem(msg("eve@x.test", "two"), "eve@x.test");
    EXPECT_EQ(engine->lblAnon->text(), "dan@x.test");
    EXPECT_EQ(engine->lblAnon->toolTip(), "Message from <dan@x.test>");
    // isHidden reads the button's own setting. isVisible would be false here whatever the button's
    // state, because the host window is not on show.
    EXPECT_FALSE(engine->btnAddAnon->isHidden());

    // Taking dan's message moves the caption on to eve, who is next. Taking eve's leaves no next
    // sender, so her address remains for a reply or for adding her.
    engine->ImgAnon_DblClick();
    EXPECT_EQ(engine->lblAnon->text(), "eve@x.test");
    engine->lblAnon_DblClick();
    EXPECT_EQ(engine->lblAnon->text(), "eve@x.test");   // the caption stays
    EXPECT_TRUE(engine->contacts().AnonQueue.isEmpty());

    engine->AnonPicClose_Click();
    EXPECT_TRUE(engine->frameAnon->isHidden());
    EXPECT_TRUE(engine->contacts().AnonQueue.isEmpty());
}

TEST_F(PendingTest, TheAddButtonOnlyForAMemberAddress) {
    const std::pair<QString, bool> cases[] = {
        {"dan@x.test", true}, {"12@custsvc.zorx", false}, {"[Email] a@b.c", false},
        {"[Wireless] a@b.c", false}, {"no address", false},
    };
    for (const auto& [caption, shown] : cases) {
        engine->lblAnon->setText(caption);
        // The handler is called by hand after the caption is set. An address at custsvc.zorx, a
        // bracketed prefix or a text without an address hides the button.
        engine->lblAnon_Change();
        EXPECT_EQ(!engine->btnAddAnon->isHidden(), shown) << caption.toStdString();
    }
}

TEST_F(PendingTest, TheBroadcastPictureWaitsWhileABroadcastIsOpen) {
    engine->QueueBCastItem(PendingItem::Make({"ZOR_BCAST", "17"}));
    windows.openStandIn(ZorXQENWindows::Kind::frmBCast);
    // With a broadcast window open the double-click must leave the item queued, not drop it; the
    // same call after the window closes takes it.
    engine->imgBCast_DblClick();
    EXPECT_EQ(engine->contacts().BCastQueue.size(), 1);
    windows.closeStandIn(ZorXQENWindows::Kind::frmBCast);
    engine->imgBCast_DblClick();
    EXPECT_TRUE(engine->contacts().BCastQueue.isEmpty());
}

TEST_F(PendingTest, ItemsOfEveryKindFillTheirWindow) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    const std::pair<QStringList, QString> cases[] = {
        {{"AUTHADD", "carol@x.test", "cj", "Carol", "Jones", "d", "t", "hi"}, "AuthReqForm(1,cj,carol@x.test,hi)"},
        {{"AUTHDENY", "carol@x.test", "", "Carol", "", "d", "t", "no"}, "AuthReqForm(3,Carol,carol@x.test,no)"},
        {{"AUTHACCEPT", "carol@x.test", "", "", "", "d", "t", "ok"},
         "AuthReqForm(4,carol@x.test,carol@x.test,ok)"},
        {{"BUDDYMSG", "web visitor", "Ann", "", "d", "t", "m", "http://x", ""},
         "IncomingMsgForm(web visitor,web visitor,d,t,m,http://x)"},
        {{"BUDDYMSGWLS", "[Email] a@b.c", "[Email] a@b.c", "", "d", "t", "body", "", ""},
         "frmIncomingEmail(a@b.c,body,d,t)"},
        {{"BUDDYMSGWLS", "bob@x.test", "Bob", "Smith", "d", "t", "txt", "555@pager.test", "bobby"},
         "IncomingMsgForm(<Wireless>Bob Smith,555@pager.test,d,t,txt,)"},
        {{"WEBREQ", "Visitor", "4321@custsvc.zorx"}, "frmWebReq(Visitor,4321@custsvc.zorx)"},
        {{"SYSTEXT"}, "GenMsgBox()"},
    };
    for (const auto& [fields, expected] : cases) {
        windows.shown.clear();
        engine->ShowPendingItem(PendingItem::Make(fields));
        // value(0) gives an empty string when no window was shown, so a silent case fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(windows.shown.value(0), expected) << fields.join('|').toStdString();
    }
    windows.shown.clear();
    // A kind the engine does not show and a text that is no item at all are both passed over
    // without a window.
    engine->ShowPendingItem(PendingItem::Make({"CONTACTS", "x"}));
    engine->ShowPendingItem("garbage");
    EXPECT_TRUE(windows.shown.isEmpty());
    // The wireless face: the hint, no forwarding, the reply address hidden on the window.
    engine->ShowPendingItem(
        PendingItem::Make({"BUDDYMSGWLS", "bob@x.test", "Bob", "Smith", "d", "t", "txt", "555@pager.test", "b"}));
    EXPECT_TRUE(windows.lastIncoming.wirelessHint);
    EXPECT_FALSE(windows.lastIncoming.forward);
    EXPECT_EQ(windows.lastIncoming.replyAddress, "555@pager.test");
    EXPECT_EQ(windows.lastIncoming.caption, "Incoming Message from Bob Smith's Wireless");
}

TEST_F(PendingTest, TheBlinkFlipsRowAndTrayThenRestoresThePresence) {
    engine->setUseTrayIcon(true);
    engine->QueuePendingItem(msg("bob@x.test", "hi"), "bob@x.test");
    // Four ticks cover two full cycles. Row and tray are read after each tick and must be in step,
    // beginning with the steady message picture.
    QList<qint64> rows, trays;
    for (int i = 0; i < 4; ++i) {
        tick();
        rows << rowPicture(0);
        trays << tray();
    }
    const qint64 a = engine->MsgImage.cacheKey(), b = engine->MsgBlinkImage.cacheKey();
    EXPECT_EQ(rows, (QList<qint64>{a, b, a, b}));
    EXPECT_EQ(trays, (QList<qint64>{a, b, a, b}));

    // Taking the only item restores the row's picture at once, with no tick needed. The window is
    // then closed, because a row whose sender's message is open keeps the message picture. The
    // next tick finds nothing waiting, stops the timer and puts the presence back in the tray.
    engine->TrayDblClick();
    EXPECT_EQ(rowPicture(0), engine->BuddyOnlineImage.cacheKey());
    windows.closeStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
    tick();
    EXPECT_FALSE(engine->PendMsgTimer.isActive());
    EXPECT_EQ(tray(), engine->BuddyOffLineImage.cacheKey());   // the presence: off line
    EXPECT_EQ(engine->ImgSys->pixmap().cacheKey(), engine->BuddyOffLineImage.cacheKey());
}

TEST_F(PendingTest, TheShownSendersRowKeepsASteadyMessagePicture) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    engine->QueuePendingItem(msg("bob@x.test", "hi"), "bob@x.test");
    engine->TrayDblClick();   // the window stays open
    tick();
    // The queue is already empty here, so it is the open window that holds the message picture on
    // the row.
    EXPECT_EQ(rowPicture(0), engine->MsgImage.cacheKey());
}

TEST_F(PendingTest, OneTrayNoticePerSenderAndBroadcastsEvenWhileShown) {
    engine->setLastIncomingSenderName("Bobby");
    engine->QueuePendingItem(msg("bob@x.test", "1"), "bob@x.test");
    engine->QueuePendingItem(msg("bob@x.test", "2"), "bob@x.test");
    // Two messages and two ticks give one notice, because the sender's name has not changed since
    // it was given. Setting another name before the next tick brings the second.
    tick();
    tick();
    EXPECT_EQ(notices(), QStringList{"TrayMsgForm(You have a message from Bobby)"});
    engine->setLastIncomingSenderName("Carol");
    engine->QueuePendingItem(msg("carol@x.test", "3"), "carol@x.test");
    tick();
    EXPECT_EQ(notices().size(), 2);

    // Shown: messages give no notice, a broadcast does.
    engine->show();
    engine->setLastIncomingSenderName("Dan");
    tick();
    EXPECT_EQ(notices().size(), 2);
    engine->setLastIncomingSenderName("Ops Team");
    engine->QueueBCastItem(PendingItem::Make({"ZOR_BCAST", "17"}));
    tick();
    EXPECT_EQ(notices().last(), "TrayMsgForm(You have a News Alert from Ops Team)");
}

TEST_F(PendingTest, TheSystemPictureBlinksWithTheTrayOnce) {
    engine->setUseTrayIcon(true);
    engine->setLastIncomingSenderName("Ops");
    engine->QueueSysItem(PendingItem::Make({"SYSMSG", "sys", "ops@x.test", "Op", "S", "d", "t", ""}));
    engine->QueuePendingItem(msg("dan@x.test", "anon"), "dan@x.test");
    tick();
    // Anonymous and system items both want the tray: the first place of the tick flips it, once.
    EXPECT_EQ(tray(), engine->MsgImage.cacheKey());
    EXPECT_EQ(engine->ImgSys->pixmap().cacheKey(), engine->SysBlinkImage.cacheKey());
    tick();
    EXPECT_EQ(tray(), engine->MsgBlinkImage.cacheKey());
    // The system picture alternates with an empty one, while the tray alternates between the two
    // message pictures.
    EXPECT_EQ(engine->ImgSys->pixmap().cacheKey(), engine->NoImage.cacheKey());
}

TEST_F(PendingTest, AFloodWaitsOnlyUpToTheBoundAndTheEarlierItemsStay) {
    // The fill adds up to half + (half - 2) + 1 + 1, which equals MaxPending when that is even; a
    // bound of 100 would give 50 + 48 + 1 + 1. An odd bound would leave the sum one short and stop
    // the test at the assertion below.
    const int half = ContactList::MaxPending / 2;
    for (int i = 0; i < half; ++i) engine->QueuePendingItem(msg("bob@x.test", QString::number(i)), "bob@x.test");
    for (int i = 0; i < half - 2; ++i) engine->QueueAnonItem(msg("eve@x.test", "a"), "eve@x.test");
    engine->QueueSysItem(PendingItem::Make({"SYSMSG", "one"}));
    engine->QueueBCastItem(PendingItem::Make({"ZOR_BCAST", "17"}));
    ASSERT_EQ(engine->contacts().pendingCount(), ContactList::MaxPending);

    // Every kind of writer now drops what comes, and nothing already waiting moves.
    engine->QueuePendingItem(msg("carol@x.test", "late"), "carol@x.test");
    engine->QueuePendingItem(msg("zed@x.test", "late"), "zed@x.test");
    engine->QueueAnonItem(msg("eve@x.test", "late"), "eve@x.test");
    engine->QueueSysItem(PendingItem::Make({"SYSMSG", "two"}));
    engine->QueueBCastItem(PendingItem::Make({"ZOR_BCAST", "18"}));
    EXPECT_EQ(engine->contacts().pendingCount(), ContactList::MaxPending);
    EXPECT_TRUE(queue(1).isEmpty());
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);
    EXPECT_EQ(engine->contacts().BCastQueue.size(), 1);
    // The oldest message is still at the front, so a full queue refuses the newcomer rather than
    // pushing out what waits.
    EXPECT_EQ(PendingItem::Field(PendingItem::Split(queue(0).first()), 7), "0");

    // Once one is taken, the next may wait again.
    engine->TrayDblClick();
    // The double-click brought the count to one below the bound, which leaves room for exactly
    // this item.
    engine->QueuePendingItem(msg("carol@x.test", "now"), "carol@x.test");
    EXPECT_EQ(queue(1).size(), 1);
}
