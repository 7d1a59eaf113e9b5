/*
 * Compares what the server link does in its two editions, and picks the expected result at run
 * time by asking modZorSock::SecondEdition(). The table test runs one action per row against a
 * server address that refuses the connection, then joins what the fake windows showed with what a
 * recording ICQ bridge was asked. The other tests look at what follows a failed log-on and at
 * whether accepting a file offer starts the FTP server. Shared state sits in the fixture and in
 * the ZorSockLink singleton, so settings are saved before initialize() and contact cells are set
 * after it.
 */
#include "ZorSockLink.h"
#include "ServerLinkFixture.h"

#include <QTemporaryDir>

namespace {
// A bridge that is logged on to ICQ and records what it is asked to do.
class RecordingBridge : public NullIcqBridge {
public:
    QStringList asked;
    bool IsLoggedOn() const override { return true; }
    void SetMyStatus(long status) override { asked << "SetMyStatus(" + QString::number(status) + ")"; }
    // The third argument is left out of the record, so a row says nothing about it. Returning true
    // reports the message as sent.
    bool SendMessageToBuddy(const QString& uin, const QString& text, const QString&) override {
        asked << "SendMessageToBuddy(" + uin + "," + text + ")";
        return true;
    }
    // Recording MyUIN() here also proves the order: "LogOnICQ(777)" can appear only if the UIN was
    // set on the bridge before the log-on.
    void LogOnICQ() override { asked << "LogOnICQ(" + MyUIN() + ")"; }
};
}  // namespace

// Where the two editions of the server link differ, one row each.
TEST_F(ServerLinkTest, TheEditionsDifferOnlyWhereTheyShould) {
    struct Case {
        const char* what;
        std::function<void(clsZorSocketSend&)> act;
        QStringList firstEdition, secondEdition;   // what the windows and the bridge were asked to do
    };
    const Case cases[] = {
        {"a log-on that cannot connect",
         [](clsZorSocketSend& l) { l.setMyStatus(AVAIL); },
         {"Looking"}, {}},
        {"a registration that cannot connect",
         [](clsZorSocketSend& l) {
             l.Register("", "new@example.org", "Nick", "", "", "pw", false, false, "", "", "", "", "", "", "",
                             "", "", "", "", "", "");
         },
         {"LookForServer"}, {}},
        {"a message to an ICQ contact",
         [](clsZorSocketSend& l) { l.SendBuddyMessageDirect("12345", "hi", "", "ICQ"); },
         {"SendMessageToBuddy(12345,hi)"}, {}},
        {"logging on to ICQ",
         [](clsZorSocketSend& l) { l.LogOnOtherNet("ICQ", "777", "secret"); },
         {"LogOnICQ(777)"}, {}},
    };
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once before the body, so even the first row tears down
        // first. The last SetUp is paired with GoogleTest's own TearDown.
        TearDown();
        SetUp();
        saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
        initialize(1);
        // The form takes ownership below. The raw pointer is kept just to read the record, and is
        // good for as long as the form holds this bridge.
        auto* bridge = new RecordingBridge;
        frm().AttachICQ(std::unique_ptr<IcqBridge>(bridge));
        windows.shown.clear();
        cb.clear();
        c.act(link);
        // A connect is refused a moment later; the ICQ rows act at once.
        platform::DoEventsUntil(
            [&] { return !cb.callsTo("FromZorSockSendOutcome").isEmpty() || !bridge->asked.isEmpty(); }, 3000);
        // Windows come before bridge calls whatever the real order was, so a row that expected
        // both could not check which came first.
        const QStringList asked = windows.shown + bridge->asked;
        EXPECT_EQ(asked, modZorSock::SecondEdition() ? c.secondEdition : c.firstEdition) << c.what;
    }
}

TEST_F(ServerLinkTest, BothEditionsTryTheFallbackServerAfterAFailedLogOn) {
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);
    EXPECT_TRUE(platform::DoEventsUntil([&] { return frm().tmrEmergencyLogOn.isActive(); }, 3000));
    platform::Pause(100);
    // The timer is the fallback common to both editions. The pause above gives the M_ZORX line
    // time to arrive, and also gives a wrong one time to show up where none is expected.
    EXPECT_EQ(server.linesOf("M_ZORX").size(), modZorSock::SecondEdition() ? 0 : 1);
}

TEST_F(ServerLinkTest, OnlyTheFirstEditionServesFileOffers) {
    saveSetting("FTPServerPort", "0");   // any free port
    initialize(1);
    ZorSockLink::instance().session.contacts.setCell(1, 5, "127.0.0.1");   // the offering contact's address
    QTemporaryDir inbox;
    EXPECT_EQ(link.AcceptFTPPutRequest("a@example.org", inbox.path()), !modZorSock::SecondEdition());
    EXPECT_EQ(frm().ZorFTPServer1.IsRunning(), !modZorSock::SecondEdition());
}
