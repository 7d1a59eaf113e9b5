#include "DebianFtpServer.h"

#include "platform/Wait.h"

namespace zortest {

DebianFtpServer::DebianFtpServer(const QString& folder, bool anonymous) {
    static const char* script = R"(
import sys
try:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
except ImportError:
    print("missing", flush=True)
    sys.exit(1)
folder, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
if user:
    authorizer.add_user(user, password, folder, perm="elradfmw")
else:
    authorizer.add_anonymous(folder)
FTPHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";
    missing = true;
    for (const QString python : {"/usr/bin/python3", "python3"}) {
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(python, {"-c", script, folder, anonymous ? "" : "member", anonymous ? "" : "pw-9931"});
        platform::DoEventsUntil([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                                10000);
        const QByteArray line = process_.readLine().trimmed();
        if (process_.error() != QProcess::FailedToStart && line != "missing") missing = false;
        port = line.toInt();
        if (port > 0) return;
        process_.kill();
        process_.waitForFinished(3000);
    }
}

DebianFtpServer::~DebianFtpServer() {
    process_.kill();
    process_.waitForFinished(3000);
}

}  // namespace zortest
