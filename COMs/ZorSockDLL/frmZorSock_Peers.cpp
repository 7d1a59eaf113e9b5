// The peer channel: the listener and its accepted connections, the outgoing connection to a contact's
// listener, and datagrams to contacts.
#include "ZorSockCallBack.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {
// The contact's row by address, with its IP address from column 5 and its port from the given column.
frmZorSock::BuddyAddress findBuddy(const QString& email, Qt::CaseSensitivity cs, int portColumn) {
    // A contact that is not found returns this default value, which the senders recognise by "-1"
    // as the IP address.
    frmZorSock::BuddyAddress a;
    const ContactTable& t = state().contacts;
    const int row = t.find(email, cs);
    if (row == 0) return a;
    a.ip = t.cell(row, 5);
    a.port = modZorSock::WholeNumber(t.cell(row, portColumn));
    a.element = modZorSock::WholeNumber(t.cell(row, 20));
    return a;
}
}  // namespace

// Over TCP a contact is found whatever the letter case; over UDP the address must match exactly.
frmZorSock::BuddyAddress frmZorSock::FindBuddyTCPAddress(const QString& email) const {
    return findBuddy(email, Qt::CaseInsensitive, 8);
}

frmZorSock::BuddyAddress frmZorSock::FindBuddyUDPAddress(const QString& email) const {
    return findBuddy(email, Qt::CaseSensitive, 9);
}

// Makes IPPort2, the single outgoing connection, reach the given listener. A connection already
// open to the same address and port is reused; any other is closed first, so only one contact is
// connected this way at a time. Returns false on a timeout, an abort or an unloaded form.
bool frmZorSock::ConnectToBuddy(const QString& ip, int port) {
    auto& s = state();
    // Cleared first, or an abort of an earlier attempt would end this one at once.
    s.peerAbort = false;
    if (IPPort2.RemoteHost() == ip && IPPort2.RemotePort() == port && IPPort2.State() == platform::Winsock::sckConnected)
        return true;
    IPPort2.Close();
    // Drops any unfinished line from the previous connection, which would otherwise be joined to
    // the first data of the new one.
    cutIPPort2_.clear();
    IPPort2.setRemoteHost(ip);
    IPPort2.setRemotePort(port);
    IPPort2.Connect();
    // Events run during the wait, so the form may be deleted meanwhile. The QPointer then turns
    // null, and it must be tested before any member is used, both in the condition and afterwards.
    QPointer<frmZorSock> self(this);
    platform::DoEventsUntil(
        [&] {
            return !self || !stillLoaded() || state().peerAbort ||
                   IPPort2.State() == platform::Winsock::sckConnected;
        },
        6000);
    if (!self || !stillLoaded() || state().peerAbort) return false;
    return IPPort2.State() == platform::Winsock::sckConnected;
}

// Sends a line straight to a contact and falls back on the server if the contact can't be reached.
// Apart from an abort or an unloaded form, each path reports an outcome here or leaves that to
// SendToServerTCP.
void frmZorSock::SendToBuddyTCP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                                bool WithFwd, const QString& note) {
    auto& s = state();
    // The reports show the note in place of the line, for instance one with a masked field. Only a
    // null note falls back to the line; an empty one that isn't null is shown as empty.
    const QString shown = note.isNull() ? line : note;
    if (!s.loggedOn) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    const BuddyAddress to = FindBuddyTCPAddress(BuddyEmailAddress);
    if (to.ip == "-1" || to.port == -1) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Can Not Resolve Buddy Address", BuddyEmailAddress);
        return;
    }
    if (!modZorSock::CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network", BuddyEmailAddress);
        return;
    }
    QPointer<frmZorSock> self(this);
    const bool connected = ConnectToBuddy(to.ip, to.port);
    if (!self || !stillLoaded()) return;
    if (!connected && state().peerAbort) return;   // the member gave up: no outcome
    if (connected) {
        IPPort2.SendData(line);
        report(MsgType, "ZOR_SEND_OK", shown);
        return;
    }
    // Not reached within 6 s: one outcome only, the server path's, under this send's label.
    if (MsgType == "BUDDY_MSG_DIRECT") {
        SendToServerTCP(MsgType, line, shown);
    } else if (WithFwd) {
        // The envelope names the contact the line is meant for. It is put before the shown text
        // too, so the report matches what was sent while keeping the note's masking.
        const QString envelope = "FWDIT|" + BuddyEmailAddress + "|";
        SendToServerTCP(MsgType, envelope + line, envelope + shown);
    } else {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Connection Timed Out");
    }
}

