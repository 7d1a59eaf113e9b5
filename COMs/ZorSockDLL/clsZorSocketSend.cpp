/*
 * Carries out the engine's commands on the process's one server link: set-up, registration,
 * status, log-off and shutdown. No state is kept in the object; the methods work on the shared
 * session, connection and socket window reached through sockLink(). InitializeZorSock with
 * FullInit has to come first, since it loads the window, opens the sockets and sets
 * session.initialised, without which several commands return silently. Call-backs run engine code
 * in the middle of a method, and that code may call StopZor, so the set-up checks afterwards that
 * its window still exists.
 */
#include "clsZorSocketSend.h"

#include <QFileInfo>

#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Sound.h"

namespace {
ZorSockLink& sockLink() { return ZorSockLink::instance(); }
}  // namespace

// The first instance in the process sets the starting state. A later one leaves it alone, so
// creating a second object while logged on does not reset the running session.
clsZorSocketSend::clsZorSocketSend(QObject* parent) : QObject(parent) {
    ZorSockLink& l = sockLink();
    if (l.classCreated) return;
    l.classCreated = true;
    l.session.initialised = false;
    l.session.loggedOn = false;
    l.session.statusWord = "OFFLINE";
}

QString clsZorSocketSend::LogOnLine(bool silentReLogOn, bool HasKrellspin) {
    return sockLink().session.LogOnLine(silentReLogOn, HasKrellspin);
}

