#pragma once
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

namespace platform {

// Tells every SysInfo when the machine is about to sleep, as logind says it on the system bus. While the
// program runs it holds a delay inhibitor, so that the sleep waits until the handlers have said goodbye
// (the server link's LOGOFF); it lets go once they ran, and takes a new one when the machine wakes.
// Without a system bus, without logind or with the inhibitor refused nothing happens, and nothing here waits
// for an answer: the program's start is not held up.
class SuspendWatcher : public QObject {
    Q_OBJECT
public:
    explicit SuspendWatcher(QObject* parent = nullptr);
    ~SuspendWatcher() override;

private slots:
    void PrepareForSleep(bool start);

private:
    void takeInhibitor();
    const QString connection_;   // a connection of its own, closed with the watcher
    QDBusUnixFileDescriptor inhibitor_;
    bool sleeping_ = false;      // between logind's two words
};

}  // namespace platform
