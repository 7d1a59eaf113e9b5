#include "frmZorSock.h"

#include "ZorSockWindows.h"
#include "clsZorSocketRcvd.h"
#include "clsZorSocketSend.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>

using modZorSock::state;

frmZorSock::frmZorSock() {
    using W = platform::Winsock;
    connect(&IPPort1, &W::DataArrival, this, &frmZorSock::IPPort1_DataArrival);
    connect(&IPPort2, &W::DataArrival, this, &frmZorSock::IPPort2_DataArrival);
    connect(&IPPort3, &W::DataArrival, this, &frmZorSock::IPPort3_DataArrival);
    connect(&UDPPort1, &W::DataArrival, this, &frmZorSock::UDPPort1_DataArrival);
    connect(&UDPPort2, &W::DataArrival, this, &frmZorSock::UDPPort2_DataArrival);
    connect(&UDPPort3, &W::DataArrival, this, &frmZorSock::UDPPort3_DataArrival);
    // A closed link leaves no half line behind for the next connection.
    connect(&IPPort1, &W::Closed, this, [this] { cutIPPort1_.clear(); });
    connect(&IPPort2, &W::Closed, this, [this] { cutIPPort2_.clear(); });
    connect(&NetSocks1, &platform::NetSocks::DataIn, this, &frmZorSock::NetSocks1_DataIn);
    connect(&NetSocks1, &platform::NetSocks::Disconnected, this, [this] { cutNetSocks1_.clear(); });
    connect(&NetSocks1, &platform::NetSocks::AuthenticationFailed, this,
            &frmZorSock::NetSocks1_AuthenticationFailed);
    connect(&SysInfo1, &platform::SysInfo::PowerSuspend, this, &frmZorSock::SysInfo1_PowerSuspend);
    connect(&ZorFTP1, &platform::ZorFTP::TransferStarted, this, &frmZorSock::ZorFTP1_TransferStarted);
    connect(&ZorFTP1, &platform::ZorFTP::TransferFinished, this, &frmZorSock::ZorFTP1_TransferFinished);
    connect(&ZorFTP1, &platform::ZorFTP::Progress, this, &frmZorSock::ZorFTP1_Progress);
    using A = platform::WinsockArray;
    connect(&IPDaemon1, &A::ConnectionRequest, this, &frmZorSock::IPDaemon1_ConnectionRequest);
    connect(&IPDaemon1, &A::DataArrival, this, &frmZorSock::IPDaemon1_DataArrival);
    connect(&IPDaemon1, &A::Closed, this, &frmZorSock::IPDaemon1_Close);

    const struct {
        QTimer* timer;
        int interval;
        bool singleShot;
        void (frmZorSock::*handler)();
    } timers[] = {
        {&tmrKeepAlive, 5000, false, &frmZorSock::tmrKeepAlive_Timer},
        {&UDPPingTimer, 30000, false, &frmZorSock::UDPPingTimer_Timer},
        {&tmrPingTheServerin10s, 3000, true, &frmZorSock::tmrPingTheServerin10s_Timer},
        {&tmrReDirectLogon, 2000, true, &frmZorSock::tmrReDirectLogon_Timer},
        {&tmrEmergencyLogOn, 100, true, &frmZorSock::tmrEmergencyLogOn_Timer},
        {&tmrLogMeBackOn, 60000, true, &frmZorSock::tmrLogMeBackOn_Timer},
        {&tmrFTPFiles, 3000, true, &frmZorSock::tmrFTPFiles_Timer},
        {&tmrPeerIdle, 60000, false, &frmZorSock::tmrPeerIdle_Timer},
    };
    for (const auto& t : timers) {
        t.timer->setInterval(t.interval);
        t.timer->setSingleShot(t.singleShot);
        if (t.handler) connect(t.timer, &QTimer::timeout, this, t.handler);
    }
    AttachICQ(modZorSock::NewIcqBridge());
}

frmZorSock::~frmZorSock() = default;

