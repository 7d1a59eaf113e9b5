#include "platform/Timer.h"

#include <QPointer>
#include <algorithm>
#include <climits>

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent), wake_(this) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &Timer::onWake);
    // A moved clock brings the due time nearer or further in real time.
    connect(&clock(), &Clock::jumped, this, [this] {
        if (due_) wakeAtDue();
    });
}

Timer::~Timer() { unschedule(); }

void Timer::setInterval(int ms) {
    interval_ = std::max(ms, 0);
    if (due_) start();
}

int Timer::interval() const { return interval_; }

void Timer::setSingleShot(bool singleShot) { singleShot_ = singleShot; }

bool Timer::isSingleShot() const { return singleShot_; }

void Timer::start() { scheduleAt(clock().elapsedMs() + interval_); }

void Timer::start(int ms) {
    interval_ = std::max(ms, 0);
    start();
}

void Timer::stop() {
    unschedule();
    wake_.stop();
}

bool Timer::isActive() const { return due_.has_value(); }

qint64 Timer::remainingTime() const {
    if (!due_) return -1;
    return std::max<qint64>(due_->first - clock().elapsedMs(), 0);
}

void Timer::scheduleAt(qint64 dueMs) {
    unschedule();
    due_ = clock().schedule(dueMs, [this, dueMs] { fire(dueMs); });
    wakeAtDue();
}

void Timer::unschedule() {
    if (due_) clock().cancel(*due_);
    due_.reset();
}

void Timer::wakeAtDue() {
    const qint64 remaining = due_->first - clock().elapsedMs();
    wake_.start(static_cast<int>(std::clamp<qint64>(remaining, 0, INT_MAX)));
}

void Timer::onWake() {
    const qint64 now = clock().elapsedMs();
    if (!due_) return;
    if (due_->first > now) {
        wakeAtDue();    // woke early, or the clock moved back
        return;
    }
    // Fires every timer due by now, this one included, in their order.
    clock().fireDue(now, false);
}

void Timer::fire(qint64 dueMs) {
    due_.reset();   // the clock has taken the entry off
    if (singleShot_) {
        wake_.stop();
    } else {
        // Once per interval that passes; a program that fell behind skips what it missed, as QTimer does.
        const qint64 step = std::max(interval_, 1);
        const qint64 now = clock().elapsedMs();
        scheduleAt(dueMs + step > now ? dueMs + step : now + step);
    }
    emit timeout();     // last: the handler may delete this timer
}

void singleShot(int ms, QObject* context, std::function<void()> f) {
    auto* timer = new Timer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &Timer::timeout, timer, [timer, f = std::move(f)]() mutable {
        const std::function<void()> call = std::move(f);
        delete timer;   // done with; f may delete its context, and the timer with it
        if (call) call();
    });
    timer->start(ms);
}

}  // namespace platform
