#pragma once
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QVector>
#include <optional>

#include "Presence.h"
#include "ServerList.h"

class ZorSockLink;

// The connection to the network's server: which server, the connect and what waits for it, the TCP and
// UDP send paths, the own status, keep-alive, the silent re-log-on, redirection and the emergency log-on.
// The sockets and timers it uses belong to the hidden window.
class ServerConnection {
public:
    explicit ServerConnection(ZorSockLink& link);

    void SetServerHostandPort(const QString& host, int tcpPort, int udpPort);
    // The lists from the settings store and a server of each chosen at random (the fallback server when
    // the TCP list names none).
    void ChooseServers();
    // After the set-up's broadcast: the TCP list as it stands now, and a new choice from it.
    void ChooseTCPServerAgain();
    const ServerEntry& chosenTCP() const { return chosenTCP_; }
    const ServerEntry& chosenUDP() const { return chosenUDP_; }
    const QVector<ServerEntry>& tcpServers() const { return tcpServers_; }
    const QVector<ServerEntry>& udpServers() const { return udpServers_; }
    // A list the server sent: stored, and the servers of that kind replaced.
    void TakeServerList(bool udp, const QString& list);
    // REDIRECT: the next log-on goes to these servers (an empty UDP host keeps the UDP server).
    void Redirect(const ServerEntry& tcp, const ServerEntry& udp);
    // Whether a datagram is the chosen UDP server's: its address and port.
    bool FromChosenUDPServer(const QString& ip, int port) const;

    bool usingSocks() const { return usingSocks_; }
    bool IsServerLinkUp() const;

    // A line to the server over TCP, reported under its label; `note` is what the report shows instead
    // of the line. Sent at once when the connection is up, else when the connect it starts succeeds.
    void SendToServerTCP(const QString& MsgType, const QString& line, const QString& note = QString());
    void SendToServerUDP(const QString& MsgType, const QString& line, const QString& note = QString());
    void LogOnUDP();
    void GetBuddyInfo(const QString& BuddyEmailAddress);
    void PingTheServer();
    void DisconnectFromServer();
    // Ends a connect still under way: what waits for it fails as at the time-out, and nobody is asked
    // for a server.
    void AbortConnect();
    // Sends wait while the set-up asks the local network for a server.
    void HoldForDiscovery();
    void DiscoveryEnded();
    bool heldForDiscovery() const { return heldForDiscovery_; }

    // The own status and the log-on.
    void LogOn(bool HasKrellspin);
    void SetMyStatus(Presence value);
    void LogOff(bool Silent);
    void GoOffLineSilent();
    // A LOGON answer: logged on or not.
    void LogOnAnswered(bool ok, const QString& note);

    // The socket events of the connect.
    void Connected();
    void ConnectFailed();

    // The hidden window's timers.
    void tmrConnectTimeOut_Timer();
    void tmrDiscoveryWait_Timer();
    void tmrKeepAlive_Timer();
    void UDPPingTimer_Timer();
    void tmrPingTheServerin10s_Timer();
    void tmrReDirectLogon_Timer();
    void tmrEmergencyLogOn_Timer();
    void tmrLogMeBackOn_Timer();
    void SysInfo1_PowerSuspend();
    void NetSocks1_AuthenticationFailed(const QString& server, int port, const QString& userID);

    static constexpr int KeepAliveTicks = 24;   // of tmrKeepAlive: two minutes between checks
    static constexpr int PingTicks = 60;        // of UDPPingTimer: thirty minutes between IMHEREs

private:
    struct Send {
        QString MsgType, line, shown;
    };
    bool connectedToChosen() const;
    void startConnect();
    void deliver(const Send& send);
    // The silent re-log-on's send, the UDP socket aimed at the chosen server; none when the link is not
    // set up or the password cannot go into a line (reported).
    std::optional<Send> silentLogOn();
    void failWaiting(bool lookForServer);
    void report(const QString& MsgType, const QString& outcome, const QString& note);
    void resolveUDPServer();

    ZorSockLink& link_;
    QVector<ServerEntry> tcpServers_, udpServers_;
    ServerEntry chosenTCP_, chosenUDP_;
    QList<QHostAddress> udpServerAddresses_;   // the chosen UDP server's host, resolved once per choice
    int udpLookUp_ = 0;                        // the look-up whose answer counts
    QObject lookUpReceiver_;                   // a look-up's answer dies with this connection, not later
    QString fallbackHost_;
    int fallbackTCPPort_ = 0;
    int fallbackUDPPort_ = 0;
    QRandomGenerator random_;
    bool usingSocks_ = false;
    bool connecting_ = false;
    bool logOnSent_ = false;                   // a LOGON went out on the connection open now
    bool heldForDiscovery_ = false;
    QList<Send> waiting_;                      // sends waiting for the connect, in order
    bool onlineBeforePowerEvent_ = false;
    int keepAliveTicks_ = 0;
    int pingTicks_ = 0;
};
