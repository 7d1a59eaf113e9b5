/*
 * Lines for the server go out at once when a fitting connection is up, and otherwise wait in a
 * queue while a connect runs or the local network is asked for a server. The end of the connect
 * empties that queue, by sending or by reporting failure. The direct and the SOCKS socket share
 * these paths, with usingSocks_ telling which one carries the link. A LOGON has to go out on a new
 * connection before ordinary lines, which logOnSent_ tracks. Callbacks can send again or take the
 * window away, so code that goes on after one checks the window again.
 */
#include "ServerConnection.h"

#include <QHostInfo>

#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace {

// Entry Int(n × r) + 1 of a list, r uniform in [0, 1); an empty entry when the list is empty.
ServerEntry choose(const QVector<ServerEntry>& servers, QRandomGenerator& random) {
    if (servers.isEmpty()) return {};
    // With three servers and r = 0.7 the product 2.1 is cut to index 2, the last entry. The cap
    // keeps the index in range should the product round up to the size.
    const int i = std::min(int(servers.size() * random.generateDouble()), int(servers.size()) - 1);
    return servers[i];
}

// The member's firewall settings ask for the server connection through a SOCKS proxy.
bool socksChosen() {
    return modZorSock::GetSetting("FireWall", "False").toUpper() == "TRUE" &&
           modZorSock::GetSetting("FireWallType") == "2";
}

bool sameAddress(const QHostAddress& a, const QHostAddress& b) {
    // The tolerant comparison lets an IPv4 address equal its IPv4-mapped IPv6 form, so a datagram
    // matches whichever form the socket reports.
    return a.isEqual(b, QHostAddress::TolerantConversion);
}

}  // namespace

ServerConnection::ServerConnection(ZorSockLink& link) : link_(link) {}

// A choice already made is not changed by this. The TCP fallback is read when a server list yields
// no host and by the emergency log-on, so it has to be set before ChooseServers to count there.
void ServerConnection::SetServerHostandPort(const QString& host, int tcpPort, int udpPort) {
    fallbackHost_ = host;
    fallbackTCPPort_ = tcpPort;
    fallbackUDPPort_ = udpPort;
}

void ServerConnection::ChooseServers() {
    const QTime t = platform::clock().now().time();
    // The seed is the second of the minute times the seconds since midnight: at 10:00:05 it is 5 ×
    // 36005 = 180025. The largest product, 59 × 86399, fits in 32 bits.
    random_ = QRandomGenerator(quint32(t.second()) * quint32(t.msecsSinceStartOfDay() / 1000));
    udpServers_ = ServerList::Read(modZorSock::GetSetting("GLOBAL_ZORVANUDP"));
    tcpServers_ = ServerList::Read(modZorSock::GetSetting("GLOBAL_ZORVANTCP"));
    // The UDP pick draws the first random number and the TCP pick the second. UDP has no fallback
    // host: an empty list leaves no address for a datagram to match.
    chosenUDP_ = choose(udpServers_, random_);
    resolveUDPServer();
    chosenTCP_ = choose(tcpServers_, random_);
    if (chosenTCP_.host.isEmpty()) chosenTCP_ = ServerEntry{fallbackHost_, fallbackTCPPort_};
}

void ServerConnection::ChooseTCPServerAgain() {
    const QString answered = modZorSock::GetSetting("GLOBAL_ZORVANTCP");
    // With nothing stored, the server chosen earlier stays; otherwise the draw goes on from the
    // same generator.
    if (answered.isEmpty()) return;
    tcpServers_ = ServerList::Read(answered);
    chosenTCP_ = choose(tcpServers_, random_);
    if (chosenTCP_.host.isEmpty()) chosenTCP_ = ServerEntry{fallbackHost_, fallbackTCPPort_};
}

void ServerConnection::TakeServerList(bool udp, const QString& list) {
    // The list is stored as well as kept in memory, because later choices read it from the
    // settings. The server in use stays chosen until then.
    modZorSock::SaveSetting(udp ? "GLOBAL_ZORVANUDP" : "GLOBAL_ZORVANTCP", list);
    if (udp) {
        udpServers_ = ServerList::Read(list);
    } else {
        tcpServers_ = ServerList::Read(list);
        modZorSock::SaveSetting("HostAddress", ServerList::FirstHost(list));
    }
}

