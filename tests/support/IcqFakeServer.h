#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "LoopbackListener.h"

namespace zortest {

// A scripted ICQ log-in server (protocol version 2) on a UDP port of 127.0.0.1. It records every
// datagram a client sends, acknowledges and answers the log-in on cue, and sends the server's
// packets to the client, byte for byte. Packets are written and recorded as upper-case hex text.
class IcqFakeServer : public LoopbackListener {
    Q_OBJECT
public:
    explicit IcqFakeServer(QObject* parent = nullptr);
    ~IcqFakeServer() override;

    int port() const { return udpPort(); }

    // Cues. Acknowledge: every client datagram but an acknowledgement gets 000A with its sequence.
    // AckLogIn: the log-in packet is acknowledged too (off: that acknowledgement is "lost").
    // LogInAnswer: the command that answers a log-in packet: the reply 005A (the default), the
    // refusal 03E8, the go-away 0028, or 0 for none.
    void setAcknowledge(bool on) { acknowledge_ = on; }
    void setAckLogIn(bool on) { ackLogIn_ = on; }
    void setLogInAnswer(quint16 command) { logInAnswer_ = command; }
    // Called for every datagram after the cues above have answered it.
    void onDatagram(std::function<void(const QByteArray&)> script) { script_ = std::move(script); }

    // What the client sent, in order.
    QStringList received() const { return received_; }
    QStringList receivedOf(quint16 command) const;
    int countOf(quint16 command) const { return int(receivedOf(command).size()); }
    void clearReceived() { received_.clear(); }
    bool waitForCommand(quint16 command, int nth = 1, int timeoutMs = 3000);
    bool waitForCount(int count, int timeoutMs = 3000);
    // Runs the event loop for a while, for tests that show that nothing arrives.
    void settle(int ms = 100);

    // To the client (the sender of the last datagram): 02 00, command, the server's next sequence
    // (or the one given), then the parameters. Returns the sequence used.
    quint16 send(quint16 command, const QByteArray& params = QByteArray());
    void sendWithSeq(quint16 command, quint16 seq, const QByteArray& params = QByteArray());
    void sendRaw(const QByteArray& datagram);
    // The same datagram from another socket: another port of fromIp (a forgery).
    void sendRawFrom(const QByteArray& datagram, const QString& fromIp);
    QString clientIP() const { return clientIP_; }
    int clientPort() const { return clientPort_; }

    // Parameters (from offset 6) of the server's packets.
    static QByteArray online(quint32 uin, const QString& ip, quint32 port, quint16 status);
    static QByteArray offline(quint32 uin);
    static QByteArray statusUpdate(quint32 uin, quint16 status);
    static QByteArray message(quint32 uin, int year, int month, int day, int hour, int minute, quint16 type,
                              const QByteArray& text);
    static QByteArray userFound(quint16 searchSeq, quint32 uin, const QByteArray& nick, const QByteArray& first,
                                const QByteArray& last, const QByteArray& email);
    static QByteArray notice(quint32 uin, quint16 type, const QByteArray& text);

    static QByteArray le16(quint16 v);
    static QByteArray le32(quint32 v);
    static QString hex(const QByteArray& bytes);
    static QByteArray bytes(const QString& hex);

private:
    void datagramArrived(const QNetworkDatagram& d) override;
    QStringList received_;
    QString clientIP_;
    int clientPort_ = 0;
    quint16 seq_ = 0;
    bool acknowledge_ = true;
    bool ackLogIn_ = true;
    quint16 logInAnswer_ = 0x005A;
    std::function<void(const QByteArray&)> script_;
};

}  // namespace zortest
