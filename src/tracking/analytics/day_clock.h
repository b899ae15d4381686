#pragma once

#include "engine/core/time.h"

namespace tessaly::tracking {

/// The age of the installation as of this run's start; a run that crosses midnight keeps its
/// numbers. Every span counts from the midnight that began a stored day, so whoever installs at
/// 23:00 has 23 hours on the clock at once.
///
/// A store that is there but cannot be read at the start is no new player's: the run is then not
/// the installation's first, and its start is stored once the store is read (`ReadStored`), from
/// which the numbers are taken again.
class DayClock {
 public:
  /// The day of install and that of the latest start, as they are stored now. Today if they aren't.
  static DateTime StoredFirstDay();
  static DateTime StoredLastDay();
  /// With their fraction.
  static float DaysSince(DateTime day);

  /// Reads the stored dates, and then stores this start.
  DayClock();

  /// Reads the stored dates again, and stores this start, if the store could not be read before.
  void ReadStored();

  /// The dates were read from the store, at the start or later (`ReadStored`). Until then nothing
  /// that tells a new player from one who has played before may go out.
  bool read() const { return _read; }
  /// This is the installation's first run.
  bool newUser() const { return _newUser; }
  /// Whole days since the previous start, and since the install.
  int relativeDay() const { return _relativeDay; }
  int absoluteDay() const { return _absoluteDay; }
  /// Unlike the rest, this moves on during the run.
  int AbsoluteDayNow() const;

  /// Both include the hour that follows.
  bool within24h() const { return _absoluteHours <= 24; }
  bool within72h() const { return _absoluteHours <= 72; }

 private:
  void Read();
  void StoreStart() const;

  bool _read = false;
  bool _newUser = false;
  DateTime _firstDay;
  int _relativeDay = 0;
  int _absoluteDay = 0;
  int _absoluteHours = 0;
};

}  // namespace tessaly::tracking
