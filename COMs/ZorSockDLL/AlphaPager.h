#pragma once
#include <QString>

#include "ReplyExchange.h"

// An alphanumeric page through a paging provider's server (PAGE, MESS, SEND, QUIT, each answered by the
// server). It runs its exchange on the hidden window's paging socket, waiting for each reply while every
// other handler runs, and reports each step and the outcome to the engine.
class AlphaPager : public ReplyExchange {
    Q_OBJECT
public:
    explicit AlphaPager(platform::Winsock& socket);

    // With TerminatePage the page running now ends (QUIT, no report); with none running, an open
    // connection to the provider is ended.
    void SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID, const QString& AlphaPageMessage,
                       int AlphaPagePort, bool TerminatePage);
    bool ConnectToPageHost(const QString& host, int port) { return connectTo(host, port); }

private:
    Wait waitForReply(bool endsOnTerminate);
    void release() override;
    void endPage();         // QUIT, the closing pause, close; no report
    void fail(const QString& note);

    bool terminate_ = false;
};