QString frmZorSock::FormatString(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

void frmZorSock::Form_Load() {
    state().firstFailure = true;
    tmrPeerIdle.start();
}

void frmZorSock::Unload() {
    for (QTimer* t : {&tmrKeepAlive, &UDPPingTimer, &tmrPingTheServerin10s, &tmrReDirectLogon, &tmrEmergencyLogOn,
                      &tmrLogMeBackOn, &tmrFTPFiles, &tmrPeerIdle})
        t->stop();
    for (platform::Winsock* w : {&PopCheck1, &AlphaPage1, &UDPPort1, &UDPPort2, &UDPPort3, &IPPort1, &IPPort2, &IPPort3})
        w->Close();
    for (int i : IPDaemon1.indexes()) IPDaemon1.Unload(i);
    NetSocks1.Disconnect();
    ZorFTP1.Close();
    ZorFTPServer1.Stop();
    if (state().frm == this) state().frm = nullptr;
    deleteLater();
}

bool frmZorSock::stillLoaded() const { return state().frm == this; }

void frmZorSock::report(const QString& MsgType, const QString& outcome, const QString& note, const QString& email) {
    clsZorSocketRcvd::ForwardSendOutcome(MsgType, outcome, note, email);
}

bool frmZorSock::IsServerLinkUp() const {
    return state().usingSocks ? NetSocks1.State() == platform::NetSocks::sckConnected
                              : IPPort1.State() == platform::Winsock::sckConnected;
}

bool frmZorSock::ConnectToServer() {
    auto& s = state();
    if (s.connectAbort) return false;
    const bool socks = modZorSock::GetSetting("FireWall", "False").toUpper() == "TRUE" &&
                       modZorSock::GetSetting("FireWallType") == "2";
    s.usingSocks = socks;
    std::function<bool()> connected;
    if (socks) {
        NetSocks1.setSocksServer(modZorSock::GetSetting("ProxyServerName"));
        NetSocks1.setSocksPort(modZorSock::GetSetting("ProxyServerPort").toInt());
        NetSocks1.setRemoteHost(s.chosenTCP.host);
        NetSocks1.setRemotePort(s.chosenTCP.port);
        const QString choice = modZorSock::GetSetting("SocksChoice");
        if (choice == "0") {
            NetSocks1.setSocksProtocol(platform::NetSocks::Socks4);
            NetSocks1.setUserID(modZorSock::GetSetting("SocksUserID"));
        } else if (choice == "1") {
            NetSocks1.setSocksProtocol(platform::NetSocks::Socks5);
            const bool withPassword = modZorSock::GetSetting("SocksUserPass").toUpper() != "FALSE";
            NetSocks1.setUserName(withPassword ? modZorSock::GetSetting("SocksUserName") : QString());
            NetSocks1.setPassword(withPassword ? platform::settings().getSecret("ZorXKLD", "Settings", "SocksPassword")
                                               : QString());
        }
        if (NetSocks1.State() == platform::NetSocks::sckConnected) return true;
        NetSocks1.Disconnect();
        NetSocks1.Connect();
        connected = [this] { return NetSocks1.State() == platform::NetSocks::sckConnected; };
    } else {
        if (IPPort1.RemoteHost() == s.chosenTCP.host && IPPort1.RemotePort() == s.chosenTCP.port &&
            IPPort1.State() == platform::Winsock::sckConnected)
            return true;
        IPPort1.Close();
        cutIPPort1_.clear();
        IPPort1.setRemoteHost(s.chosenTCP.host);
        IPPort1.setRemotePort(s.chosenTCP.port);
        IPPort1.Connect();
        connected = [this] { return IPPort1.State() == platform::Winsock::sckConnected; };
    }
    QPointer<frmZorSock> self(this);
    platform::DoEventsUntil([&] { return !self || !stillLoaded() || state().connectAbort || connected(); },
                            qint64(s.connectTimeOut * 1000));
    if (!self || !stillLoaded() || state().connectAbort) return false;
    return connected();
}

void frmZorSock::SendToServerTCP(const QString& MsgType, const QString& line, const QString& note) {
    auto& s = state();
    const QString shown = note.isNull() ? line : note;
    if (!modZorSock::CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network");
        return;
    }
    s.connectAbort = (MsgType == "LOG_OFF");
    QPointer<frmZorSock> self(this);
    const bool connected = ConnectToServer();
    if (!self || !stillLoaded()) return;
    if (!connected) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Connection Timed Out");
        if (MsgType == "LOG_ON" || MsgType == "REGISTER") LookForServer(MsgType);
        return;
    }
    static const QStringList beforeLogOn = {"LOG_ON", "LOG_ON_INVISIBLE", "BUDDY_INFO", "REGISTER"};
    if (!s.loggedOn && !beforeLogOn.contains(MsgType)) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    if (s.usingSocks) NetSocks1.Send(line);
    else IPPort1.SendData(line);
    if (MsgType == "LOG_OFF") s.loggedOn = false;
    report(MsgType, "ZOR_SEND_OK", shown);
}

void frmZorSock::SendToServerUDP(const QString& MsgType, const QString& line, const QString& note) {
    auto& s = state();
    static const QStringList beforeLogOn = {"LOG_ON", "BUDDY_INFO", "REGISTER"};
    if (!s.loggedOn && !beforeLogOn.contains(MsgType)) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    if (!modZorSock::CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network");
        return;
    }
    UDPPort1.setRemoteHost(s.chosenUDP.host);
    UDPPort1.setRemotePort(s.chosenUDP.port);
    UDPPort1.SendData(line);
    report(MsgType, "ZOR_SEND_OK", note.isNull() ? line : note);
}

