#include "EditionProfile.h"
#include "EngineFixture.h"
#include "ArrivalsFixture.h"
#include "MessageFixture.h"
#include "PendingItem.h"
#include "frmZorSock.h"
#include "platform/Form.h"
#include <QApplication>
#include <QInputDialog>
#include <QScreen>
#include <functional>
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

// Start, registration and log-on.

// Pushed settings, appearance, layout, status and menus.

// Preferences and the other windows.

// Contacts, messages, the tray, and the features the edition does not have.

namespace {
// Counts the requests to put a window in front of the others: each raise tells the window of its new place.
class RaiseCounter : public QObject {
public:
    explicit RaiseCounter(QWidget* w) { w->installEventFilter(this); }
    int raised = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange) ++raised;
        return false;
    }
};
}  // namespace

class EditionContactsTest : public ArrivalsFixture {
protected:
    // What the host and the member see after something arrives: the host's events, then the windows opened.
    QStringList seen() const { return events->events + windows.shown; }
    void clearSeen() {
        events->events.clear();
        windows.shown.clear();
    }
};

TEST_F(EditionContactsTest, APeersRequestToBeShownTheAuthorisationWindow) {
    const QString bob = rec("AVAIL", "bob@x.test", "bobby"), ignored = rec("AVAIL", "bob@x.test", "bobby", "True");
    const struct {
        const char* what;
        QString record;
        bool windowBusy;
        QString from, nick;
        QStringList strings;
        QStringList first, second;
        int queued;   // on the sender's row, in the second edition
    } cases[] = {
        {"the word from a contact", bob, false, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {"AuthReqForm(2,bobby,bob@x.test,)"}, 0},
        {"the word from a stranger, with a nick", bob, false, "carol@x.test", "Caro", {"KESTO", "x"},
         {"RcvdZorStrings(carol@x.test,Caro,[KESTO,x])"}, {"AuthReqForm(2,Caro,carol@x.test,)"}, 0},
        {"the word from a stranger, without a nick", bob, false, "carol@x.test", "", {"KESTO"},
         {"RcvdZorStrings(carol@x.test,,[KESTO])"}, {"AuthReqForm(2,carol@x.test,carol@x.test,)"}, 0},
        {"the word in other case", bob, false, "bob@x.test", "Bob", {"Kesto"},
         {"RcvdZorStrings(bob@x.test,Bob,[Kesto])"}, {"RcvdZorStrings(bob@x.test,Bob,[Kesto])"}, 0},
        {"the word with a trailing blank", bob, false, "bob@x.test", "Bob", {"KESTO "},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO ])"}, {"RcvdZorStrings(bob@x.test,Bob,[KESTO ])"}, 0},
        {"no strings at all", bob, false, "bob@x.test", "Bob", {},
         {"RcvdZorStrings(bob@x.test,Bob,[])"}, {"RcvdZorStrings(bob@x.test,Bob,[])"}, 0},
        {"an ignored contact", ignored, false, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {}, 0},
        {"while the window shows another request", bob, true, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setList({c.record});
        windows.closeStandIn(ZorXQENWindows::Kind::AuthReqForm);
        if (c.windowBusy) windows.openStandIn(ZorXQENWindows::Kind::AuthReqForm);
        clearSeen();
        engine->ZorReceiver_RcvdZorStrings(c.from, c.nick, c.strings);
        EXPECT_EQ(seen(), thisEdition(c.first, c.second));
        EXPECT_EQ(queue(0).size(), thisEdition(0, c.queued));
        EXPECT_FALSE(engine->isVisible());   // the host stays hidden
    }
    // The request that waited shows when the member takes it from the row.
    if (!modZorSock::SecondEdition()) return;
    windows.closeStandIn(ZorXQENWindows::Kind::AuthReqForm);
    clearSeen();
    engine->BuddyStat_DblClick(0);
    EXPECT_EQ(seen(), QStringList{"AuthReqForm(2,bobby,bob@x.test,)"});
    EXPECT_TRUE(queue(0).isEmpty());
}

