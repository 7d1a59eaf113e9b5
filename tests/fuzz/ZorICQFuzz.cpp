// Feeds arbitrary data to the ICQ control's dispatcher. The first byte says where it came from: the
// log-in server (a datagram) or another user (TCP data, through the reassembly by length prefix).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ZorICQ.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

namespace {

struct Harness {
    QTemporaryDir dir;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<ZorICQ> icq;

    Harness() {
        static int argc = 1;
        static char name[] = "ZorICQFuzz";
        static char* argv[] = {name, nullptr};
        qputenv("ZOR_HOME", dir.path().toUtf8());
        app = std::make_unique<QCoreApplication>(argc, argv);
        platform::Winsock::setLocalIPOverride("127.0.0.2");
        platform::settings().save("ZorICQ", "ICQ", "UIN:6000", "[ICQ] Bob");   // a request on record

        icq = std::make_unique<ZorICQ>();
        icq->setMyUIN("4000");
        icq->AddBuddy("Ann", "5000");
        icq->GetBuddyList();
        icq->LogOnICQ();   // no password: initialised, no sockets
        // The log-on completion pauses a second: the clock moves instead.
        QObject::connect(icq.get(), &ZorICQ::SentHexStringToServer, [](QString& t) {
            if (t.mid(4, 4) == "2805") QTimer::singleShot(0, [] { platform::clock().advance(1000); });
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case ZorICQ::UDP:
        h.icq->ProcessPacket(bytes, ZorICQ::UDP, 0);
        break;
    case ZorICQ::TCP:
        h.icq->ProcessPacket(bytes, ZorICQ::TCP, 0);
        break;
    default: {
        const int c = 1 + data[0] % 5;
        h.icq->IPDaemon_ConnectionOpened(c);
        h.icq->IPDaemon_DataReceived(c, bytes);
        platform::DoEvents();                   // the whole packets found are handled from the event queue
        h.icq->IPDaemon_ConnectionClosed(c);   // each input starts with an empty buffer
        break;
    }
    }
    return 0;
}
