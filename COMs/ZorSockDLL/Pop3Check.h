#pragma once
#include <QObject>
#include <QString>

#include "platform/Winsock.h"

// The POP3 new-mail check: how many messages wait in the member's mailbox. It runs its exchange on the
// hidden window's POP3 socket, waiting for each reply while every other handler runs, and reports each
// step and the outcome to the engine.
class Pop3Check : public QObject {
    Q_OBJECT
public:
    explicit Pop3Check(platform::Winsock& socket);

    static constexpr qint64 ReplyWaitMs = 18000;
    static constexpr qint64 ClosingPauseMs = 1500;
    static constexpr qsizetype MaxReply = 8 * 1024;   // a reply is one short line; more is not kept

    // The mail server's port: the "POP3Port" setting, else the POP3 port.
    static int Port();

    void CheckEmail(const QString& POP3Host, const QString& POP3UserName, const QString& POP3Password);
    bool ConnectToPOP3(const QString& host);
    bool Busy() const { return busy_; }

    void PopCheck1_DataArrival(qint64 bytesTotal);

private:
    enum class Reply { Ok, Refused, None, Gone };   // None: nothing came in time; Gone: the check ended meanwhile
    Reply waitForReply();
    bool stopped() const;   // the link was stopped: the check ends without a word
    void release();         // closes the socket and lets another check start
    void send(const QString& command);
    void progress(const QString& text, const QString& reply);
    void fail(const QString& note);
    QString shown(const QString& serverText) const;

    platform::Winsock& PopCheck1;
    QString buffer_;
    QString password_;   // only for masking it out of what the server echoes
    bool busy_ = false;
};
