/*
 * Reports a picture from its loading screen to the end of play. Most handlers turn one event into
 * a Firebase report and a ThinkingData report, whose names and fields differ, while some send to
 * one service only. The small helpers at the top work out the derived values, such as the
 * percentage filled. No handler keeps state, so they depend on each other only through
 * `report.milestones`. `BindPlayReports` connects them to their events.
 */
#include <cmath>

#include <fmt/core.h>

#include "content/pictures/picture_data.h"
#include "economy/ads/advertise_plugin_wrapper.h"
#include "economy/guides/engagement.h"
#include "economy/privileges/privilege_service.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "frame/util/utils.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/reports/reports.h"

namespace tessaly::tracking {
namespace {

// The factor 100.0 makes the calculation run in double, and halves round away from zero. For
// example, 1.256 becomes 125.6, then 126, then 1.26.
float TwoDecimals(float value) { return static_cast<float>(std::round(value * 100.0) / 100); }

// The share of regions that the playback covers, as a percentage: 30 entries for 120 regions give
// 25. The casts matter, because whole-number division would give 0 there.
float PercentFilled(const PlayRecordPtr& record) {
  // Without a record or without regions the answer is 0, which avoids reading through null and
  // dividing by zero.
  if (!record || record->regionConfigs.empty()) return 0;
  return static_cast<float>(record->playback.size()) /
         static_cast<float>(record->regionConfigs.size()) * 100;
}

// A VIP never counts as missing an ad, even when none is loaded. The ad wrapper must already be
// registered with the `SDKContainer`.
bool InterstitialMissing() {
  const auto* ads =
      Framework::Service<SDKContainer>().GetWrapper<economy::AdvertisePluginWrapper>();
  return !ads->HasInterstitial() && !economy::IsVip();
}

// Sends the full description of a picture to Firebase under a name that the caller picks.
// `start.level` must be set.
void LogLevelDetail(ReportContext& report, const std::string& name, const PictureBegan& start) {
  const content::PictureData& picture = *start.level;
  // May be null. `PercentFilled` and the play time below both turn that into 0.
  const PlayRecordPtr& record = picture.progressData;
  // `floor` rounds towards the past for dates before the epoch as well, where a plain cast would
  // round towards zero.
  const bool onlineToday = Utils::IsToday(DateTime(
      std::chrono::floor<std::chrono::milliseconds>(picture.onlineDate.time_since_epoch())));

  // `pic_index` counts from 1, so index 0 is sent as 1. The unlock type goes out as the number of
  // its enumerator, so reordering that enum would change what the reports mean. `onlineToday`
  // becomes 1 or 0 because `GoogleSDKWrapper` drops an event that holds a bool.
  ReportParams params{{"pic_id", picture.id},
                      {"pic_index", start.index + 1},
                      {"pic_name", start.category},
                      {"pic_label", picture.tag},
                      {"pic_progress", PercentFilled(record)},
                      {"pic_unlock_type", std::to_string(static_cast<int>(picture.unlockType))},
                      {"pic_playtime", record ? record->playTime : 0},
                      {"pic_categories", picture.categories},
                      {"pic_online_today", onlineToday ? 1 : 0}};
  // A tab without a text leaves the field out altogether instead of sending it empty.
  if (const auto page = GetGalleryTabString(start.tab)) params.push_back({"pic_source_page", page});
  report.Firebase(name, params);
}

// The network state is read once, so both services get the same value.
void OnLevelStart(ReportContext& report, const PictureBegan& start) {
  const int network = NetworkCode();
  report.Firebase("network_status_before_pic_gameplay", {{"status", network}});
  report.Thinking("paint_networked_status", {{"network", network}});
  // Sent only if a player who is not a VIP starts a picture with no interstitial ready.
  if (InterstitialMissing()) LogLevelDetail(report, "inter_ad_failure_before_pic_gameplay", start);
  report.milestones.CountPictureStart();
  report.Thinking("pic_coloring_page", {{"id", start.level->id},
                                        {"origin", Utils::GetLocationString(start.location)},
                                        {"position", start.index + 1},
                                        {"all_catogary", start.level->categories},
                                        {"catogary", start.category},
                                        {"pic_num", economy::Engagement::user_EnterSum_Today()}});
}

// Takes no event data, which is why it is bound by its event type at the end of the file.
void OnGameContinue(ReportContext& report) { report.Firebase("pic_gameplay_continue"); }

void OnGameRestart(ReportContext& report, const PictureProgressReset& reset) {
  report.Firebase("pic_gameplay_restart");
  report.Thinking("pic_results_again", {{"id", reset.id}, {"origin", reset.location}});
}

void OnLoadingPageDisplay(ReportContext& report, const Status_LoadingPageShow&) {
  report.Firebase("pic_loading_show");
  report.Thinking("pic_open_loading");
}

// Size and speed are rounded to two decimals; the time is passed on as it came.
void OnZipDownloaded(ReportContext& report, const PictureResourceDownlodaded& zip) {
  report.Firebase("pic_res_downloaded", {{"file_size", TwoDecimals(zip.downloadedSize)},
                                         {"download_time", zip.downloadTime},
                                         {"download_speed", TwoDecimals(zip.downloadSpeed)}});
}

void OnGameDataParseFinish(ReportContext& report, const PictureMetaParsed& meta) {
  report.Firebase("pic_meta_parse_finish", {{"time", meta.time}, {"id", meta.id}});
}

void OnGameTextureLoadFinish(ReportContext& report, const PictureTextureLoaded& texture) {
  report.Firebase("pic_texture_load_finish", {{"time", texture.time}, {"id", texture.id}});
}

// Splits one loading time into up to four reports. The Firebase `draw_start` and the ThinkingData
// `gallery_image_loading` go out on every load, the other two only under their conditions.
void OnGameLoaded(ReportContext& report, const PicturePrepareFinished& load) {
  const int total = load.loadTime_total;
  // Only for a picture on which no progress has been made yet.
  if (load.progress == 0) report.Firebase("game_pic_loading", {{"id", load.id}, {"time", total}});
  // Whole-number division drops the rest: 2750 is sent as 2, and anything below 1000 as 0.
  report.Firebase("draw_start", {{"time", total / 1000}, {"id", load.id}});
  // A download time of 0 is taken to mean that nothing was downloaded, so there are no stages to
  // report. The parse time is what remains of the total: 4200 with 3000 for the download and 500
  // for unzipping leaves 700. It therefore includes whatever else the load spent time on.
  if (load.loadTime_download != 0) {
    report.Thinking("image_first_start_loading",
                    {{"download_time", load.loadTime_download},
                     {"unzip_time", load.loadTime_unzip},
                     {"parse_time", total - load.loadTime_download - load.loadTime_unzip},
                     {"all_time", total}});
  }
  report.Thinking("gallery_image_loading", {{"id", load.id}, {"time", total}});
}

// Only the first two fills of a picture are reported; any other count returns at once.
void OnClickColor(ReportContext& report, const Status_FilledArea& fill) {
  if (fill.times != 1 && fill.times != 2) return;
  const bool first = fill.times == 1;
  report.Firebase(first ? "first_fill" : "second_fill", {{"pic_id", fill.id}});
  report.Thinking(first ? "pic_first_color_click" : "pic_second_color_click", {{"id", fill.id}});
}

// Shares the `btn_hint` event with `OnUseAutoFill`. Only the type, "bulb" here and "bucket" there,
// tells the two apart.
void OnUseAutoFind(ReportContext& report, const UseAutoFind& use) {
  report.Firebase("btn_hint", {{"id", use.id}, {"type", "bulb"}});
}

void OnUseAutoFill(ReportContext& report, const UseAutoFill& use) {
  report.Firebase("btn_hint", {{"id", use.id}, {"type", "bucket"}});
}

// Both services get the four settings as one text. A style of 1, color 2, backcolor 3 and size 4
// give "1&2&3&4". The text carries no names, so the order must stay as it is.
void OnHighlightPopupShow(ReportContext& report, const HighlightPatternConfigPopupShow& look) {
  const std::string text =
      fmt::format("{}&{}&{}&{}", look.style, look.color, look.backcolor, look.size);
  report.Firebase("highlight_config_popup_show", {{"source", text}});
  report.Thinking("highlight_show", {{"style", text}});
}

// The event's data is not used, but the parameter type still says which event this handler takes.
void OnBackButtonClicked(ReportContext& report, const PictureExitClicked&) {
  report.Firebase("game_back_click");
}

// Both services get the same seven values under different names; `prompt.page`, for one, is
// `source` for Firebase and `origin` for ThinkingData. A value added here needs a name in each
// list.
void OnUrgeToStayShow(ReportContext& report, const UrgeToCompletePopupShown& prompt) {
  report.Firebase("pic_gameplay_exit_obstruct_popup_show", {{"pic_id", prompt.id},
                                                            {"categories", prompt.all_name},
                                                            {"category", prompt.name},
                                                            {"pic_progress", prompt.rate},
                                                            {"pic_unlock_type", prompt.type},
                                                            {"source", prompt.page},
                                                            {"pic_play_time", prompt.time}});
  report.Thinking("retain_show", {{"id", prompt.id},
                                  {"all_catogary", prompt.all_name},
                                  {"catogary", prompt.name},
                                  {"progress", prompt.rate},
                                  {"type", prompt.type},
                                  {"origin", prompt.page},
                                  {"time", prompt.time}});
}

void OnUrgeToStayClick(ReportContext& report, const UrgeToCompletePopupClicked& click) {
  report.Firebase(
      "pic_gameplay_exit_obstruct_popup_click",
      {{"action_type", click.action}, {"pic_id", click.id}, {"pic_progress", click.rate}});
  report.Thinking("retain_click",
                  {{"button", click.action}, {"id", click.id}, {"progress", click.rate}});
}

// `playRecord` and its `data()` must both be set, since the picture's id is read through them.
void OnPictureGameplayEnded(ReportContext& report, const PictureGameplayEnded& play) {
  ReportParams params{
      {"id", play.playRecord->data()->id},     {"color_time", play.playTime},
      {"hint_consumed", play.autoFindUsed},    {"bucket_consumed", play.autoFillUsed},
      {"progress", play.playRecord->progress}, {"progress_diff", play.progressDiff}};
  ReportParams withTotal = params;
  withTotal.push_back({"all_time", play.totalTime});
  // Firebase and AppsFlyer get `all_time` only when it is not 0. ThinkingData gets it either way,
  // so a total of 0 means six fields for the first two and seven for the last.
  if (play.totalTime != 0) params = withTotal;

  report.Firebase("color_duration", params);
  report.AppsFlyer("color_duration", params);
  report.Thinking("color_duration", withTotal);
}

// Heard, but no service has a report for them.
void OnStartLoadingPicture(ReportContext&, const PicturePrepareStarted&) {}
void OnGamePageDisplay(ReportContext&, const PicturePaintViewShow&) {}
void OnSwitchToPlan(ReportContext&, const ChangeGroup&) {}

}  // namespace

// The list includes the handlers with empty bodies, so their events are heard although nothing is
// sent.
void BindPlayReports(ReportBindings& bindings) {
  bindings.Add(OnLevelStart, OnGameRestart, OnLoadingPageDisplay, OnZipDownloaded,
               OnGameDataParseFinish, OnGameTextureLoadFinish, OnGameLoaded, OnClickColor,
               OnUseAutoFind, OnUseAutoFill, OnHighlightPopupShow, OnBackButtonClicked,
               OnUrgeToStayShow, OnUrgeToStayClick, OnPictureGameplayEnded, OnStartLoadingPicture,
               OnGamePageDisplay, OnSwitchToPlan);
  // The event type is spelled out because the handler has no event parameter to take it from.
  bindings.Add<EventTypes::ContinueWithPicture>(OnGameContinue);
}

}  // namespace tessaly::tracking