TEST_F(EditionContactsTest, AMessageIntoAnOpenConversationIsToldToTheHost) {
    engine->setUseMultiSendWindow(true);
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    clearSeen();
    engine->ZorReceiver_RcvdMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"7/04/2026", u"3:07 p", u"hi", u"",
                                             u"bobby");
    const QStringList posted{"PostToMsgForm(1,hi,bobby)"};
    const QStringList told{"RcvdMessageFromBuddy(bob@x.test,Bob,Smith,7/04/2026,3:07 p,hi,,bobby)"};
    EXPECT_EQ(windows.shown, posted);
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy"), thisEdition(QStringList(), told));
}

TEST_F(EditionContactsTest, AContactsMessageShownAtOnceWithoutConversations) {
    engine->setUseMultiSendWindow(false);
    windows.shown.clear();
    engine->ShowPendingItem(PendingItem::Make({"BUDDYMSG", "bob@x.test", "Bob", "Smith", "d", "t", "hi", "", ""}));
    EXPECT_EQ(windows.shown.filter(QRegularExpression("^MsgForm\\(")).size(), thisEdition(0, 1));
    EXPECT_EQ(windows.shown.filter("IncomingMsgForm").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, AContactsWirelessMessage) {
    setList({rec("AVAIL", "bob@x.test", "bobby", "False", "555@pager.test")});
    engine->setHasWirelessDelivery(true);
    clearSeen();
    engine->ZorReceiver_RcvdWirelessMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"d", u"t", u"yo",
                                                     u"555@pager.test", u"bobby", u"555@pager.test");
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy").size(), thisEdition(1, 0));
    EXPECT_EQ(queue(0).size(), thisEdition(1, 0));
    EXPECT_EQ(played.size(), 0);
}

TEST_F(EditionContactsTest, TheTraysDoubleClickAndTheHostsPlace) {
    RaiseCounter host(engine.get());
    QWidget other;
    other.show();
    other.activateWindow();
    // Visible and in front: only the first edition asks for the front again.
    engine->show();
    host.raised = 0;
    engine->TrayDblClick();
    EXPECT_EQ(host.raised, thisEdition(1, 0));
    // Minimised with nothing waiting: both restore it; only the first edition puts it in front.
    engine->showMinimized();
    host.raised = 0;
    engine->TrayDblClick();
    EXPECT_FALSE(engine->isMinimized());
    EXPECT_TRUE(engine->isVisible());
    EXPECT_EQ(host.raised, thisEdition(2, 0));
}