void ServerConnection::Redirect(const ServerEntry& tcp, const ServerEntry& udp) {
    // The open connection is closed before the choice changes. Over SOCKS connectedToChosen looks
    // at the state alone, so a connection left open would pass for one to the new server. No
    // connect starts here; the next send does that.
    if (frmZorSock* f = link_.window()) {
        if (usingSocks_) f->NetSocks1.Disconnect();
        else f->IPPort1.Close();
    }
    chosenTCP_ = tcp;
    if (!udp.host.isEmpty()) {
        chosenUDP_ = udp;
        resolveUDPServer();
    }
}

void ServerConnection::resolveUDPServer() {
    udpServerAddresses_.clear();
    // The number goes up for a literal or empty host too, so that an earlier look-up can't
    // overwrite the new choice. If look-up 1 answers after look-up 2 began, 1 no longer equals
    // udpLookUp_ and its answer is dropped.
    const int lookUp = ++udpLookUp_;
    const QString host = chosenUDP_.host.trimmed();
    if (host.isEmpty()) return;
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        udpServerAddresses_ = {literal};
        return;
    }
    // A name is looked up once, in the background; until the answer comes no datagram is the server's.
    if (!link_.window()) return;
    QHostInfo::lookupHost(host, &lookUpReceiver_, [this, lookUp](const QHostInfo& info) {
        // A failed look-up gives an empty address list, so datagrams go on being refused as not
        // the server's.
        if (lookUp == udpLookUp_) udpServerAddresses_ = info.addresses();
    });
}

// A host name may resolve to several addresses, and a match with one of them is enough.
bool ServerConnection::FromChosenUDPServer(const QString& ip, int port) const {
    if (ip.isEmpty() || port != chosenUDP_.port) return false;
    const QHostAddress from(ip);
    for (const QHostAddress& a : udpServerAddresses_)
        if (sameAddress(a, from)) return true;
    return false;
}

// Tells whether the socket in use is connected, whichever server it reached; connectedToChosen
// also compares host and port on the direct socket.
bool ServerConnection::IsServerLinkUp() const {
    const frmZorSock* f = link_.window();
    if (!f) return false;
    return usingSocks_ ? f->NetSocks1.State() == platform::NetSocks::sckConnected
                       : f->IPPort1.State() == platform::Winsock::sckConnected;
}

void ServerConnection::report(const QString& MsgType, const QString& outcome, const QString& note) {
    link_.callBack().FromZorSockSendOutcome(MsgType, outcome, note, QString());
}

bool ServerConnection::connectedToChosen() const {
    const frmZorSock* f = link_.window();
    if (!f) return false;
    if (usingSocks_) return f->NetSocks1.State() == platform::NetSocks::sckConnected;
    return f->IPPort1.RemoteHost() == chosenTCP_.host && f->IPPort1.RemotePort() == chosenTCP_.port &&
           f->IPPort1.State() == platform::Winsock::sckConnected;
}

void ServerConnection::SendToServerTCP(const QString& MsgType, const QString& line, const QString& note) {
    frmZorSock* f = link_.window();
    if (!f) return;
    // A null note means the line itself is shown; an empty note that is not null is shown as
    // empty.
    const Send send{MsgType, line, note.isNull() ? line : note};
    if (!f->CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network");
        return;
    }
    // A send may skip the queue only when nothing waits ahead of it, which keeps the lines in
    // order.
    if (waiting_.isEmpty() && !connecting_ && !heldForDiscovery_) {
        // The SOCKS choice is read again for every connect; a connection already up is used as it is.
        const bool socks = socksChosen();
        if (socks == usingSocks_ && connectedToChosen()) {
            deliver(send);
            return;
        }
    }
    // During a connect or a discovery hold the send just joins the queue, and Connected or
    // DiscoveryEnded takes it further.
    waiting_.append(send);
    if (!connecting_ && !heldForDiscovery_) startConnect();
}

