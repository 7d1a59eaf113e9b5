#pragma once
#include "ContactTable.h"
#include "EngineFixture.h"
#include "Session.h"

// Alice Lee (alice@x.test, nick "alice", password "pw") logged on to the fake server, with bob@x.test on her
// list; bob is a fake member on loopback once the server has told where he is.
class MessageTest : public EngineTest {
protected:
    zortest::FakePeer peer;

    void SetUp() override {
        EngineTest::SetUp();
        peer.keepCrLfInsideLines(true);
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
        save("Registered", "True");
        save("Email Address", "alice@x.test");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw");
        save("NickName", "alice");
        save("FirstName", "Alice");
        save("LastName", "Lee");
        save("UseMSend", "False");   // one message window; a test may ask for conversations
        save("NBuddys", "1");
        save("Buddy0", "OFFLINE|bob@x.test|Bob|Smith|bobby|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    }

    // Logs on and places bob at the fake peer.
    void logOnWithBob() {
        startAndLogOn();
        const QString port = QString::number(peer.listenerPort());
        server.sendTCP("BUDDYINFO|bob@x.test|bobby|Bob|Smith|127.0.0.1|Dev|x|" + port + "|" + port +
                       "|1|x|2.1|App|Dev|x|1|||\n");
        const ContactTable& t = ZorSockLink::instance().session.contacts;
        ASSERT_TRUE(platform::DoEventsUntil(
            [&] {
                const int row = t.find(u"bob@x.test", Qt::CaseInsensitive);
                return row >= 0 && t.cell(row, 8) == port;
            },
            3000));
        server.clearReceived();
    }

    // "<me>" of a line from alice.
    static QString me() {
        return "alice@x.test|Alice|Lee|127.0.0.2|" + QString::number(ZorSockLink::instance().session.listenerPort) +
               "|7/04/2026|3:07 p";
    }
};
