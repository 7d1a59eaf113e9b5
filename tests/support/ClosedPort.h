#pragma once
#include <QHostAddress>
#include <QTcpServer>

namespace zortest {

// A loopback port nobody listens on: one the system just gave out and took back.
inline int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace zortest
