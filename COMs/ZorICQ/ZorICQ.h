#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "modICQ20.h"
#include "platform/IPDaemon.h"
#include "platform/Timer.h"
#include "platform/Winsock.h"

// The ICQ bridge control: a client of the public ICQ network (protocol version 2). It talks UDP to the
// ICQ log-in server and exchanges direct messages with other ICQ users over TCP. The server link
// hosts one instance on its hidden window; the control has no face of its own.
class ZorICQ : public QObject {
    Q_OBJECT
public:
    enum Status { AVAIL = 0, AWAY = 1, DND = 2, OFFLINE = 3 };
    Q_ENUM(Status)
    enum FromPort { UDP = 0, TCP = 1, DAEMON = 2 };
    Q_ENUM(FromPort)

    // A row of the buddy table as HereIsYourBuddyList hands it over: nick, then UIN.
    using BuddyRow = QPair<QString, QString>;

    static constexpr int BuddyRows = 100;
    static constexpr int ConnectionRows = platform::IPDaemon::MaxConnections;

    explicit ZorICQ(QObject* parent = nullptr);
    ~ZorICQ() override;

    // Public members, in interface order.
    void AddBuddy(const QString& NickName, const QString& UIN);
    void GetBuddyList();
    QString ICQServerIPAddress() const { return icqServerIPAddress_; }
    void setICQServerIPAddress(const QString& v) { icqServerIPAddress_ = v; }
    QString ICQServerPortNumber() const { return icqServerPortNumber_; }
    void setICQServerPortNumber(const QString& v) { icqServerPortNumber_ = v; }
    void LogOffICQ();
    void LogOnICQ();
    QString MyUIN() const { return myUIN_; }
    void setMyUIN(const QString& v);
    QString MyIPAddress() const { return myIPAddress_; }
    void setMyIPAddress(const QString& v) { myIPAddress_ = v; }
    QString MyDaemonPortNumber() const { return myDaemonPortNumber_; }
    void setMyDaemonPortNumber(const QString& v) { myDaemonPortNumber_ = v; }
    void RemoveBuddy(const QString& UIN);
    void RequestToAddUser(const QString& TheUIN, const QString& Reason, const QString& TheNickName);
    void SendBuddyMessageThruServer(const QString& TheUIN, const QString& TheMessage);
    bool SendMessageToBuddy(const QString& RecipUIN, const QString& TheMessage, const QString& TheURL);
    QString ServerSeqNum() const { return serverSeqNum_; }
    void setServerSeqNum(const QString& v) { serverSeqNum_ = v; }
    QString ClientSeqNum() const { return clientSeqNum_; }
    void setClientSeqNum(const QString& v) { clientSeqNum_ = v; }
    // Kept only in the protected settings store, read from there when needed. When the store cannot
    // keep it, the setter returns false and the password is held for this session only.
    QString MyPassword() const;
    bool setMyPassword(const QString& v);
    short NICQBuddys() const { return nICQBuddys_; }
    void setNICQBuddys(short v) { nICQBuddys_ = v; }
    QString RegistryPath() const { return registryPath_; }
    void setRegistryPath(const QString& v) { registryPath_ = v; }
    bool IsDaemonLoaded() const { return isDaemonLoaded_; }
    void setIsDaemonLoaded(bool v) { isDaemonLoaded_ = v; }
    short DaemonIntMax() const { return daemonIntMax_; }
    void setDaemonIntMax(short v);
    QString MyHEXIPAddress() const { return myHEXIPAddress_; }
    void setMyHEXIPAddress(const QString& v) { myHEXIPAddress_ = v; }
    bool IsLoggedOn() const { return isLoggedOn_; }
    void setIsLoggedOn(bool v) { isLoggedOn_ = v; }
    void SetMyStatus(long MyOwnStatus);
    QString MyHexUIN() const { return myHexUIN_; }
    void setMyHexUIN(const QString& v) { myHexUIN_ = v; }
    QString MyNickName() const { return myNickName_; }
    void setMyNickName(const QString& v) { myNickName_ = v; }
    QString MyFirstName() const { return myFirstName_; }
    void setMyFirstName(const QString& v) { myFirstName_ = v; }
    QString MyLastName() const { return myLastName_; }
    void setMyLastName(const QString& v) { myLastName_ = v; }
    QString MyEmailAddress() const { return myEmailAddress_; }
    void setMyEmailAddress(const QString& v) { myEmailAddress_ = v; }
    QString ICQServerIPAddress2() const { return icqServerIPAddress2_; }
    void setICQServerIPAddress2(const QString& v) { icqServerIPAddress2_ = v; }
    void SearchForEmailAddress(const QString& EmailAddress);
    void SearchForUIN(const QString& TheUIN);

