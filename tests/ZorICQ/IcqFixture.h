#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <ostream>

#include "IcqFakePeer.h"
#include "IcqFakeServer.h"
#include "TestWait.h"
#include "ZorICQ.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "platform/Wait.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A control pointed at the scripted ICQ server, with every event it raises written down as
// "Name(arg|arg|...)". The member is 4000 ("A00F0000") with the password "pw"; tests advertise
// 127.0.0.2 ("7F000002") as the machine's address.
class IcqTest : public ::testing::Test {
protected:
    static constexpr const char* kOwnHex = "A00F0000";

    zortest::IcqFakeServer server;
    std::unique_ptr<ZorICQ> icq;
    QStringList events;
    QStringList sentTexts;              // SentHexStringToServer, in order
    QList<qint64> sentAt;               // the clock when each was raised
    std::function<void(QString&)> onSent;

    void SetUp() override {
        icq = std::make_unique<ZorICQ>();
        icq->setICQServerIPAddress(server.host());
        icq->setICQServerPortNumber(QString::number(server.port()));
        icq->setMyUIN("4000");
        icq->setMyPassword("pw");
        record();
        // The log-on completion pauses a second before the contact list: move the clock instead of waiting.
        onSent = [](QString& t) {
            if (t.mid(4, 4) == "2805") advanceSoon(1000);
        };
    }

    void TearDown() override {
        icq.reset();
        platform::DoEvents();
    }

    // Moves the clock to the timer's next firing, `times` over.
    static void tick(const platform::Timer& t, int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (!t.isActive()) {
                ADD_FAILURE() << "the timer is not running";
                return;
            }
            platform::clock().advance(t.remainingTime());
        }
    }

    // Stops the clock where it is until the event loop next waits, so a timer's remaining time holds still.
    static void holdClock() { platform::clock().advance(0); }

    // Moves the clock as soon as the event loop runs, i.e. inside the wait that is about to begin.
    static void advanceSoon(qint64 ms) {
        QTimer::singleShot(0, [ms] { platform::clock().advance(ms); });
    }

    void record() {
        ZorICQ* c = icq.get();
        QObject::connect(c, &ZorICQ::SentHexStringToServer, [this](QString& t) {
            sentTexts << t;
            sentAt << platform::clock().elapsedMs();
            if (onSent) onSent(t);
        });
        QObject::connect(c, &ZorICQ::RcvdHEXStringFromServer, [this](const QString& t) { add("RcvdHEXStringFromServer", {t}); });
        QObject::connect(c, &ZorICQ::RcvdHEXStringFromBuddy, [this](const QString& t) { add("RcvdHEXStringFromBuddy", {t}); });
        QObject::connect(c, &ZorICQ::HereIsYourBuddyList, [this](short n, const QList<ZorICQ::BuddyRow>& list) {
            QStringList a{QString::number(n)};
            for (const auto& r : list) a << r.first + "=" + r.second;
            add("HereIsYourBuddyList", a);
        });
        QObject::connect(c, &ZorICQ::BuddyStatusChanged,
                         [this](const QString& u, long s) { add("BuddyStatusChanged", {u, QString::number(s)}); });
        QObject::connect(c, &ZorICQ::RcvdMessageFromBuddy,
                         [this](const QString& a, const QString& b, const QString& cc, const QString& d, const QString& e,
                                const QString& f) { add("RcvdMessageFromBuddy", {a, b, cc, d, e, f}); });
        QObject::connect(c, &ZorICQ::RcvdMessageFromAnonymous,
                         [this](const QString& a, const QString& b, const QString& cc, const QString& d, const QString& e,
                                const QString& f) { add("RcvdMessageFromAnonymous", {a, b, cc, d, e, f}); });
        QObject::connect(c, &ZorICQ::RcvdEmailSearchResults,
                         [this](bool g, const QString& a, const QString& b, const QString& cc, const QString& d,
                                const QString& e) {
                             add("RcvdEmailSearchResults", {g ? "True" : "False", a, b, cc, d, e});
                         });
        QObject::connect(c, &ZorICQ::UnableToLogIn, [this] { add("UnableToLogIn", {}); });
        QObject::connect(c, &ZorICQ::LogInError, [this] { add("LogInError", {}); });
        QObject::connect(c, &ZorICQ::LoggedIN, [this] { add("LoggedIN", {}); });
        QObject::connect(c, &ZorICQ::LoggedOFF, [this] { add("LoggedOFF", {}); });
        QObject::connect(c, &ZorICQ::SentPingToServer, [this](const QString& p) { add("SentPingToServer", {p}); });
        QObject::connect(c, &ZorICQ::RcvdMyRequestToAddWasAccepted,
                         [this](const QString& a, const QString& b, const QString& cc, const QString& d, const QString& e,
                                const QString& f, const QString& g) {
                             add("RcvdMyRequestToAddWasAccepted", {a, b, cc, d, e, f, g});
                         });
    }

    void add(const QString& name, const QStringList& args) { events << name + "(" + args.join('|') + ")"; }

    QStringList eventsNamed(const QString& name) const {
        QStringList out;
        for (const QString& e : events)
            if (e.startsWith(name + "(")) out << e;
        return out;
    }

    // Logs on against the scripted server and forgets what that sent and raised.
    void logOn() {
        icq->LogOnICQ();
        ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
        ASSERT_TRUE(server.waitForCommand(0x04BA, 2));
        server.settle(20);
        server.clearReceived();
        events.clear();
        sentTexts.clear();
        sentAt.clear();
    }

    // The header every packet of the member carries: 02 00, command, sequence, own UIN.
    static QString header(const QString& commandLE, int seq) {
        return "0200" + commandLE + zortest::IcqFakeServer::hex(zortest::IcqFakeServer::le16(quint16(seq))) + kOwnHex;
    }

    static QString hex(const QByteArray& b) { return zortest::IcqFakeServer::hex(b); }
    static QString le16(int v) { return hex(zortest::IcqFakeServer::le16(quint16(v))); }
    static QString le32(quint32 v) { return hex(zortest::IcqFakeServer::le32(v)); }

    static QString setting(const QString& key) { return platform::settings().get("ZorICQ", "ICQ", key); }
    static void saveSetting(const QString& key, const QString& value) {
        platform::settings().save("ZorICQ", "ICQ", key, value);
    }
};
