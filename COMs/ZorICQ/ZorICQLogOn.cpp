// Log-in, keep-alive, acknowledgements and log-off.
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>

#include "ZorICQ.h"
#include "platform/Win1252.h"

using namespace modICQ20;

namespace {

constexpr int kAck = 0x000A;
constexpr int kLogIn = 0x03E8;
constexpr int kStatus = 0x04D8;
constexpr int kKeepAlive1 = 0x051E;
constexpr int kKeepAlive2 = 0x042E;
constexpr int kDisconnect = 0x0438;
// With three attempts only two waits run, so a silent server leads to UnableToLogIn about 24
// seconds after the first send, right behind the third.
constexpr int kLogInWaitMs = 12000;
constexpr int kLogInAttempts = 3;
constexpr int kContactListPauseMs = 1000;

// The addresses the log-in server may answer from, as the socket layer writes them.
QStringList resolveIPv4(const QString& host) {
    QHostAddress literal;
    if (literal.setAddress(host)) {
        bool ok = false;
        const quint32 v4 = literal.toIPv4Address(&ok);
        return {ok ? QHostAddress(v4).toString() : literal.toString()};
    }
    QStringList out;
    // This lookup blocks the calling thread. A failed one gives an empty list, and FromLogInServer
    // then accepts no sender.
    const auto addresses = QHostInfo::fromName(host).addresses();
    for (const QHostAddress& a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol) out << a.toString();
    return out;
}

}  // namespace

// Does nothing before LogOnICQ has set isInitialized_ or while the sockets are already open.
// LogOffICQ clears isDaemonLoaded_, which is what lets the next log-on open them again.
void ZorICQ::OpenSockets() {
    if (!isInitialized_ || isDaemonLoaded_) return;
    UDP1.Close();
    UDP1.setProtocol(platform::Winsock::sckUDPProtocol);
    UDP1.setRemoteHost(icqServerIPAddress_);
    UDP1.setRemotePort(icqServerPortNumber_.trimmed().toInt());
    UDP1.setLocalPort(0);
    UDP1.Bind();
    serverAddresses_ = resolveIPv4(icqServerIPAddress_.trimmed());

    IPDaemon.setEnabled(true);
    IPDaemon.setLocalPort(0);
    IPDaemon.setListening(true);

    isDaemonLoaded_ = true;
    // Both local ports were requested as 0, so the system picks them. The address and the daemon
    // port can therefore be read only after Bind and listening, and must be known before
    // LogInPacket or a direct packet is built.
    myIPAddress_ = UDP1.LocalIP();
    myHEXIPAddress_ = IPToHex(myIPAddress_);
    myDaemonPortNumber_ = QString::number(IPDaemon.LocalPort());
}

// Address and port must both match. Log-off empties the address list, so after it this is false
// for every sender until OpenSockets fills the list again.
bool ZorICQ::FromLogInServer(const QString& ip, int port) const {
    return port == UDP1.RemotePort() && serverAddresses_.contains(ip);
}

// The two output arguments tell SendToServer where the password lies, counted in hexadecimal
// digits and not in bytes. A 6-byte password gives passwordDigits 12, without its closing zero
// byte.
QString ZorICQ::LogInPacket(const QString& seq, int& passwordDigit, int& passwordDigits) const {
    const QByteArray password = platform::toWire(MyPassword());
    QString p = Header(kLogIn, seq, ToLittleEndianHex(myUIN_, 4));
    p += ToLittleEndianHex(myDaemonPortNumber_, 4);
    // The length includes the closing zero byte: 6 password bytes are announced as 7, written
    // "0700".
    p += ToLittleEndianHex(password.size() + 1, 2);
    passwordDigit = int(p.size());
    passwordDigits = int(password.size()) * 2;
    p += TextToHex(password);
    p += "00";
    p += "78000000";
    p += IPToHex(myIPAddress_);
    p += "04";
    p += "00000000";
    p += "02000000";
    p += "0100";
    p += "00000000";
    p += "08007800";
    return p;
}

void ZorICQ::LogOnICQ() {
    // A log-on already under way (waiting for its answer or completing) goes on as it is.
    if (tmrLogInWait.isActive() || tmrLogInPause.isActive()) return;
    // This must precede OpenSockets, which returns at once while the flag is false.
    isInitialized_ = true;
    if (myUIN_.isEmpty() || MyPassword().isEmpty()) {
        emit UnableToLogIn();
        return;
    }
    if (!isDaemonLoaded_) OpenSockets();
    logInAttempts_ = 0;
    SendLogInAttempt();
}

