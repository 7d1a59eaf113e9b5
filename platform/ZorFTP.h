#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace platform {

// The FTP client control. Each call runs the event loop (platform::DoEventsUntil) until it is done, so the
// caller gets a result while sockets, timers and windows keep running; events are raised meanwhile.
// Passive mode only; the password is never part of a URL, an error text or an event.
// libcurl itself waits for the server's closing reply of a transfer, and for the answer to QUIT in
// Close(), without running the event loop (at most TimeOutSeconds; a round trip on a live server).
// Do not delete it from one of its own event handlers (use deleteLater); Close() there is fine.
class ZorFTP : public QObject {
    Q_OBJECT
public:
    explicit ZorFTP(QObject* parent = nullptr);
    ~ZorFTP() override;

    int TimeOutSeconds() const { return timeOutSeconds_; }
    void setTimeOutSeconds(int s);          // default 30: connecting, each server answer, a stalled transfer

    // Logs on; false on any failure. remotePath is the folder Put stores into (empty: the log-on folder).
    bool Connect(const QString& host, const QString& user, const QString& password,
                 const QString& remotePath, int port = 21);
    bool Put(const QString& localFile);     // stores it under its own base name; needs Connect
    // Downloads remoteFolder/remoteNames[i] into localFolder/localNames[i] (base names only). Anonymous
    // log-in unless Connect set a user for that host and port. binary false: ASCII mode. The last
    // argument means nothing here. True when all files arrived; a failed file never leaves a half file.
    bool GetFiles(const QString& host, int port, const QString& remoteFolder, const QStringList& remoteNames,
                  const QString& localFolder, const QStringList& localNames, bool binary, double unused);
    void Close();                           // logs off; a transfer under way ends with false
    bool IsConnected() const { return connected_; }
    QString LastError() const { return lastError_; }

signals:
    void TransferStarted(const QString& localFile);
    void TransferFinished(const QString& localFile);    // only for a file that arrived whole
    // At most ten a second per file, plus the last one (bytes == total). fileName is the base name;
    // totalBytes is 0 while a download's size is unknown.
    void Progress(qint64 bytesSoFar, qint64 totalBytes, const QString& fileName);

private:
    struct Transfer;
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    std::shared_ptr<Transfer> newTransfer(const QString& url, const QString& user, const QString& password);
    bool run(const std::shared_ptr<Transfer>& t);
    void watchSocket(qintptr fd, int what);
    void socketAction(qintptr fd, int events);
    void afterAction();
    void reportProgress(Transfer& t, bool last);
    void fail(const QString& text);
    void openMulti();
    void closeMulti();
    void abortAll();

    void* multi_ = nullptr;                 // CURLM*
    QTimer curlTimer_;                      // the time-out libcurl asked for
    QHash<qintptr, Watch> watches_;
    QList<std::shared_ptr<Transfer>> active_;
    int timeOutSeconds_ = 30;
    bool connected_ = false;
    QString host_;                          // as given to Connect
    QString urlBase_;                       // ftp://host:port/ with the remote folder, encoded
    int port_ = 21;
    QString user_;
    QString password_;
    QString lastError_;
};

}  // namespace platform
