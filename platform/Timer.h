#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/Clock.h"

namespace platform {

// The Timer control: QTimer's members, with its due time on clock().elapsedMs(). In a program it fires
// after its interval of real time; when a test moves the clock, it fires once for every interval that passes.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    void setInterval(int ms);       // restarts a running timer, as QTimer does
    int interval() const;
    void setSingleShot(bool singleShot);
    bool isSingleShot() const;

    void start();                   // (re)starts from now; a running timer starts over
    void start(int ms);
    void stop();
    bool isActive() const;
    qint64 remainingTime() const;   // ms to the next firing; -1 when stopped

signals:
    void timeout();

private:
    void scheduleAt(qint64 dueMs);
    void unschedule();
    void wakeAtDue();
    void onWake();
    void fire(qint64 dueMs);

    QTimer wake_;                   // the real-time wake-up; the clock decides whether the timer is due
    int interval_ = 0;
    bool singleShot_ = false;
    std::optional<Clock::DueKey> due_;
};

// Calls f once after ms of clock time, unless context is destroyed first.
void singleShot(int ms, QObject* context, std::function<void()> f);

}  // namespace platform
