#pragma once
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include "platform/Timer.h"
#include "platform/Winsock.h"
#include "platform/WinsockArray.h"

namespace platform {

// The listener for incoming TCP connections (the IPDaemon control): it accepts connections on its
// port and tells each apart by a connection identifier from 1 to MaxConnections. With that many open
// a further request is turned down, and a connection that brings nothing for IdleMs is closed, so
// silent peers cannot hold every identifier.
class IPDaemon : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 64;
    static constexpr qint64 IdleMs = 5 * 60 * 1000;

    explicit IPDaemon(QObject* parent = nullptr);
    ~IPDaemon() override;

    // Switched off, it stops listening and closes every connection (each raises ConnectionClosed).
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int LocalPort() const;                  // while listening: the port in use
    void setLocalPort(int port);
    bool Listening() const;
    void setListening(bool on);             // works only while enabled

    bool Connected(int ConnectionId) const;
    QString RemoteHost(int ConnectionId) const;   // the other end's address, dotted
    bool Send(int ConnectionId, const QByteArray& data);

    Timer tmrIdle;           // looks for idle connections once a minute, while there are any
    void tmrIdle_Timer();

signals:
    void ConnectionOpened(int ConnectionId);
    void DataReceived(int ConnectionId, const QByteArray& Data);
    void ConnectionClosed(int ConnectionId);

private:
    void onConnectionRequest(qintptr requestID);
    void onDataArrival(int index);
    void onClosed(int index);
    void closeAll();
    void drop(int id);

    bool enabled_ = false;
    int localPort_ = 0;
    Winsock listener_;
    WinsockArray connections_;
    QMap<int, qint64> lastData_;   // by connection: the clock when it opened or last brought data
};

}  // namespace platform
