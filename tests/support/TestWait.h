#pragma once
#include <functional>

#include "platform/Wait.h"

namespace zortest {

// Runs the event loop until done() holds or ms milliseconds of clock time have passed; returns done().
inline bool waitFor(const std::function<bool()>& done, int ms = 3000) { return platform::DoEventsUntil(done, ms); }

}  // namespace zortest
