#pragma once
#include <QObject>
#include <QHash>
#include <QString>
#include <QTimer>
#include <memory>

#include "AlphaPager.h"
#include "FieldArray.h"
#include "IcqBridge.h"
#include "LineCutter.h"
#include "Pop3Check.h"
#include "platform/NetSocks.h"
#include "platform/ZorFTP.h"
#include "platform/ZorFTPServer.h"
#include "platform/SysInfo.h"
#include "platform/Winsock.h"

// Where a received line came from; the dispatcher obeys a line only from the channel its word belongs to.
struct LineSource {
    // UDPPort1's datagrams come from the chosen server (ServerUDP) or from elsewhere (DiscoveryUDP: where the
    // answers to our discovery broadcasts arrive); UDPPort3 only learns the local address (OtherUDP).
    enum Channel { ServerTCP, ServerUDP, PeerTCP, PeerUDP, DiscoveryUDP, OtherUDP };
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
    Pop3Check MailCheck{PopCheck1};
    AlphaPager Pager{AlphaPage1};
    platform::WinsockArray IPDaemon1;
    platform::NetSocks NetSocks1;
    platform::SysInfo SysInfo1;
    platform::ZorFTP ZorFTP1;
    platform::ZorFTPServer ZorFTPServer1;   // never started in the second edition
    std::unique_ptr<IcqBridge> ZorICQ1;
    QString Text1;     // shows the own IP address
    QString Caption;

    // Accepted peer connections: at most this many open at once, each closed after this long without data.
    static constexpr int MaxPeerConnections = 64;
    static constexpr int PeerIdleMs = 5 * 60 * 1000;
    // How long after a discovery broadcast its answer is taken.
    static constexpr int DiscoveryAnswerMs = 15000;
    QTimer tmrPeerIdle;   // looks for idle peer connections once a minute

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

    // The peer channel.
    void SendToBuddyTCP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress, bool WithFwd,
                        const QString& note = QString());
    bool ConnectToBuddy(const QString& ip, int port);
    void SendToBuddyUDP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                        const QString& note = QString());
    struct BuddyAddress {
        QString ip = "-1";
        int port = -1;
        int element = 0;   // the accepted connection that last carried a line from the contact
    };
    BuddyAddress FindBuddyTCPAddress(const QString& email) const;
    BuddyAddress FindBuddyUDPAddress(const QString& email) const;

    void IPDaemon1_ConnectionRequest(int Index, qintptr requestID);
    void IPDaemon1_DataArrival(int Index, qint64 bytesTotal);
    void IPDaemon1_Close(int Index);
    void tmrPeerIdle_Timer();
    void ResetPeers();   // closes every accepted connection; numbering starts again at 1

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
    // The ICQ bridge on this window and its events.
    void AttachICQ(std::unique_ptr<IcqBridge> bridge);
    void ZorICQ1_BuddyStatusChanged(const QString& TheUIN, long NewStatus);
    void ZorICQ1_RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                      const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                      const QString& SendersGoToURL, const QString& SendersNickName);
    void ZorICQ1_RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                        const QString& TheNick, const QString& TheFName, const QString& TheLName);
    void ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress, const QString& AcceptorsNickName,
                                               const QString& AcceptorsFirstName, const QString& AcceptorsLastName,
                                               const QString& AcceptorsDateOfAcceptance,
                                               const QString& AcceptorsTimeOfAcceptance, const QString& AcceptorsNote);
    void ZorFTP1_TransferStarted(const QString& localFile);
    void ZorFTP1_TransferFinished(const QString& localFile);
    void ZorFTP1_Progress(qint64 bytesSoFar, qint64 totalBytes, const QString& fileName);

    void DoTheDataIn(const QString& line, const LineSource& source);
    void NewServerFound(const QString& host);   // N_ZORX: the answer to the set-up's broadcast
    void ServerLocated(const QString& host);    // M_ZORX: the answer after a failed connect

    // The handling of each received word: the line's fields, the line itself and where it came from.
    using Handler = void (frmZorSock::*)(const FieldArray&, const QString&, const LineSource&);
    void OnLogOn(const FieldArray& f, const QString& line, const LineSource& src);
    void OnAccount(const FieldArray& f, const QString& line, const LineSource& src);
    void OnPing(const FieldArray& f, const QString& line, const LineSource& src);
    void OnBuddyInfo(const FieldArray& f, const QString& line, const LineSource& src);
    void OnBuddyState(const FieldArray& f, const QString& line, const LineSource& src);
    void OnContacts(const FieldArray& f, const QString& line, const LineSource& src);
    void OnSilentAdd(const FieldArray& f, const QString& line, const LineSource& src);
    void OnBuddyMessage(const FieldArray& f, const QString& line, const LineSource& src);
    void OnSystemText(const FieldArray& f, const QString& line, const LineSource& src);
    void OnAuthorisation(const FieldArray& f, const QString& line, const LineSource& src);
    void OnInvitation(const FieldArray& f, const QString& line, const LineSource& src);
    void OnPasswordRequest(const FieldArray& f, const QString& line, const LineSource& src);
    void OnWholeLine(const FieldArray& f, const QString& line, const LineSource& src);
    void OnFileProgress(const FieldArray& f, const QString& line, const LineSource& src);
    void OnLookUp(const FieldArray& f, const QString& line, const LineSource& src);
    void OnLists(const FieldArray& f, const QString& line, const LineSource& src);
    void OnServerValues(const FieldArray& f, const QString& line, const LineSource& src);
    void OnPushedSettings(const FieldArray& f, const QString& line, const LineSource& src);
    void OnServerList(const FieldArray& f, const QString& line, const LineSource& src);
    void OnRedirect(const FieldArray& f, const QString& line, const LineSource& src);

    // Pushed pictures and sounds: the list, then the download 3 s later into the per-user folder.
    void ProcessZORFTPFILES(const FieldArray& f);
    void tmrFTPFiles_Timer();
    struct PushedFile {
        QString kind, version, name;
    };
    QList<PushedFile> pushedFiles;   // the files the last list queued
    QList<QStringList> lookUpTable;  // the rows of a look-up result, 9 columns each

    // A received message text for display: every line feed becomes CR LF.
    static QString FormatString(const QString& text);

private:
    void report(const QString& MsgType, const QString& outcome, const QString& note,
                const QString& email = QString());
    bool stillLoaded() const;
    void cutAndDispatch(LineCutter& cutter, const QString& chunk, const LineSource& source);
    void freePeerElement(int Index);
    // Whether a line from this source may change what the table holds for the contact in that row.
    bool speaksFor(int row, const QString& claimedIP, const LineSource& src) const;
    int lookUpTotal_ = 0;
    LineCutter cutIPPort1_, cutIPPort2_, cutIPPort3_, cutNetSocks1_;
    QHash<int, LineCutter> peerCutters_;
    QHash<int, qint64> peerLastData_;   // clock time of each open accepted connection's last data
};
