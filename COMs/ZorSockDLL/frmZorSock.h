#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "IcqBridge.h"
#include "LineCutter.h"
#include "platform/NetSocks.h"
#include "platform/SysInfo.h"
#include "platform/Winsock.h"

// Where a received line came from; the dispatcher obeys a line only from the channel its word belongs to.
struct LineSource {
    enum Channel { ServerTCP, ServerUDP, PeerTCP, PeerUDP, OtherUDP };
    Channel channel = ServerTCP;
    QString ip;
    int port = 0;
    int element = -1;   // the accepted connection of the listener, for lines that came on one
};

// The server link's hidden window: it holds the sockets and timers, connects to the server, carries
// the lines to it and hands every arriving line to the dispatcher.
class frmZorSock : public QObject {
    Q_OBJECT
public:
    frmZorSock();
    ~frmZorSock() override;

    platform::Winsock IPPort1, IPPort2, IPPort3;
    platform::Winsock UDPPort1, UDPPort2, UDPPort3;
    platform::Winsock PopCheck1, AlphaPage1;
    platform::WinsockArray IPDaemon1;
    platform::NetSocks NetSocks1;
    platform::SysInfo SysInfo1;
    std::unique_ptr<IcqBridge> ZorICQ1;
    QString Text1;     // shows the own IP address
    QString Caption;

    QTimer tmrKeepAlive, UDPPingTimer, tmrPingTheServerin10s, tmrReDirectLogon, tmrEmergencyLogOn, tmrLogMeBackOn,
        tmrFTPFiles;

    void Form_Load();
    // Stops every timer, closes every socket and frees the window once the handler running now returns.
    void Unload();

    void SendToServerTCP(const QString& MsgType, const QString& line, const QString& note = QString());
    void SendToServerUDP(const QString& MsgType, const QString& line, const QString& note = QString());
    bool ConnectToServer();
    void LogOnUDP();
    void PingTheServer();
    void DisconnectFromServer();
    void SendToRemoteViaUDP(const QString& line, const QString& ip, const QString& port);
    // A discovery datagram ("N_ZORX" or "M_ZORX") to the local network.
    void BroadcastDiscovery(const QString& word);
    // After a log-on or registration could not connect: ask the network and the user for the server.
    void LookForServer(const QString& purpose);
    bool IsServerLinkUp() const;

    void tmrKeepAlive_Timer();
    void UDPPingTimer_Timer();
    void tmrPingTheServerin10s_Timer();
    void tmrReDirectLogon_Timer();
    void tmrEmergencyLogOn_Timer();
    void tmrLogMeBackOn_Timer();

    void IPPort1_DataArrival(qint64 bytesTotal);
    void IPPort2_DataArrival(qint64 bytesTotal);
    void IPPort3_DataArrival(qint64 bytesTotal);
    void NetSocks1_DataIn(const QString& text);
    void UDPPort1_DataArrival(qint64 bytesTotal);
    void UDPPort2_DataArrival(qint64 bytesTotal);
    void UDPPort3_DataArrival(qint64 bytesTotal);
    void NetSocks1_AuthenticationFailed(const QString& server, int port, const QString& userID,
                                        const QString& password);
    void SysInfo1_PowerSuspend();

    void DoTheDataIn(const QString& line, const LineSource& source);

    // A received message text for display: every line feed becomes CR LF.
    static QString FormatString(const QString& text);

private:
    void report(const QString& MsgType, const QString& outcome, const QString& note,
                const QString& email = QString());
    bool stillLoaded() const;
    void cutAndDispatch(LineCutter& cutter, const QString& chunk, const LineSource& source);
    LineCutter cutIPPort1_, cutIPPort2_, cutIPPort3_, cutNetSocks1_;
};
