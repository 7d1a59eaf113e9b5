#include "AlphaPager.h"

#include <QPointer>

#include "clsZorSocketRcvd.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

const QString Label = QStringLiteral("SEND_ALPHAPAGE");

void report(const QString& label, const QString& outcome, const QString& note = QString()) {
    clsZorSocketRcvd::ForwardRcvdAlphaPageOutcome(label, outcome, note, QString());
}

}  // namespace

AlphaPager::AlphaPager(platform::Winsock& socket) : AlphaPage1(socket) {
    connect(&AlphaPage1, &platform::Winsock::DataArrival, this, &AlphaPager::AlphaPage1_DataArrival);
}

void AlphaPager::AlphaPage1_DataArrival(qint64) {
    const QString text = AlphaPage1.GetData();
    // Replies gather until a line is complete; what comes while no page runs belongs to nobody.
    if (busy_ && buffer_.size() < MaxReply) buffer_ += text.left(MaxReply - buffer_.size());
}

bool AlphaPager::stopped() const {
    const frmZorSock* f = state().frm.data();
    return !f || &f->AlphaPage1 != &AlphaPage1;
}

void AlphaPager::release() {
    AlphaPage1.Close();
    busy_ = false;
    terminate_ = false;
}

void AlphaPager::send(const QString& command) { AlphaPage1.SendData(command + "\r\n"); }

void AlphaPager::fail(const QString& note) {
    release();
    report(Label, "ZOR_SEND_FAIL", note);
}

void AlphaPager::endPage() {
    if (AlphaPage1.State() == platform::Winsock::sckConnected) send("QUIT");
    QPointer<AlphaPager> self(this);
    platform::Pause(ClosingPauseMs);
    if (self) release();
}

bool AlphaPager::ConnectToPageHost(const QString& host, int port) {
    using W = platform::Winsock;
    if (AlphaPage1.State() == W::sckConnected && AlphaPage1.RemoteHost() == host && AlphaPage1.RemotePort() == port)
        return true;
    AlphaPage1.Close();
    // Cleared here rather than after the connect, so a greeting that comes with the connection is kept.
    buffer_.clear();
    AlphaPage1.setRemoteHost(host);
    AlphaPage1.setRemotePort(port);
    AlphaPage1.setLocalPort(0);
    if (!AlphaPage1.Connect()) return false;
    QPointer<AlphaPager> self(this);
    platform::DoEventsUntil(
        [&] {
            return !self || stopped() || AlphaPage1.State() == W::sckConnected || AlphaPage1.State() == W::sckError;
        },
        qint64(state().connectTimeOut * 1000));
    return self && !stopped() && AlphaPage1.State() == W::sckConnected;
}

AlphaPager::Reply AlphaPager::waitForReply(bool endsOnTerminate) {
    QPointer<AlphaPager> self(this);
    const auto terminated = [&] { return endsOnTerminate && terminate_; };
    platform::DoEventsUntil([&] { return !self || stopped() || terminated() || buffer_.contains(u'\n'); },
                            ReplyWaitMs);
    if (!self) return Reply::Gone;
    if (stopped()) {
        release();
        return Reply::Gone;
    }
    if (terminated()) return Reply::Terminated;
    return buffer_.isEmpty() ? Reply::None : Reply::Arrived;
}

void AlphaPager::SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID,
                               const QString& AlphaPageMessage, int AlphaPagePort, bool TerminatePage) {
    if (TerminatePage) {
        if (busy_) {
            terminate_ = true;   // the running page sees it in its next wait
        } else if (AlphaPage1.State() == platform::Winsock::sckConnected) {
            busy_ = true;
            endPage();
        }
        return;
    }
    if (!state().initialised) return;
    // One page at a time: a second one would talk on the same socket.
    if (busy_) return report(Label, "ZOR_SEND_FAIL", "ERR: AlphaNumeric Page Already Running");
    if (!state().loggedOn) return report(Label, "ZOR_SEND_FAIL", "ERR: Not Logged On to Zorvan");
    // A line break in the pager ID would start a command of its own.
    const QString id = modZorSock::StripLineBreaks(AlphaPageID);
    const QString who = AlphaPageHost + " User:" + id;
    if (!modZorSock::CheckNetwork())
        return report(Label, "ZOR_SEND_FAIL", "ERR: Cant Connect to Paging Provider Server: " + who);
    busy_ = true;
    terminate_ = false;

    report(Label, QString(), "Connecting To : " + AlphaPageHost);
    QPointer<AlphaPager> self(this);
    const bool connected = ConnectToPageHost(AlphaPageHost, AlphaPagePort);
    if (!self) return;
    if (stopped()) return release();
    if (!connected) return fail("ERR: Connection Timed Out to Paging Provider Server: " + who);

    report("Connected to Paging Provider Server :  ", AlphaPageHost, buffer_);
    Reply r = waitForReply(false);
    if (r == Reply::Gone) return;
    if (r == Reply::None) return fail("ERR: Server Response TimeOut");
    report("Paging Provider Server Responds ", buffer_);
    if (terminate_) return endPage();

    const QString text = modZorSock::StripLineBreaks(AlphaPageMessage);
    struct Step {
        QString command, shownCommand, timeOutNote;
    };
    const Step steps[] = {
        {"PAGE " + id, "PAGE ID : " + id, "ERR: PagerID Response TimeOut"},
        {"MESS " + text, "MESSAGE " + text.left(12) + " ...", "ERR: Password Response TimeOut"},
        {"SEND", "SEND", "ERR: SEND Response TimeOut"},
    };
    for (const Step& step : steps) {
        if (&step != steps) report("Paging Server Responds ", buffer_);
        buffer_.clear();
        send(step.command);
        report("SENT ->", step.shownCommand);
        r = waitForReply(true);
        if (r == Reply::Gone) return;
        if (r == Reply::Terminated) return endPage();
        if (r == Reply::None) return fail(step.timeOutNote);
        if (buffer_.contains(QLatin1String("ERR"), Qt::CaseInsensitive)) {
            // The provider refused: going on would end in "Page Sent OK".
            report("Paging Server Responds ", buffer_);
            send("QUIT");
            return fail("ERR: Error Sending AlphaNumeric Page:" + AlphaPageHost + " PageID:" + id);
        }
    }

    report("Paging Server Responds ", buffer_);
    send("QUIT");
    report(Label, "ZOR_SEND_OK", "  ->  AlphaNumeric Page Sent OK");
    platform::Pause(ClosingPauseMs);
    if (self) release();
}
