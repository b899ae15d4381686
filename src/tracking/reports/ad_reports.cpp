/*
 * Translates advertising and reward events into reports for Firebase, Thinking and AppsFlyer, and
 * feeds the revenue and milestone counters that the `ReportContext` carries. `OnAdEvent` takes the
 * life cycle of an ad: it first has the counters stored if the ad was presented, then branches by
 * the kind of ad and by what happened to it. The other handlers each turn one event into its
 * reports. The services get different names and parameters for the same event, so a change for one
 * of them need not touch the others.
 */
#include "engine/core/log.h"
#include "tracking/reports/reports.h"
#include "tracking/sinks/google_sdk_wrapper.h"

namespace tessaly::tracking {
namespace {

using Action = AdvertisementEvent::ActionType;

/// Most placements have no code, and go as "-1".
ReportParams SourceOf(const AdvertisementEvent& ad) {
  return {{"source", std::to_string(GoogleSDKWrapper::GetEnum(ad.tag))}};
}

// Carries the tag itself, so placements that share the code "-1" in `SourceOf` can still be told
// apart.
ReportParams OriginOf(const AdvertisementEvent& ad) { return {{"origin", ad.tag}}; }

// Meant for the two load results: any action other than a successful load reads as "false".
ReportParams LoadStatusOf(const AdvertisementEvent& ad) {
  return {{"status", ad.actionType == Action::LoadSucceeded ? "true" : "false"}};
}

bool WasReady(const AdvertisementEvent& request) {
  // Ready means that the param equals one made from true. Any other content counts as not ready.
  return request.param == AdvertisementEvent::Param(true);
}

void ReportInterstitial(ReportContext& report, const AdvertisementEvent& ad) {
  switch (ad.actionType) {
    case Action::Request:
      // The status is the text "Yes" or "None" here, while the rewarded report sends the bool
      // itself under the same name.
      report.Thinking("interstitial_trigger",
                      {{"status", WasReady(ad) ? "Yes" : "None"}, {"origin", ad.tag}});
      break;
    case Action::Present:
      // A shown interstitial goes to Thinking alone, whereas a shown rewarded ad goes to Firebase
      // as well.
      report.Thinking("interstitial_show", OriginOf(ad));
      break;
    case Action::Click:
      report.Firebase("inter_ad_click", SourceOf(ad));
      report.Thinking("interstitial_click", OriginOf(ad));
      break;
    case Action::Close:
      report.Firebase("inter_ad_finish", SourceOf(ad));
      // Counted on closing, not on showing, so an ad that is presented but never closed adds
      // nothing.
      report.milestones.CountClosedInterstitial();
      // The duration is a fixed text, not a measured time.
      report.Thinking("interstitial_end",
                      {{"origin", ad.tag}, {"duration", "None"}, {"ad_network", ad.network}});
      break;
    case Action::LoadFailed:
    case Action::LoadSucceeded:
      report.Thinking("interstitial_load", LoadStatusOf(ad));
      break;
    // Named without a report, so the switch covers these actions openly: a failed presentation and
    // the start of a load send nothing.
    case Action::PresentFailed:
    case Action::Load:
      break;
  }
}

void ReportRewarded(ReportContext& report, const AdvertisementEvent& ad) {
  switch (ad.actionType) {
    case Action::Request:
      // The ready state goes as a bool, unlike the text in the interstitial report.
      report.Thinking("video_trigger", {{"status", WasReady(ad)}, {"origin", ad.tag}});
      break;
    case Action::Present:
      report.Firebase("rewarded_ad_display", SourceOf(ad));
      report.Thinking("video_show", OriginOf(ad));
      break;
    case Action::Click:
      report.Firebase("rewarded_ad_click", SourceOf(ad));
      report.Thinking("video_click", OriginOf(ad));
      break;
    case Action::Close:
      report.Firebase("rewarded_ad_finish", SourceOf(ad));
      report.milestones.CountClosedVideo();
      // Closing the ad is what sends this. The reward is a separate event, reported by
      // `OnGetRewardItem`.
      report.Thinking("video_rewarded", OriginOf(ad));
      break;
    case Action::LoadFailed:
    case Action::LoadSucceeded:
      report.Thinking("video_preloading", LoadStatusOf(ad));
      break;
    case Action::PresentFailed:
    case Action::Load:
      break;
  }
}

void OnAdEvent(ReportContext& report, const AdvertisementEvent& ad) {
  // Stands before the split by kind, so a presented banner has the revenue and counters stored
  // too, although it sends no report of its own.
  if (ad.actionType == Action::Present) {
    report.adRevenue.Store();
    report.milestones.StoreAdCounters();
  }

  if (ad.adType == AdvertisementType::Interstitial) {
    ReportInterstitial(report, ad);
  } else if (ad.adType == AdvertisementType::Rewarded) {
    // Whatever is neither interstitial nor rewarded falls through to the next branch, where only a
    // click is reported, under the banner's name.
    ReportRewarded(report, ad);
  } else if (ad.actionType == Action::Click) {
    report.Firebase("banner_ad_click", SourceOf(ad));
  }
}

void OnAdRevenue(ReportContext& report, const AdRevenueReceived& impression) {
  // Sends nothing itself. The impression is added to the total, and `OnAdEvent` asks for that
  // total to be stored at the next presentation.
  report.adRevenue.Add(impression);
}

void OnADInterstitialShow(ReportContext& report, const ADInterstitialShow& ad) {
  Log::Info("ad_interstitial_show");
  report.Firebase("ad_interstitial_show", {{"scene", ad.scene}});
  report.AppsFlyer("ad_interstitial_show", {{"scene", ad.scene}});
}

void OnADVideoShow(ReportContext& report, const ADVideoShow& ad) {
  report.Firebase("ad_video_show", {{"scene", ad.scene}});
  report.AppsFlyer("ad_video_show", {{"scene", ad.scene}});
  // Only the video counts towards a milestone here; the interstitial handler above just reports.
  report.milestones.CountPaidVideo();
}

void OnRewardedVideoEntryPresented(ReportContext& report,
                                   const RewardedVideoEntryPresented& entry) {
  report.Thinking("video_expose", {{"origin", entry.source}});
}

void OnGetRewardItem(ReportContext& report, const RewardEarned& reward) {
  report.Firebase("game_reward_get", {{"source", reward.source}});
  report.Thinking("prop_reward", {{"content", reward.source}});
}

void OnUseRewardItem(ReportContext& report, const RewardConsumed& use) {
  // AppsFlyer gets the same name whichever item was used and no parameters. The kind of item is
  // found only in the other two reports.
  report.AppsFlyer("use_hint_successfully");
  report.Firebase(
      "helper_item_use",
      {{"type", use.source}, {"pic_id", use.id}, {"pic_progress", use.currentProgress}});
  report.milestones.CountItemUse();
  report.Thinking("prop_use",
                  {{"content", use.source}, {"VIP", use.VIP}, {"hint_count", use.hint_count}});
}

void OnSetDefaultItem(ReportContext& report, const Status_SetDefaultItem& item) {
  // The count is shared by both reports, and the item type picks the name. An item of any other
  // type sends nothing.
  const ReportParams params{{"count", item.itemCount}};
  if (item.itemType == ItemType::AutoFind) report.Thinking("newuser_hints_number", params);
  if (item.itemType == ItemType::AutoFill) report.Thinking("newuser_buckets_number", params);
}

// Heard, but no service has a report for it.
void OnRewardADDisplay(ReportContext&, const RewardedAdShown&) {}

}  // namespace

void BindAdReports(ReportBindings& bindings) {
  // The second parameter of each handler tells which event it hears, so no event is named here. A
  // new handler stays silent until it is added to this list.
  bindings.Add(OnAdEvent, OnAdRevenue, OnADInterstitialShow, OnADVideoShow,
               OnRewardedVideoEntryPresented, OnGetRewardItem, OnUseRewardItem, OnSetDefaultItem,
               OnRewardADDisplay);
}

}  // namespace tessaly::tracking
