#pragma once
#include <QString>

#include "ReplyExchange.h"

// The POP3 new-mail check: how many messages wait in the member's mailbox. It runs its exchange on the
// hidden window's POP3 socket, one step per reply, and reports each step and the outcome to the engine.
class Pop3Check : public ReplyExchange {
    Q_OBJECT
public:
    explicit Pop3Check(platform::Winsock& socket);

    // The mail server's port: the "POP3Port" setting, else the POP3 port.
    static int Port();

    // Starts the check and returns; the reports follow as the server answers.
    void CheckEmail(const QString& POP3Host, const QString& POP3UserName, const QString& POP3Password);

private:
    void ConnectToPOP3(const QString& host) { connectTo(host, Port()); }
    void connectEnded(bool connected) override;
    void replyEnded(bool arrived) override;
    void release() override;
    void report(const QString& outcome, const QString& note);
    void progress(const QString& text, const QString& reply);
    void fail(const QString& note);
    QString shown(const QString& serverText) const;

    int step_ = 0;   // the reply awaited: 0 the greeting, then USER, PASS and STAT
    QString host_, who_, user_;
    QString password_;   // for PASS, and for masking it out of what the server echoes
};