void frmZorSock::LogOnUDP() {
    auto& s = state();
    if (!s.initialised) return;
    const QString line = clsZorSocketSend::LogOnLine(true, false);
    UDPPort1.setRemoteHost(s.chosenUDP.host);
    UDPPort1.setRemotePort(s.chosenUDP.port);
    SendToServerTCP("LOG_ON_INVISIBLE", line, modZorSock::MaskField(line, 12));
}

void frmZorSock::PingTheServer() {
    auto& s = state();
    if (!s.loggedOn) return;
    SendToServerTCP("IM_HERE", "IMHERE|" + s.myEmail + "|" + s.statusWord + "|||\n");
}

void frmZorSock::DisconnectFromServer() {
    IPPort1.Close();
    cutIPPort1_.clear();
}

void frmZorSock::SendToRemoteViaUDP(const QString& line, const QString& ip, const QString& port) {
    UDPPort2.setRemoteHost(ip);
    UDPPort2.setRemotePort(modZorSock::WholeNumber(port));
    UDPPort2.SendData(line);
}

void frmZorSock::BroadcastDiscovery(const QString& word) {
    auto& s = state();
    const QString line = word + "|" + modZorSock::GetSetting("MyAppName", "DV-ZOR") + "|" + s.myIP + "|" +
                         modZorSock::GetSetting("UDP3", "1024") + "|||\n";
    SendToRemoteViaUDP(line, s.discoveryAddress, QString::number(s.discoveryPort));
    s.discoveryWord = word;
    s.discoveryUntilMs = platform::clock().elapsedMs() + DiscoveryAnswerMs;
}

void frmZorSock::LookForServer(const QString& purpose) {
    auto& s = state();
    if (modZorSock::SecondEdition()) {
        // This edition only tries the fallback server after a failed log-on, and asks nobody.
        if (purpose == "LOG_ON") tmrEmergencyLogOn.start();
        return;
    }
    s.pendingDiscovery = purpose;
    if (purpose == "REGISTER") {
        if (s.windows) s.windows->ShowLookForServer();
        BroadcastDiscovery("M_ZORX");
        return;
    }
    tmrEmergencyLogOn.start();
    if (s.windows) s.windows->ShowLooking();
    BroadcastDiscovery("M_ZORX");
    if (s.firstFailure) {
        s.firstFailure = false;
        return;
    }
    if (s.windows) s.windows->CloseLooking();
    tmrEmergencyLogOn.stop();
    if (s.windows) s.windows->ShowLookForServer();
}

void frmZorSock::tmrKeepAlive_Timer() {
    auto& s = state();
    if (++s.keepAliveTicks < 24) return;
    s.keepAliveTicks = 0;
    if (IsServerLinkUp()) return;
    if (modZorSock::CheckNetwork()) {
        clsZorSocketRcvd::ForwardInitializeComplete(s.myIP);
        if (stillLoaded()) LogOnUDP();
    } else {
        clsZorSocketSend().setMyStatus(OFFLINE);
        state().loggedOn = false;
    }
}

void frmZorSock::UDPPingTimer_Timer() {
    auto& s = state();
    if (!s.loggedOn) return;
    if (++s.pingTicks < 60) return;
    s.pingTicks = 0;
    PingTheServer();
}

void frmZorSock::tmrPingTheServerin10s_Timer() {
    tmrPingTheServerin10s.stop();
    PingTheServer();
}

void frmZorSock::tmrReDirectLogon_Timer() {
    tmrReDirectLogon.stop();
    LogOnUDP();
}

void frmZorSock::tmrEmergencyLogOn_Timer() {
    tmrEmergencyLogOn.stop();
    auto& s = state();
    s.chosenTCP = ServerEntry{s.fallbackHost, s.fallbackTCPPort};
    clsZorSocketSend().LogOn({}, false);
}

void frmZorSock::tmrLogMeBackOn_Timer() {
    tmrLogMeBackOn.stop();
    auto& s = state();
    // Only a member who was online before the power event is brought back; one who chose to be
    // offline stays offline.
    if (s.onlineBeforePowerEvent && s.myStatus == OFFLINE) {
        s.onlineBeforePowerEvent = false;
        clsZorSocketSend().setMyStatus(AVAIL);
    }
}

void frmZorSock::SysInfo1_PowerSuspend() {
    auto& s = state();
    if (s.statusWord != "OFFLINE") s.onlineBeforePowerEvent = true;
    clsZorSocketSend().setMyStatus(OFFLINE);
    if (!stillLoaded()) return;
    tmrLogMeBackOn.setInterval(30000);
    tmrLogMeBackOn.start();
}

