#include "clsZorSocketSend.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include "ZorSockWindows.h"
#include "clsZorSocketRcvd.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

QString flag10(bool b) { return b ? "1" : "0"; }

// Entry Int(n × r) + 1 of a list, r uniform in [0, 1); an empty entry when the list is empty.
ServerEntry choose(const QVector<ServerEntry>& servers, QRandomGenerator& random) {
    if (servers.isEmpty()) return {};
    const int i = std::min(int(servers.size() * random.generateDouble()), int(servers.size()) - 1);
    return servers[i];
}

// The server chosen at random from the list, or the fallback server when the chosen entry is empty.
ServerEntry chooseTCPServer(QRandomGenerator& random) {
    auto& s = state();
    ServerEntry e = choose(s.tcpServers, random);
    if (e.host.isEmpty()) e = ServerEntry{s.fallbackHost, s.fallbackTCPPort};
    return e;
}

QRandomGenerator seededRandom() {
    const QTime t = platform::clock().now().time();
    return QRandomGenerator(quint32(t.second()) * quint32(t.msecsSinceStartOfDay() / 1000));
}

}  // namespace

clsZorSocketSend::clsZorSocketSend(QObject* parent) : QObject(parent) {
    auto& s = state();
    if (s.classCreated) return;
    s.classCreated = true;
    s.initialised = false;
    s.loggedOn = false;
    s.statusWord = "OFFLINE";
}

QString clsZorSocketSend::LogOnLine(bool silentReLogOn, bool HasKrellspin) {
    auto& s = state();
    const QString count = modZorSock::GetSetting("NBuddys", "0");
    s.contactCount = count.toInt();
    QString line = "LOGON|" + s.developerName + "|" + s.myEmail + "|" + s.myIP + "|" + s.developerName + "|" +
                   QString::number(s.peerSocketPort) + "|" + QString::number(s.listenerPort) + "|" +
                   QString::number(s.myUDPPort) + "|" + flag10(s.authRequired) + "|2.1|" + flag10(s.proxyPresent) +
                   "|" + s.password + "|" + s.appName + "|" + s.homePage + "||" + count;
    line += silentReLogOn ? "|1" : "|0|" + flag10(HasKrellspin);
    return line + "|||\n";
}

void clsZorSocketSend::InitializeZorSock(const QString& MyRegisteredEmailAddress, const QString& MyDeveloperName,
                                         const QString& MyRegisteredNickName, const QString& MyRegisteredFirstName,
                                         const QString& MyRegisteredLastName, const QString& MyRegisteredPassword,
                                         bool NetworkProxyPresent, int TotalNumberOfBuddys,
                                         const QStringList& BuddyEmailList, bool AR, float TCPConnectionTimeOutValue,
                                         const QString& MyDevelopersAppName, bool, const QString& DevelopersHomePage,
                                         const QString& TheEmailInvitationHTMLLink,
                                         const QString& TheEmailInvitationNote, bool FullInit) {
    auto& s = state();
    if (!FullInit) {
        if (!MyRegisteredEmailAddress.isEmpty()) s.myEmail = MyRegisteredEmailAddress;
        if (!MyRegisteredPassword.isEmpty()) s.password = MyRegisteredPassword;
        if (!MyRegisteredNickName.isEmpty()) s.nickName = MyRegisteredNickName;
        if (!s.frm) return;
        platform::Winsock& u = s.frm->UDPPort2;
        u.Close();
        u.setProtocol(platform::Winsock::sckUDPProtocol);
        u.setLocalPort(0);
        u.setRemoteHost(s.chosenUDP.host);
        u.setRemotePort(s.chosenUDP.port);
        u.Bind();
        s.myUDPPort = u.LocalPort();
        modZorSock::SaveSetting("MyUDPPort", QString::number(s.myUDPPort));
        return;
    }
    s.inviteLink = TheEmailInvitationHTMLLink;
    s.inviteNote = TheEmailInvitationNote;
    s.password = MyRegisteredPassword;
    s.connectTimeOut = TCPConnectionTimeOutValue;
    s.proxyPresent = NetworkProxyPresent;
    s.myEmail = MyRegisteredEmailAddress;
    s.developerName = MyDeveloperName;
    s.appName = MyDevelopersAppName;
    s.homePage = DevelopersHomePage;
    s.nickName = MyRegisteredNickName;
    s.lastName = MyRegisteredLastName;
    s.firstName = MyRegisteredFirstName;
    s.contactCount = TotalNumberOfBuddys;
    s.authRequired = AR;
    s.contacts.clear();
    s.contacts.resize(std::max(TotalNumberOfBuddys, 0));
    for (int row = 1; row <= s.contacts.rows(); ++row) {
        s.contacts.setCell(row, 1, row <= BuddyEmailList.size() ? BuddyEmailList[row - 1] : QString());
        s.contacts.setCell(row, 10, "OFFLINE");
    }
    if (!s.frm) {
        s.frm = new frmZorSock;
        s.frm->Form_Load();
    }
    s.frm->Caption = "ZORSOCK : " + s.myEmail;
    const bool ok = SetUpSockets();
    if (!state().frm) return;   // stopped while the set-up waited
    state().frm->Text1 = state().myIP;
    state().frm->UDPPingTimer.start();
    state().initialised = ok;
    if (!ok && state().windows)
        state().windows->ShowSystemMessage(
            "There is a problem with your Computers Network Settings\rPlease check your TCP/IP Settings");
}

