#pragma once
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

namespace platform {

// Closes a connection we are done with: it still sends what it holds (for a few seconds at most),
// then frees itself. Its signals no longer reach `owner`. Safe while one of the socket's own
// signals is being emitted.
inline void closeLingering(QTcpSocket* s, QObject* owner) {
    constexpr int kLingerMs = 5000;
    if (owner) QObject::disconnect(s, nullptr, owner, nullptr);
    s->setParent(nullptr);
    QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
    QTimer::singleShot(kLingerMs, s, [s] {
        s->abort();
        s->deleteLater();
    });
    if (s->state() != QAbstractSocket::UnconnectedState) s->disconnectFromHost();
    if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
}

}  // namespace platform
