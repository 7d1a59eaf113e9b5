#pragma once
#include <QColor>
#include <QLabel>

#include "platform/Timer.h"

namespace platform {

// The time counter: shows "dd:hh:mm:ss" counting up, once a second on the platform clock, from a start value
// given as days, hours, minutes and seconds. Its caller sets the start, the colours, and starts it.
class ZorTimeCountUp : public QLabel {
    Q_OBJECT
public:
    explicit ZorTimeCountUp(QWidget* parent = nullptr);

    // Negative parts count as 0; the parts may exceed their usual range (90 seconds is a minute and a half).
    void SetStartTime(int days, int hours, int minutes, int seconds);
    void SetColors(const QColor& back, const QColor& fore);
    void Start();
    void Stop();
    bool Running() const { return tick_.isActive(); }
    qint64 TotalSeconds() const { return seconds_; }

    // "dd:hh:mm:ss", each part with at least two digits; the days can take more.
    static QString Format(qint64 totalSeconds);

private:
    void Tick();
    void Show();

    qint64 seconds_ = 0;
    Timer tick_;
};

}  // namespace platform