bool clsZorSocketSend::SetUpSockets() {
    auto& s = state();
    frmZorSock* f = s.frm;
    bool ok = true;
    using W = platform::Winsock;

    const QString tcpSetting = modZorSock::GetSetting("GLOBAL_ZORVANTCP");
    s.udpServers = ServerList::Read(modZorSock::GetSetting("GLOBAL_ZORVANUDP"));
    s.tcpServers = ServerList::Read(tcpSetting);

    QRandomGenerator random = seededRandom();
    s.chosenUDP = choose(s.udpServers, random);
    s.chosenTCP = chooseTCPServer(random);

    f->IPPort1.Close();
    f->IPPort1.setProtocol(W::sckTCPProtocol);
    f->IPPort1.setLocalPort(0);
    f->IPPort1.setRemoteHost(s.chosenTCP.host);
    f->IPPort1.setRemotePort(s.chosenTCP.port);
    for (W* w : {&f->IPPort2, &f->IPPort3}) {
        w->Close();
        w->setProtocol(W::sckTCPProtocol);
        w->setLocalPort(0);
    }
    for (W* w : {&f->UDPPort1, &f->UDPPort2}) {
        w->Close();
        w->setProtocol(W::sckUDPProtocol);
        w->setLocalPort(0);
        w->setRemoteHost(s.chosenUDP.host);
        w->setRemotePort(s.chosenUDP.port);
        ok = w->Bind() && ok;
    }
    modZorSock::SaveSetting("UDP3", QString::number(f->UDPPort1.LocalPort()));

    f->ResetPeers();
    f->IPDaemon1.Unload(0);
    f->IPDaemon1.Load(0);
    W* listener = f->IPDaemon1(0);
    listener->setProtocol(W::sckTCPProtocol);
    listener->setLocalPort(0);
    ok = listener->Listen() && ok;
    s.listenerPort = listener->LocalPort();

    s.myIP = f->IPPort1.LocalIP();
    modZorSock::SaveSetting("MyIPAddress", s.myIP);
    s.serverSocketPort = f->IPPort1.LocalPort();
    s.peerSocketPort = f->IPPort2.LocalPort();
    clsZorSocketRcvd::ForwardInitializeComplete(listener->LocalIP());
    if (state().frm != f) return false;

    s.myUDPPort = f->UDPPort2.LocalPort();
    modZorSock::SaveSetting("MyUDPPort", QString::number(s.myUDPPort));
    for (int row = 1; row <= s.contacts.rows(); ++row) s.contacts.setCell(row, 10, "OFFLINE");

    if (tcpSetting.isEmpty()) {
        // No server known: ask the local network, and take an answer that comes within 3 s.
        s.serverFound = false;
        f->BroadcastDiscovery("N_ZORX");
        QPointer<frmZorSock> self(f);
        platform::DoEventsUntil([&] { return !self || state().frm != f || state().serverFound; }, 3000);
        if (!self || state().frm != f) return false;
        const QString answered = modZorSock::GetSetting("GLOBAL_ZORVANTCP");
        if (!answered.isEmpty()) {
            state().tcpServers = ServerList::Read(answered);
            state().chosenTCP = chooseTCPServer(random);
            f->IPPort1.setRemoteHost(state().chosenTCP.host);
            f->IPPort1.setRemotePort(state().chosenTCP.port);
        }
    }
    return ok;
}

