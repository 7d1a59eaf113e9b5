#include "ReplyExchange.h"

#include "ZorSockLink.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "modZorSock.h"

ReplyExchange::ReplyExchange(platform::Winsock& socket) : socket_(socket) {
    timer_.setSingleShot(true);
    connect(&timer_, &platform::Timer::timeout, this, &ReplyExchange::onTimeOut);
    connect(&socket_, &platform::Winsock::DataArrival, this, &ReplyExchange::onData);
    connect(&socket_, &platform::Winsock::Connected, this, &ReplyExchange::onConnected);
    connect(&socket_, &platform::Winsock::Error, this, &ReplyExchange::onLost);
    connect(&socket_, &platform::Winsock::Closed, this, &ReplyExchange::onLost);
}

qint64 ReplyExchange::connectTimeOutMs() const {
    const double seconds = ZorSockLink::instance().session.connectTimeOut;
    // The host program's figure: none (or nonsense) gives up at once, a huge one waits as long as a timer can.
    if (!(seconds > 0)) return 0;
    return qint64(std::min(seconds * 1000, double(std::numeric_limits<int>::max())));
}

ZorSockCallBack& ReplyExchange::callBack() const { return ZorSockLink::instance().callBack(); }

const Session& ReplyExchange::session() const { return ZorSockLink::instance().session; }

bool ReplyExchange::checkNetwork() const { return ZorSockLink::instance().CheckNetwork(); }

void ReplyExchange::release() {
    stopWaiting();
    socket_.Close();
    busy_ = false;
}

void ReplyExchange::send(const QString& command) { socket_.SendData(command + "\r\n"); }

void ReplyExchange::wait(Waiting what, qint64 ms) {
    waiting_ = what;
    timer_.start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

ReplyExchange::Waiting ReplyExchange::stopWaiting() {
    timer_.stop();
    return std::exchange(waiting_, Waiting::Nothing);
}

void ReplyExchange::connectTo(const QString& host, int port) {
    if (socket_.State() == platform::Winsock::sckConnected && socket_.RemoteHost() == host &&
        socket_.RemotePort() == port)
        return connectEnded(true);
    socket_.Close();
    // Cleared here rather than after the connect, so a greeting that comes with the connection is kept.
    buffer_.clear();
    socket_.setRemoteHost(host);
    socket_.setRemotePort(port);
    socket_.setLocalPort(0);
    if (!socket_.Connect()) return connectEnded(false);
    wait(Waiting::Connect, connectTimeOutMs());
}

void ReplyExchange::awaitReply() {
    // A greeting that came with the connection is here already.
    if (buffer_.contains(u'\n')) return replyEnded(true);
    wait(Waiting::Reply, ReplyWaitMs);
}

void ReplyExchange::closeAfterPause() { wait(Waiting::ClosingPause, ClosingPauseMs); }

void ReplyExchange::onData() {
    const QString text = socket_.GetData();
    // Replies gather until a line is complete; what comes while no exchange runs belongs to nobody.
    if (!busy_) return;
    if (buffer_.size() < MaxReply) buffer_ += text.left(MaxReply - buffer_.size());
    if (waiting_ == Waiting::Reply && buffer_.contains(u'\n')) {
        stopWaiting();
        replyEnded(true);
    }
}

void ReplyExchange::onConnected() {
    if (waiting_ != Waiting::Connect) return;
    stopWaiting();
    connectEnded(true);
}

void ReplyExchange::onLost() {
    // A refused connect, or a server gone in mid-reply: the wait ends now as its time-out would.
    if (waiting_ == Waiting::Connect || waiting_ == Waiting::Reply) endAsTimedOut(stopWaiting());
}

void ReplyExchange::onTimeOut() {
    const Waiting was = stopWaiting();
    if (was == Waiting::Nothing) return;
    // The hidden window closes its sockets as the link stops and is freed a moment later: end without a word.
    if (was == Waiting::ClosingPause || socket_.State() == platform::Winsock::sckClosed) return release();
    endAsTimedOut(was);
}

void ReplyExchange::endAsTimedOut(Waiting was) {
    // Part of a line that came in time still counts as the reply.
    if (was == Waiting::Connect) connectEnded(false);
    else replyEnded(!buffer_.isEmpty());
}