    // Private properties of the control, readable for the host's and the tests' sake.
    bool IsInitialized() const { return isInitialized_; }
    QString ExpectedLogOnACK() const { return expectedLogOnACK_; }
    bool GotLogOnACK() const { return gotLogOnACK_; }

    // Hosted components and their handlers (public so that tests drive them as the events would).
    platform::Winsock UDP1;
    platform::Winsock IPPort1;
    platform::IPDaemon IPDaemon;
    platform::Timer tmrKeepICQAlive;
    platform::Timer tmrResendKeepAlive;
    platform::Timer tmrLogInWait;    // single-shot: a log-in attempt's wait for its answer
    platform::Timer tmrLogInPause;   // single-shot: the pause before the contact list

    void UDP1_DataArrival(qint64 bytesTotal);
    void IPPort1_DataArrival(qint64 bytesTotal);
    void IPDaemon_ConnectionOpened(int ConnectionId);
    void IPDaemon_DataReceived(int ConnectionId, const QByteArray& Data);
    void IPDaemon_ConnectionClosed(int ConnectionId);
    void tmrKeepICQAlive_Timer();
    void tmrResendKeepAlive_Timer();
    void tmrLogInWait_Timer();
    void tmrLogInPause_Timer();

    // The dispatcher for everything the sockets receive; the handlers above are its callers, and a
    // harness may feed it data directly.
    void ProcessPacket(const QByteArray& data, int source, int connectionId);

    // Read-only views of the in-memory tables (row 0 unused).
    QString BuddyTable(int row, int column) const;
    QString PresenceTable(int row, int column) const;
    QString ConnectionTable(int row, int column) const;

signals:
    void RcvdHEXStringFromServer(const QString& Text);
    void RcvdHEXStringFromBuddy(const QString& Text);
    // The handler may change the text: what it leaves is what is sent.
    void SentHexStringToServer(QString& Text);
    void HereIsYourBuddyList(short NBuddys, const QList<ZorICQ::BuddyRow>& TheList);
    void BuddyStatusChanged(const QString& TheUIN, long NewStatus);
    void RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                              const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdMessageFromAnonymous(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                  const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                  const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                const QString& TheNick, const QString& TheFName, const QString& TheLName);
    void UnableToLogIn();
    void LogInError();
    void LoggedIN();
    void LoggedOFF();
    void SentPingToServer(const QString& PingType);
    void RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress, const QString& AcceptorsNickName,
                                       const QString& AcceptorsFirstName, const QString& AcceptorsLastName,
                                       const QString& AcceptorsDateOfAcceptance,
                                       const QString& AcceptorsTimeOfAcceptance, const QString& AcceptorsNote);

