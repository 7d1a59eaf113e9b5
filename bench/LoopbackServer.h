#pragma once
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

// A messenger server on loopback for the benchmarks: it notes whether a LOGON line has come, welcomes the member
// when asked to, and reads whatever else comes over TCP or UDP.
class LoopbackServer : public QObject {
public:
    enum class LogOn { Note, Welcome };
    explicit LoopbackServer(LogOn answer) {
        tcp_.listen(QHostAddress::LocalHost, 0);
        udp_.bind(QHostAddress::LocalHost, 0);
        connect(&tcp_, &QTcpServer::newConnection, this, [this, answer] {
            while (QTcpSocket* s = tcp_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s, answer] {
                    if (!s->readAll().contains("LOGON|")) return;
                    loggedOn = true;
                    if (answer == LogOn::Welcome) s->write("LOGON|OK|Welcome|||\n");
                });
            }
        });
        connect(&udp_, &QUdpSocket::readyRead, this, [this] {
            while (udp_.hasPendingDatagrams()) udp_.receiveDatagram();
        });
    }
    int tcpPort() const { return tcp_.serverPort(); }
    int udpPort() const { return udp_.localPort(); }
    bool loggedOn = false;

private:
    QTcpServer tcp_;
    QUdpSocket udp_;
};
