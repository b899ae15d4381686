#pragma once

#include <string>

#include "frame/enums.h"
#include "tracking/analytics/day_clock.h"
#include "tracking/analytics/reporter.h"

namespace tessaly::tracking {

/// Counts what the player does, and sends a report when a count reaches a mark; for most marks only
/// while the installation is young. Each `Count…` adds one. While a store that is there cannot be
/// read, the counts grow but no mark is reached: a long-time player would seem to reach the first
/// ones again. Once it is read, `ReadStored` takes what it holds plus what the run counted.
class Milestones {
 public:
  /// Reads the stored counts.
  Milestones(const Reporter& report, const DayClock& days) : _report(report), _days(days) {}

  /// On every start of certain days.
  void ReportFacebookRetention() const;
  void ReportPlayTime(int minute) const;

  // These counts are stored at once.
  void CountDailyStart() const;
  void CountFirstOpen(const std::string& pictureId, ViewType location) const;
  void CountPictureStart();
  void CountFinishedPicture(const std::string& pictureId);
  void CountItemUse();

  // These are stored only by `StoreAdCounters`.
  void CountPaidVideo();
  void CountClosedVideo();
  void CountClosedInterstitial();
  void StoreAdCounters();

  // These begin again in each run.
  /// Shares and saves count together. `newUserReport` is sent if this is the first of them.
  void CountShare(const std::string& newUserReport, const std::string& pictureId);
  /// Follows the reports of the share or save that was just counted.
  void ReportShareMilestone() const;
  void CountFavourite();
  void CountReplay();

  /// Takes the stored counts again, with what the run has not stored yet.
  void ReadStored();

 private:
  /// A count that is read from the preferences, and added to what they hold when asked.
  class Counter {
   public:
    explicit Counter(const char* key);

    int Increase() {
      ++_unstored;
      return ++_count;
    }
    void Store();
    void ReadStored();

   private:
    const char* _key;
    int _count;
    /// Added since the last `Store`.
    int _unstored = 0;
  };

  struct Table;

  /// Sends those of the milestones that the count reaches now.
  void Reach(const Table& table, int count) const;

  const Reporter& _report;
  const DayClock& _days;

  Counter _gameCompleteCounter{"LOG_SERVICE_PIC_FINISH_COUNT"};
  Counter _gameStartCounter{"LOG_SERVICE_GAME_START_COUNTER"};
  Counter _gameItemUseCounter{"LOG_SERVICE_ITEMUSE_COUNTER"};
  Counter _interstitialCompleteCounter{"LOG_SERVICE_INTERSTITIAL_COUNTER"};
  Counter _rewardedCompleteCounter{"LOG_SERVICE_REWARDED_COUNT"};
  Counter _rewardedStartCounter{"LOG_SERVICE_REWARDED_COUNT_START"};

  int _shareCounter = 0;
  int _favouriteCounter = 0;
  int _showReviewCounter = 0;
};

}  // namespace tessaly::tracking
