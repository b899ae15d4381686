#pragma once

namespace tessaly::inline engine {

/// How long a thread's work takes, in milliseconds. This measures the machine, so it reads the real
/// clocks, not the run's. The difference between two readings is the cost of what lies between.
struct WorkTime {
  /// As a player feels it: waiting for the disk, a lock or a free core counts.
  double realMs = 0;
  /// Only while the thread was running, which a busy machine hardly changes.
  double runningMs = 0;

  /// A reading for the calling thread.
  static WorkTime Now();

  WorkTime operator+(const WorkTime& other) const {
    return {realMs + other.realMs, runningMs + other.runningMs};
  }
  WorkTime operator-(const WorkTime& earlier) const {
    return {realMs - earlier.realMs, runningMs - earlier.runningMs};
  }
};

}  // namespace tessaly::inline engine
