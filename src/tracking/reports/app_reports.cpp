/*
 * Reports how the app starts, its network state, failures, the links and pushes that open it, and
 * changes to the settings. For the start-up times, pairs of clock readings become named steps,
 * which are logged at every start but sent to Firebase only for a new user. `ReportStart` stands
 * outside the bindings and sends what does not wait for an event. It shares the network report
 * with the handler that `BindAppReports` ties to a retrieved network state. Most parameters are
 * built in place, while device texts and network codes come from shared helpers.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "frame/util/utils.h"
#include "shell/opening/opening_animate_controllor.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/reports/reports.h"

namespace tessaly::tracking {
namespace {

/// How long one step of start-up took, under its names in the report and in the log.
struct StepTime {
  // Both names are bare pointers, so they must point at text that outlives the step, as string
  // literals do.
  const char* param;
  const char* label;
  int milliseconds;
};

std::vector<StepTime> StepTimesOf(const AppStart& times) {
  // Each entry is finish minus start: 1200 and 1450 give 250. The difference is passed on as it
  // is, so a finish below its start comes out negative. The first name becomes a Firebase
  // parameter, so changing it splits the reports.
  return {
      {"init_code", "模块", times.LogicCodeFinishInitTime - times.LogicCodeStartInitTime},
      {"google_sdk", "google_sdk", times.GoogleSDKFinishInitTime - times.GoogleSDKStartInitTime},
      {"facebook_sdk", "facebook_sdk",
       times.FacebookSDKFinishInitTime - times.FacebookSDKStartInitTime},
      {"max_sdk", "max_sdk", times.MaxSDKIniFinishTime - times.MaxSDKIniStartTime},
      {"firebase", "firebase", times.FirebaseFinishInitTime - times.FirebaseStartInitTime},
      {"banner_data", "banner_data", times.BannerRequestReturnTime - times.BannerRequestStartTime},
      {"category_data", "category_data",
       times.CategoryRequestReturnTime - times.CategoryRequestStartTime},
      {"collection_data", "collection_data",
       times.CollectionRequestReturnTime - times.CollectionRequestStartTime},
  };
}

int Capped(std::int64_t milliseconds) {
  // Bounds the upper end only: 3000000000 becomes 2147483647. Taking 64 bits lets a caller add
  // first and cap afterwards.
  return static_cast<int>(std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max()));
}

void ReportLoadingTimes(ReportContext& report, const AppStart& times) {
  const int prepare = Capped(shell::OpeningAnimateControllor::AppPrepareTimeMillis());
  const int splash = Capped(times.GameLaunchActuallyTime);

  ReportParams params{{"prepare_time", prepare}, {"splash_time", splash}};
  if (report.days.newUser()) {
    // Only new users get this time. A return reading below the start reading gives 0: a start of
    // 900 and a return of 0 would otherwise send -900.
    params.push_back({"request_time", std::max(0, times.CategoryRequestReturnTime -
                                                      times.CategoryRequestStartTime)});
  }
  // Each part may already be at the limit of int, so the sum is made in 64 bits and capped again.
  // Adding two ints could overflow, which is undefined. The request time is not part of the sum:
  // 800 of preparation and 2500 of splash give 3300, whatever the request took.
  params.push_back({"all_time", Capped(std::int64_t{prepare} + splash)});
  // The same parameters go out under a name that separates a new user's loading from later ones.
  report.Thinking(report.days.newUser() ? "first_loading" : "start_loading", params);
}

void OnAppStart(ReportContext& report, const AppStart& times) {
  const std::vector<StepTime> steps = StepTimesOf(times);
  if (report.days.newUser()) {
    ReportParams params{{"time", times.GameLaunchActuallyTime}};
    // Adds one parameter per step after the total, so a step added to `StepTimesOf` shows up here
    // and in the log without further changes.
    for (const StepTime& step : steps) params.push_back({step.param, step.milliseconds});
    report.Firebase("newuser_first_app_start", params);
  }
  ReportLoadingTimes(report, times);
  // Firebase gets seconds here, but milliseconds in the new user's report above: 2500 goes out as
  // 2.5. The cast comes before the division, because dividing integers would drop the fraction.
  report.Firebase("app_start", {{"time", static_cast<float>(times.GameLaunchActuallyTime) / 1000}});

  for (const StepTime& step : steps)
    Log::Info("【用时】{}初始化：{}", step.label, step.milliseconds);
  Log::Info("【用时】启动总用时：{}", times.GameLaunchActuallyTime);
}

// Uses the same Firebase name as `OnAppStart`, with other parameters, so a reader of the reports
// has to tell the two apart by what they carry. The day number goes as text and starts at "1", for
// a relative day of 0.
void OnDailyGameStartup(ReportContext& report, const DailyStartup&) {
  // Whatever its name says, the last one counts from the previous start.
  report.Firebase("app_start",
                  {{"system_ram", MemoryText()},
                   {"screen_resolution", ResolutionText()},
                   {"days_since_install", std::to_string(report.days.relativeDay() + 1)}});
  report.milestones.CountDailyStart();
}

void OnLogNetworkState(ReportContext& report) {
  // Read once, so that both services get the same code even if the network changes between the two
  // reports.
  const int network = NetworkCode();
  report.Firebase("network_status_on_app_start", {{"status", network}});
  report.Thinking("intoapp_networked_status", {{"network", network}});
}

void OnLaunchPageDisplay(ReportContext& report, const LaunchPageDisplay&) {
  report.Firebase("game_opening_show");
}

void OnSDKInitFinish(ReportContext& report, const SDKInitFinish&) {
  report.Firebase("game_sdk_finish");
  report.Thinking("app_start_page_loading");
  report.Thinking("app_sdk_complete");
}

void OnEnterFailed(ReportContext& report, const StartupFailed& failure) {
  report.Firebase("pic_res_load_fail", {{"source", failure.position},
                                        {"reason", failure.reason},
                                        {"network_status", Utils::GetNetworkStatus()}});
  // Firebase has had every failure by now. Thinking gets only these two positions, each under a
  // name of its own, and the picture's id only for the second.
  if (failure.position == "start_game") {
    report.Thinking("app_load_init_fail", {{"reason", failure.reason}, {"network", NetworkCode()}});
  } else if (failure.position == "start_pic") {
    report.Thinking("photo_open_fail",
                    {{"id", failure.id}, {"reason", failure.reason}, {"network", NetworkCode()}});
  }
}

void OnNewUserGameTime(ReportContext& report, const NewUserGameTime& event) {
  report.milestones.ReportPlayTime(event.minute);
}

void OnGameUserMediaSource(ReportContext& report, const GameUserMediaSource& event) {
  const ReportParams params{{"type", event.source}};
  report.AppsFlyer("app_api_status", params);
  report.Firebase("app_api_status", params);
  report.Thinking("app_api_status", params);
}

void OnRequestScheme(ReportContext& report, const RequestScheme&) {
  report.Firebase("deeplink_request");
}

void OnAppliedScheme(ReportContext& report, const AppliedScheme& scheme) {
  // Leaves before the log lines too, so a scheme that is not to be sent leaves no trace here.
  if (!scheme.willSend) return;

  // Joins the parts into one parameter: a, b and c become "a,b,c", and an empty list gives an
  // empty text.
  const std::string applyState = fmt::format("{}", fmt::join(scheme.adjust, ","));
  Log::Info("{}", scheme.deepLink);
  Log::Info("{}", scheme.time);
  Log::Info("{}", applyState);
  report.Firebase(
      "deeplink_receive",
      {{"deeplink", scheme.deepLink}, {"apply_state", applyState}, {"delay", scheme.time}});
}

void OnResumeOnPush(ReportContext& report, const ResumeOnPush& push) {
  report.Firebase("user_push", {{"link", push.link}});
}

void OnSettingShow(ReportContext& report, const SettingPopupShown&) {
  report.Firebase("setting_popup_show");
  report.Thinking("setting_show");
}

void OnSettingChoose(ReportContext& report, const SettingItemChanged& item) {
  report.Firebase("setting_popup_action", {{"source", item.source}, {"action", item.action}});
  report.Thinking("setting_change", {{"button", item.source}, {"status", item.action}});
}

}  // namespace

void ReportStart(ReportContext& report) {
  // Only the conversion is limited to new users. The retention and network reports below go out
  // for everyone.
  if (report.days.newUser()) {
    report.Firebase("newuser_conversion", {{"date", Utils::DateTimeNowToString()},
                                           {"version", Utils::GetPackageVersion()},
                                           {"ram", MemoryText()},
                                           {"display_rate", ResolutionText()}});
  }
  report.milestones.ReportFacebookRetention();
  // Called directly, so the network is reported at the start without waiting for the event. When
  // the event comes, the report is sent again with the code as it is by then.
  OnLogNetworkState(report);
}

void BindAppReports(ReportBindings& bindings) {
  bindings.Add(OnAppStart, OnDailyGameStartup, OnLaunchPageDisplay, OnSDKInitFinish, OnEnterFailed,
               OnNewUserGameTime, OnGameUserMediaSource, OnRequestScheme, OnAppliedScheme,
               OnResumeOnPush, OnSettingShow, OnSettingChoose);
  // This handler has no event parameter to deduce the type from, so the event is named explicitly.
  bindings.Add<EventTypes::NetworkStateRetrieved>(OnLogNetworkState);
}

}  // namespace tessaly::tracking
