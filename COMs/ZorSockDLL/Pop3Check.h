#pragma once
#include <QString>

#include "ReplyExchange.h"

// The POP3 new-mail check: how many messages wait in the member's mailbox. It runs its exchange on the
// hidden window's POP3 socket, waiting for each reply while every other handler runs, and reports each
// step and the outcome to the engine.
class Pop3Check : public ReplyExchange {
    Q_OBJECT
public:
    explicit Pop3Check(platform::Winsock& socket);

    // The mail server's port: the "POP3Port" setting, else the POP3 port.
    static int Port();

    void CheckEmail(const QString& POP3Host, const QString& POP3UserName, const QString& POP3Password);
    bool ConnectToPOP3(const QString& host) { return connectTo(host, Port()); }

private:
    void release() override;
    void progress(const QString& text, const QString& reply);
    void fail(const QString& note);
    QString shown(const QString& serverText) const;

    QString password_;   // only for masking it out of what the server echoes
};