void ServerConnection::startConnect() {
    frmZorSock* f = link_.window();
    if (!f) return;
    const bool socks = socksChosen();
    usingSocks_ = socks;
    // Set before the socket is asked to connect, because Connected and ConnectFailed ignore a
    // result that arrives while this is false.
    connecting_ = true;
    // The session holds seconds and the timer takes milliseconds, so the default 15 becomes 15000.
    f->tmrConnectTimeOut.start(int(link_.session.connectTimeOut * 1000));
    bool started = true;
    if (socks) {
        platform::NetSocks& n = f->NetSocks1;
        n.setSocksServer(modZorSock::GetSetting("ProxyServerName"));
        n.setSocksPort(modZorSock::GetSetting("ProxyServerPort").toInt());
        n.setRemoteHost(chosenTCP_.host);
        n.setRemotePort(chosenTCP_.port);
        const QString choice = modZorSock::GetSetting("SocksChoice");
        // Any other value leaves the protocol and the credentials on the control as they were.
        if (choice == "0") {
            n.setSocksProtocol(platform::NetSocks::Socks4);
            n.setUserID(modZorSock::GetSetting("SocksUserID"));
        } else if (choice == "1") {
            n.setSocksProtocol(platform::NetSocks::Socks5);
            const bool withPassword = modZorSock::GetSetting("SocksUserPass").toUpper() != "FALSE";
            n.setUserName(withPassword ? modZorSock::GetSetting("SocksUserName") : QString());
            n.setPassword(withPassword ? platform::settings().getSecret("ZorXKLD", "Settings", "SocksPassword")
                                       : QString());
        }
        // A proxy connection that is already up gets no new Connect, so the queue is emptied from
        // here. logOnSent_ keeps its value because no new connection was opened.
        if (n.State() == platform::NetSocks::sckConnected) return Connected();
        logOnSent_ = false;
        n.Disconnect();
        n.Connect();
    } else {
        // The server does not know the member on a new connection, so deliver must put a LOGON
        // ahead of ordinary lines again.
        logOnSent_ = false;
        f->DisconnectFromServer();
        f->IPPort1.setRemoteHost(chosenTCP_.host);
        f->IPPort1.setRemotePort(chosenTCP_.port);
        started = f->IPPort1.Connect();
    }
    // Only the direct socket reports an immediate failure this way; a SOCKS failure has to come by
    // event or time-out. If the failure was already handled during Connect, connecting_ is false
    // and this call does nothing.
    if (!started) ConnectFailed();
}

void ServerConnection::Connected() {
    if (!connecting_) return;
    connecting_ = false;
    if (frmZorSock* f = link_.window()) f->tmrConnectTimeOut.stop();
    // Taken out first: a report may send again, and that send then finds the connection up.
    const QList<Send> sends = std::exchange(waiting_, {});
    frmZorSock* f = link_.window();
    for (const Send& s : sends) {
        // Each delivery ends in a report that may close the window; the sends still left are then
        // dropped without a report.
        if (link_.window() != f || !f) return;
        deliver(s);
    }
}

void ServerConnection::ConnectFailed() {
    if (!connecting_) return;
    connecting_ = false;
    if (frmZorSock* f = link_.window()) f->tmrConnectTimeOut.stop();
    failWaiting(true);
}

void ServerConnection::tmrConnectTimeOut_Timer() { ConnectFailed(); }

void ServerConnection::AbortConnect() {
    if (!connecting_) return;
    connecting_ = false;
    if (frmZorSock* f = link_.window()) f->tmrConnectTimeOut.stop();
    failWaiting(false);
}

void ServerConnection::failWaiting(bool lookForServer) {
    // The queue is taken out first, so a send made from one of the reports starts a fresh queue
    // and its own connect and is not failed by this loop.
    const QList<Send> sends = std::exchange(waiting_, {});
    frmZorSock* f = link_.window();
    for (const Send& s : sends) {
        if (!f || link_.window() != f) return;
        report(s.MsgType, "ZOR_SEND_FAIL", "ERR:Connection Timed Out");
        // A failed LOG_ON or REGISTER asks the local network for another server. The silent
        // re-log-on does not, and neither does a connect that was aborted.
        if (lookForServer && (s.MsgType == "LOG_ON" || s.MsgType == "REGISTER") && link_.window() == f)
            link_.discovery.LookForServer(s.MsgType);
    }
}

