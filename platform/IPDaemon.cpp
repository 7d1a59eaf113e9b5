#include "platform/IPDaemon.h"

namespace platform {

IPDaemon::IPDaemon(QObject* parent) : QObject(parent) {
    listener_.setProtocol(Winsock::sckTCPProtocol);
    connect(&listener_, &Winsock::ConnectionRequest, this, &IPDaemon::onConnectionRequest);
    connect(&connections_, &WinsockArray::DataArrival, this, [this](int index, qint64) { onDataArrival(index); });
    connect(&connections_, &WinsockArray::Closed, this, &IPDaemon::onClosed);
}

IPDaemon::~IPDaemon() {
    // Nobody is told of connections that end with the object.
    blockSignals(true);
    closeAll();
}

void IPDaemon::setEnabled(bool on) {
    enabled_ = on;
    if (on) return;
    listener_.Close();
    closeAll();
}

int IPDaemon::LocalPort() const { return Listening() ? listener_.LocalPort() : localPort_; }

void IPDaemon::setLocalPort(int port) { localPort_ = port; }

bool IPDaemon::Listening() const { return listener_.State() == Winsock::sckListening; }

void IPDaemon::setListening(bool on) {
    if (!on) {
        listener_.Close();
        return;
    }
    if (!enabled_ || Listening()) return;
    listener_.setLocalPort(localPort_);
    listener_.Listen();
}

bool IPDaemon::Connected(int ConnectionId) const {
    const Winsock* w = connections_(ConnectionId);
    return w && w->State() == Winsock::sckConnected;
}

QString IPDaemon::RemoteHost(int ConnectionId) const {
    const Winsock* w = connections_(ConnectionId);
    return w ? w->SourceIP() : QString();
}

bool IPDaemon::Send(int ConnectionId, const QByteArray& data) {
    Winsock* w = connections_(ConnectionId);
    return w && w->State() == Winsock::sckConnected && w->SendBytes(data);
}

void IPDaemon::onConnectionRequest(qintptr requestID) {
    if (!enabled_) return;   // not taken: the socket layer turns it down
    for (int id = 1; id <= MaxConnections; ++id) {
        if (connections_.exists(id)) continue;
        connections_.Load(id);
        if (!connections_(id)->Accept(requestID)) {
            connections_.Unload(id);
            return;
        }
        emit ConnectionOpened(id);
        return;
    }
    // Every identifier is in use: the connection is turned down.
}

void IPDaemon::onDataArrival(int index) {
    Winsock* w = connections_(index);
    if (!w) return;
    const QByteArray data = w->GetBytes();
    if (!data.isEmpty()) emit DataReceived(index, data);
}

void IPDaemon::onClosed(int index) {
    if (!connections_.exists(index)) return;
    connections_.Unload(index);
    emit ConnectionClosed(index);
}

void IPDaemon::closeAll() {
    const QList<int> ids = connections_.indexes();
    for (int id : ids) {
        if (!connections_.exists(id)) continue;
        connections_.Unload(id);
        emit ConnectionClosed(id);
    }
}

}  // namespace platform
