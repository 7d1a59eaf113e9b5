#include "AlphaPager.h"

#include <QPointer>

#include "ZorSockCallBack.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

const QString Label = QStringLiteral("SEND_ALPHAPAGE");

void report(const QString& label, const QString& outcome, const QString& note = QString()) {
    modZorSock::CallBack().FromZorSockRcvdAlphaPageOutcome(label, outcome, note, QString());
}

}  // namespace

AlphaPager::AlphaPager(platform::Winsock& socket) : ReplyExchange(socket, &frmZorSock::AlphaPage1) {}

void AlphaPager::release() {
    ReplyExchange::release();
    terminate_ = false;
}

void AlphaPager::fail(const QString& note) {
    release();
    report(Label, "ZOR_SEND_FAIL", note);
}

void AlphaPager::endPage() {
    if (socket_.State() == platform::Winsock::sckConnected) send("QUIT");
    QPointer<AlphaPager> self(this);
    platform::Pause(ClosingPauseMs);
    if (self) release();
}

AlphaPager::Wait AlphaPager::waitForReply(bool endsOnTerminate) {
    return waitForLine([this, endsOnTerminate] { return endsOnTerminate && terminate_; });
}

void AlphaPager::SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID,
                               const QString& AlphaPageMessage, int AlphaPagePort, bool TerminatePage) {
    if (TerminatePage) {
        if (busy_) {
            terminate_ = true;   // the running page sees it in its next wait
        } else if (socket_.State() == platform::Winsock::sckConnected) {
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
    Wait r = waitForReply(false);
    if (r == Wait::Gone) return;
    if (r == Wait::None) return fail("ERR: Server Response TimeOut");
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
        if (r == Wait::Gone) return;
        if (r == Wait::Interrupted) return endPage();
        if (r == Wait::None) return fail(step.timeOutNote);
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
