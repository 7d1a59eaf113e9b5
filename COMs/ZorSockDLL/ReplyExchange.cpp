#include "ReplyExchange.h"

#include <QPointer>

#include "frmZorSock.h"
#include "ZorSockLink.h"
#include "modZorSock.h"
#include "platform/Wait.h"



ReplyExchange::ReplyExchange(platform::Winsock& socket, platform::Winsock frmZorSock::*which)
    : socket_(socket), which_(which) {
    connect(&socket_, &platform::Winsock::DataArrival, this, &ReplyExchange::onData);
}

void ReplyExchange::onData() {
    const QString text = socket_.GetData();
    // Replies gather until a line is complete; what comes while no exchange runs belongs to nobody.
    if (busy_ && buffer_.size() < MaxReply) buffer_ += text.left(MaxReply - buffer_.size());
}

bool ReplyExchange::stopped() const {
    const frmZorSock* f = ZorSockLink::instance().window();
    return !f || &(f->*which_) != &socket_;
}

void ReplyExchange::release() {
    socket_.Close();
    busy_ = false;
}

void ReplyExchange::send(const QString& command) { socket_.SendData(command + "\r\n"); }

bool ReplyExchange::connectTo(const QString& host, int port) {
    using W = platform::Winsock;
    if (socket_.State() == W::sckConnected && socket_.RemoteHost() == host && socket_.RemotePort() == port)
        return true;
    socket_.Close();
    // Cleared here rather than after the connect, so a greeting that comes with the connection is kept.
    buffer_.clear();
    socket_.setRemoteHost(host);
    socket_.setRemotePort(port);
    socket_.setLocalPort(0);
    if (!socket_.Connect()) return false;
    QPointer<ReplyExchange> self(this);
    platform::DoEventsUntil(
        [&] { return !self || stopped() || socket_.State() == W::sckConnected || socket_.State() == W::sckError; },
        qint64(ZorSockLink::instance().session.connectTimeOut * 1000));
    return self && !stopped() && socket_.State() == W::sckConnected;
}

ReplyExchange::Wait ReplyExchange::waitForLine(const std::function<bool()>& interrupted) {
    QPointer<ReplyExchange> self(this);
    const auto isInterrupted = [&] { return interrupted && interrupted(); };
    platform::DoEventsUntil([&] { return !self || stopped() || isInterrupted() || buffer_.contains(u'\n'); },
                            ReplyWaitMs);
    if (!self) return Wait::Gone;
    if (stopped()) {
        release();
        return Wait::Gone;
    }
    if (isInterrupted()) return Wait::Interrupted;
    return buffer_.isEmpty() ? Wait::None : Wait::Arrived;
}
