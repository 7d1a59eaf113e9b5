#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/Wait.h"
#include "platform/ZorFTP.h"
#include "platform/ZorFTPServer.h"

namespace zortest {

// A contact's FTP client or server, on a thread of its own as it would be in the contact's own program: the
// client waits for the server's last reply inside its call, so client and server cannot share a thread.
template <typename Control>
class ThreadedFtp {
public:
    ThreadedFtp() {
        context_.moveToThread(&thread_);
        thread_.start();
        run([](Control&) { return true; });
    }
    ~ThreadedFtp() {
        run([this](Control&) {
            control_.reset();
            return true;
        });
        thread_.quit();
        thread_.wait();
    }
    // Runs f on the control's thread while this thread keeps serving events.
    bool run(const std::function<bool(Control&)>& f) {
        std::atomic<bool> done = false;
        bool result = false;
        QMetaObject::invokeMethod(&context_, [&] {
            if (!control_) control_ = std::make_unique<Control>();   // made on its own thread, timers and all
            result = f(*control_);
            done = true;
            QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);   // wakes the waiting thread
        }, Qt::QueuedConnection);
        platform::DoEventsUntil([&] { return done.load(); }, 60000);
        return done && result;
    }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<Control> control_;
};

class ThreadedFtpClient : public ThreadedFtp<platform::ZorFTP> {
public:
    ThreadedFtpClient() {
        run([](platform::ZorFTP& c) {
            c.setTimeOutSeconds(5);
            return true;
        });
    }
    bool logOn(const QString& password, int port) {
        return run([&](platform::ZorFTP& c) { return c.Connect("127.0.0.1", "root", password, "", port); });
    }
};

// A contact's FTP server for one acceptance: user "root" with the password given, into one folder, log-ins
// from 127.0.0.1 only, on a port the system chooses.
class ThreadedFtpServer : public ThreadedFtp<platform::ZorFTPServer> {
public:
    ThreadedFtpServer(const QString& folder, const QString& password) {
        started_ = run([&](platform::ZorFTPServer& s) {
            s.setRootFolder(folder);
            s.setPort(0);
            s.setAccount("root", password);
            s.setAllowedClient("127.0.0.1");
            const bool ok = s.Start();
            port_ = s.Port();
            return ok;
        });
    }
    bool started() const { return started_; }
    int port() const { return port_; }

private:
    bool started_ = false;
    int port_ = 0;
};

}  // namespace zortest
