#pragma once
#include <QProcess>
#include <QString>

namespace zortest {

// A Debian FTP server (python3-pyftpdlib) serving one folder. By default it listens on an ephemeral port of
// 127.0.0.1 for an anonymous client or for the user "member" with the password "pw-9931"; a test may choose
// the address, the port and the account instead. `port` is 0 when it would not start; `missing` tells that
// the package (or Python) is not installed at all, `taken` that the chosen port was in use.
class DebianFtpServer {
public:
    DebianFtpServer(const QString& folder, bool anonymous);
    DebianFtpServer(const QString& folder, const QString& address, int listenPort, const QString& user,
                    const QString& password);
    ~DebianFtpServer();
    int port = 0;
    bool missing = false;
    bool taken = false;

private:
    void start(const QStringList& arguments);

    QProcess process_;
};

}  // namespace zortest
