#include "Pop3Check.h"

#include <algorithm>

#include "Session.h"
#include "ZorSockCallBack.h"
#include "ZorWire.h"
#include "modZorSock.h"


namespace {

const QString CheckLabel = QStringLiteral("CHECK_EMAIL");

struct Step {
    const char* name;
    const char* timeOutNote;
};
// By step_: the greeting, then the commands.
constexpr Step Steps[] = {
    {"", "ERR: Server Response TimeOut"},
    {"USER", "ERR: UserName Response TimeOut"},
    {"PASS", "ERR: Password Response TimeOut"},
    {"STAT", "ERR: STAT Response TimeOut"},
};
constexpr int LastCheckStep = std::size(Steps) - 1;

bool accepted(const QString& reply) { return reply.startsWith(QLatin1String("+OK"), Qt::CaseInsensitive); }

// The count in a STAT reply: the digits from its fifth character; 0 when there are none.
qint64 messageCount(const QString& reply) {
    qint64 count = 0;
    for (qsizetype i = 4; i < reply.size() && reply[i] >= u'0' && reply[i] <= u'9'; ++i)
        count = std::min<qint64>(count * 10 + (reply[i].unicode() - u'0'), 999'999'999);
    return count;
}

}  // namespace

Pop3Check::Pop3Check(platform::Winsock& socket) : ReplyExchange(socket) {}

int Pop3Check::Port() {
    const int port = modZorSock::GetSetting("POP3Port", "110").trimmed().toInt();
    return port >= 1 && port <= 65535 ? port : 110;
}

QString Pop3Check::shown(const QString& serverText) const {
    // A server that echoes what it got must not carry the password into a report.
    if (password_.isEmpty()) return serverText;
    QString text = serverText;
    return text.replace(password_, QStringLiteral("********"));
}

void Pop3Check::report(const QString& outcome, const QString& note) {
    callBack().FromZorSockCheckEmailOutCome(CheckLabel, outcome, note, QString());
}

void Pop3Check::progress(const QString& text, const QString& reply) {
    callBack().FromZorSockCheckEmailOutCome(text, shown(reply), QString(), QString());
}

void Pop3Check::release() {
    ReplyExchange::release();
    password_.clear();
}

void Pop3Check::fail(const QString& note) {
    const QString safe = shown(note);
    release();
    report("ZOR_SEND_FAIL", safe);
}

void Pop3Check::CheckEmail(const QString& POP3Host, const QString& POP3UserName, const QString& POP3Password) {
    // One check at a time: a second one would talk on the same socket.
    if (busy_) return report("ZOR_SEND_FAIL", "ERR: POP3 Mail Check Already Running");
    if (!session().loggedOn) return report("ZOR_SEND_FAIL", "ERR: Not Logged On to Zorvan");
    const QString who = POP3Host + " User:" + POP3UserName;
    if (!checkNetwork()) return report("ZOR_SEND_FAIL", "ERR: Cant Connect to POP3 Mail Server: " + who);
    busy_ = true;
    host_ = POP3Host;
    who_ = who;
    // A line break in a name or password would start a command of its own.
    user_ = ZorWire::StripLineBreaks(POP3UserName);
    password_ = ZorWire::StripLineBreaks(POP3Password);
    step_ = 0;
    ConnectToPOP3(POP3Host);
}

void Pop3Check::connectEnded(bool connected) {
    if (!connected) return fail("ERR: Connection Timed Out to POP3 Mail Server: " + who_);
    progress("Connected to Email Server  ", buffer_);
    awaitReply();
}

void Pop3Check::replyEnded(bool arrived) {
    const Step& step = Steps[step_];
    if (!arrived) return fail(step.timeOutNote);
    progress("Email Server Responds ", buffer_);
    if (step_ > 0 && !accepted(buffer_)) {
        // Going on would report a refused log-in as an empty mailbox.
        send("QUIT");
        const QString firstLine = buffer_.section(u'\n', 0, 0).remove(u'\r').left(200);
        return fail(QStringLiteral("ERR: ") + QLatin1String(step.name) + " Refused by POP3 Mail Server: " + host_ +
                    " Reply:" + firstLine);
    }
    if (step_ == LastCheckStep) {
        send("QUIT");
        const qint64 count = messageCount(buffer_);
        password_.clear();
        report("ZOR_SEND_OK", "  ->  \r\n" + (count == 0 ? QStringLiteral("No New Messages On Mail Server")
                                                         : "You Have " + QString::number(count) + " Messages"));
        return closeAfterPause();
    }
    ++step_;
    const QString command = step_ == 1 ? "USER " + user_ : step_ == 2 ? "PASS " + password_ : QStringLiteral("STAT");
    buffer_.clear();
    send(command);
    progress("SENT ->", step_ == 2 ? QStringLiteral("PASS ") : command);
    awaitReply();
}
