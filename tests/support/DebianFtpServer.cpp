/*
 * Runs a real FTP server in a Python child process and learns the outcome from the first line the
 * child prints. Both constructors only build the argument list; start passes it to the embedded
 * script and turns the printed line into port, taken or missing. The destructor kills the child,
 * so the server does not outlive the object.
 */
#include "DebianFtpServer.h"

#include "platform/Wait.h"

namespace zortest {

DebianFtpServer::DebianFtpServer(const QString& folder, bool anonymous) {
    // An empty user takes the script's anonymous branch, and port "0" lets the system pick a free
    // one, which the script prints.
    start({folder, anonymous ? "" : "member", anonymous ? "" : "pw-9931", "127.0.0.1", "0"});
}

DebianFtpServer::DebianFtpServer(const QString& folder, const QString& address, int listenPort, const QString& user,
                                 const QString& password) {
    start({folder, user, password, address, QString::number(listenPort)});
}

void DebianFtpServer::start(const QStringList& arguments) {
    static const char* script = R"(
import sys
try:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
except ImportError:
    print("missing", flush=True)
    sys.exit(1)
folder, user, password, address, port = sys.argv[1:6]
authorizer = DummyAuthorizer()
if user:
    authorizer.add_user(user, password, folder, perm="elradfmw")
else:
    authorizer.add_anonymous(folder)
FTPHandler.authorizer = authorizer
try:
    server = FTPServer((address, int(port)), FTPHandler)
except OSError:
    print("taken", flush=True)
    sys.exit(1)
print(server.address[1], flush=True)
server.serve_forever()
)";
    missing = true;
    for (const QString python : {"/usr/bin/python3", "python3"}) {
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(python, QStringList{"-c", script} + arguments);
        // Ends on a whole line, on the child's exit or after ten seconds. Without a line toInt
        // gives 0, and the next interpreter is tried.
        platform::DoEventsUntil([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                                10000);
        const QByteArray line = process_.readLine().trimmed();
        if (process_.error() != QProcess::FailedToStart && line != "missing") missing = false;
        taken = line == "taken";
        port = line.toInt();
        if (port > 0 || taken) return;
        // The child must be gone before the same QProcess can start another one.
        process_.kill();
        process_.waitForFinished(3000);
    }
}

DebianFtpServer::~DebianFtpServer() {
    process_.kill();
    process_.waitForFinished(3000);
}

}  // namespace zortest
