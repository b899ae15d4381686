/*
 * Reads real time and the calling thread's processor time, one right after the other.
 */
#include "engine/core/work_time.h"

#include <ctime>

namespace tessaly::inline engine {
namespace {

// 2 seconds and 500000 nanoseconds give 2000.5.
double MillisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

WorkTime WorkTime::Now() {
  return {MillisecondsOn(CLOCK_MONOTONIC), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID)};
}

}  // namespace tessaly::inline engine