TEST_F(EditionContactsTest, PhoneAndPagerPicturesOnTheRows) {
    engine->settings().ShowWirelessIcons = true;
    engine->setHasWirelessDelivery(true);
    engine->setHasZorVoiceIncluded(true);
    setList({rec("AVAIL", "bob@x.test", "bobby", "False", "555@pager.test"), rec("AVAIL", "carol@x.test", "caro")});
    EXPECT_EQ(!engine->imgPhone[0]->isHidden(), thisEdition(true, false));
    const qint64 pager = engine->imgPager.cacheKey();
    EXPECT_EQ(engine->imgPhone[0]->pixmap().cacheKey() == pager, thisEdition(true, false));
    engine->SetBuddyIcon("AVAIL", "bob@x.test");
    engine->SortBuddyGroups();
    EXPECT_EQ(engine->imgPhone[0]->pixmap().cacheKey() == pager, thisEdition(true, false));
    EXPECT_EQ(!engine->imgPhone[0]->isHidden(), thisEdition(true, false));
    // The double-click on the phone picture opens the wireless window only where it can be the pager's.
    engine->imgPhone[0]->setPixmap(engine->imgPager);
    windows.shown.clear();
    engine->imgPhone_DblClick(0);
    EXPECT_EQ(windows.shown.filter("MsgForm").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, WhatTheHostHearsOfAContactComingOnline) {
    setList({rec("OFFLINE", "bob@x.test", "bobby")});
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
    const QStringList online{"BuddyStatusChanged(bob@x.test,bobby,3,0)"};
    EXPECT_EQ(events->events.filter(QRegularExpression("^(BuddyStatusChanged|OnlineBuddyInformation)\\(")).size(),
              thisEdition(2, 1));
    EXPECT_EQ(events->eventsNamed("BuddyStatusChanged"), online);
    events->events.clear();
    engine->ZorReceiver_RcvdBuddyInfo("BUDDYINFO|bob@x.test|Bobby|Bob|Smith|10.1.1.1|Dev|8|4000|4001|1|12|2.1|App|"
                                      "Dev|16|17|18|19|20|21|22|555@pager.test|");
    EXPECT_EQ(events->eventsNamed("RcvdBuddyInfo").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, TheRenamePromptsPlace) {
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred(screen.width() / 2 - platform::twips(200), screen.height() / 2 + platform::twips(200));
    const auto openBox = []() -> QInputDialog* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) return box;
        return nullptr;
    };
    engine->show();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at a place of its own");
        if (maximised) engine->showMaximized();
        else engine->move(40, 30);
        engine->contacts().MenuBuddyIndex = 0;
        engine->contacts().MenuBuddyEmail = "bob@x.test";
        engine->RenameBuddy();
        QInputDialog* box = openBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->labelText(), "Enter New Name For bobby");
        EXPECT_EQ(box->pos() == centred, thisEdition(false, true)) << box->pos().x() << "," << box->pos().y();
        box->reject();
        delete box;
    }
}

