/*
 * Reports purchases, subscriptions, promotions, the rating prompt and achievements. Each handler
 * translates one event for the services that want it, mostly Firebase and ThinkingData, and keeps
 * no state. A subscription is covered by two handlers: `OnExecuteIAP` reports the purchase attempt
 * to Firebase, and `OnSubscribeSucceeded` reports the success to three services. Several values go
 * out as bare numbers or short codes, so changing them changes the meaning of the data.
 */
#include <fmt/core.h>

#include "economy/shop/shop_item.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/reports/reports.h"

namespace tessaly::tracking {
namespace {

// The symbol leads whatever the currency is, with no space: "$" and 4.99 give "$4.99".
std::string PriceText(const economy::PriceContract& price) {
  return fmt::format("{}{}", price.currencySymbol(), price.decimalPrice());
}

// Firebase hears of single purchases and subscriptions alike, ThinkingData of single purchases
// only. `purchase.item` must be set, since the type and price come from its contract.
void OnExecuteIAP(ReportContext& report, const IAPPurchaseExecuted& purchase) {
  using Kind = economy::PurchaseType;
  const economy::PriceContract& price = purchase.item->purchaseContract();
  const bool singlePurchase =
      price.purchaseType() == Kind::Consumable || price.purchaseType() == Kind::NonConsumable;
  // Any other kind of product is not reported at all.
  if (!singlePurchase && price.purchaseType() != Kind::Subscribe) return;

  // The result is "1" for success and "2" for everything else.
  report.Firebase("click_store_purchase", {{"goods", price.id()},
                                           {"result", purchase.succeeded ? "1" : "2"},
                                           {"reason", UnlessEmpty(purchase.error)},
                                           {"money", PriceText(price)}});
  // Subscriptions stop here; ThinkingData learns of them from `OnSubscribeSucceeded`.
  if (!singlePurchase) return;
  // The click is tested first, so an event marked as a click is never also reported as a success.
  // A failure that is not a click sends nothing to ThinkingData.
  if (purchase.isClick) {
    report.Thinking("store_click_purchase", {{"content", price.id()}});
  } else if (purchase.succeeded) {
    report.Thinking("store_purchase_success", {{"content", price.id()}});
  }
}

// Firebase gets two events, and only the first of them carries the price. AppsFlyer gets the bare
// event name, ThinkingData the plan and the number of times the view was shown.
void OnSubscribeSucceeded(ReportContext& report, const SubscribePurchased& plan) {
  report.Firebase("sub_succeeded", {{"plan_type", plan.type},
                                    {"plan_price", PriceText(plan.item->purchaseContract())},
                                    {"check_frequency", plan.viewPresentationCount}});
  report.Firebase("game_subs_ok", {{"plan_type", plan.type}});
  report.AppsFlyer("subscribe_successfully");
  report.Thinking("subscribe_success",
                  {{"content", plan.type}, {"count", plan.viewPresentationCount}});
}

// The page is "1" for the shop and "2" for every other popup type, the same numbers that
// `shop_view` and `subscribe_view` have in `kEnumMap`. It is called `page_type` for Firebase and
// `origin` for ThinkingData.
void OnPurchaseViewShow(ReportContext& report, const IapViewShown& view) {
  const char* page = view.purchaseViewType == PopupType::Shop ? "1" : "2";
  const std::string source = GetLocationStringForPurchaseViewShow(view.location);
  report.Firebase("iap_popup_show", {{"page_type", page}, {"source", source}});
  report.Thinking("pay_page_show", {{"source", source}, {"origin", page}});
}

void OnSubscribeViewButtonClick(ReportContext& report, const SubscribeViewButtonClicked& click) {
  report.Firebase("click_subscribe", {{"button", click.clickType}});
  report.Thinking("subscribe_click", {{"content", click.clickType}});
}

// The promotion is sent as the number of its enumerator, as in `OnPromotionPopupClicked`.
// Reordering that enum would make new reports disagree with old ones.
void OnPromotionPopupShow(ReportContext& report, const SubscriptionPromtePopupShow& popup) {
  const int type = static_cast<int>(popup.promotionType);
  report.Firebase("promo_popup_show", {{"promo_type", type}});
  report.Thinking("store_popup_show", {{"content", type}});
}

void OnPromotionPopupClicked(ReportContext& report, const SubscriptionPromtePopupClicked& popup) {
  const int type = static_cast<int>(popup.promotionType);
  report.Firebase("promo_popup_click", {{"promo_type", type}});
  report.Thinking("store_popup_click", {{"content", type}});
}

// Uses the same Firebase event as `OnPurchaseViewShow`, but with an `action` in place of the
// `page_type`. The fields tell the two sources apart.
void OnPurchaseGuideShowed(ReportContext& report, const SubscribePromotionShown& guide) {
  report.Firebase("iap_popup_show", {{"source", guide.source}, {"action", guide.action}});
}

// The level goes to Firebase as it is and to ThinkingData as text, so 5 becomes "5". The
// ThinkingData `content` is 0 for every rating prompt.
void OnScoreGuideShowed(ReportContext& report, const ScoreGuideShowed& rating) {
  report.Firebase("rating_popup_show", {{"action_type", rating.action},
                                        {"result", rating.result},
                                        {"level", rating.level},
                                        {"source", rating.page}});
  report.Thinking("score_guide_show", {{"button", rating.action},
                                       {"output", rating.result},
                                       {"rate", std::to_string(rating.level)},
                                       {"content", 0},
                                       {"source", rating.page}});
}

// Achievements in the list are reported to ThinkingData only; the notifications below go to
// Firebase as well.
void OnRankMissionShowed(ReportContext& report, const Status_RankMissionShowed& mission) {
  report.Thinking("achievement_show", {{"content", mission.type}, {"rate", mission.rate}});
}

void OnRankMissionGotReward(ReportContext& report, const Status_RankMissionGotReward& mission) {
  report.Thinking("achievement_reward", {{"content", mission.type}, {"rate", mission.rate}});
}

// Take care with the names: `achievement_popup_show` is the ThinkingData event for showing the
// notice, while `OnAchievementTopNotiShow` sends the same name to Firebase for an interaction with
// it.
void OnAchievementTopNotiExpose(ReportContext& report, const RankMissionNotificationShow& notice) {
  report.Firebase("achievement_noti_show", {{"source", notice.source}, {"progress", notice.rate}});
  report.Thinking("achievement_popup_show", {{"content", notice.source}, {"rate", notice.rate}});
}

void OnAchievementTopNotiShow(ReportContext& report,
                              const RankMissionNotificationInteraction& notice) {
  report.Firebase(
      "achievement_popup_show",
      {{"source", notice.source}, {"progress", notice.rate}, {"action_type", notice.action}});
  report.Thinking("achievement_popup_click",
                  {{"content", notice.source}, {"rate", notice.rate}, {"action", notice.action}});
}

}  // namespace

// A handler that is missing from this list is never called.
void BindShopReports(ReportBindings& bindings) {
  bindings.Add(OnExecuteIAP, OnSubscribeSucceeded, OnPurchaseViewShow, OnSubscribeViewButtonClick,
               OnPromotionPopupShow, OnPromotionPopupClicked, OnPurchaseGuideShowed,
               OnScoreGuideShowed, OnRankMissionShowed, OnRankMissionGotReward,
               OnAchievementTopNotiExpose, OnAchievementTopNotiShow);
}

}  // namespace tessaly::tracking
