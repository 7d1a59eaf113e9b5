/*
 * Accepts TCP connections on one listening socket and files each under the lowest free identifier,
 * by which the owner sends and hears of data. Once a connection is accepted, its end goes through
 * drop(), whether the peer, the idle timer, switching off or the destructor brings it. lastData_
 * holds the open connections with their clock, and tmrIdle is stopped when the last entry goes.
 * setListening(true) does nothing before setEnabled(true), and uses the port set by then.
 */
#include "platform/IPDaemon.h"

#include "platform/Clock.h"

namespace platform {

IPDaemon::IPDaemon(QObject* parent) : QObject(parent) {
    listener_.setProtocol(Winsock::sckTCPProtocol);
    connect(&listener_, &Winsock::ConnectionRequest, this, &IPDaemon::onConnectionRequest);
    connect(&connections_, &WinsockArray::DataArrival, this, [this](int index, qint64) { onDataArrival(index); });
    connect(&connections_, &WinsockArray::Closed, this, &IPDaemon::onClosed);
    tmrIdle.setInterval(60000);
    connect(&tmrIdle, &Timer::timeout, this, &IPDaemon::tmrIdle_Timer);
}

IPDaemon::~IPDaemon() {
    // Nobody is told of connections that end with the object.
    blockSignals(true);
    closeAll();
}

void IPDaemon::setEnabled(bool on) {
    // Stored before the closing below: a ConnectionClosed handler that calls setListening(true) is
    // then refused.
    enabled_ = on;
    if (on) return;
    listener_.Close();
    closeAll();
}

int IPDaemon::LocalPort() const { return Listening() ? listener_.LocalPort() : localPort_; }

// Kept for the next setListening(true); a listener already running stays on its port.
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
    // Not taken (switched off, or every identifier in use): the socket layer turns it down.
    if (!enabled_) return;
    for (int id = 1; id <= MaxConnections; ++id) {
        if (connections_.exists(id)) continue;
        connections_.Load(id);
        if (!connections_(id)->Accept(requestID)) {
            connections_.Unload(id);
            return;
        }
        // Entry and timer come before the signal, so a handler that switches the daemon off finds
        // both to undo.
        lastData_[id] = clock().elapsedMs();
        if (!tmrIdle.isActive()) tmrIdle.start();
        emit ConnectionOpened(id);
        return;
    }
}

void IPDaemon::onDataArrival(int index) {
    Winsock* w = connections_(index);
    if (!w) return;
    lastData_[index] = clock().elapsedMs();
    const QByteArray data = w->GetBytes();
    if (!data.isEmpty()) emit DataReceived(index, data);
}

void IPDaemon::onClosed(int index) { drop(index); }

// A silent connection ends at the first tick at or after IdleMs: with ticks each 60 s, one last
// heard at 10 s has 290 s at the 300 s tick and stays, then 350 s at the next and goes.
void IPDaemon::tmrIdle_Timer() {
    const qint64 now = clock().elapsedMs();
    const QList<int> ids = lastData_.keys();
    for (int id : ids) {
        // A handler of an earlier close may have closed or reopened this one meanwhile.
        const auto it = lastData_.constFind(id);
        if (it != lastData_.cend() && now - it.value() >= IdleMs) drop(id);
    }
}

void IPDaemon::closeAll() {
    const QList<int> ids = connections_.indexes();
    for (int id : ids) drop(id);
}

// A second call for the same id ends at the exists() check, so ConnectionClosed is emitted once.
// The identifier is free again before the signal.
void IPDaemon::drop(int id) {
    lastData_.remove(id);
    if (lastData_.isEmpty()) tmrIdle.stop();
    if (!connections_.exists(id)) return;
    connections_.Unload(id);
    emit ConnectionClosed(id);
}

}  // namespace platform
