/*
 * Joins the sockets, timers, file transfers and ICQ bridge to the parts of the link that act on
 * their events, and turns arriving data into lines for DoTheDataIn. Stream data passes through a
 * line cutter kept for its own connection, while a datagram goes on whole as one line. Each line
 * travels with a LineSource, whose channel decides which words the dispatcher will obey. The
 * constructor does the wiring, Form_Load sets discovery and the idle check going, and Unload takes
 * it all down again.
 */
#include "frmZorSock.h"

#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "modZorSock.h"

// Every connection made here has this window as its receiver, which is what lets Unload cut them
// all with one disconnect per sender. The lambdas hold references into link_, so the link must
// live at least until Unload has run.
frmZorSock::frmZorSock(ZorSockLink& link) : link_(link) {
    using W = platform::Winsock;
    connect(&IPPort1, &W::DataArrival, this, &frmZorSock::IPPort1_DataArrival);
    connect(&IPPort2, &W::DataArrival, this, &frmZorSock::IPPort2_DataArrival);
    connect(&IPPort3, &W::DataArrival, this, &frmZorSock::IPPort3_DataArrival);
    connect(&UDPPort1, &W::DataArrival, this, &frmZorSock::UDPPort1_DataArrival);
    connect(&UDPPort2, &W::DataArrival, this, &frmZorSock::UDPPort2_DataArrival);
    connect(&UDPPort3, &W::DataArrival, this, &frmZorSock::UDPPort3_DataArrival);
    connect(&NetSocks1, &platform::NetSocks::DataIn, this, &frmZorSock::NetSocks1_DataIn);

    // A closed link leaves no half line behind for the next connection; a connect that fails or is
    // refused ends its wait at once.
    ServerConnection& server = link_.connection;
    PeerChannel& peers = link_.peers;
    // The outgoing connections' events go to the part that waits for them.
    auto wireConnect = [this](W& socket, LineCutter& cutter, auto& part) {
        connect(&socket, &W::Connected, this, [&part] { part.Connected(); });
        connect(&socket, &W::Error, this, [&part] { part.ConnectFailed(); });
        connect(&socket, &W::Closed, this, [&cutter, &part] {
            cutter.clear();
            part.ConnectFailed();
        });
    };
    // IPPort1 reports to the server connection and IPPort2 to the peer channel; each must be
    // paired with its own cutter, or a close would wipe the half line of the other connection.
    wireConnect(IPPort1, cutIPPort1_, server);
    wireConnect(IPPort2, cutIPPort2_, peers);
    connect(&NetSocks1, &platform::NetSocks::Connected, this, [&server] { server.Connected(); });
    connect(&NetSocks1, &platform::NetSocks::Error, this, [&server] { server.ConnectFailed(); });
    connect(&NetSocks1, &platform::NetSocks::Disconnected, this, [this, &server] {
        cutNetSocks1_.clear();
        server.ConnectFailed();
    });
    // The password the signal carries is left unnamed and goes no further.
    connect(&NetSocks1, &platform::NetSocks::AuthenticationFailed, this,
            [&server](const QString& s, int port, const QString& user, const QString&) {
                server.NetSocks1_AuthenticationFailed(s, port, user);
            });
    connect(&SysInfo1, &platform::SysInfo::PowerSuspend, this, [&server] { server.SysInfo1_PowerSuspend(); });

    FileTransfer& files = link_.files;
    connect(&ZorFTP1, &platform::ZorFTP::TransferStarted, this,
            [&files](const QString& f) { files.ZorFTP1_TransferStarted(f); });
    connect(&ZorFTP1, &platform::ZorFTP::TransferFinished, this,
            [&files](const QString& f) { files.ZorFTP1_TransferFinished(f); });
    connect(&ZorFTP1, &platform::ZorFTP::Progress, this,
            [&files](qint64 done, qint64 total, const QString& f) { files.ZorFTP1_Progress(done, total, f); });
    connect(&ZorFTPServer1, &platform::ZorFTPServer::TransferStarted, this,
            [&files](const QString& f) { files.ZorFTPServer1_TransferStarted(f); });
    connect(&ZorFTPServer1, &platform::ZorFTPServer::TransferFinished, this,
            [&files](const QString& f) { files.ZorFTPServer1_TransferFinished(f); });
    connect(&ZorFTPServer1, &platform::ZorFTPServer::Stopped, this, [&files] { files.ZorFTPServer1_Stopped(); });

    using A = platform::WinsockArray;
    connect(&IPDaemon1, &A::ConnectionRequest, this,
            [&peers](int i, qintptr request) { peers.IPDaemon1_ConnectionRequest(i, request); });
    connect(&IPDaemon1, &A::DataArrival, this, [&peers](int i, qint64) { peers.IPDaemon1_DataArrival(i); });
    connect(&IPDaemon1, &A::Closed, this, [&peers](int i) { peers.IPDaemon1_Close(i); });

    // Single-shot timers measure one wait and must be started again for the next; the others
    // repeat until stopped. So tmrKeepAlive fires every 5 s while it runs, but tmrConnectTimeOut
    // fires once, 15 s after its start. A timer added here must also join the stop list in Unload.
    const struct {
        platform::Timer* timer;
        int interval;
        bool singleShot;
        std::function<void()> handler;
    } timers[] = {
        {&tmrKeepAlive, 5000, false, [&server] { server.tmrKeepAlive_Timer(); }},
        {&UDPPingTimer, 30000, false, [&server] { server.UDPPingTimer_Timer(); }},
        {&tmrPingTheServerin10s, 3000, true, [&server] { server.tmrPingTheServerin10s_Timer(); }},
        {&tmrReDirectLogon, 2000, true, [&server] { server.tmrReDirectLogon_Timer(); }},
        {&tmrEmergencyLogOn, 100, true, [&server] { server.tmrEmergencyLogOn_Timer(); }},
        {&tmrLogMeBackOn, 60000, true, [&server] { server.tmrLogMeBackOn_Timer(); }},
        {&tmrConnectTimeOut, 15000, true, [&server] { server.tmrConnectTimeOut_Timer(); }},
        {&tmrDiscoveryWait, 3000, true, [&server] { server.tmrDiscoveryWait_Timer(); }},
        {&tmrFTPFiles, 3000, true, [&files] { files.tmrFTPFiles_Timer(); }},
        {&tmrPeerIdle, 60000, false, [&peers] { peers.tmrPeerIdle_Timer(); }},
        {&tmrBuddyConnect, PeerChannel::PeerConnectMs, true, [&peers] { peers.tmrBuddyConnect_Timer(); }},
    };
    // connect keeps its own copy of each handler, so the table may vanish when the constructor
    // ends.
    for (const auto& t : timers) {
        t.timer->setInterval(t.interval);
        t.timer->setSingleShot(t.singleShot);
        connect(t.timer, &platform::Timer::timeout, this, t.handler);
    }
    AttachICQ(modZorSock::NewIcqBridge());
}

