#pragma once
#include <QObject>
#include <QString>

#include "platform/Winsock.h"

// An alphanumeric page through a paging provider's server (PAGE, MESS, SEND, QUIT, each answered by the
// server). It runs its exchange on the hidden window's paging socket, waiting for each reply while every
// other handler runs, and reports each step and the outcome to the engine.
class AlphaPager : public QObject {
    Q_OBJECT
public:
    explicit AlphaPager(platform::Winsock& socket);

    static constexpr qint64 ReplyWaitMs = 18000;
    static constexpr qint64 ClosingPauseMs = 1500;
    static constexpr qsizetype MaxReply = 8 * 1024;   // a reply is one short line; more is not kept

    // With TerminatePage the page running now ends (QUIT, no report); with none running, an open
    // connection to the provider is ended.
    void SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID, const QString& AlphaPageMessage,
                       int AlphaPagePort, bool TerminatePage);
    bool ConnectToPageHost(const QString& host, int port);
    bool Busy() const { return busy_; }

    void AlphaPage1_DataArrival(qint64 bytesTotal);

private:
    enum class Reply { Arrived, None, Terminated, Gone };   // Gone: the link was stopped meanwhile
    Reply waitForReply(bool endsOnTerminate);
    bool stopped() const;   // the link was stopped: the page ends without a word
    void release();         // closes the socket and lets another page start
    void endPage();         // QUIT, the closing pause, close; no report
    void send(const QString& command);
    void fail(const QString& note);

    platform::Winsock& AlphaPage1;
    QString buffer_;
    bool busy_ = false;
    bool terminate_ = false;
};
