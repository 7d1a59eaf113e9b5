#include "platform/Clock.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <algorithm>

namespace platform {

namespace {

// Started once for the process; elapsedMs() reads it plus the jumps tests have made.
const QElapsedTimer& monotonic() {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Clock::Clock() { monotonic(); }

// One conversion to local time: each one costs the C library a look at the time zone file.
QDateTime Clock::now() const { return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + offsetMs_); }

qint64 Clock::elapsedMs() const { return heldAt_ ? *heldAt_ : monotonic().elapsed() + elapsedOffsetMs_; }

void Clock::advance(qint64 ms) {
    const qint64 end = elapsedMs() + ms;
    fireDue(end, true);
    // A handler that waited or moved the clock itself may have taken it past the end; it never runs back.
    holdAt(ms >= 0 ? std::max(end, elapsedMs()) : end);
    emit jumped();
}

void Clock::setNow(const QDateTime& t) {
    if (!t.isValid()) return;
    offsetMs_ = QDateTime::currentDateTime().msecsTo(t);
    emit jumped();
}

void Clock::reset() {
    const bool moved = offsetMs_ != 0 || elapsedOffsetMs_ != 0;
    runOn();
    offsetMs_ = 0;
    elapsedOffsetMs_ = 0;
    // A test starts on a still clock too, so the time its own lines take never makes a timer due.
    holdAt(elapsedMs());
    if (moved) emit jumped();
}

Clock::DueKey Clock::schedule(qint64 dueMs, std::function<void()> fire) {
    const DueKey key{dueMs, nextOrder_++};
    due_.emplace(key, std::move(fire));
    return key;
}

void Clock::cancel(const DueKey& key) { due_.erase(key); }

void Clock::fireDue(qint64 untilMs, bool stepping) {
    // Handlers start, stop and delete timers: take the earliest entry afresh after every one.
    for (auto first = due_.begin(); first != due_.end() && first->first.first <= untilMs; first = due_.begin()) {
        if (stepping) holdAt(std::max(first->first.first, elapsedMs()));
        const std::function<void()> fire = std::move(first->second);
        due_.erase(first);
        fire();
    }
}

void Clock::holdAt(qint64 elapsed) {
    offsetMs_ += elapsed - elapsedMs();
    heldAt_ = elapsed;
    // A wait inside a handler (or after a test's move) must see real time pass, or it would never end.
    if (untilWait_) return;
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        untilWait_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &Clock::runOn);
    else
        runOn();    // without an event loop nothing would let it run on
}

void Clock::runOn() {
    if (heldAt_) elapsedOffsetMs_ = *heldAt_ - monotonic().elapsed();
    heldAt_.reset();
    disconnect(untilWait_);
    untilWait_ = {};
}

QString dateText(const QDateTime& t) {
    if (!t.isValid()) return QString();
    const QDate d = t.date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.month())
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString timeText(const QDateTime& t) {
    if (!t.isValid()) return QString();
    const QTime tm = t.time();
    const int hour12 = tm.hour() % 12 == 0 ? 12 : tm.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(tm.minute(), 2, 10, QLatin1Char('0'))
        .arg(tm.hour() < 12 ? QLatin1Char('a') : QLatin1Char('p'));
}

}  // namespace platform
