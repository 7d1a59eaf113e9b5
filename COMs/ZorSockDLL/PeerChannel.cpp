/*
 * Moves lines between this member and contacts over one outgoing TCP socket, a UDP socket and an
 * array of accepted TCP connections. An outgoing TCP line is sent at once or joins waiting_, whose
 * first entry decides which contact is connected to; Connected and ConnectFailed then settle all
 * entries for that address and start on the next. Accepted connections are tracked by number in
 * peerLastData_ and peerCutters_, which must be cleared together with the socket. The window is
 * fetched anew in each method and may be null.
 */
#include "PeerChannel.h"

#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "platform/Clock.h"

namespace {
// Looks the contact up once and reads its address, port and connection number from that row. Row 0
// means not found, and the defaults "-1" and -1 then tell the callers that there is no address.
PeerChannel::BuddyAddress findBuddy(const ContactTable& t, const QString& email, Qt::CaseSensitivity cs,
                                    int portColumn) {
    PeerChannel::BuddyAddress a;
    const int row = t.find(email, cs);
    if (row == 0) return a;
    a.ip = t.cell(row, 5);
    a.port = ZorWire::WholeNumber(t.cell(row, portColumn));
    a.element = ZorWire::WholeNumber(t.cell(row, 20));
    return a;
}
}  // namespace

PeerChannel::PeerChannel(ZorSockLink& link) : link_(link) {}

PeerChannel::BuddyAddress PeerChannel::FindBuddyTCPAddress(const QString& email) const {
    return findBuddy(link_.session.contacts, email, Qt::CaseInsensitive, 8);
}

PeerChannel::BuddyAddress PeerChannel::FindBuddyUDPAddress(const QString& email) const {
    return findBuddy(link_.session.contacts, email, Qt::CaseSensitive, 9);
}

void PeerChannel::report(const QString& MsgType, const QString& outcome, const QString& note, const QString& email) {
    link_.callBack().FromZorSockSendOutcome(MsgType, outcome, note, email);
}

bool PeerChannel::connectedTo(const QString& ip, int port) const {
    const frmZorSock* f = link_.window();
    return f && f->IPPort2.RemoteHost() == ip && f->IPPort2.RemotePort() == port &&
           f->IPPort2.State() == platform::Winsock::sckConnected;
}

void PeerChannel::SendToBuddyTCP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                                 bool WithFwd, const QString& note) {
    frmZorSock* f = link_.window();
    if (!f) return;
    // A null note means none was given, so the line itself is reported; an empty but non-null note
    // is reported as empty.
    const QString shown = note.isNull() ? line : note;
    if (!link_.session.loggedOn) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Log On First");
        return;
    }
    const BuddyAddress to = FindBuddyTCPAddress(BuddyEmailAddress);
    if (to.ip == "-1" || to.port == -1) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Can Not Resolve Buddy Address", BuddyEmailAddress);
        return;
    }
    if (!f->CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network", BuddyEmailAddress);
        return;
    }
    // The direct route needs an empty queue as well as a connection, otherwise this line would
    // overtake earlier ones still waiting.
    if (waiting_.isEmpty() && connectedTo(to.ip, to.port)) {
        f->IPPort2.SendData(line);
        report(MsgType, "ZOR_SEND_OK", shown);
        return;
    }
    // The address is stored with the line, so a later change in the contact table does not
    // redirect it. While a connect is running the entry just waits for its end.
    waiting_.append({MsgType, line, shown, BuddyEmailAddress, WithFwd, to.ip, to.port});
    if (!connecting_) startNext();
}

void PeerChannel::startNext() {
    frmZorSock* f = link_.window();
    if (!f || waiting_.isEmpty()) return;
    const Send& next = waiting_.first();
    // The connection may already lead to the next target; connecting again is then unnecessary and
    // the entries go out directly.
    if (connectedTo(next.ip, next.port)) return Connected();
    // Set before the connect begins, because ConnectFailed ignores a failure that arrives while
    // this is false.
    connecting_ = true;
    f->tmrBuddyConnect.start(PeerConnectMs);
    f->ConnectIPPort2(next.ip, next.port);
}