// With FullInit false this overlays the email, password and nick name and rebinds UDPPort2; an
// empty argument keeps the old value, so this form cannot clear one. With FullInit true the
// session's settings are overwritten, empty texts included, and the sockets are set up anew. The
// unnamed bool is accepted and ignored.
void clsZorSocketSend::InitializeZorSock(const QString& MyRegisteredEmailAddress, const QString& MyDeveloperName,
                                         const QString& MyRegisteredNickName, const QString& MyRegisteredFirstName,
                                         const QString& MyRegisteredLastName, const QString& MyRegisteredPassword,
                                         bool NetworkProxyPresent, int TotalNumberOfBuddys,
                                         const QStringList& BuddyEmailList, bool AR, float TCPConnectionTimeOutValue,
                                         const QString& MyDevelopersAppName, bool, const QString& DevelopersHomePage,
                                         const QString& TheEmailInvitationHTMLLink,
                                         const QString& TheEmailInvitationNote, bool FullInit) {
    ZorSockLink& l = sockLink();
    Session& s = l.session;
    if (!FullInit) {
        if (!MyRegisteredEmailAddress.isEmpty()) s.myEmail = MyRegisteredEmailAddress;
        if (!MyRegisteredPassword.isEmpty()) s.password = MyRegisteredPassword;
        if (!MyRegisteredNickName.isEmpty()) s.nickName = MyRegisteredNickName;
        if (frmZorSock* f = l.window()) f->RebindUDPPort2();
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
    // A negative count gives an empty table.
    s.contacts.resize(std::max(TotalNumberOfBuddys, 0));
    // The count and not the list decides the rows, which start at 1 while the list starts at 0.
    // With a count of 3 and two addresses, rows 1 and 2 take entries 0 and 1 and row 3 gets an
    // empty address; addresses beyond the count are dropped. Column 1 holds the address, column 10
    // the status word.
    for (int row = 1; row <= s.contacts.rows(); ++row) {
        s.contacts.setCell(row, 1, row <= BuddyEmailList.size() ? BuddyEmailList[row - 1] : QString());
        s.contacts.setCell(row, 10, "OFFLINE");
    }
    // The sockets are members of this window, so it must be loaded before SetUpSockets.
    frmZorSock& f = l.loadWindow();
    f.Caption = "ZORSOCK : " + s.myEmail;
    const bool ok = SetUpSockets(f);
    // The address is compared without touching f, which may no longer exist. Leaving here also
    // keeps the false that StopZor put in initialised.
    if (l.window() != &f) return;   // stopped by the engine during the set-up's call-back
    f.Text1 = s.myIP;
    f.UDPPingTimer.start();
    // Set after the set-up's call-back has run. On a first set-up, a Register or SendToServerTCP
    // made inside that call-back is therefore ignored.
    s.initialised = ok;
    if (!ok && l.windows())
        l.windows()->ShowSystemMessage(
            "There is a problem with your Computers Network Settings\rPlease check your TCP/IP Settings");
}

// Closes and reopens the link's sockets and records their ports in the session. One failed socket
// does not stop the others; it makes the result false. False is also returned when the window went
// away during the call-back.
bool clsZorSocketSend::SetUpSockets(frmZorSock& f) {
    ZorSockLink& l = sockLink();
    Session& s = l.session;
    bool ok = true;
    using W = platform::Winsock;

    // Read before ChooseServers, so it tells what was stored on entry whatever the choice does.
    const bool serverKnown = !modZorSock::GetSetting("GLOBAL_ZORVANTCP").isEmpty();
    l.connection.ChooseServers();
    const ServerEntry udp = l.connection.chosenUDP();

    f.DisconnectFromServer();
    f.IPPort1.setProtocol(W::sckTCPProtocol);
    f.IPPort1.setLocalPort(0);
    for (W* w : {&f.IPPort2, &f.IPPort3}) {
        w->Close();
        w->setProtocol(W::sckTCPProtocol);
        w->setLocalPort(0);
    }
    // A Winsock control takes a new protocol only while closed, hence Close() first. Local port 0
    // lets the system pick a free port.
    for (W* w : {&f.UDPPort1, &f.UDPPort2}) {
        w->Close();
        w->setProtocol(W::sckUDPProtocol);
        w->setLocalPort(0);
        w->setRemoteHost(udp.host);
        w->setRemotePort(udp.port);
        // Bind() stands left of && so that it runs even when ok is already false: if UDPPort1
        // fails, UDPPort2 is still bound.
        ok = w->Bind() && ok;
    }
    // With local port 0 the real number exists only after Bind(). This is UDPPort1's port;
    // UDPPort2's is saved further down as "MyUDPPort".
    modZorSock::SaveSetting("UDP3", QString::number(f.UDPPort1.LocalPort()));

    l.peers.ResetPeers();
    f.IPDaemon1.Unload(0);
    f.IPDaemon1.Load(0);
    // Fetched after Unload and Load, because a pointer to the earlier element would not refer to
    // the new one.
    W* listener = f.IPDaemon1(0);
    listener->setProtocol(W::sckTCPProtocol);
    listener->setLocalPort(0);
    ok = listener->Listen() && ok;
    // Must follow Listen(), which is when a socket with port 0 gets its number.
    s.listenerPort = listener->LocalPort();

    s.myIP = f.IPPort1.LocalIP();
    modZorSock::SaveSetting("MyIPAddress", s.myIP);
    s.serverSocketPort = f.IPPort1.LocalPort();
    s.peerSocketPort = f.IPPort2.LocalPort();
    l.callBack().FromZorSockInitializeComplete(listener->LocalIP());
    // The engine may have stopped the link in the call-back, in which case f and its sockets must
    // not be used.
    if (l.window() != &f) return false;

    s.myUDPPort = f.UDPPort2.LocalPort();
    modZorSock::SaveSetting("MyUDPPort", QString::number(s.myUDPPort));
    for (int row = 1; row <= s.contacts.rows(); ++row) s.contacts.setCell(row, 10, "OFFLINE");

    if (!serverKnown) {
        // No server known: ask the local network; sends wait for an answer for up to 3 s.
        l.discovery.BroadcastDiscovery("N_ZORX");
        l.connection.HoldForDiscovery();
    }
    return ok;
}

void clsZorSocketSend::SetServerHostandPort(const QString& HostAddress, int HostTCPPortNumber, int HOSTUDPPortNumber) {
    sockLink().connection.SetServerHostandPort(HostAddress, HostTCPPortNumber, HOSTUDPPortNumber);
}

void clsZorSocketSend::SetCallBackForZorSock(ZorSockCallBack* ReturnCallsToThisObject) {
    sockLink().setCallBack(ReturnCallsToThisObject);
}

// The contact list argument is unused.
void clsZorSocketSend::LogOn(const QStringList&, bool HasKrellspin) { sockLink().connection.LogOn(HasKrellspin); }

// Checks the input, then sends one REGNEW line of 32 fields. Bad input is answered at once through
// the call-back object; with the link not set up, nothing is reported.
void clsZorSocketSend::Register(const QString& RegOwner, const QString& RegEmailAddress, const QString& RegNickName,
                                const QString& RegFirstName, const QString& RegLastName, const QString& RegPassword,
                                bool AuthorizationRequired, bool ProxyPresent, const QString& RegCity,
                                const QString& RegState, const QString& RegCountry, const QString& RegZIP,
                                const QString& RegAge, const QString& RegGender, const QString& RegTelePhone,
                                const QString& RegHomePage, const QString& RegWirelessEmail,
                                const QString& RegComments, const QString& eZIP1, const QString& eZIP2,
                                const QString& eZIP3) {
    ZorSockLink& l = sockLink();
    const Session& s = l.session;
    if (!s.initialised || !l.window()) return;
    const QString email = RegEmailAddress.toLower();
    if (email.isEmpty() || !email.contains('@') || !email.contains('.') || email.contains('|')) {
        l.callBack().FromZorSockRcvdRegisterResponse("ZOR_REGISTER_FAIL", "Not Valid Email");
        return;
    }
    // The password is the one typed text that enters the line without FieldText, so it has to pass
    // AcceptablePassword first.
    if (RegNickName.isEmpty() || RegPassword.isEmpty() || RegNickName.contains('|') ||
        !Session::AcceptablePassword(RegPassword)) {
        l.callBack().FromZorSockRcvdRegisterResponse("ZOR_REGISTER_FAIL", "Send Unk Error");
        return;
    }
    using ZorWire::FieldText;
    // Fields are known by position, so the empty field 14 must stay. The two flags are written
    // differently: "True" or "False" in field 13, "1" or "0" in field 27.
    const QStringList fields = {
        "REGNEW", FieldText(RegOwner), FieldText(email), FieldText(RegNickName), FieldText(RegFirstName),
        FieldText(RegLastName), RegPassword, s.myIP, QString::number(s.serverSocketPort),
        QString::number(s.peerSocketPort), QString::number(s.listenerPort), QString::number(s.myUDPPort),
        AuthorizationRequired ? "True" : "False", QString(), FieldText(RegCity), FieldText(RegState),
        FieldText(RegCountry), FieldText(RegZIP), FieldText(RegAge), FieldText(RegGender), FieldText(RegTelePhone),
        FieldText(RegHomePage), FieldText(RegWirelessEmail), FieldText(RegComments),
        platform::clock().now().toString("MM/yyyy"), "2.1", ProxyPresent ? "1" : "0", FieldText(RegCity),
        FieldText(s.appName), FieldText(eZIP1), FieldText(eZIP2), FieldText(eZIP3)};
    const QString line = ZorWire::Line(fields);
    // The masked copy hides field 7, the password, counting REGNEW as field 1. A field inserted
    // before it means changing this number too.
    l.connection.SendToServerTCP("REGISTER", line, modZorSock::MaskField(line, 7));
}

void clsZorSocketSend::setMyStatus(Presence value) { sockLink().connection.SetMyStatus(value); }
Presence clsZorSocketSend::MyStatus() const { return sockLink().session.myStatus; }

// Stores the word in the session and nothing more. MyStatus() does not show it, as that reads the
// separate enum value.
void clsZorSocketSend::SetMyStatus(const QString& indStatus) {
    if (sockLink().session.initialised) sockLink().session.statusWord = indStatus;
}

void clsZorSocketSend::GoOffLineSilent() { sockLink().connection.GoOffLineSilent(); }

// Works by setting the status to OFFLINE, and does nothing when not logged on.
void clsZorSocketSend::ResetFirewallSockets() {
    if (sockLink().session.loggedOn) setMyStatus(OFFLINE);
}

void clsZorSocketSend::LogOff(bool Silent) { sockLink().connection.LogOff(Silent); }

void clsZorSocketSend::StopZor() {
    ZorSockLink& l = sockLink();
    // Nothing may reach the sockets after this: the link is neither initialised nor logged on.
    l.session.initialised = false;
    l.session.loggedOn = false;
    l.unloadWindow();
}

void clsZorSocketSend::DisconnectFromServer() {
    if (sockLink().session.initialised) sockLink().connection.DisconnectFromServer();
}

// The text is passed on as given, so the caller supplies it already in wire form.
void clsZorSocketSend::SendToServerTCP(const QString& MessageText) {
    if (sockLink().session.initialised) sockLink().connection.SendToServerTCP("MSG_TO_SERVER", MessageText);
}

void clsZorSocketSend::setKeepAlive(bool on) {
    ZorSockLink& l = sockLink();
    // Stored even when there is no window, so KeepAlive() reports the choice although no timer was
    // touched.
    l.session.keepAlive = on;
    frmZorSock* f = l.window();
    if (!f) return;
    if (on) f->tmrKeepAlive.start();
    else f->tmrKeepAlive.stop();
}

bool clsZorSocketSend::KeepAlive() const { return sockLink().session.keepAlive; }
void clsZorSocketSend::setLoggedOn(bool on) { sockLink().session.loggedOn = on; }
bool clsZorSocketSend::LoggedOn() const { return sockLink().session.loggedOn; }
void clsZorSocketSend::setSoundFile(const QString& path) { sockLink().session.soundFile = path; }
QString clsZorSocketSend::SoundFile() const { return sockLink().session.soundFile; }

void clsZorSocketSend::PlaySound() {
    const QString file = sockLink().session.soundFile;
    // An unset path, a missing file or a directory leads to silence and no error.
    if (!file.isEmpty() && QFileInfo(file).isFile()) platform::PlayWave(file);
}

void clsZorSocketSend::SendToRemoteViaUDP(const QString& TheMSG, const QString& TheRemoteIP,
                                          const QString& TheRemotePort) {
    // Asks for a window but not for initialised; without a window the datagram is dropped without
    // a report.
    if (frmZorSock* f = sockLink().window()) f->SendToRemoteViaUDP(TheMSG, TheRemoteIP, TheRemotePort);
}
