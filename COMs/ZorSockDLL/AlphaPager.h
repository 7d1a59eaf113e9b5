#pragma once
#include <QString>

#include "ReplyExchange.h"

// An alphanumeric page through a paging provider's server (PAGE, MESS, SEND, QUIT, each answered by the
// server). It runs its exchange on the hidden window's paging socket, one step per reply, and reports
// each step and the outcome to the engine.
class AlphaPager : public ReplyExchange {
    Q_OBJECT
public:
    explicit AlphaPager(platform::Winsock& socket);

    // Starts the page and returns; the reports follow as the provider answers. With TerminatePage the
    // page running now ends (QUIT, no report); with none running, an open connection to the provider is
    // ended.
    void SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID, const QString& AlphaPageMessage,
                       int AlphaPagePort, bool TerminatePage);

private:
    void ConnectToPageHost(const QString& host, int port) { connectTo(host, port); }
    void connectEnded(bool connected) override;
    void replyEnded(bool arrived) override;
    void release() override;
    void report(const QString& label, const QString& outcome, const QString& note = QString());
    void endPage();   // QUIT, the closing pause, close; no report
    void fail(const QString& note);

    int step_ = 0;   // the reply awaited: 0 the greeting, then PAGE, MESS and SEND
    bool terminate_ = false;
    QString host_, id_, text_, who_;
};
