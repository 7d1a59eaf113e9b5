#include "platform/Wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/Clock.h"

namespace platform {

bool DoEventsUntil(const std::function<bool()>& done, qint64 ms) {
    const auto isDone = [&done] { return done && done(); };
    Clock& c = clock();
    const qint64 deadline = c.elapsedMs() + std::max<qint64>(ms, 0);

    // One timer per wait: nested waits each sleep on their own deadline.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // A jump of the clock moves the deadline: wake the loop so it is measured again.
    const auto jumped = QObject::connect(&c, &Clock::jumped, &timer, [] {
        if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
    });

    bool result = false;
    for (;;) {
        if (isDone()) {
            result = true;
            break;
        }
        const qint64 remaining = deadline - c.elapsedMs();
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (remaining <= 0 || !dispatcher || !QCoreApplication::instance()) {
            result = isDone();
            break;
        }
        timer.start(static_cast<int>(std::min<qint64>(remaining, INT_MAX)));
        dispatcher->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    QObject::disconnect(jumped);
    return result;
}

void Pause(qint64 ms) { DoEventsUntil(nullptr, ms); }

void DoEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
