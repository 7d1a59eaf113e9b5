#include "Pop3Check.h"

#include <QPointer>
#include <algorithm>

#include "ZorSockCallBack.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

const QString Label = QStringLiteral("CHECK_EMAIL");

void report(const QString& outcome, const QString& note) {
    modZorSock::CallBack().FromZorSockCheckEmailOutCome(Label, outcome, note, QString());
}

bool accepted(const QString& reply) { return reply.startsWith(QLatin1String("+OK"), Qt::CaseInsensitive); }

// The count in a STAT reply: the digits from its fifth character; 0 when there are none.
qint64 messageCount(const QString& reply) {
    qint64 count = 0;
    for (qsizetype i = 4; i < reply.size() && reply[i] >= u'0' && reply[i] <= u'9'; ++i)
        count = std::min<qint64>(count * 10 + (reply[i].unicode() - u'0'), 999'999'999);
    return count;
}

}  // namespace

Pop3Check::Pop3Check(platform::Winsock& socket) : ReplyExchange(socket, &frmZorSock::PopCheck1) {}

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

void Pop3Check::progress(const QString& text, const QString& reply) {
    modZorSock::CallBack().FromZorSockCheckEmailOutCome(text, shown(reply), QString(), QString());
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
    if (!state().loggedOn) return report("ZOR_SEND_FAIL", "ERR: Not Logged On to Zorvan");
    const QString who = POP3Host + " User:" + POP3UserName;
    if (!modZorSock::CheckNetwork()) return report("ZOR_SEND_FAIL", "ERR: Cant Connect to POP3 Mail Server: " + who);
    busy_ = true;
    // A line break in a name or password would start a command of its own.
    const QString user = modZorSock::StripLineBreaks(POP3UserName);
    password_ = modZorSock::StripLineBreaks(POP3Password);

    QPointer<Pop3Check> self(this);
    const bool connected = ConnectToPOP3(POP3Host);
    if (!self) return;
    if (stopped()) return release();
    if (!connected) return fail("ERR: Connection Timed Out to POP3 Mail Server: " + who);

    progress("Connected to Email Server  ", buffer_);
    Wait r = waitForLine();
    if (r == Wait::Gone) return;
    if (r == Wait::None) return fail("ERR: Server Response TimeOut");

    struct Step {
        QString name, command, shownCommand, timeOutNote;
    };
    const Step steps[] = {
        {"USER", "USER " + user, "USER " + user, "ERR: UserName Response TimeOut"},
        {"PASS", "PASS " + password_, "PASS ", "ERR: Password Response TimeOut"},
        {"STAT", "STAT", "STAT", "ERR: STAT Response TimeOut"},
    };
    for (const Step& step : steps) {
        progress("Email Server Responds ", buffer_);
        buffer_.clear();
        send(step.command);
        progress("SENT ->", step.shownCommand);
        r = waitForLine();
        if (r == Wait::Gone) return;
        if (r == Wait::None) return fail(step.timeOutNote);
        if (!accepted(buffer_)) {
            // Going on would report a refused log-in as an empty mailbox.
            progress("Email Server Responds ", buffer_);
            send("QUIT");
            const QString firstLine = buffer_.section(u'\n', 0, 0).remove(u'\r').left(200);
            return fail("ERR: " + step.name + " Refused by POP3 Mail Server: " + POP3Host + " Reply:" + firstLine);
        }
    }

    progress("Email Server Responds ", buffer_);
    send("QUIT");
    const qint64 count = messageCount(buffer_);
    password_.clear();
    report("ZOR_SEND_OK", "  ->  \r\n" + (count == 0 ? QStringLiteral("No New Messages On Mail Server")
                                                     : "You Have " + QString::number(count) + " Messages"));
    platform::Pause(ClosingPauseMs);
    if (self) release();
}