TEST_F(EditionContactsTest, ARowPressedNeverStartsADragWhereThereIsNone) {
    engine->setUseBuddyDropTarget(true);
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    engine->Buddy_MouseDown(0, 1, 0, 0, 0);
    EXPECT_EQ(engine->DragPending, thisEdition(true, false));
    EXPECT_EQ(engine->tmrDragHold.isActive(), thisEdition(true, false));
    engine->imgDrop_DragDrop(nullptr, 0, 0);
    EXPECT_EQ(events->eventsNamed("BuddyWasDropped").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, TheAnonymousLineAndTheDropTarget) {
    engine->setUseBuddyDropTarget(true);
    engine->imgDrop->show();
    engine->QueueAnonItem(PendingItem::Make({"BUDDYMSG", "carol@x.test", "", "", "d", "t", "hi", "", "caro"}),
                          "carol@x.test");
    EXPECT_EQ(engine->imgDrop->isHidden(), thisEdition(true, false));
    engine->imgDrop->hide();
    engine->ImgAnon_DblClick();
    EXPECT_TRUE(engine->contacts().AnonQueue.isEmpty());
    EXPECT_EQ(engine->imgDrop->isHidden(), thisEdition(false, true));
}

TEST_F(EditionContactsTest, TheAddButtonWhileOffline) {
    store().save("ZorXKLD", "Settings", "Registered", "True");
    engine->LoadRegistration();
    engine->session().PasswordAccepted = true;
    engine->setAllowAddBuddys(true);
    engine->setAllowSearchOtherUsers(false);
    windows.shown.clear();
    engine->btnAdd_Click();
    EXPECT_EQ(windows.shown.filter("MsgBox").size(), thisEdition(1, 0));
    EXPECT_EQ(windows.shown.filter("AddPersonForm").size(), thisEdition(0, 1));
}

TEST_F(EditionContactsTest, TheAllUsersPagesPort) {
    store().save("ZorXKLD", "Settings", "GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{"10.1.2.3", 4000}}));
    store().save("ZorXKLD", "Settings", "Email Address", "alice@x.test");
    engine->setZorXServerHTTPPort("80");
    const struct {
        const char* stored;
        const char* secondPort;
    } cases[] = {
        {"8080", "8080"}, {"", "1957"}, {"80@evil.example", "1957"}, {"0", "1957"}, {"65536", "1957"},
        {"65535", "65535"}, {" 80", "1957"}, {"123456", "1957"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store().save("ZorXKLD", "Settings", "MPLaunchChan", c.stored);
        EXPECT_EQ(engine->AllUsersPageURL(), "http://10.1.2.3:" + thisEdition(QString("80"), QString(c.secondPort)) +
                                                 "/users.htm&EmailAddress=alice@x.test");
    }
}

TEST_F(EditionContactsTest, TheHandlersOfTheRemovedFeatures) {
    ZorEngine& e = *engine;
    const struct {
        const char* what;
        std::function<void()> act;
        const char* first;    // what the first edition shows of it
        QStringList second;   // all the second edition shows
    } cases[] = {
        {"a chat invitation from the dialogs",
         [&] { e.RaiseEventUserWantsToIssueChatInvitation("bobby", "bob@x.test"); },
         "UserWantsToIssueChatInvitation(bobby,bob@x.test)", {}},
        {"a voice call from the dialogs", [&] { e.RaiseEventUserWantsToPlaceVoiceCall("bobby", "bob@x.test"); },
         "UserWantsToPlaceVoiceCall(bobby,bob@x.test)", {}},
        {"the link's release request", [&] { e.ZorReceiver_RcvdReleaseMe(7); }, "RcvdReleaseMe(7)", {}},
        {"the remind-me picture", [&] { e.imgRemindMe_Click(); }, "frmRemindMe", {}},
        {"an other network's log-on", [&] { e.ZorReceiver_LoggedInOtherNet("ICQ", false); },
         "RcvdLoginResultsOtherNet(ICQ,False)",
         {"PropertyChanged(HasShownTrayMsgForm)", "TrayMsgForm(Unable to log-in to ICQ Network)"}},
        {"the advertisement's timer", [&] {
             e.tmrLoadNimbaraADURL.start(3000);
             platform::clock().advance(3000);
         },
         "DownloadNimbaraAdURLNow(", {}},
        {"15 s after the control is made", [&] { platform::clock().advance(15000); }, "frmEmailSig(", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearSeen();
        c.act();
        if (modZorSock::SecondEdition()) EXPECT_EQ(seen(), c.second);
        else EXPECT_FALSE(seen().filter(c.first).isEmpty()) << seen().join('\n').toStdString();
    }
    EXPECT_FALSE(e.tmrLoadNimbaraADURL.isActive());
    EXPECT_FALSE(e.tmrShowEmailSigForm.isActive());

    // Mail found with the indicator asked for: the host hears of it either way; only the first edition shows
    // the flag and makes it blink.
    e.setUseEmailIndicatorIcon(true);
    clearSeen();
    e.ZorReceiver_CheckEmailOutCome("SENT ->", "STAT", "", "");
    e.ZorReceiver_CheckEmailOutCome("Email Server Responds", "+OK 2 300", "", "");
    EXPECT_EQ(events->eventsNamed("YouveGotMail").size(), 1);
    EXPECT_EQ(!e.imgEmailFlag->isHidden(), thisEdition(true, false));
    EXPECT_EQ(e.tmrMailFlash.isActive(), thisEdition(true, false));
}

// The features the second edition does not have, as the server and peers reach them: in the first edition each
// reaches the host or a window; in the second nothing at all happens, and messages still arrive.
class EditionRemovedFeaturesTest : public MessageTest {};

TEST_F(EditionRemovedFeaturesTest, WhatArrivesForThemLeavesNoTrace) {
    logOnWithBob();
    engine->setHasWirelessDelivery(true);
    frmZorSock& link = *ZorSockLink::instance().window();
    const LineSource fromServer{LineSource::ServerTCP, "127.0.0.1", server.tcpPort(), -1};
    const LineSource fromBob{LineSource::PeerUDP, "127.0.0.1", 5000, -1};
    const struct {
        const char* what;
        QString line;
        LineSource source;
        const char* first;   // what the first edition shows of it
    } cases[] = {
        {"chat invitation", "CHATINVITE|bob@x.test|bobby|4001|127.0.0.1|||", fromServer, "RcvdChatInvite("},
        {"voice chat invitation", "VCHATINVITE|bobby|bob@x.test|127.0.0.1|to|5000|5002|hn|he|||", fromBob,
         "RcvdVoiceChatInvite("},
        {"call", "CALL|REQ|bob@x.test|Bob|Smith|bobby|127.0.0.1|x|d|t|||", fromBob, "RcvdCallInfo("},
        {"call state", "CALLSTATE|bob@x.test|1|||", fromBob, "RcvdCallState("},
        {"wireless message", "BUDDYMSGWLS|yo|bob@x.test|Bob|Smith|127.0.0.1|1|d|t|555@pager.test|alice@x.test|bobby|||",
         fromServer, "RcvdMessageFromBuddy("},
        {"a peer's file offer", "FTP_PUT|bobby|bob@x.test|127.0.0.1|10|1|c.txt|||", fromBob, "RcvFTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events->events.clear();
        windows.shown.clear();
        server.clearReceived();
        peer.clearReceived();
        link.DoTheDataIn(c.line, c.source);
        platform::DoEvents();
        const QStringList seen = events->events + windows.shown;
        if (modZorSock::SecondEdition()) {
            EXPECT_EQ(seen, QStringList());
            EXPECT_TRUE(server.received().isEmpty());
            EXPECT_TRUE(peer.received().isEmpty());
        } else {
            EXPECT_FALSE(seen.filter(c.first).isEmpty()) << seen.join('\n').toStdString();
        }
    }
    events->events.clear();
    link.DoTheDataIn("BUDDYMSG|still here|bob@x.test|Bob|Smith|127.0.0.1|1|d|t||alice@x.test|bobby|||", fromServer);
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy"),
              QStringList{"RcvdMessageFromBuddy(bob@x.test,Bob,Smith,d,t,still here,,bobby)"});
}

TEST_F(EditionRemovedFeaturesTest, MessagesFromTheServerIntoAnOpenConversation) {
    logOnWithBob();
    engine->setUseMultiSendWindow(true);
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    frmZorSock& link = *ZorSockLink::instance().window();
    const LineSource fromServer{LineSource::ServerTCP, "127.0.0.1", server.tcpPort(), -1};
    for (const QString text : {"one", "two"}) {
        SCOPED_TRACE(text.toStdString());
        events->events.clear();
        windows.shown.clear();
        link.DoTheDataIn("BUDDYMSG|" + text + "|bob@x.test|Bob|Smith|127.0.0.1|1|d|t||alice@x.test|bobby|||",
                         fromServer);
        EXPECT_EQ(windows.shown, QStringList{"PostToMsgForm(1," + text + ",bobby)"});
        EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy").size(), thisEdition(0, 1));
    }
}

TEST_F(EditionRemovedFeaturesTest, AKestoLineFromAPeer) {
    logOnWithBob();
    frmZorSock& link = *ZorSockLink::instance().window();
    events->events.clear();
    windows.shown.clear();
    link.DoTheDataIn("ZORSTRING|bob@x.test|bobby|KESTO|||", {LineSource::PeerUDP, "127.0.0.1", 5000, -1});
    EXPECT_EQ(events->eventsNamed("RcvdZorStrings").size(), thisEdition(1, 0));
    const QStringList shown{"AuthReqForm(2,Bob Smith,bob@x.test,)"};
    EXPECT_EQ(windows.shown.filter("AuthReqForm"), thisEdition(QStringList(), shown));
}
