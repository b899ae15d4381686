/*
 * Forwards to the current run: frame values come from its stored frame time and stay put within a
 * frame, while the calendar and Stopwatch read the clock at each call. Without a run, they throw.
 */
#include "engine/core/time.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace tessaly::inline engine {

double Time::now() { return Runtime::Current().frameTime().now; }
float Time::delta() { return Runtime::Current().frameTime().delta; }
std::int64_t Time::frame() { return Runtime::Current().frameTime().frame; }

UtcTime Time::utcNow() { return Runtime::Current().clock().UtcNow(); }
DateTime Time::localNow() { return Runtime::Current().clock().LocalNow(); }
std::chrono::seconds Time::utcOffset() { return Runtime::Current().clock().UtcOffset(); }

Stopwatch::Stopwatch() : _start(Runtime::Current().clock().Elapsed()) {}

// A second Stop changes nothing, as elapsed() then returns the stored reading.
void Stopwatch::Stop() { _stoppedAfter = elapsed(); }

std::chrono::nanoseconds Stopwatch::elapsed() const {
  return _stoppedAfter.value_or(Runtime::Current().clock().Elapsed() - _start);
}

}  // namespace tessaly::inline engine
