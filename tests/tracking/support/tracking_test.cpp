#include "tests/tracking/support/tracking_test.h"

#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "frame/sdk/sdk_container.h"
#include "tests/platform/support/report_lines.h"
#include "tracking/analytics/analytic_service.h"
#include "tracking/attribution/apps_flyer_object_script.h"
#include "tracking/links/deep_link_service.h"
#include "tracking/links/firebase_messaging_wrapper.h"
#include "tracking/remote/firebase_remote_config_wrapper.h"
#include "tracking/sinks/facebook_sdk_wrapper.h"
#include "tracking/sinks/google_sdk_wrapper.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::test {
namespace {

// The order decides both the order of the lines in TakeReports and which entry of _linesTaken
// belongs to which file, so a new file needs another entry there.
constexpr std::pair<const char*, const char*> kReportFiles[] = {
    {"F ", "firebase.jsonl"},
    {"T ", "thinkingdata.jsonl"},
    {"AF ", "appsflyer.jsonl"},
    {"FB ", "facebook.jsonl"},
};

/// More than the stand-ins take for all their answers.
constexpr int kStartFrames = 8;

}  // namespace

TrackingTest::TrackingTest() {
  settings.statisticsServer = server->address();
  settings.deepLinkServer = server->address();
}

void TrackingTest::Launch(const std::function<void()>& prepare) {
  // The run that the base fixtures began does not count.
  if (!std::exchange(_launched, true)) platform::Prefs().DeleteKey("GAME_LAUNCHED");
  TakeReports();
  RestartContent();
  // After the restart and before the services start, so that they find the replacements from their
  // first frame.
  if (prepare) prepare();
  StartTracking();
  RunFrames(kStartFrames);
  RunUntilIdle();
}

void TrackingTest::LaunchAfter(std::chrono::minutes time) {
  // The calendar moves first, so that the new run begins at the later time.
  clock.MoveCalendar(time);
  Launch();
  TakeReports();
}

void TrackingTest::StartTracking() {
  root().AddChild("AppsFlyer").Add<tracking::AppsFlyerObjectScript>();
  StartService<tracking::DeepLinkService>();
  // SilentAds is registered under its base type, by which ads() looks it up.
  StartService<SDKContainer>(std::vector{
      SDKContainer::New<tracking::FirebaseMessagingWrapper>(),
      SDKContainer::New<tracking::ThinkingSDKWrapper>(),
      SDKContainer::New<tracking::FacebookSDKWrapper>(),
      SDKContainer::New<economy::AdvertisePluginWrapper, SilentAds>(),
      SDKContainer::New<tracking::FirebaseRemoteConfigWrapper>(),
      SDKContainer::New<tracking::GoogleSDKWrapper>(),
  });
  StartService<economy::PrivilegeService>();
  StartService<tracking::AnalyticService>();
  StartService<economy::AdvertisementService>();
}

Lines TrackingTest::TakeReports() {
  // Lets work in progress finish, so that its lines are in the files before they are read.
  RunUntilIdle();
  Lines reports;
  for (auto taken = _linesTaken.begin(); const auto& [prefix, file] : kReportFiles) {
    const Lines lines = ReportLines(dataFolder / "Reports" / file);
    // With 3 lines taken and 5 in the file, this adds the lines at indexes 3 and 4 and leaves the
    // counter at 5.
    for (; *taken < lines.size(); ++*taken) reports.push_back(prefix + lines[*taken]);
    ++taken;
  }
  return reports;
}

SilentAds& TrackingTest::ads() {
  // Casting to a reference throws std::bad_cast if the wrapper is of another type.
  return dynamic_cast<SilentAds&>(
      *Framework::Service<SDKContainer>().GetWrapper<economy::AdvertisePluginWrapper>());
}

}  // namespace tessaly::test
