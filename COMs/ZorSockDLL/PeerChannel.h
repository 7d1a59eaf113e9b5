#pragma once
#include <QHash>
#include <QList>
#include <QString>

#include "LineCutter.h"

class ZorSockLink;
struct LineSource;

// The channel to other members: the connection to a contact's listener and what waits for it, datagrams
// to contacts, and the connections the own listener accepted. The sockets belong to the hidden window.
class PeerChannel {
public:
    explicit PeerChannel(ZorSockLink& link);

    struct BuddyAddress {
        QString ip = "-1";
        int port = -1;
        int element = 0;   // the accepted connection that last carried a line from the contact
    };
    // Over TCP a contact is found whatever the letter case; over UDP the address must match exactly.
    BuddyAddress FindBuddyTCPAddress(const QString& email) const;
    BuddyAddress FindBuddyUDPAddress(const QString& email) const;

    // A line to a contact's listener. Sent at once when the connection to it is up, else when the connect
    // it starts succeeds; one that cannot connect within PeerConnectMs goes through the server instead
    // (a direct message as it is, with WithFwd in a FWDIT envelope) or fails.
    void SendToBuddyTCP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress, bool WithFwd,
                        const QString& note = QString());
    void SendToBuddyUDP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                        const QString& note = QString());
    // The member gave up: what waits for a contact is dropped without an outcome.
    void TerminateSendToBuddy();

    // The socket events of the connect to a contact, and its time-out.
    void Connected();
    void ConnectFailed();
    void tmrBuddyConnect_Timer();

    // The listener's accepted connections: at most MaxPeerConnections open, each closed after PeerIdleMs
    // without data; numbers only grow, so a contact's column 20 never names a later connection by mistake.
    void IPDaemon1_ConnectionRequest(int Index, qintptr requestID);
    void IPDaemon1_DataArrival(int Index);
    void IPDaemon1_Close(int Index);
    void tmrPeerIdle_Timer();
    void ResetPeers();   // closes every accepted connection; numbering starts again at 1

    static constexpr int MaxPeerConnections = 64;
    static constexpr int PeerIdleMs = 5 * 60 * 1000;
    static constexpr int PeerConnectMs = 6000;

private:
    struct Send {
        QString MsgType, line, shown, email;
        bool WithFwd = false;
        QString ip;
        int port = 0;
    };
    void report(const QString& MsgType, const QString& outcome, const QString& note, const QString& email = {});
    bool connectedTo(const QString& ip, int port) const;
    void startNext();
    QList<Send> takeForTarget();
    void freePeerElement(int Index);

    ZorSockLink& link_;
    QList<Send> waiting_;   // in order; the first one's contact is the one being connected to
    bool connecting_ = false;
    int acceptedCounter_ = 0;
    QHash<int, LineCutter> peerCutters_;
    QHash<int, qint64> peerLastData_;   // clock time of each open accepted connection's last data
};
