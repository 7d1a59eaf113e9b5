#pragma once
#include <QDateTime>
#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace platform {

class Timer;

// The one source of time for every decision of the system. It runs with the real clock, so socket
// waits still end, but tests can move it forward or fix the wall time without sleeping.
// A move fires the platform's timers that fall due within it, earliest first, each seeing its own due
// time. After a move or a reset the clock stands still until the event loop next waits, so the time a
// test's own lines take never makes a timer due.
class Clock : public QObject {
    Q_OBJECT
public:
    static Clock& instance();

    QDateTime now() const;          // local wall time
    qint64 elapsedMs() const;       // monotonic milliseconds, moved by advance()

    void advance(qint64 ms);        // tests: jump forward (wall time and elapsed time), firing due timers
    void setNow(const QDateTime& t);// tests: the wall time reads t from now on, then runs on
    void reset();                   // back to the real clock (standing still until the program waits)

signals:
    void jumped();                  // advance(), setNow() or reset(): waits recompute their deadlines

private:
    friend class Timer;
    // A due time on elapsedMs(), then the order the timers were set in, which settles ties.
    using DueKey = std::pair<qint64, quint64>;
    DueKey schedule(qint64 dueMs, std::function<void()> fire);
    void cancel(const DueKey& key);
    // Fires, earliest first, what is due by untilMs; stepping holds the clock at each due time meanwhile.
    void fireDue(qint64 untilMs, bool stepping);

    Clock();
    void holdAt(qint64 elapsed);    // stands still at elapsed (moving the wall time with it)
    void runOn();                   // runs with real time again from where it stood

    qint64 offsetMs_ = 0;           // added to the wall time
    qint64 elapsedOffsetMs_ = 0;    // added to the monotonic time
    std::optional<qint64> heldAt_;  // elapsedMs() while the clock stands still
    QMetaObject::Connection untilWait_;
    std::map<DueKey, std::function<void()>> due_;
    quint64 nextOrder_ = 0;
};

inline Clock& clock() { return Clock::instance(); }

QString dateText(const QDateTime& t);   // "m/dd/yyyy": 7/04/2026
QString timeText(const QDateTime& t);   // "h:mm a/p": 3:07 p

}  // namespace platform