void frmZorSock::NetSocks1_AuthenticationFailed(const QString& server, int port, const QString& userID,
                                                const QString&) {
    // The password is never shown.
    modZorSock::ShowMsgBox("OK", "SOCKS Authentication Failed",
                           "SOCKS Firewall Authentication Failed.\rSOCKS Firewall Server = " + server + ":" +
                               QString::number(port) + "\rSOCKS UserID = " + userID +
                               "\rCan not log you on to server.");
    QPointer<frmZorSock> self(this);
    while (self && stillLoaded() && !state().MsgBoxOK)
        platform::DoEventsUntil([&] { return !self || !stillLoaded() || state().MsgBoxOK; }, 60000);
}

void frmZorSock::cutAndDispatch(LineCutter& cutter, const QString& chunk, const LineSource& source) {
    QPointer<frmZorSock> self(this);
    for (const QString& line : cutter.feed(chunk)) {
        if (!self || !stillLoaded()) return;
        DoTheDataIn(line, source);
    }
}

void frmZorSock::IPPort1_DataArrival(qint64) {
    const QString chunk = IPPort1.GetData();
    cutAndDispatch(cutIPPort1_, chunk, {LineSource::ServerTCP, IPPort1.SourceIP(), IPPort1.SourcePort()});
}

void frmZorSock::IPPort2_DataArrival(qint64) {
    const QString chunk = IPPort2.GetData();
    cutAndDispatch(cutIPPort2_, chunk, {LineSource::PeerTCP, IPPort2.SourceIP(), IPPort2.SourcePort()});
}

void frmZorSock::IPPort3_DataArrival(qint64) {
    const QString chunk = IPPort3.GetData();
    cutAndDispatch(cutIPPort3_, chunk, {LineSource::PeerTCP, IPPort3.SourceIP(), IPPort3.SourcePort()});
}

void frmZorSock::NetSocks1_DataIn(const QString& text) {
    cutAndDispatch(cutNetSocks1_, text, {LineSource::ServerTCP, NetSocks1.SocksServer(), NetSocks1.SocksPort()});
}

namespace {
// Whether a datagram's source is the chosen UDP server (its host compared as an address when it is one).
bool fromChosenUDPServer(const QString& ip) {
    const QString host = state().chosenUDP.host;
    if (host.isEmpty() || ip.isEmpty()) return false;
    const QHostAddress a(host), b(ip);
    if (!a.isNull()) return a.isEqual(b, QHostAddress::TolerantConversion);
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress& h : info.addresses())
        if (h.isEqual(b, QHostAddress::TolerantConversion)) return true;
    return false;
}
}  // namespace

void frmZorSock::UDPPort1_DataArrival(qint64) {
    const QString datagram = UDPPort1.GetData();
    const QString ip = UDPPort1.SourceIP();
    DoTheDataIn(datagram, {fromChosenUDPServer(ip) ? LineSource::ServerUDP : LineSource::DiscoveryUDP, ip,
                           UDPPort1.SourcePort()});
}

void frmZorSock::UDPPort2_DataArrival(qint64) {
    const QString datagram = UDPPort2.GetData();
    DoTheDataIn(datagram, {LineSource::PeerUDP, UDPPort2.SourceIP(), UDPPort2.SourcePort()});
}

void frmZorSock::UDPPort3_DataArrival(qint64) {
    const QString datagram = UDPPort3.GetData();
    DoTheDataIn(datagram, {LineSource::OtherUDP, UDPPort3.SourceIP(), UDPPort3.SourcePort()});
}

void frmZorSock::ZorFTP1_TransferStarted(const QString& localFile) {
    clsZorSocketRcvd::ForwardFTPTransferStarted(localFile);
}

void frmZorSock::ZorFTP1_TransferFinished(const QString& localFile) { clsZorSocketRcvd::ForwardFTPFinished(localFile); }

void frmZorSock::ZorFTP1_Progress(qint64 bytesSoFar, qint64 totalBytes, const QString& fileName) {
    // Progress lines go to the contact only while an upload to that contact runs, and name the file alone.
    const QString name = QFileInfo(fileName).fileName();
    const QString to = state().uploadingTo;
    if (!to.isEmpty()) {
        SendToBuddyTCP("FTP_INTRANS",
                       "FTP_INTRANS|" + name + "|" + QString::number(bytesSoFar) + "|" + QString::number(totalBytes) +
                           "|||\n",
                       to, false);
        if (!stillLoaded()) return;
    }
    clsZorSocketRcvd::ForwardFTPTransferring(name, bytesSoFar, totalBytes);
}
