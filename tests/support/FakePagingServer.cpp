/*
 * Supplies the greeting and fixed replies of a paging dialogue on top of the line server. It
 * checks no order, so SEND succeeds even without an earlier PAGE or MESS.
 */
#include "FakePagingServer.h"

namespace zortest {

FakePagingServer::FakePagingServer(QObject* parent) : FakeLineServer(parent) {
    setGreeting("220 Paging gateway ready");
}

QString FakePagingServer::replyTo(const QString& word, const QString&) {
    if (word == "PAGE") return "250 Pager ID accepted";
    if (word == "MESS") return "250 Message OK";
    if (word == "SEND") return "250 Message sent";
    if (word == "QUIT") return "221 Goodbye";
    return "500 Command not understood";
}

}  // namespace zortest
