#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "LoopbackListener.h"

namespace zortest {

// A small HTTP/1.1 responder on loopback: answers GET requests from a table of pages, one request per
// connection, and records every request path in order. A path not in the table gets 404.
class FakeHttpServer : public LoopbackListener {
    Q_OBJECT
public:
    struct Page {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body;
        QByteArray location;   // sent as "Location" when not empty (for redirects)
    };

    explicit FakeHttpServer(QObject* parent = nullptr);

    void setPage(const QString& path, const Page& page) { pages_[path] = page; }
    void setPage(const QString& path, const QByteArray& html) { pages_[path] = Page{200, "text/html; charset=utf-8", html, {}}; }
    // Requests to this path are read but never answered, so the client's own time-out must end the wait.
    void holdPath(const QString& path) { held_ << path; }

    // "http://127.0.0.1:<port>" + path.
    QString url(const QString& path) const;
    int port() const { return tcpPort(); }
    QStringList requests() const { return requests_; }   // paths asked for, in order

protected:
    void bytesArrived(QTcpSocket* s, QByteArray& pending) override;

private:
    QMap<QString, Page> pages_;
    QStringList held_;
    QStringList requests_;
};

}  // namespace zortest