void clsZorSocketSend::SetServerHostandPort(const QString& HostAddress, int HostTCPPortNumber, int HOSTUDPPortNumber) {
    auto& s = state();
    s.fallbackHost = HostAddress;
    s.fallbackTCPPort = HostTCPPortNumber;
    s.fallbackUDPPort = HOSTUDPPortNumber;
}

void clsZorSocketSend::SetCallBackForZorSock(QObject* ReturnCallsToThisObject) {
    state().callBack = ReturnCallsToThisObject;
}

void clsZorSocketSend::LogOn(const QStringList&, bool HasKrellspin) {
    auto& s = state();
    if (!s.initialised || !s.frm) return;
    const QString line = LogOnLine(false, HasKrellspin);
    s.frm->SendToServerTCP("LOG_ON", line, modZorSock::MaskField(line, 12));
}

void clsZorSocketSend::Register(const QString& RegOwner, const QString& RegEmailAddress, const QString& RegNickName,
                                const QString& RegFirstName, const QString& RegLastName, const QString& RegPassword,
                                bool AuthorizationRequired, bool ProxyPresent, const QString& RegCity,
                                const QString& RegState, const QString& RegCountry, const QString& RegZIP,
                                const QString& RegAge, const QString& RegGender, const QString& RegTelePhone,
                                const QString& RegHomePage, const QString& RegWirelessEmail,
                                const QString& RegComments, const QString& eZIP1, const QString& eZIP2,
                                const QString& eZIP3) {
    auto& s = state();
    if (!s.initialised || !s.frm) return;
    const QString email = RegEmailAddress.toLower();
    if (email.isEmpty() || !email.contains('@') || !email.contains('.') || email.contains('|')) {
        clsZorSocketRcvd::ForwardRcvdRegisterResponse("ZOR_REGISTER_FAIL", "Not Valid Email");
        return;
    }
    if (RegNickName.isEmpty() || RegPassword.isEmpty() || RegNickName.contains('|') || RegPassword.contains('|')) {
        clsZorSocketRcvd::ForwardRcvdRegisterResponse("ZOR_REGISTER_FAIL", "Send Unk Error");
        return;
    }
    using modZorSock::FieldText;
    const QStringList fields = {
        "REGNEW", FieldText(RegOwner), FieldText(email), FieldText(RegNickName), FieldText(RegFirstName),
        FieldText(RegLastName), RegPassword, s.myIP, QString::number(s.serverSocketPort),
        QString::number(s.peerSocketPort), QString::number(s.listenerPort), QString::number(s.myUDPPort),
        AuthorizationRequired ? "True" : "False", QString(), FieldText(RegCity), FieldText(RegState),
        FieldText(RegCountry), FieldText(RegZIP), FieldText(RegAge), FieldText(RegGender), FieldText(RegTelePhone),
        FieldText(RegHomePage), FieldText(RegWirelessEmail), FieldText(RegComments),
        platform::clock().now().toString("MM/yyyy"), "2.1", flag10(ProxyPresent), FieldText(RegCity),
        FieldText(s.appName), FieldText(eZIP1), FieldText(eZIP2), FieldText(eZIP3)};
    const QString line = fields.join('|') + "|||\n";
    s.frm->SendToServerTCP("REGISTER", line, modZorSock::MaskField(line, 7));
}