void ServerConnection::deliver(const Send& send) {
    frmZorSock* f = link_.window();
    if (!f) return;
    Session& session = link_.session;
    static const QStringList beforeLogOn = {"LOG_ON", "LOG_ON_INVISIBLE", "BUDDY_INFO", "REGISTER"};
    const bool needsLogOn = !beforeLogOn.contains(send.MsgType);
    if (!session.loggedOn && needsLogOn) {
        report(send.MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    // For example, a status line sent after a drop finds logOnSent_ cleared by startConnect, so
    // the silent LOGON goes first and the status line follows. The nested call can't nest again,
    // since LOG_ON_INVISIBLE needs no earlier log-on.
    if (needsLogOn && !logOnSent_) {
        // A connection made again after a drop: the server knows us on it only after a log-on.
        if (const std::optional<Send> logOn = silentLogOn()) deliver(*logOn);
        if (link_.window() != f) return;
    }
    if (usingSocks_) f->NetSocks1.Send(send.line);
    else f->IPPort1.SendData(send.line);
    // Set before the report, so that a send made from the callback does not put out a second
    // silent log-on.
    if (send.MsgType == "LOG_ON" || send.MsgType == "LOG_ON_INVISIBLE") logOnSent_ = true;
    report(send.MsgType, "ZOR_SEND_OK", send.shown);
}

void ServerConnection::HoldForDiscovery() {
    frmZorSock* f = link_.window();
    if (!f) return;
    heldForDiscovery_ = true;
    // The timer bounds the hold: if discovery does not end it first, the time-out calls
    // DiscoveryEnded.
    f->tmrDiscoveryWait.start();
}

void ServerConnection::DiscoveryEnded() {
    // Discovery and its timer can both end the hold; the later one finds the flag cleared and does
    // nothing.
    if (!heldForDiscovery_) return;
    heldForDiscovery_ = false;
    if (frmZorSock* f = link_.window()) f->tmrDiscoveryWait.stop();
    // The choice is renewed before the connect, so the waiting sends go to a server from the list
    // as it now stands.
    ChooseTCPServerAgain();
    if (!waiting_.isEmpty() && !connecting_) startConnect();
}

void ServerConnection::tmrDiscoveryWait_Timer() { DiscoveryEnded(); }

// Nothing is queued here and no connect is made. ZOR_SEND_OK means the datagram was handed to the
// socket, not that the server got it.
void ServerConnection::SendToServerUDP(const QString& MsgType, const QString& line, const QString& note) {
    frmZorSock* f = link_.window();
    if (!f) return;
    static const QStringList beforeLogOn = {"LOG_ON", "BUDDY_INFO", "REGISTER"};
    if (!link_.session.loggedOn && !beforeLogOn.contains(MsgType)) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    if (!f->CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network");
        return;
    }
    f->UDPPort1.setRemoteHost(chosenUDP_.host);
    f->UDPPort1.setRemotePort(chosenUDP_.port);
    f->UDPPort1.SendData(line);
    report(MsgType, "ZOR_SEND_OK", note.isNull() ? line : note);
}

std::optional<ServerConnection::Send> ServerConnection::silentLogOn() {
    frmZorSock* f = link_.window();
    if (!f || !link_.session.initialised) return std::nullopt;
    if (!Session::AcceptablePassword(link_.session.password)) {
        report("LOG_ON_INVISIBLE", "ZOR_SEND_FAIL", "Send Unk Error");
        return std::nullopt;
    }
    const QString line = link_.session.LogOnLine(true, false);
    f->UDPPort1.setRemoteHost(chosenUDP_.host);
    f->UDPPort1.setRemotePort(chosenUDP_.port);
    // The password is the 12th field of the LOGON line, counting the word LOGON as the first, so
    // that field is masked in the text reported.
    return Send{"LOG_ON_INVISIBLE", line, modZorSock::MaskField(line, 12)};
}

// The silent log-on travels over TCP, and waits in the queue like other sends when a connect is
// needed.
void ServerConnection::LogOnUDP() {
    if (const std::optional<Send> logOn = silentLogOn()) SendToServerTCP(logOn->MsgType, logOn->line, logOn->shown);
}

void ServerConnection::GetBuddyInfo(const QString& BuddyEmailAddress) {
    const Session& s = link_.session;
    if (!s.initialised || !link_.window()) return;
    if (!Session::AcceptablePassword(s.password)) {
        report("BUDDY_INFO", "ZOR_SEND_FAIL", "Send Unk Error");
        return;
    }
    const QString l = "BUDDYINFO|" + ZorWire::FieldText(BuddyEmailAddress) + "|" + s.myEmail + "|" + s.password +
                      "|||\n";
    // The password is the 4th field here, after the command, the contact's address and the own
    // address.
    SendToServerTCP("BUDDY_INFO", l, modZorSock::MaskField(l, 4));
}

// IM_HERE needs a log-on, so after a drop this ping also reconnects and sends the silent LOGON
// first.
void ServerConnection::PingTheServer() {
    const Session& s = link_.session;
    if (!s.loggedOn) return;
    SendToServerTCP("IM_HERE", "IMHERE|" + s.myEmail + "|" + s.statusWord + "|||\n");
}

void ServerConnection::DisconnectFromServer() {
    if (frmZorSock* f = link_.window()) f->DisconnectFromServer();
}

// A successful send does not make the member logged on; loggedOn changes when LogOnAnswered gets
// the server's answer.
void ServerConnection::LogOn(bool HasKrellspin) {
    Session& s = link_.session;
    if (!s.initialised || !link_.window()) return;
    if (!Session::AcceptablePassword(s.password)) {
        report("LOG_ON", "ZOR_SEND_FAIL", "Send Unk Error");
        return;
    }
    const QString line = s.LogOnLine(false, HasKrellspin);
    SendToServerTCP("LOG_ON", line, modZorSock::MaskField(line, 12));
}

void ServerConnection::LogOnAnswered(bool ok, const QString& note) {
    Session& s = link_.session;
    frmZorSock* f = link_.window();
    if (!ok) {
        link_.callBack().FromZorSockRcvdLogOnResponse("ZOR_LOGON_FAIL", note);
        if (!f || link_.window() != f) return;
        f->tmrKeepAlive.stop();
        s.loggedOn = false;
        return;
    }
    // Set before the callbacks, so that sends made from them are not refused with "Log On First".
    s.loggedOn = true;
    link_.callBack().FromZorSockRcvdLogOnResponse("ZOR_LOGON_SUCCESS", note);
    link_.callBack().FromZorSockMyStatusChanged("OFFLINE", "AVAIL");
    if (!f || link_.window() != f) return;
    s.statusWord = "AVAIL";
    f->tmrKeepAlive.start();
    // The count restarts, so a full round of ticks passes before the first keep-alive check.
    keepAliveTicks_ = 0;
    f->tmrPingTheServerin10s.start();
}

void ServerConnection::SetMyStatus(Presence value) {
    Session& s = link_.session;
    if (!s.initialised || !link_.window()) return;
    s.myStatus = value;
    const QString previous = s.statusWord;
    if (value == OFFLINE) {
        s.statusWord = "OFFLINE";
        if (previous != "OFFLINE") link_.callBack().FromZorSockMyStatusChanged(previous, "OFFLINE");
        // LogOff has to run while loggedOn is still true, because SendToServerUDP refuses LOG_OFF
        // afterwards.
        if (s.loggedOn) LogOff(false);
        s.loggedOn = false;
        if (frmZorSock* f = link_.window()) {
            if (!modZorSock::SecondEdition() && f->ZorICQ1->IsLoggedOn()) f->ZorICQ1->SetMyStatus(3);
            f->NetSocks1.Disconnect();
        }
        return;
    }
    const QString word = PresenceWord(value);
    s.statusWord = word;
    // A member who was online just tells the server the new state; one who was offline has to log
    // on first, further down.
    if (previous != "OFFLINE") {
        if (previous != word) link_.callBack().FromZorSockMyStatusChanged(previous, word);
        if (!link_.window()) return;
        SendToServerTCP("MSG_TO_SERVER", "MYSTATE|" + s.myEmail + "|" + PresenceAbbreviation(value) + "|||\n");
        if (frmZorSock* f = link_.window(); f && !modZorSock::SecondEdition() && f->ZorICQ1->IsLoggedOn())
            f->ZorICQ1->SetMyStatus(value);
        return;
    }
    if (value == AVAIL) {
        if (frmZorSock* f = link_.window()) f->CheckNetwork();   // the address may have changed while offline
    }
    LogOn(false);
}

// Unlike SetMyStatus(OFFLINE), this leaves myStatus as it was and sends the server no LOG_OFF.
void ServerConnection::GoOffLineSilent() {
    Session& s = link_.session;
    const QString previous = s.statusWord;
    s.statusWord = "OFFLINE";
    if (previous != "OFFLINE") link_.callBack().FromZorSockMyStatusChanged(previous, "OFFLINE");
    if (s.loggedOn) LogOff(true);
    s.loggedOn = false;
}

// Closes the sockets but leaves loggedOn to the callers, which clear it afterwards.
void ServerConnection::LogOff(bool Silent) {
    Session& s = link_.session;
    if (!s.initialised || !link_.window()) return;
    // Going offline ends a log-on connect that is still waiting.
    AbortConnect();
    if (!Silent) SendToServerUDP("LOG_OFF", "LOGOFF|" + s.myEmail + "|||\n");
    if (frmZorSock* f = link_.window()) {
        f->IPPort1.Close();
        f->IPPort2.Close();
        f->IPPort3.Close();
        f->NetSocks1.Disconnect();
    }
}

void ServerConnection::tmrKeepAlive_Timer() {
    // Ticks 1 to 23 return here and the 24th runs the check.
    if (++keepAliveTicks_ < KeepAliveTicks) return;
    keepAliveTicks_ = 0;
    // A connection that never carried a log-on leaves the server not knowing us: it counts as down.
    if (IsServerLinkUp() && logOnSent_) return;
    frmZorSock* f = link_.window();
    if (!f) return;
    if (f->CheckNetwork()) {
        link_.callBack().FromZorSockInitializeComplete(link_.session.myIP);
        if (link_.window() == f) LogOnUDP();
    } else {
        SetMyStatus(OFFLINE);
        // SetMyStatus returns early on a session that is not initialised, so the flag is cleared
        // here in either case.
        link_.session.loggedOn = false;
    }
}

void ServerConnection::UDPPingTimer_Timer() {
    if (!link_.session.loggedOn) return;
    // Ticks count only while logged on, and the 60th sends the ping.
    if (++pingTicks_ < PingTicks) return;
    pingTicks_ = 0;
    PingTheServer();
}

void ServerConnection::tmrPingTheServerin10s_Timer() { PingTheServer(); }

void ServerConnection::tmrReDirectLogon_Timer() { LogOnUDP(); }

void ServerConnection::tmrEmergencyLogOn_Timer() {
    // Overrides the random choice for TCP alone; the UDP server stays.
    chosenTCP_ = ServerEntry{fallbackHost_, fallbackTCPPort_};
    LogOn(false);
}

void ServerConnection::tmrLogMeBackOn_Timer() {
    // Only a member who was online before the power event is brought back; one who chose to be
    // offline stays offline.
    if (onlineBeforePowerEvent_ && link_.session.myStatus == OFFLINE) {
        // Cleared first, so one power event brings at most one log-on.
        onlineBeforePowerEvent_ = false;
        SetMyStatus(AVAIL);
    }
}

void ServerConnection::SysInfo1_PowerSuspend() {
    // Read before SetMyStatus overwrites the word. The flag is not cleared here, so a second
    // suspend while still offline keeps the wish to come back.
    if (link_.session.statusWord != "OFFLINE") onlineBeforePowerEvent_ = true;
    SetMyStatus(OFFLINE);
    if (frmZorSock* f = link_.window()) f->tmrLogMeBackOn.start(30000);
}

void ServerConnection::NetSocks1_AuthenticationFailed(const QString& server, int port, const QString& userID) {
    // The password is never shown.
    link_.ShowMsgBox("OK", "SOCKS Authentication Failed",
                           "SOCKS Firewall Authentication Failed.\rSOCKS Firewall Server = " + server + ":" +
                               QString::number(port) + "\rSOCKS UserID = " + userID +
                               "\rCan not log you on to server.");
}
