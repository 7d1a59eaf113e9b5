#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "LoopbackListener.h"

class QTcpSocket;

namespace zortest {

// One line as the fake received it: the channel ("TCP" or "UDP"), the line without its closing line
// feed, and where it came from.
struct ReceivedLine {
    QString channel;
    QString line;
    QString sourceIP;
    int sourcePort = 0;
};

// A scripted network server on loopback: a TCP listener and a UDP socket on ephemeral ports of
// 127.0.0.1. It records every line it receives with its channel, answers lines on cue, sends lines
// when told, and waits (running the event loop) with time-outs.
class FakeServer : public LoopbackListener {
    Q_OBJECT
public:
    explicit FakeServer(QObject* parent = nullptr);
    ~FakeServer() override;

    using LoopbackListener::host;   // of the UDP socket, and of TCP unless listenOn moved it
    using LoopbackListener::tcpPort;
    using LoopbackListener::udpPort;

    // When a line whose field 1 equals `word` arrives (either channel), send `reply` back on the same
    // channel (TCP: on that connection; UDP: to the datagram's source). The reply is sent as given
    // (add the closing "|||\n" yourself). Later cues for the same word replace earlier ones.
    void answer(const QString& word, const QString& reply);
    // The general form: decide the reply from the received line; an empty reply sends nothing.
    void answerWith(const QString& word, std::function<QString(const ReceivedLine&)> reply);
    void clearAnswers();

    void sendTCP(const QString& text);                                // to every open TCP connection
    void sendUDP(const QString& text, const QString& ip, int port);  // one datagram

    // Waits until a line whose field 1 is `word` has arrived (counting lines that came already) —
    // `nth` counts from 1 — or the time-out passes.
    bool waitForLine(const QString& word, int timeoutMs = 3000, int nth = 1);
    using LoopbackListener::waitForConnection;   // (int timeoutMs = 3000)
    using LoopbackListener::waitForDisconnect;   // (int timeoutMs = 3000): until no TCP connection is open

    QList<ReceivedLine> received() const { return received_; }
    QStringList lines(const QString& channel = QString()) const;   // the lines of one channel, or all
    QStringList linesOf(const QString& word) const;                // the lines whose field 1 is word
    void clearReceived();

    using LoopbackListener::connectionCount;   // open TCP connections now
    using LoopbackListener::acceptedCount;     // TCP connections accepted so far
    using LoopbackListener::dropConnections;   // closes every TCP connection from the server side
    using LoopbackListener::stopListening;     // no new TCP connections are accepted
    // Cut TCP lines as members do: only a line feed without a carriage return before it ends a line.
    void keepCrLfInsideLines(bool on) { crLfInsideLines_ = on; }
    // Listens for TCP on that address and port instead (a server found by discovery is on a fixed port).
    using LoopbackListener::listenOn;

private:
    void bytesArrived(QTcpSocket* s, QByteArray& pending) override;
    void datagramArrived(const QNetworkDatagram& d) override;
    void handle(const ReceivedLine& r, QTcpSocket* s);
    QList<ReceivedLine> received_;
    QHash<QString, std::function<QString(const ReceivedLine&)>> answers_;

protected:
    bool crLfInsideLines_ = false;
};

// A scripted member on loopback: a TCP listener (the member's "daemon" port) and a UDP port, with the
// same recording, cues and waits as the fake server.
// It can also connect to a member's listener and write to it, in pieces when a test needs that.
class FakePeer : public FakeServer {
    Q_OBJECT
public:
    using FakeServer::FakeServer;
    ~FakePeer() override;
    int listenerPort() const { return tcpPort(); }

    bool connectTo(const QString& ip, int port, int timeoutMs = 3000);  // one outgoing connection
    bool write(const QByteArray& bytes);    // on the outgoing connection, flushed before it returns
    void disconnectOut();
    // Text that arrived on the outgoing connection, cut into lines as the fake server cuts them.
    QStringList outgoingReplies() const { return replies_; }
    bool waitForReply(int count = 1, int timeoutMs = 3000);

private:
    QTcpSocket* out_ = nullptr;
    QByteArray outPartial_;
    QStringList replies_;
};

}  // namespace zortest
