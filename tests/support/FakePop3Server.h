#pragma once
#include "FakeLineServer.h"

namespace zortest {

// A scripted POP3 mail server on loopback with one mailbox: it takes USER and PASS for that mailbox
// only ("-ERR" otherwise), answers STAT with the message count and QUIT with goodbye. Cues replace or
// silence any of its answers.
class FakePop3Server : public FakeLineServer {
    Q_OBJECT
public:
    FakePop3Server(const QString& user, const QString& password, int messages, QObject* parent = nullptr);

    void setMessages(int n) { messages_ = n; }

protected:
    QString replyTo(const QString& word, const QString& line) override;
    void newSession() override { userGiven_ = loggedIn_ = false; }

private:
    QString user_, password_;
    int messages_ = 0;
    bool userGiven_ = false, loggedIn_ = false;
};

}  // namespace zortest