frmZorSock::~frmZorSock() = default;

// Works on a copy: "a\nb" becomes "a\r\nb". A carriage return already in the text stays, so the
// input should use bare line feeds.
QString frmZorSock::FormatString(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

void frmZorSock::Form_Load() {
    link_.discovery.Restart();
    tmrPeerIdle.start();
}

// The order matters: the flag goes up first so that a Dispatch loop further up the stack stops,
// then the event sources are silenced, and only then are the sockets closed, so a signal raised by
// closing cannot start a new connect or report a failure. deleteLater leaves the object alive
// until control is back in the event loop.
void frmZorSock::Unload() {
    unloaded_ = true;
    if (ZorICQ1) ZorICQ1->setEvents(nullptr);
    for (platform::Timer* t : {&tmrKeepAlive, &UDPPingTimer, &tmrPingTheServerin10s, &tmrReDirectLogon,
                               &tmrEmergencyLogOn, &tmrLogMeBackOn, &tmrFTPFiles, &tmrPeerIdle, &tmrConnectTimeOut,
                               &tmrBuddyConnect, &tmrDiscoveryWait})
        t->stop();
    // Nothing that happens from here on reaches the link.
    for (QObject* o : std::initializer_list<QObject*>{&IPPort1, &IPPort2, &IPPort3, &UDPPort1, &UDPPort2, &UDPPort3,
                                                      &NetSocks1, &SysInfo1, &ZorFTP1, &ZorFTPServer1, &IPDaemon1})
        disconnect(o, nullptr, this, nullptr);
    for (platform::Winsock* w : {&PopCheck1, &AlphaPage1, &UDPPort1, &UDPPort2, &UDPPort3, &IPPort1, &IPPort2, &IPPort3})
        w->Close();
    for (int i : IPDaemon1.indexes()) IPDaemon1.Unload(i);
    NetSocks1.Disconnect();
    ZorFTP1.Close();
    ZorFTPServer1.Stop();
    deleteLater();
}

bool frmZorSock::CheckNetwork() {
    platform::Winsock& u = UDPPort3;
    u.Close();
    u.setProtocol(platform::Winsock::sckUDPProtocol);
    u.setLocalPort(0);
    u.Bind();
    const QString ip = u.LocalIP();
    Text1 = ip;
    link_.session.myIP = ip;
    return !ip.isEmpty() && ip != "127.0.0.1";
}

void frmZorSock::DisconnectFromServer() {
    IPPort1.Close();
    // Without this, the start of a line cut off by the close would be joined to the first line of
    // the next connection.
    cutIPPort1_.clear();
}

void frmZorSock::ConnectIPPort2(const QString& ip, int port) {
    IPPort2.Close();
    cutIPPort2_.clear();
    IPPort2.setRemoteHost(ip);
    IPPort2.setRemotePort(port);
    // A false return means the attempt never got under way, so the failure is reported here;
    // otherwise the outcome comes later through the Connected or Error signal.
    if (!IPPort2.Connect()) link_.peers.ConnectFailed();
}

// The target stays set on UDPPort2 after the send, in place of the server address that
// RebindUDPPort2 gave it.
void frmZorSock::SendToRemoteViaUDP(const QString& line, const QString& ip, const QString& port) {
    UDPPort2.setRemoteHost(ip);
    UDPPort2.setRemotePort(ZorWire::WholeNumber(port));
    UDPPort2.SendData(line);
}

// Moves UDPPort2 to a fresh port chosen by the system and aims it at the chosen UDP server. The
// port number is known only after Bind, so it is read and stored last.
void frmZorSock::RebindUDPPort2() {
    const ServerEntry& udp = link_.connection.chosenUDP();
    UDPPort2.Close();
    UDPPort2.setProtocol(platform::Winsock::sckUDPProtocol);
    UDPPort2.setLocalPort(0);
    UDPPort2.setRemoteHost(udp.host);
    UDPPort2.setRemotePort(udp.port);
    UDPPort2.Bind();
    link_.session.myUDPPort = UDPPort2.LocalPort();
    modZorSock::SaveSetting("MyUDPPort", QString::number(link_.session.myUDPPort));
}

void frmZorSock::Dispatch(LineCutter& cutter, const QString& chunk, const LineSource& source) {
    for (const QString& line : cutter.feed(chunk)) {
        // A handler may unload the window in the middle of a chunk; the lines still waiting are
        // then dropped.
        if (unloaded_) return;
        DoTheDataIn(line, source);
    }
}

// Lines from here and from NetSocks1 count as ServerTCP, the one channel on which the dispatcher
// accepts its TCPOnly words.
void frmZorSock::IPPort1_DataArrival() {
    Dispatch(cutIPPort1_, IPPort1.GetData(), {LineSource::ServerTCP, IPPort1.SourceIP(), IPPort1.SourcePort()});
}

// As PeerTCP, these lines can trigger only words flagged Peer; element stays -1 because the
// listener did not accept this connection.
void frmZorSock::IPPort2_DataArrival() {
    Dispatch(cutIPPort2_, IPPort2.GetData(), {LineSource::PeerTCP, IPPort2.SourceIP(), IPPort2.SourcePort()});
}

void frmZorSock::IPPort3_DataArrival() {
    Dispatch(cutIPPort3_, IPPort3.GetData(), {LineSource::PeerTCP, IPPort3.SourceIP(), IPPort3.SourcePort()});
}

void frmZorSock::NetSocks1_DataIn(const QString& text) {
    Dispatch(cutNetSocks1_, text, {LineSource::ServerTCP, NetSocks1.SocksServer(), NetSocks1.SocksPort()});
}

// The sender's address and port decide the channel. A datagram from anywhere but the chosen server
// becomes DiscoveryUDP, where server words are ignored but discovery answers and peer words still
// pass.
void frmZorSock::UDPPort1_DataArrival() {
    const QString datagram = UDPPort1.GetData();
    const QString ip = UDPPort1.SourceIP();
    const int port = UDPPort1.SourcePort();
    const bool server = link_.connection.FromChosenUDPServer(ip, port);
    DoTheDataIn(datagram, {server ? LineSource::ServerUDP : LineSource::DiscoveryUDP, ip, port});
}

void frmZorSock::UDPPort2_DataArrival() {
    const QString datagram = UDPPort2.GetData();
    DoTheDataIn(datagram, {LineSource::PeerUDP, UDPPort2.SourceIP(), UDPPort2.SourcePort()});
}

// On OtherUDP the dispatcher ignores server words and discovery answers alike; peer words still
// get through.
void frmZorSock::UDPPort3_DataArrival() {
    const QString datagram = UDPPort3.GetData();
    DoTheDataIn(datagram, {LineSource::OtherUDP, UDPPort3.SourceIP(), UDPPort3.SourcePort()});
}
