#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Files between members: the one send and the one receive that may run at a time, what their windows show,
// and where each stands. The engine changes it and says so with changed(); the windows are views of it.
class FileTransferState : public QObject {
    Q_OBJECT
public:
    // What either transfer window shows besides its buttons.
    struct View {
        QString caption, name, email, progress;
        QStringList entries;
        int selected = -1;
        bool listEnabled = true;
        qint64 barMin = 0, barMax = 100, barValue = 0;
        QString totalBytes;
    };

    struct Send : View {
        enum Stage { Closed, Loaded, Offered, Accepted, Finished };
        Stage stage = Closed;
        QStringList paths;          // the files offered, in the list's order
        bool sendVisible = true;    // "&Send"
        bool animating = false;     // tmrAni
        bool counting = false;      // tmrCountUp, from the offer's delivery to the acceptance
        int current = -1;           // the file under way in the upload
        bool putDone = false;       // its upload has returned: the wait after it runs
        int failures = 0;
    };

    struct Rcv : View {
        enum Stage { Closed, Offered, Accepted, Finished };
        Stage stage = Closed;
        QString nFiles;
        QString ipHold;             // lblIPAddressHOLD: the sender's address as its offer gave it
        QStringList offered;        // the base names of the offer
        bool beginOffered = false;  // "&Begin Transfer" in the place of "&Save As"
        int stored = 0;             // files the local FTP server has stored for this offer
    };

    // The contact files are being sent to, whether the member cancelled that send, and the folder confirmed
    // for receiving.
    QString FTPPeerEmail;
    bool FTPSendCancelled = false;
    QString FTPRcvFolder;

    Send send;
    Rcv rcv;

    void Changed() { emit changed(); }

signals:
    void changed();
};
