#pragma once

#include <atomic>
#include <chrono>

#include "engine/core/time.h"

namespace tessaly::inline engine {

/// The one source of time, handed to the engine by whoever starts it. Read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never goes back, whatever happens to the calendar.
  virtual std::chrono::nanoseconds Elapsed() const = 0;
  virtual UtcTime UtcNow() const = 0;
  virtual std::chrono::seconds UtcOffset() const = 0;

  DateTime LocalNow() const { return DateTime(UtcNow().time_since_epoch() + UtcOffset()); }
};

/// The machine's own time and time zone.
class SystemClock final : public Clock {
 public:
  std::chrono::nanoseconds Elapsed() const override;
  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override;
};

/// Stands still until it is moved, so that a test decides how long everything takes.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start, std::chrono::seconds utcOffset = {})
      : _start(start), _utcOffset(utcOffset) {}

  /// Moves game time and calendar together.
  void Advance(std::chrono::nanoseconds by) { _elapsed = _elapsed.load() + by; }
  /// Moves the calendar alone, either way.
  void MoveCalendar(std::chrono::milliseconds by) { _start = _start.load() + by; }

  std::chrono::nanoseconds Elapsed() const override { return _elapsed; }
  UtcTime UtcNow() const override {
    return _start.load() + std::chrono::floor<std::chrono::milliseconds>(Elapsed());
  }
  std::chrono::seconds UtcOffset() const override { return _utcOffset; }

 private:
  std::atomic<std::chrono::nanoseconds> _elapsed{};
  std::atomic<UtcTime> _start;
  std::chrono::seconds _utcOffset;
};

}  // namespace tessaly::inline engine
