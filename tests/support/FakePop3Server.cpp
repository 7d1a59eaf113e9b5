/*
 * Supplies the replies of a one-mailbox mail server and keeps the login state that a new session
 * clears. PASS succeeds only after a matching USER, and STAT gives figures only once logged in.
 */
#include "FakePop3Server.h"

namespace zortest {

FakePop3Server::FakePop3Server(const QString& user, const QString& password, int messages, QObject* parent)
    : FakeLineServer(parent), user_(user), password_(password), messages_(messages) {
    setGreeting("+OK POP3 server ready");
}

QString FakePop3Server::replyTo(const QString& word, const QString& line) {
    const QString argument = line.section(u' ', 1);
    if (word == "USER") {
        userGiven_ = argument == user_;
        return userGiven_ ? "+OK" : "-ERR no such mailbox";
    }
    if (word == "PASS") {
        loggedIn_ = userGiven_ && argument == password_;
        return loggedIn_ ? "+OK mailbox locked and ready" : "-ERR invalid password";
    }
    // The second figure is the mailbox size, counted as 1024 bytes a message: 3 messages give "+OK
    // 3 3072".
    if (word == "STAT")
        return loggedIn_ ? "+OK " + QString::number(messages_) + " " + QString::number(messages_ * 1024)
                         : "-ERR not logged in";
    if (word == "QUIT") return "+OK bye";
    return "-ERR unknown command";
}

}  // namespace zortest