private:
    // Codec and send steps (ZorICQ.cpp).
    QString NextClientSeqNum();
    QString Header(int command, const QString& seq, const QString& ownHexUIN) const;
    void SendToServer(const QString& packet, int secretDigit = 0, int secretDigits = 0);
    void SendToServerTwice(const QString& packet);

    // Log-in, keep-alive, acknowledgements and log-off (ZorICQLogOn.cpp).
    void OpenSockets();
    void SendAck();
    void SendStatus(long status);
    void SendLogInAttempt();
    QString LogInPacket(const QString& seq, int& passwordDigit, int& passwordDigits) const;
    void HandleAck(const QByteArray& data);
    void HandleLogInReply(const QByteArray& data);
    void HandleRefusal();
    void HandleGoAway();
    bool FromLogInServer(const QString& ip, int port) const;

    // The server packet dispatcher (ZorICQDispatcher.cpp).
    void ProcessServerPacket(const QByteArray& data);
    bool SeenBefore(const QString& command, const QString& seq);
    void HandleOnline(const QByteArray& data);
    void HandleOffline(const QByteArray& data);
    void HandleStatusUpdate(const QByteArray& data);
    void HandleServerMessage(const QByteArray& data);
    void HandleUserFound(const QByteArray& data);
    void HandleSystemNotice(const QByteArray& data);
    void SendGrant(const QString& uin);
    void SendOwnDetails(const QString& uin);
    void SendAckMessages();
    int PresenceRow(const QString& uin) const;
    bool AskedToAdd(const QString& uin) const;
    static QString CleanNick(const QString& nick);

    // Contact list, search and authorisation (ZorICQBuddyList.cpp).
    void LoadBuddyList();
    int StoredBuddyCount() const;

    // Messages over the direct link and through the server (ZorICQMessages.cpp).
    bool SendDirectMessage(const QString& RecipUIN, const QString& ip, const QString& port, const QString& text);
    bool ConnectToBuddy(const QString& ip, const QString& port);
    QString LookUpBuddyNick(const QString& uin) const;
    QString DirectMessagePacket(const QString& text) const;
    QString InitPacket() const;
    QString DirectAckPacket(char lastByte) const;
    void TakeDirectData(int key, const QByteArray& data, int source, int connectionId);
    void ProcessDirectPacket(const QByteArray& data, int source, int connectionId, const QString& remote);
    QString RemoteAddressOf(int source, int connectionId) const;

    // Public properties.
    QString icqServerIPAddress_;
    QString icqServerPortNumber_ = "4000";
    QString myUIN_;
    QString myIPAddress_;
    QString myDaemonPortNumber_;
    QString serverSeqNum_;
    QString clientSeqNum_ = "0000";
    short nICQBuddys_ = 0;
    QString registryPath_;
    bool isDaemonLoaded_ = false;
    short daemonIntMax_ = 0;
    QString myHEXIPAddress_;
    bool isLoggedOn_ = false;
    QString myHexUIN_;
    QString myNickName_, myFirstName_, myLastName_, myEmailAddress_;
    QString icqServerIPAddress2_;

    // Private properties.
    std::optional<QString> unsavedPassword_;   // only when the store could not keep it
    bool isInitialized_ = false;
    QString expectedLogOnACK_ = "02000A000100";
    bool gotLogOnACK_ = false;

    // Log-in and keep-alive state.
    int logInAttempts_ = 0;         // log-in packets sent by the current log-on
    int session_ = 0;               // moves at every log-off: packets queued before it are dropped
    short counterA_ = 0;
    short thresholdT_ = 0;
    short counterB_ = 12;
    QString seqA_, seqB_;
    bool markA_ = false, markB_ = false;
    QStringList serverAddresses_;   // the log-in server's resolved addresses
    QList<QPair<QString, QString>> recentServerPackets_;   // (command, sequence) lately handled

    // Tables (row 0 and column 0 unused).
    std::array<std::array<QString, 3>, BuddyRows + 1> buddies_;
    std::array<std::array<QString, 5>, BuddyRows + 1> presence_;
    std::array<std::array<QString, 3>, ConnectionRows + 1> connections_;

    // Direct link.
    bool reuseMark_ = false;
    QHash<int, QByteArray> directBuffers_;   // per connection (0: IPPort1), until a whole packet is in
    QHash<int, int> linkSerial_;             // moves when a connection identifier gets a new link
};