void clsZorSocketSend::setMyStatus(Presence value) {
    auto& s = state();
    if (!s.initialised || !s.frm) return;
    s.myStatus = value;
    const QString previous = s.statusWord;
    if (value == OFFLINE) {
        s.statusWord = "OFFLINE";
        if (previous != "OFFLINE") clsZorSocketRcvd::ForwardMyStatusChanged(previous, "OFFLINE");
        if (state().loggedOn) LogOff(false);
        state().loggedOn = false;
        if (frmZorSock* f = state().frm) {
            if (!modZorSock::SecondEdition() && f->ZorICQ1->IsLoggedOn()) f->ZorICQ1->SetMyStatus(3);
            f->NetSocks1.Disconnect();
        }
        return;
    }
    const QString word = PresenceWord(value);
    s.statusWord = word;
    if (previous != "OFFLINE") {
        if (previous != word) clsZorSocketRcvd::ForwardMyStatusChanged(previous, word);
        if (!state().frm) return;
        state().frm->SendToServerTCP("MSG_TO_SERVER", "MYSTATE|" + s.myEmail + "|" + PresenceAbbreviation(value) + "|||\n");
        if (frmZorSock* f = state().frm; f && !modZorSock::SecondEdition() && f->ZorICQ1->IsLoggedOn())
            f->ZorICQ1->SetMyStatus(value);
        return;
    }
    if (value == AVAIL) modZorSock::CheckNetwork();   // the address may have changed while offline
    LogOn({}, false);
}

Presence clsZorSocketSend::MyStatus() const { return state().myStatus; }

void clsZorSocketSend::SetMyStatus(const QString& indStatus) {
    if (state().initialised) state().statusWord = indStatus;
}

void clsZorSocketSend::GoOffLineSilent() {
    auto& s = state();
    const QString previous = s.statusWord;
    s.statusWord = "OFFLINE";
    if (previous != "OFFLINE") clsZorSocketRcvd::ForwardMyStatusChanged(previous, "OFFLINE");
    if (state().loggedOn) LogOff(true);
    state().loggedOn = false;
}

void clsZorSocketSend::ResetFirewallSockets() {
    if (state().loggedOn) setMyStatus(OFFLINE);
}

void clsZorSocketSend::LogOff(bool Silent) {
    auto& s = state();
    if (!s.initialised || !s.frm) return;
    // Going offline ends a log-on connect that is still waiting.
    s.connectAbort = true;
    if (!Silent) s.frm->SendToServerUDP("LOG_OFF", "LOGOFF|" + s.myEmail + "|||\n");
    if (frmZorSock* f = state().frm) {
        f->IPPort1.Close();
        f->IPPort2.Close();
        f->IPPort3.Close();
        f->NetSocks1.Disconnect();
    }
}

void clsZorSocketSend::StopZor() {
    auto& s = state();
    // Nothing may reach the sockets after this: the link is neither initialised nor logged on.
    s.initialised = false;
    s.loggedOn = false;
    if (s.frm) s.frm->Unload();
}

void clsZorSocketSend::DisconnectFromServer() {
    if (state().initialised && state().frm) state().frm->DisconnectFromServer();
}

void clsZorSocketSend::SendToServerTCP(const QString& MessageText) {
    if (state().initialised && state().frm) state().frm->SendToServerTCP("MSG_TO_SERVER", MessageText);
}

void clsZorSocketSend::setKeepAlive(bool on) {
    auto& s = state();
    s.keepAlive = on;
    if (!s.frm) return;
    if (on) s.frm->tmrKeepAlive.start();
    else s.frm->tmrKeepAlive.stop();
}

bool clsZorSocketSend::KeepAlive() const { return state().keepAlive; }
void clsZorSocketSend::setLoggedOn(bool on) { state().loggedOn = on; }
bool clsZorSocketSend::LoggedOn() const { return state().loggedOn; }
void clsZorSocketSend::setSoundFile(const QString& path) { state().soundFile = path; }
QString clsZorSocketSend::SoundFile() const { return state().soundFile; }

void clsZorSocketSend::PlaySound() {
    const QString file = state().soundFile;
    if (!file.isEmpty() && QFileInfo(file).isFile()) platform::PlayWave(file);
}

void clsZorSocketSend::SendToRemoteViaUDP(const QString& TheMSG, const QString& TheRemoteIP,
                                          const QString& TheRemotePort) {
    if (state().frm) state().frm->SendToRemoteViaUDP(TheMSG, TheRemoteIP, TheRemotePort);
}

