#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/Winsock.h"
#include "platform/WinsockArray.h"

namespace platform {

// The listener for incoming TCP connections (the IPDaemon control): it accepts every connection on
// its port and tells each apart by a connection identifier from 1 to MaxConnections.
class IPDaemon : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 255;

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

signals:
    void ConnectionOpened(int ConnectionId);
    void DataReceived(int ConnectionId, const QByteArray& Data);
    void ConnectionClosed(int ConnectionId);

private:
    void onConnectionRequest(qintptr requestID);
    void onDataArrival(int index);
    void onClosed(int index);
    void closeAll();

    bool enabled_ = false;
    int localPort_ = 0;
    Winsock listener_;
    WinsockArray connections_;
};

}  // namespace platform
