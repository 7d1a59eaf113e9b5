/*
 * Answers HTTP requests from a table of pages, acting only once the blank line that ends the head
 * has arrived. The request path is cut from the first line, recorded and looked up, then the whole
 * reply is written and the connection closed.
 */
#include "FakeHttpServer.h"

#include <QTcpSocket>

namespace zortest {

namespace {

QByteArray reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

FakeHttpServer::FakeHttpServer(QObject* parent) : LoopbackListener(Tcp, parent) {}

QString FakeHttpServer::url(const QString& path) const {
    return QString("http://%1:%2%3").arg(host()).arg(tcpPort()).arg(path);
}

void FakeHttpServer::bytesArrived(QTcpSocket* s, QByteArray& pending) {
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) return;   // the head is not complete yet
    const QByteArray head = pending.left(end);
    pending.remove(0, end + 4);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    // Recorded before the held check, so a test still sees a held request; that connection then
    // stays open without a reply.
    requests_ << path;
    if (held_.contains(path)) return;

    const Page page = pages_.value(path, Page{404, "text/plain", "not found", {}});
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) + " " + reason(page.status) + "\r\n";
    reply += "Content-Type: " + page.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    if (!page.location.isEmpty()) reply += "Location: " + page.location + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += page.body;
    s->write(reply);
    // Qt closes the socket only after the bytes already written have gone out, so the reply is not
    // cut short.
    s->disconnectFromHost();
}

}  // namespace zortest