// Runs for the first attempt and again each time the wait expires. Every attempt takes a new
// sequence number and expects the acknowledgement of that number alone.
void ZorICQ::SendLogInAttempt() {
    gotLogOnACK_ = false;
    // Set before anything is sent, because the header of the status packet below already carries
    // it.
    myHexUIN_ = ToLittleEndianHex(myUIN_, 4);
    if (isLoggedOn_) SendStatus(AVAIL);
    tmrKeepICQAlive.stop();
    recentServerPackets_.clear();   // a new log-in starts the server's numbering again
    const QString seq = NextClientSeqNum();
    // Six bytes as hexadecimal text: for sequence "0100" it is "02000A000100", which HandleAck
    // compares with the first 12 digits it receives.
    expectedLogOnACK_ = "02000A00" + seq;
    int passwordDigit = 0, passwordDigits = 0;
    const QString packet = LogInPacket(seq, passwordDigit, passwordDigits);
    // The last attempt is not waited for. The wait is armed before the send, so that a log-off by a
    // handler of the send ends it and a log-on asked for there finds this one under way.
    const bool last = ++logInAttempts_ == kLogInAttempts;
    if (!last) tmrLogInWait.start(kLogInWaitMs);
    SendToServer(packet, passwordDigit, passwordDigits);
    // The attempt is reported as failed at once, yet a reply that still arrives is completed by
    // HandleLogInReply, which does not look at the attempt count.
    if (last) emit UnableToLogIn();
}

void ZorICQ::tmrLogInWait_Timer() { SendLogInAttempt(); }

// First half of completing a log-on: it acknowledges the reply and sends four requests, then
// leaves the contact list and the LoggedIN event to tmrLogInPause_Timer. While that timer runs,
// LogOnICQ treats the log-on as under way.
void ZorICQ::HandleLogInReply(const QByteArray& data) {
    // A log-in reply completes the log-on even when its acknowledgement was lost.
    tmrLogInWait.stop();
    emit RcvdHEXStringFromServer(TextToHex(data));
    SendAck();
    SendToServer(Header(0x044C, NextClientSeqNum(), myHexUIN_));
    SendToServer(Header(0x04F6, NextClientSeqNum(), myHexUIN_) + "00000000");
    SendToServer(Header(0x04BA, NextClientSeqNum(), myHexUIN_) + "00000000");
    SendToServer(Header(0x0528, NextClientSeqNum(), myHexUIN_) + "00");
    // The server takes the contact list a second later; a log-off meanwhile stops the timer.
    tmrLogInPause.start(kContactListPauseMs);
}

void ZorICQ::tmrLogInPause_Timer() {
    LoadBuddyList();
    // The count is clamped to the rows of buddies_, so a negative or too large nICQBuddys_ cannot
    // make the loop read outside the table. The same n is announced and looped over, which keeps
    // the count and the list in step.
    const int n = qBound(0, int(nICQBuddys_), BuddyRows);
    QString list = Header(0x0406, NextClientSeqNum(), myHexUIN_) + ToLittleEndianHex(n, 1);
    for (int row = 1; row <= n; ++row) list += ToLittleEndianHex(buddies_[row][2], 4);
    SendToServer(list);

    SendToServer(Header(0x044C, NextClientSeqNum(), myHexUIN_));
    SendToServer(Header(0x04C4, NextClientSeqNum(), myHexUIN_) + "00000000");
    SendToServer(Header(0x04BA, NextClientSeqNum(), myHexUIN_) + "01000000");

    isLoggedOn_ = true;
    // Started before the event, so that a log-off by its handler stops it.
    tmrKeepICQAlive.start();
    thresholdT_ = 11;
    emit LoggedIN();
}

void ZorICQ::HandleAck(const QByteArray& data) {
    const QString hex = TextToHex(data);
    emit RcvdHEXStringFromServer(hex);
    if (hex.left(12).compare(expectedLogOnACK_, Qt::CaseInsensitive) == 0) gotLogOnACK_ = true;
    // Already logged on, the acknowledgement alone ends a log-on's wait.
    if (gotLogOnACK_ && isLoggedOn_) tmrLogInWait.stop();
    // Digits 8 to 11 are bytes 4 and 5, the acknowledged sequence: "02000A000500" acknowledges
    // "0500".
    const QString acked = hex.mid(8, 4);
    // A packet too short to hold a sequence gives empty text, which would equal the sequence of a
    // keep-alive not yet sent. The test for an empty sequence rules that match out.
    if (acked.compare(seqA_, Qt::CaseInsensitive) == 0 && !seqA_.isEmpty())
        markA_ = true;
    else if (acked.compare(seqB_, Qt::CaseInsensitive) == 0 && !seqB_.isEmpty())
        markB_ = true;
}

