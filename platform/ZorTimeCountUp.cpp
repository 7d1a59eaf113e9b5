/*
 * Counts seconds up into a label. One total in seconds is the whole state: setting a start and
 * each tick change it, then the text is made afresh from it, while starting and stopping touch
 * only the timer, so a stopped count resumes where it stood.
 */
#include "ZorTimeCountUp.h"

#include <algorithm>

namespace platform {

ZorTimeCountUp::ZorTimeCountUp(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tick_.setInterval(1000);
    connect(&tick_, &Timer::timeout, this, &ZorTimeCountUp::Tick);
    Show();
}

void ZorTimeCountUp::SetStartTime(int days, int hours, int minutes, int seconds) {
    const auto part = [](int v) { return qint64(std::max(v, 0)); };
    // Summed in 64 bits, so a large day count does not overflow; 1 day and 90 seconds give 86490,
    // shown as 01:00:01:30.
    seconds_ = ((part(days) * 24 + part(hours)) * 60 + part(minutes)) * 60 + part(seconds);
    Show();
}

void ZorTimeCountUp::SetColors(const QColor& back, const QColor& fore) {
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    setPalette(p);
    setAutoFillBackground(true);
}

void ZorTimeCountUp::Start() { tick_.start(); }

void ZorTimeCountUp::Stop() { tick_.stop(); }

QString ZorTimeCountUp::Format(qint64 totalSeconds) {
    const qint64 t = std::max<qint64>(totalSeconds, 0);
    const auto two = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return two(t / 86400) + ':' + two(t / 3600 % 24) + ':' + two(t / 60 % 60) + ':' + two(t % 60);
}

void ZorTimeCountUp::Tick() {
    ++seconds_;
    Show();
}

void ZorTimeCountUp::Show() { setText(Format(seconds_)); }

}  // namespace platform
