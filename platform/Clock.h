#pragma once
#include <QDateTime>
#include <QObject>

namespace platform {

// The one source of time for every decision of the system. It runs with the real clock, so socket
// waits still end, but tests can move it forward or fix the wall time without sleeping.
class Clock : public QObject {
    Q_OBJECT
public:
    static Clock& instance();

    QDateTime now() const;          // local wall time
    qint64 elapsedMs() const;       // monotonic milliseconds, moved by advance()

    void advance(qint64 ms);        // tests: jump forward (wall time and elapsed time)
    void setNow(const QDateTime& t);// tests: the wall time reads t from now on, then runs on
    void reset();                   // back to the real clock

signals:
    void jumped();                  // advance() or setNow(): waits recompute their deadlines

private:
    Clock();
    qint64 offsetMs_ = 0;           // added to the wall time
    qint64 elapsedOffsetMs_ = 0;    // added to the monotonic time
};

inline Clock& clock() { return Clock::instance(); }

QString dateText(const QDateTime& t);   // "m/dd/yyyy": 7/04/2026
QString timeText(const QDateTime& t);   // "h:mm a/p": 3:07 p

}  // namespace platform
