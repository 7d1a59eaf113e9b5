#pragma once
#include <QProcess>
#include <QString>

namespace zortest {

// A Debian FTP server (python3-pyftpdlib) on an ephemeral port of 127.0.0.1, serving one folder: to an
// anonymous client, or to the user "member" with the password "pw-9931". `port` is 0 when it would not
// start; `missing` tells that the package (or Python) is not installed at all.
class DebianFtpServer {
public:
    DebianFtpServer(const QString& folder, bool anonymous);
    ~DebianFtpServer();
    int port = 0;
    bool missing = false;

private:
    QProcess process_;
};

}  // namespace zortest
