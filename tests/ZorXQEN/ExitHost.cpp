// A host program that starts the engine against a scripted server and ends without StopZor, as a program
// closed by its window manager or leaving on an error does. HostExitTest runs it and reads its exit status.
//   logged-on   logs on, then returns 0 from main
//   mid-log-on  returns 2 from main while the link still waits for the server's answer to its log-on
//   exit        as mid-log-on, but leaves through exit(3), with the application object never destroyed
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "FakeServer.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"
#include "ZorSockDLL/UseFakeServer.h"

namespace {

void save(const QString& key, const QString& value) { platform::settings().save("ZorXKLD", "Settings", key, value); }

int failed(const char* what) {
    std::fprintf(stderr, "exit host: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != "logged-on" && mode != "mid-log-on" && mode != "exit") return failed("unknown mode");

    platform::Winsock::setLocalIPOverride("127.0.0.2");
    zortest::FakeServer server;
    zortest::useFakeServer(server);
    save("Registered", "True");
    save("Email Address", "ann@ex.net");
    platform::settings().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
    save("NickName", "Ann");
    save("NBuddys", "1");
    save("Buddy0", "AVAIL|bob@ex.net|Bob|Lee|Bobby|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    if (mode == "logged-on") server.answer("LOGON", "LOGON|OK|Welcome|||\n");

    ZorEngine engine;
    engine.setDeveloperName("Dev");
    engine.setAppName("App");
    engine.GOZor();
    platform::clock().advance(500);   // the start's pause
    if (!server.waitForLine("LOGON")) return failed("no log-on line");

    if (mode == "exit") std::exit(3);
    if (mode == "mid-log-on") return 2;
    if (!platform::DoEventsUntil([&] { return engine.MyStatus() == AVAIL; }, 5000)) return failed("not logged on");
    return 0;
}
