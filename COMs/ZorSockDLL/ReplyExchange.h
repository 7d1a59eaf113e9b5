#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Winsock.h"

class frmZorSock;

// A command-and-reply exchange with an outside server on one of the hidden window's sockets (the POP3
// check, the alpha page): one at a time, each reply awaited while every other handler runs.
class ReplyExchange : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 ReplyWaitMs = 18000;
    static constexpr qint64 ClosingPauseMs = 1500;
    static constexpr qsizetype MaxReply = 8 * 1024;   // a reply is one short line; more is not kept

    bool Busy() const { return busy_; }

protected:
    // `which` names the socket among the hidden window's members, to tell when the window has gone.
    ReplyExchange(platform::Winsock& socket, platform::Winsock frmZorSock::*which);

    enum class Wait { Arrived, None, Interrupted, Gone };   // Gone: the link was stopped meanwhile
    // Waits for a whole reply line, nothing in time, or `interrupted`.
    Wait waitForLine(const std::function<bool()>& interrupted = nullptr);
    bool connectTo(const QString& host, int port);
    bool stopped() const;   // the link was stopped: the exchange ends without a word
    virtual void release();  // closes the socket and lets another exchange start
    void send(const QString& command);

    platform::Winsock& socket_;
    QString buffer_;
    bool busy_ = false;

private:
    void onData();
    platform::Winsock frmZorSock::*which_;
};
