#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class FieldArray;
struct LineSource;
class ZorSockLink;

// Files between members and from the server: offers and acceptances, the local FTP server that takes an
// accepted upload, the FTP client's transfers and their progress, and the pictures and sounds the server
// pushes. The FTP controls belong to the hidden window.
class FileTransfer {
public:
    explicit FileTransfer(ZorSockLink& link);

    void SendFTPPutRequest(const QString& ToEmailAddress, int NFiles, const QStringList& FileList,
                           const QString& TotalBytes);
    // A contact's FTP_PUT line: the total it announces caps what an acceptance of it may receive.
    void RememberOffer(const QString& fromEmail, const QString& totalBytes);
    // Starts the local FTP server for the contact's offer and sends the acceptance; False, and nothing sent,
    // while the contact's address is unknown (the server would take log-ins from anywhere) or when the server
    // cannot start (the system's reason is shown).
    bool AcceptFTPPutRequest(const QString& FromEmailAddress, const QString& MyDir);
    void StopFTPServer();

    bool FTPLogOn(const QString& host, const QString& user, const QString& password, const QString& remotePath);
    bool FTPPut(const QString& localFile);
    bool FTPGet(const QString& host, int port, const QString& remoteDir, const QStringList& remoteFiles,
                const QString& localDir, const QStringList& localFiles);
    void FTPLogOff();

    // The FTP client's events.
    void ZorFTP1_TransferStarted(const QString& localFile);
    void ZorFTP1_TransferFinished(const QString& localFile);
    void ZorFTP1_Progress(qint64 bytesSoFar, qint64 totalBytes, const QString& fileName);
    // The local FTP server's events, and a contact's FTP_INTRANS line.
    void ZorFTPServer1_TransferStarted(const QString& fileName);
    void ZorFTPServer1_TransferFinished(const QString& storedName);
    void ZorFTPServer1_Stopped();
    void RcvdFTPInTrans(const FieldArray& f, const LineSource& source);

    // Pushed pictures and sounds: the list, then the download 3 s later into the per-user folder.
    void ProcessZORFTPFILES(const FieldArray& f);
    void tmrFTPFiles_Timer();

    // The port of the local FTP server, and of a contact's when the client connects to one.
    static int FTPPort();

private:
    struct PushedFile {
        QString kind, version, name;
    };
    ZorSockLink& link_;
    QString ftpProgressRecipient_;      // the contact of the last file offer sent
    QString uploadingTo_;               // that contact while an upload to it runs
    QHash<QString, qint64> offers_;     // the total each contact's last offer announced, by address
    QString receivingFrom_;             // the contact whose offer the running FTP server took
    QString receivingFromIP_;           // that contact's recorded address at the acceptance
    QList<PushedFile> pushedFiles_;     // the files the last list queued
};
