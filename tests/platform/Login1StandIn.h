#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// The part of logind that the suspend watcher talks to, on the bus at `address`: it hands out inhibitors and
// says PrepareForSleep. An inhibitor is the writing end of a pipe, so the stand-in sees when its holder lets
// go. `connection` names the stand-in's own connection; another name gives an impostor that says the same
// without owning logind's name.
class Login1StandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    struct Inhibitor {
        QString what, who, why, mode;
        bool open = true;
    };

    Login1StandIn(const QString& address, const QString& connection = "login1", bool ownName = true);
    ~Login1StandIn() override;

    bool isOnTheBus() const;
    void SayPrepareForSleep(bool start);
    QList<Inhibitor> inhibitors() const;
    int openInhibitors() const;
    bool refuse = false;                 // answer Inhibit with an error
    std::function<void()> letGo;         // runs as the stand-in sees an inhibitor closed

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);

private:
    struct Held {
        Inhibitor inhibitor;
        int readEnd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    void closed(Held& held);
    const QString connection_;
    bool onTheBus_ = false;
    QList<std::shared_ptr<Held>> held_;
};
