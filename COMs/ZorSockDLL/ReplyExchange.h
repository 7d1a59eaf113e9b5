#pragma once
#include <QObject>
#include <QString>

#include "platform/Timer.h"
#include "platform/Winsock.h"

class ZorSockCallBack;
class Session;

// A command-and-reply exchange with an outside server on one of the hidden window's sockets (the POP3
// check, the alpha page), one at a time. Each step sends its command and returns; the connect result, the
// reply line or a time-out runs the next step, so the link's other traffic goes on meanwhile.
class ReplyExchange : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 ReplyWaitMs = 18000;
    static constexpr qint64 ClosingPauseMs = 1500;
    static constexpr qsizetype MaxReply = 8 * 1024;   // a reply is one short line; more is not kept

    bool Busy() const { return busy_; }

protected:
    explicit ReplyExchange(platform::Winsock& socket);

    // Then connectEnded(): true once connected (at once when already connected to that server), false
    // at once when the connect is refused or fails, or when the connect time-out passes first.
    void connectTo(const QString& host, int port);
    // Then replyEnded(): true once buffer_ holds a whole line, or when the reply wait passes or the server
    // goes away with part of one; false when nothing came.
    void awaitReply();
    bool awaitingReply() const { return waiting_ == Waiting::Reply; }
    void closeAfterPause();   // the closing pause, then release(); ends any wait
    void send(const QString& command);
    virtual void release();   // closes the socket and lets another exchange start

    virtual void connectEnded(bool connected) = 0;
    virtual void replyEnded(bool arrived) = 0;

    // All the exchange takes from the link.
    qint64 connectTimeOutMs() const;
    ZorSockCallBack& callBack() const;
    const Session& session() const;
    bool checkNetwork() const;

    platform::Winsock& socket_;
    QString buffer_;
    bool busy_ = false;

private:
    enum class Waiting { Nothing, Connect, Reply, ClosingPause };
    void wait(Waiting what, qint64 ms);
    Waiting stopWaiting();
    void onData();
    void onConnected();
    void onLost();
    void onTimeOut();
    void endAsTimedOut(Waiting was);

    Waiting waiting_ = Waiting::Nothing;
    platform::Timer timer_;   // the connect time-out, the reply wait or the closing pause
};
