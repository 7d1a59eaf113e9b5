#pragma once
#include <functional>
#include <QtGlobal>

namespace platform {

// The system's DoEvents loops: run the event loop (sleeping in it, never spinning) until done()
// is true or ms milliseconds of clock time have passed. Returns done() at the end.
// Handlers of every kind run inside; callers re-read their state afterwards.
bool DoEventsUntil(const std::function<bool()>& done, qint64 ms);

// A pause of ms milliseconds of clock time that keeps handling events.
void Pause(qint64 ms);

// Handles the events pending now, without waiting.
void DoEvents();

}  // namespace platform