// Unlike the TCP send, this returns without a report when not logged on. ZOR_SEND_OK means only
// that the datagram was handed to the socket; nothing here learns whether it arrived.
void frmZorSock::SendToBuddyUDP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                                const QString& note) {
    if (!state().loggedOn) return;
    const BuddyAddress to = FindBuddyUDPAddress(BuddyEmailAddress);
    if (to.ip == "-1") {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Can Not Resolve Buddy Address", BuddyEmailAddress);
        return;
    }
    if (!modZorSock::CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network", BuddyEmailAddress);
        return;
    }
    UDPPort2.setRemoteHost(to.ip);
    UDPPort2.setRemotePort(to.port);
    UDPPort2.SendData(line);
    report(MsgType, "ZOR_SEND_OK", note.isNull() ? line : note);
}

void frmZorSock::IPDaemon1_ConnectionRequest(int Index, qintptr requestID) {
    if (Index != 0) return;
    auto& s = state();
    // Each accepted connection has one entry in peerLastData_, so its size is the number open.
    if (peerLastData_.size() >= MaxPeerConnections) return;   // the request is dropped
    // Numbers only grow, so a contact's column 20 never names a later connection by mistake.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A number is used up even when loading or accepting fails; the second attempt then tries
        // the next one.
        const int n = ++s.acceptedCounter;
        if (!IPDaemon1.Load(n)) continue;
        platform::Winsock* element = IPDaemon1(n);
        element->setLocalPort(0);
        if (element->Accept(requestID)) {
            // Stamped on acceptance, so that a peer that connects and never sends anything also
            // runs into the idle limit.
            peerLastData_[n] = platform::clock().elapsedMs();
            return;
        }
        IPDaemon1.Unload(n);
    }
}

void frmZorSock::IPDaemon1_DataArrival(int Index, qint64) {
    platform::Winsock* element = IPDaemon1(Index);
    if (Index == 0 || !element) return;
    peerLastData_[Index] = platform::clock().elapsedMs();
    const QString chunk = element->GetData();
    // Each connection has its own cutter because a line may arrive in several pieces, and pieces
    // from different peers must not mix. The element number travels with the line so that handlers
    // can answer on the same connection.
    cutAndDispatch(peerCutters_[Index], chunk, {LineSource::PeerTCP, element->SourceIP(), element->SourcePort(), Index});
}

// Unties the contact before the element is freed, so that column 20 doesn't go on naming a
// connection that is gone.
void frmZorSock::IPDaemon1_Close(int Index) {
    if (Index == 0) return;
    ContactTable& t = state().contacts;
    for (int row = 1; row <= t.rows(); ++row) {
        if (!t.cell(row, 20).isEmpty() && modZorSock::WholeNumber(t.cell(row, 20)) == Index) {
            t.setCell(row, 20, QString());
            break;
        }
    }
    freePeerElement(Index);
}

void frmZorSock::freePeerElement(int Index) {
    peerCutters_.remove(Index);
    peerLastData_.remove(Index);
    if (IPDaemon1.exists(Index)) IPDaemon1.Unload(Index);
}

void frmZorSock::tmrPeerIdle_Timer() {
    const qint64 now = platform::clock().elapsedMs();
    // A copy of the keys, because IPDaemon1_Close removes entries from peerLastData_ while the
    // loop runs.
    const QList<int> open = peerLastData_.keys();
    for (int Index : open) {
        if (now - peerLastData_.value(Index) < PeerIdleMs) continue;
        if (platform::Winsock* element = IPDaemon1(Index)) element->Close();
        // Called directly so that the contact is untied and the entries removed even if the
        // element no longer exists.
        IPDaemon1_Close(Index);
    }
}

void frmZorSock::ResetPeers() {
    for (int Index : IPDaemon1.indexes())
        if (Index != 0) freePeerElement(Index);
    // Reset only after the numbered elements are unloaded, since numbering starts again at 1. The
    // listener, element 0, stays.
    state().acceptedCounter = 0;
}
