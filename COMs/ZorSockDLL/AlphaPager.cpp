/*
 * Sends one text page as a dialogue in lock step: connect, wait for the greeting, then PAGE, MESS
 * and SEND, each sent after the reply to the one before. SendAlphaPage checks and stores the job,
 * connectEnded starts the wait for the greeting, and replyEnded moves step_ on until the last
 * reply, a refusal or a timeout. busy_ keeps a second page off the socket, while terminate_ holds
 * a request to stop until the dialogue reaches a point where QUIT can go out.
 */
#include "AlphaPager.h"

#include "Session.h"
#include "ZorSockCallBack.h"
#include "ZorWire.h"


namespace {

const QString PageLabel = QStringLiteral("SEND_ALPHAPAGE");

// By step_: the greeting, then the commands.
constexpr const char* TimeOutNotes[] = {
    "ERR: Server Response TimeOut",
    "ERR: PagerID Response TimeOut",
    "ERR: Password Response TimeOut",
    "ERR: SEND Response TimeOut",
};
// Four notes give 3, the step that awaits the answer to SEND, so adding or removing a note also
// moves the step at which the page counts as sent.
constexpr int LastPageStep = std::size(TimeOutNotes) - 1;

}  // namespace

AlphaPager::AlphaPager(platform::Winsock& socket) : ReplyExchange(socket) {}

void AlphaPager::report(const QString& label, const QString& outcome, const QString& note) {
    callBack().FromZorSockRcvdAlphaPageOutcome(label, outcome, note, QString());
}

void AlphaPager::release() {
    ReplyExchange::release();
    terminate_ = false;
}

void AlphaPager::fail(const QString& note) {
    // Let go before reporting, because the report runs engine code that may call back into this
    // object.
    release();
    report(PageLabel, "ZOR_SEND_FAIL", note);
}

void AlphaPager::endPage() {
    if (socket_.State() == platform::Winsock::sckConnected) send("QUIT");
    closeAfterPause();
}

void AlphaPager::SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID,
                               const QString& AlphaPageMessage, int AlphaPagePort, bool TerminatePage) {
    // Handled before the session checks, so a page can still be stopped after a log-off; the other
    // arguments are ignored.
    if (TerminatePage) {
        if (busy_) {
            terminate_ = true;
            // Awaiting the answer to PAGE, MESS or SEND, the page ends now; before those, once greeted.
            if (step_ > 0 && awaitingReply()) endPage();
        } else if (socket_.State() == platform::Winsock::sckConnected) {
            // Marked busy so that a new page is refused while this connection is closing.
            busy_ = true;
            endPage();
        }
        return;
    }
    if (!session().initialised) return;
    // One page at a time: a second one would talk on the same socket.
    if (busy_) return report(PageLabel, "ZOR_SEND_FAIL", "ERR: AlphaNumeric Page Already Running");
    if (!session().loggedOn) return report(PageLabel, "ZOR_SEND_FAIL", "ERR: Not Logged On to Zorvan");
    // A line break in the pager ID would start a command of its own.
    const QString id = ZorWire::StripLineBreaks(AlphaPageID);
    const QString who = AlphaPageHost + " User:" + id;
    if (!checkNetwork())
        return report(PageLabel, "ZOR_SEND_FAIL", "ERR: Cant Connect to Paging Provider Server: " + who);
    busy_ = true;
    terminate_ = false;
    step_ = 0;
    host_ = AlphaPageHost;
    id_ = id;
    who_ = who;
    text_ = ZorWire::StripLineBreaks(AlphaPageMessage);

    // The job is stored by now. A TerminatePage made during this report finds step_ at 0, so it
    // only sets terminate_, which takes effect once the greeting arrives.
    report(PageLabel, QString(), "Connecting To : " + AlphaPageHost);
    ConnectToPageHost(AlphaPageHost, AlphaPagePort);
}

void AlphaPager::connectEnded(bool connected) {
    if (!connected) return fail("ERR: Connection Timed Out to Paging Provider Server: " + who_);
    report("Connected to Paging Provider Server :  ", host_, buffer_);
    awaitReply();
}

void AlphaPager::replyEnded(bool arrived) {
    // step_ runs from 0 to 3 and indexes the notes directly: silence after PAGE, at step 1, gives
    // the PagerID note.
    if (!arrived) return fail(TimeOutNotes[step_]);
    if (step_ == 0) {
        report("Paging Provider Server Responds ", buffer_);
        if (terminate_) return endPage();
    } else if (buffer_.contains(QLatin1String("ERR"), Qt::CaseInsensitive)) {
        // The provider refused: going on would end in "Page Sent OK".
        report("Paging Server Responds ", buffer_);
        send("QUIT");
        return fail("ERR: Error Sending AlphaNumeric Page:" + host_ + " PageID:" + id_);
    } else {
        report("Paging Server Responds ", buffer_);
    }
    if (step_ == LastPageStep) {
        send("QUIT");
        report(PageLabel, "ZOR_SEND_OK", "  ->  AlphaNumeric Page Sent OK");
        return closeAfterPause();
    }
    ++step_;
    const QString command = step_ == 1 ? "PAGE " + id_ : step_ == 2 ? "MESS " + text_ : QStringLiteral("SEND");
    const QString shownCommand = step_ == 1   ? "PAGE ID : " + id_
                                 : step_ == 2 ? "MESSAGE " + text_.left(12) + " ..."
                                              : command;
    // Emptied before the command goes out, so that the next search for ERR finds nothing left from
    // the previous reply.
    buffer_.clear();
    send(command);
    report("SENT ->", shownCommand);
    // A TerminatePage made during that report.
    if (terminate_) return endPage();
    awaitReply();
}