// Removes and returns, in order, the entries sharing the first one's IP and port. With A, B, A
// waiting it returns both A entries and leaves B for the next connect.
QList<PeerChannel::Send> PeerChannel::takeForTarget() {
    QList<Send> mine;
    if (waiting_.isEmpty()) return mine;
    const QString ip = waiting_.first().ip;
    const int port = waiting_.first().port;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->ip == ip && it->port == port) {
            mine.append(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    return mine;
}

void PeerChannel::Connected() {
    frmZorSock* f = link_.window();
    if (!f) return;
    connecting_ = false;
    f->tmrBuddyConnect.stop();
    // The entries leave the queue before any report goes out, so a send made from within a report
    // cannot disturb this loop. The window is compared on each pass because it may have been
    // replaced meanwhile.
    for (const Send& s : takeForTarget()) {
        if (link_.window() != f) return;
        f->IPPort2.SendData(s.line);
        report(s.MsgType, "ZOR_SEND_OK", s.shown);
    }
    // A send made during a report may have begun a connect already; a second start would take the
    // socket from it.
    if (link_.window() == f && !connecting_) startNext();
}

void PeerChannel::ConnectFailed() {
    frmZorSock* f = link_.window();
    // Without a connect in progress there is nothing to settle, so a time-out and a socket error
    // for the same attempt produce one outcome, not two.
    if (!f || !connecting_) return;
    connecting_ = false;
    f->tmrBuddyConnect.stop();
    // Not reached in time: one outcome for each send, the server path's, under the send's label.
    for (const Send& s : takeForTarget()) {
        if (link_.window() != f) return;
        if (s.MsgType == "BUDDY_MSG_DIRECT") {
            link_.connection.SendToServerTCP(s.MsgType, s.line, s.shown);
        } else if (s.WithFwd) {
            // Line "X" for a@b goes out as "FWDIT|a@b|X"; the reported text gets the same prefix.
            const QString envelope = "FWDIT|" + s.email + "|";
            link_.connection.SendToServerTCP(s.MsgType, envelope + s.line, envelope + s.shown);
        } else {
            report(s.MsgType, "ZOR_SEND_FAIL", "ERR:Connection Timed Out");
        }
    }
    if (link_.window() == f && !connecting_) startNext();
}

void PeerChannel::tmrBuddyConnect_Timer() { ConnectFailed(); }

void PeerChannel::TerminateSendToBuddy() {
    waiting_.clear();
    // With this false and the queue empty, a late connect result finds nothing to send or fail.
    connecting_ = false;
    if (frmZorSock* f = link_.window()) f->tmrBuddyConnect.stop();
}

void PeerChannel::SendToBuddyUDP(const QString& MsgType, const QString& line, const QString& BuddyEmailAddress,
                                 const QString& note) {
    frmZorSock* f = link_.window();
    // Unlike the TCP path, a send before log-on ends here without a report.
    if (!f || !link_.session.loggedOn) return;
    const BuddyAddress to = FindBuddyUDPAddress(BuddyEmailAddress);
    if (to.ip == "-1") {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:Can Not Resolve Buddy Address", BuddyEmailAddress);
        return;
    }
    if (!f->CheckNetwork()) {
        report(MsgType, "ZOR_SEND_FAIL", "ERR:No Route To Network", BuddyEmailAddress);
        return;
    }
    f->UDPPort2.setRemoteHost(to.ip);
    f->UDPPort2.setRemotePort(to.port);
    f->UDPPort2.SendData(line);
    report(MsgType, "ZOR_SEND_OK", note.isNull() ? line : note);
}

// Only element 0, the listener, takes requests. Each of the two attempts uses up a new number,
// even when loading or accepting fails, and only a successful accept is entered in peerLastData_,
// whose size is the count checked against the limit.
void PeerChannel::IPDaemon1_ConnectionRequest(int Index, qintptr requestID) {
    frmZorSock* f = link_.window();
    if (Index != 0 || !f) return;
    if (peerLastData_.size() >= MaxPeerConnections) return;   // the request is dropped
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int n = ++acceptedCounter_;
        if (!f->IPDaemon1.Load(n)) continue;
        platform::Winsock* element = f->IPDaemon1(n);
        element->setLocalPort(0);
        if (element->Accept(requestID)) {
            peerLastData_[n] = platform::clock().elapsedMs();
            return;
        }
        f->IPDaemon1.Unload(n);
    }
}

void PeerChannel::IPDaemon1_DataArrival(int Index) {
    frmZorSock* f = link_.window();
    platform::Winsock* element = f ? f->IPDaemon1(Index) : nullptr;
    if (Index == 0 || !element) return;
    peerLastData_[Index] = platform::clock().elapsedMs();
    const QString chunk = element->GetData();
    // Each connection has its own cutter, so an unfinished line from one contact is never joined
    // to another's data.
    f->Dispatch(peerCutters_[Index], chunk, {LineSource::PeerTCP, element->SourceIP(), element->SourcePort(), Index});
}

void PeerChannel::IPDaemon1_Close(int Index) {
    if (Index == 0) return;
    ContactTable& t = link_.session.contacts;
    for (int row = 1; row <= t.rows(); ++row) {
        // The contact's link to this connection is cleared before the number is freed, so lookups
        // stop naming a closed connection.
        if (!t.cell(row, 20).isEmpty() && ZorWire::WholeNumber(t.cell(row, 20)) == Index) {
            t.setCell(row, 20, QString());
            break;
        }
    }
    freePeerElement(Index);
}

void PeerChannel::freePeerElement(int Index) {
    peerCutters_.remove(Index);
    peerLastData_.remove(Index);
    if (frmZorSock* f = link_.window(); f && f->IPDaemon1.exists(Index)) f->IPDaemon1.Unload(Index);
}

void PeerChannel::tmrPeerIdle_Timer() {
    const qint64 now = platform::clock().elapsedMs();
    // The keys are copied first because closing a connection removes its entry from the hash. With
    // a limit of 300000 ms, data last seen at 100000 keeps the connection at 399999 and closes it
    // at 400000.
    const QList<int> open = peerLastData_.keys();
    for (int Index : open) {
        if (now - peerLastData_.value(Index) < PeerIdleMs) continue;
        if (frmZorSock* f = link_.window())
            if (platform::Winsock* element = f->IPDaemon1(Index)) element->Close();
        IPDaemon1_Close(Index);
    }
}

void PeerChannel::ResetPeers() {
    if (frmZorSock* f = link_.window())
        for (int Index : f->IPDaemon1.indexes())
            if (Index != 0) freePeerElement(Index);
    peerCutters_.clear();
    peerLastData_.clear();
    acceptedCounter_ = 0;
    waiting_.clear();
    // The connect timer may still be running; its time-out then does nothing because no connect is
    // marked as in progress.
    connecting_ = false;
}
