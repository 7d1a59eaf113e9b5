#include "platform/Clock.h"

#include <QElapsedTimer>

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

QDateTime Clock::now() const { return QDateTime::currentDateTime().addMSecs(offsetMs_); }

qint64 Clock::elapsedMs() const { return monotonic().elapsed() + elapsedOffsetMs_; }

void Clock::advance(qint64 ms) {
    offsetMs_ += ms;
    elapsedOffsetMs_ += ms;
    emit jumped();
}

void Clock::setNow(const QDateTime& t) {
    if (!t.isValid()) return;
    offsetMs_ = QDateTime::currentDateTime().msecsTo(t);
    emit jumped();
}

void Clock::reset() {
    const bool moved = offsetMs_ != 0 || elapsedOffsetMs_ != 0;
    offsetMs_ = 0;
    elapsedOffsetMs_ = 0;
    if (moved) emit jumped();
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
