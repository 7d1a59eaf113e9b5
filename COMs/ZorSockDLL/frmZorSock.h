#pragma once
#include <QObject>
#include <QString>
#include <memory>

#include "AlphaPager.h"
#include "FieldArray.h"
#include "IcqBridge.h"
#include "LineCutter.h"
#include "Pop3Check.h"
#include "platform/NetSocks.h"
#include "platform/SysInfo.h"
#include "platform/Timer.h"
#include "platform/Winsock.h"
#include "platform/ZorFTP.h"
#include "platform/ZorFTPServer.h"

class ZorSockLink;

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

// The server link's hidden window: it holds the sockets and timers of the link's parts, cuts what arrives
// into lines and hands every line to its dispatcher, which obeys the line's word.
class frmZorSock : public QObject, private IcqBridgeEvents {
    Q_OBJECT
public:
    explicit frmZorSock(ZorSockLink& link);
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
    platform::ZorFTPServer ZorFTPServer1;
    std::unique_ptr<IcqBridge> ZorICQ1;
    QString Text1;     // shows the own IP address
    QString Caption;

    platform::Timer tmrKeepAlive, UDPPingTimer, tmrPingTheServerin10s, tmrReDirectLogon, tmrEmergencyLogOn,
        tmrLogMeBackOn, tmrFTPFiles, tmrPeerIdle;
    // The waits for the network: a connect to the server or to a contact, the set-up's discovery answer.
    platform::Timer tmrConnectTimeOut, tmrBuddyConnect, tmrDiscoveryWait;

    void Form_Load();
    // Stops every timer, closes every socket and frees the window once the handler running now returns.
    void Unload();
    bool stillLoaded() const { return !unloaded_; }

    // Whether this computer has a network address (not 127.0.0.1); learns it into the session.
    bool CheckNetwork();
    void DisconnectFromServer();
    void ConnectIPPort2(const QString& ip, int port);
    void SendToRemoteViaUDP(const QString& line, const QString& ip, const QString& port);
    // Binds the UDP socket for contacts again (a partial set-up).
    void RebindUDPPort2();

    // The ICQ bridge on this window.
    void AttachICQ(std::unique_ptr<IcqBridge> bridge);

    // Cuts a chunk into lines and dispatches each, for as long as the window stays loaded.
    void Dispatch(LineCutter& cutter, const QString& chunk, const LineSource& source);
    void DoTheDataIn(const QString& line, const LineSource& source);

    // A received message text for display: every line feed becomes CR LF.
    static QString FormatString(const QString& text);

    // The handling of each received word: the line's fields, the line itself and where it came from.
    using Handler = void (frmZorSock::*)(const FieldArray&, const QString&, const LineSource&);

private:
    void IPPort1_DataArrival();
    void IPPort2_DataArrival();
    void IPPort3_DataArrival();
    void NetSocks1_DataIn(const QString& text);
    void UDPPort1_DataArrival();
    void UDPPort2_DataArrival();
    void UDPPort3_DataArrival();

    // The ICQ bridge's events.
    void ZorICQ1_BuddyStatusChanged(const QString& TheUIN, long NewStatus) override;
    void ZorICQ1_RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                      const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                      const QString& SendersGoToURL, const QString& SendersNickName) override;
    void ZorICQ1_RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                        const QString& TheNick, const QString& TheFName,
                                        const QString& TheLName) override;
    void ZorICQ1_UnableToLogIn() override;
    void ZorICQ1_LogInError() override;
    void ZorICQ1_LoggedIN() override;
    void ZorICQ1_LoggedOFF() override;
    void ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress, const QString& AcceptorsNickName,
                                               const QString& AcceptorsFirstName, const QString& AcceptorsLastName,
                                               const QString& AcceptorsDateOfAcceptance,
                                               const QString& AcceptorsTimeOfAcceptance,
                                               const QString& AcceptorsNote) override;

    static const Handler* handlerFor(QStringView word, int* flags);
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

    ZorSockLink& link_;
    bool unloaded_ = false;
    LineCutter cutIPPort1_, cutIPPort2_, cutIPPort3_, cutNetSocks1_;
    // Rows of the tables other members and the server send a line at a time, kept across lines.
    QList<QStringList> receivedContacts_;   // at most 1000 rows of 4 columns
    QList<QStringList> lookUpTable_;        // 9 columns each
    int lookUpTotal_ = 0;
};