void ZorICQ::HandleRefusal() {
    // LogOffICQ emits LoggedOFF, whose handler may delete this object, so the second event goes
    // out only if it still exists.
    QPointer<ZorICQ> self(this);
    LogOffICQ();
    if (self) emit LogInError();
}

void ZorICQ::HandleGoAway() { LogOffICQ(); }

// An acknowledgement repeats the server's own sequence number and uses up none of the client's.
void ZorICQ::SendAck() { SendToServer(Header(kAck, serverSeqNum_, myHexUIN_)); }

void ZorICQ::SendStatus(long status) {
    QString p = Header(kStatus, NextClientSeqNum(), myHexUIN_);
    switch (status) {
    case AVAIL: p += "00000000"; break;
    case AWAY: p += "01000000"; break;
    case DND: p += "11000000"; break;
    case OFFLINE: p += "00010000"; break;
    default: break;
    }
    SendToServer(p);
}

void ZorICQ::SetMyStatus(long MyOwnStatus) {
    if (!isInitialized_) return;
    SendStatus(MyOwnStatus);
}

// Two independent counters share one timer. The first keep-alive is due alternately after 11 and
// 12 ticks, so at ticks 11, 23, 34 and 46, and the second after every 24. The counters also wrap
// while logged off, but nothing is sent then.
void ZorICQ::tmrKeepICQAlive_Timer() {
    ++counterA_;
    if (counterA_ >= thresholdT_) {
        counterA_ = 0;
        thresholdT_ = thresholdT_ == 11 ? 12 : 11;
        if (isLoggedOn_) {
            // The sequence is kept because HandleAck must recognise its acknowledgement and a
            // resend must repeat the same number.
            seqA_ = NextClientSeqNum();
            SendToServer(Header(kKeepAlive1, seqA_, myHexUIN_));
            markA_ = false;
            tmrResendKeepAlive.start();
            emit SentPingToServer("1E05");
        }
    }
    ++counterB_;
    if (counterB_ >= 24) {
        counterB_ = 0;
        if (isLoggedOn_) {
            seqB_ = NextClientSeqNum();
            SendToServer(Header(kKeepAlive2, seqB_, myHexUIN_));
            markB_ = false;
            tmrResendKeepAlive.start();
            emit SentPingToServer("2E04");
        }
    }
}

// Each run repeats one packet at most, with the first keep-alive taking precedence. Setting the
// mark afterwards, as if it had been acknowledged, limits a keep-alive to one resend.
void ZorICQ::tmrResendKeepAlive_Timer() {
    tmrResendKeepAlive.stop();
    // A keep-alive never sent has nothing to resend (its sequence is still empty).
    if (!markA_ && !seqA_.isEmpty()) {
        SendToServer(Header(kKeepAlive1, seqA_, myHexUIN_));
        markA_ = true;
    } else if (!markB_ && !seqB_.isEmpty()) {
        SendToServer(Header(kKeepAlive2, seqB_, myHexUIN_));
        markB_ = true;
    }
}

void ZorICQ::LogOffICQ() {
    if (!isInitialized_) return;
    // Sent before UDP1 is closed below, and with the fixed sequence "0000" instead of a new client
    // number. "1400" is 20: the 19 characters of the text and its zero byte.
    SendToServer(Header(kDisconnect, "0000", myHexUIN_) + "1400" + TextToHex("B_USER_DISCONNECTED") + "00" + "0500");
    isLoggedOn_ = false;
    tmrKeepICQAlive.stop();
    tmrLogInWait.stop();
    tmrLogInPause.stop();
    isDaemonLoaded_ = false;
    ++session_;
    UDP1.Close();
    IPPort1.Close();
    IPDaemon.setEnabled(false);
    directBuffers_.clear();
    serverAddresses_.clear();
    recentServerPackets_.clear();
    clientSeqNum_ = "0100";
    // Emitted last, when timers, sockets and buffers are already reset, so a handler may start a
    // new log-on or delete this object.
    emit LoggedOFF();
}
