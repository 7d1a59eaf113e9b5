#pragma once
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpServer;
class QTemporaryFile;

namespace platform {

// The FTP server control: one account, uploads only, into one folder, under base names only.
// Passive mode only; a data connection is taken only from the control connection's address.
// An upload lands under its own name, or "name (2).ext", "name (3).ext" … when that is taken:
// nothing already in the folder is overwritten. One Start is one acceptance of a contact's offer:
// wrong passwords are counted across all its connections, and a handful of them ends it.
// Do not delete it from one of its own event handlers (use deleteLater); Stop() there is fine.
class ZorFTPServer : public QObject {
    Q_OBJECT
public:
    explicit ZorFTPServer(QObject* parent = nullptr);
    ~ZorFTPServer() override;

    QString RootFolder() const { return root_; }
    void setRootFolder(const QString& folder) { root_ = folder; }
    int Port() const;                                   // after Start: the port in use
    void setPort(int port) { port_ = port; }            // 0: the system chooses
    void setAccount(const QString& user, const QString& password);   // an empty password lets nobody in
    void setAllowedClient(const QString& ip);           // log-ins from any other address are refused
    void setIdleTimeOutMs(int ms);                      // default 5 minutes; then the server stops itself
    // The bytes all uploads of one acceptance may add up to; 0 or less: no limit.
    void setUploadLimit(qint64 totalBytes) { uploadLimit_ = totalBytes; }
    bool Start();                                       // false when the folder or the port cannot be used
    void Stop();
    bool IsRunning() const { return listener_ != nullptr; }
    QString LastError() const { return lastError_; }

    QTimer tmrIdle;                                     // no command and no data of a logged-in client
    void tmrIdle_Timer();

signals:
    void TransferStarted(const QString& fileName);      // the name the client asked for
    void TransferFinished(const QString& fileName);     // the name it was stored under
    void Stopped();

private:
    class Session;
    friend class Session;
    void onNewConnection();
    void touch();
    bool logOnFailed();                                 // true: that one used up the acceptance's tries
    bool takeUploadBytes(qint64 n);
    void forget(Session* s);
    void shutdown();
    bool allowed(const QHostAddress& peer) const;
    QString storeUnderFreeName(QTemporaryFile& upload, const QString& name);

    QString root_;
    QString rootInUse_;                                 // absolute, fixed at Start
    int port_ = 21;
    QString user_;
    QString password_;
    QHostAddress allowedClient_;
    bool restricted_ = false;
    int idleMs_ = 5 * 60 * 1000;
    qint64 uploadLimit_ = 0;
    qint64 uploaded_ = 0;                               // this acceptance: stored and still arriving
    int failedLogOns_ = 0;                              // this acceptance, all connections
    QTcpServer* listener_ = nullptr;
    QList<Session*> sessions_;
    QString lastError_;
};

}  // namespace platform
