#pragma once

#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "economy/ads/advertise_plugin_wrapper.h"
#include "tests/content/support/content_test.h"

namespace tessaly::test {

using Lines = std::vector<std::string>;

/// Shows no advertisements, and so adds no reports of its own.
struct SilentAds final : economy::AdvertisePluginWrapper {
  bool HasInterstitial() const override { return interstitialReady; }
  void SetInternalUserID(const std::string& userID) override { userIds.push_back(userID); }

  bool interstitialReady = true;
  Lines userIds;
};

/// Runs the tracking services above the desktop's stand-ins and the sample server. Nothing of them
/// runs until `Launch`, so a test can first change `settings` and the calendar.
class TrackingTest : public ContentTest {
 protected:
  TrackingTest();

  /// Begins a run, the installation's first at the first call, and goes on until the services have
  /// done all that they do by themselves. `prepare` may replace outside services.
  void Launch(const std::function<void()>& prepare = {});
  /// Moves the calendar, launches, and forgets the reports of the start.
  void LaunchAfter(std::chrono::minutes time);

  /// What has been reported since the last call or launch, as `ReportLines` words it: first
  /// Firebase's with "F ", then ThinkingData's with "T ", AppsFlyer's with "AF " and Facebook's
  /// with "FB ".
  Lines TakeReports();
  template <class Record>
  Lines ReportsOf(Record record) {
    TakeReports();
    Fire(std::move(record));
    return TakeReports();
  }

  static SilentAds& ads();

 private:
  void StartTracking();

  bool _launched = false;
  std::array<std::size_t, 4> _linesTaken{};
};

}  // namespace tessaly::test
