/*
 * Sets up the sockets, timers and saved settings of the ICQ client and carries its packets to the
 * log-in server. A packet is built as hex text, two digits to a byte: a number from
 * NextClientSeqNum goes into Header, the caller appends the body, and SendToServer or
 * SendToServerTwice turns the result into bytes. Before that, the text passes through the
 * SentHexStringToServer signal, whose handler may change it. Packets go out only while the UDP
 * socket is open.
 */
#include "ZorICQ.h"

#include "platform/SettingsStore.h"

using namespace modICQ20;

namespace {
const QString kDefaultServer = QStringLiteral("login.icq.com");
constexpr qint64 kMaxSeq = 32767;   // the counter is a signed 16-bit number
}  // namespace

ZorICQ::ZorICQ(QObject* parent)
    : QObject(parent) {
    // The timers are wired here but not started, and the two log-in timers get no interval yet.
    tmrKeepICQAlive.setInterval(10000);
    tmrResendKeepAlive.setInterval(6000);
    connect(&tmrKeepICQAlive, &platform::Timer::timeout, this, &ZorICQ::tmrKeepICQAlive_Timer);
    connect(&tmrResendKeepAlive, &platform::Timer::timeout, this, &ZorICQ::tmrResendKeepAlive_Timer);
    tmrLogInWait.setSingleShot(true);
    tmrLogInPause.setSingleShot(true);
    connect(&tmrLogInWait, &platform::Timer::timeout, this, &ZorICQ::tmrLogInWait_Timer);
    connect(&tmrLogInPause, &platform::Timer::timeout, this, &ZorICQ::tmrLogInPause_Timer);

    connect(&UDP1, &platform::Winsock::DataArrival, this, &ZorICQ::UDP1_DataArrival);
    connect(&IPPort1, &platform::Winsock::DataArrival, this, &ZorICQ::IPPort1_DataArrival);
    connect(&IPDaemon, &platform::IPDaemon::ConnectionOpened, this, &ZorICQ::IPDaemon_ConnectionOpened);
    connect(&IPDaemon, &platform::IPDaemon::DataReceived, this, &ZorICQ::IPDaemon_DataReceived);
    connect(&IPDaemon, &platform::IPDaemon::ConnectionClosed, this, &ZorICQ::IPDaemon_ConnectionClosed);

    icqServerIPAddress_ = platform::settings().get(SettingsApp, SettingsSection, "ICQServerIPAddress", kDefaultServer);
    myUIN_ = platform::settings().get(SettingsApp, SettingsSection, "MyUIN");
}

ZorICQ::~ZorICQ() = default;

void ZorICQ::setMyUIN(const QString& v) {
    myUIN_ = v;
    platform::settings().save(SettingsApp, SettingsSection, "MyUIN", v);
}

QString ZorICQ::MyPassword() const {
    // The session's password comes first, since the store may still hold an older one that the
    // failed save did not replace.
    return unsavedPassword_ ? *unsavedPassword_ : platform::settings().getSecret(SettingsApp, SettingsSection, "MyPassword");
}

bool ZorICQ::setMyPassword(const QString& v) {
    // A password the store cannot keep protected still serves this session, and the caller learns of it.
    if (platform::settings().saveSecret(SettingsApp, SettingsSection, "MyPassword", v)) {
        unsavedPassword_.reset();
        return true;
    }
    unsavedPassword_ = v;
    return false;
}

// Clamped to the rows of the connection table; a negative value becomes 0.
void ZorICQ::setDaemonIntMax(short v) { daemonIntMax_ = static_cast<short>(qBound(0, int(v), ConnectionRows)); }

QString ZorICQ::BuddyTable(int row, int column) const {
    return row >= 1 && row <= BuddyRows && column >= 1 && column <= 2 ? buddies_[row][column] : QString();
}

QString ZorICQ::PresenceTable(int row, int column) const {
    return row >= 1 && row <= BuddyRows && column >= 1 && column <= 4 ? presence_[row][column] : QString();
}

QString ZorICQ::ConnectionTable(int row, int column) const {
    return row >= 1 && row <= ConnectionRows && column >= 1 && column <= 2 ? connections_[row][column] : QString();
}

QString ZorICQ::NextClientSeqNum() {
    // The low byte comes first: "0500" is 5 and is followed by "0600", while 32767 is followed by
    // "0100". A value out of range counts as 0, so the next number is 1. Every call uses up a
    // number.
    qint64 v = FromLittleEndianHex(clientSeqNum_);
    if (v < 0 || v > kMaxSeq) v = 0;
    // Past the largest value the counter starts again at 1: 0 is never a sequence.
    v = v >= kMaxSeq ? 1 : v + 1;
    clientSeqNum_ = ToLittleEndianHex(v, 2);
    return clientSeqNum_;
}

// Command 0x0456 with sequence "0500" gives "020056040500", followed by the sender's UIN.
QString ZorICQ::Header(int command, const QString& seq, const QString& ownHexUIN) const {
    return "0200" + ToLittleEndianHex(command, 2) + seq + ownHexUIN;
}

void ZorICQ::SendToServer(const QString& packet, int secretDigit, int secretDigits) {
    // A handler sees the secret masked; when it leaves the text alone the real packet goes out.
    QString text = packet;
    // Position and length count hex digits. "2A" is an asterisk, one for each hidden byte, so the
    // packet keeps its length and the later fields stay in place.
    if (secretDigits > 0) text.replace(secretDigit, secretDigits, QStringLiteral("2A").repeated(secretDigits / 2));
    const QString offered = text;
    // The handler must be connected directly, because its change to the text is read as soon as
    // the emit returns.
    emit SentHexStringToServer(text);
    if (secretDigits > 0 && text == offered) text = packet;
    // A datagram for a socket that is not bound is lost, as it would be on the wire.
    if (UDP1.Protocol() != platform::Winsock::sckUDPProtocol || UDP1.State() != platform::Winsock::sckOpen) return;
    UDP1.SendBytes(HexToText(text));
}

void ZorICQ::SendToServerTwice(const QString& packet) {
    QString first = packet;
    emit SentHexStringToServer(first);
    // The second round starts from what the first one left, and both datagrams carry the final
    // text. They share one sequence number, as the packet is built once.
    QString second = first;
    emit SentHexStringToServer(second);
    if (UDP1.Protocol() != platform::Winsock::sckUDPProtocol || UDP1.State() != platform::Winsock::sckOpen) return;
    UDP1.SendBytes(HexToText(second));
    UDP1.SendBytes(HexToText(second));
}
