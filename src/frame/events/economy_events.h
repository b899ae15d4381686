#pragma once

// Events of items, advertisements, the shop, notifications and missions.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/render/sprite.h"
#include "frame/enums.h"
#include "frame/events/event_types.h"
#include "frame/events/payloads.h"

namespace tessaly::inline frame {

/// Asks the item storage to add items.
struct IncreaseItem {
  static constexpr EventTypes enumType = EventTypes::IncreaseItem;
  ItemType itemType = ItemType::AutoFind;
  int itemCount = 0;
};

struct GrantPrivilege {
  static constexpr EventTypes enumType = EventTypes::GrantPrivilege;
  PrivilegeType privilegeType = PrivilegeType::VIP;
};

struct PrivilegeStateChanged {
  static constexpr EventTypes enumType = EventTypes::PrivilegeStateChanged;
};

struct RewardEarned {
  static constexpr EventTypes enumType = EventTypes::RewardEarned;
  std::string source;
};

struct RewardConsumed {
  static constexpr EventTypes enumType = EventTypes::RewardConsumed;
  std::string source;
  std::string id;
  int currentProgress = 0;
  /// 1 when the item was free under the VIP privilege.
  int VIP = 2;
  /// Items of that kind left, or -1 for a free use.
  int hint_count = 0;
};

struct RewardedVideoEntryPresented {
  static constexpr EventTypes enumType = EventTypes::RewardedVideoEntryPresented;
  std::string source;
};

struct Status_SetDefaultItem {
  static constexpr EventTypes enumType = EventTypes::Status_SetDefaultItem;
  ItemType itemType = ItemType::AutoFind;
  int itemCount = 0;
};

/// One step in the life of an advertisement.
struct AdvertisementEvent {
  static constexpr EventTypes enumType = EventTypes::AdvertisementEvent;

  enum class ActionType {
    Request = 0,
    Present = 1,
    PresentFailed = 2,
    Click = 3,
    Close = 4,
    Load = 5,
    LoadFailed = 6,
    LoadSucceeded = 7,
  };
  /// For `Request`, whether one was ready. Later, whatever the request was given.
  using Param = std::variant<std::monostate, bool, std::string>;

  AdvertisementType adType = AdvertisementType::Interstitial;
  ActionType actionType = ActionType::Request;
  std::string tag;
  Param param;
  std::string network;
};

struct AdRevenueReceived {
  static constexpr EventTypes enumType = EventTypes::AdRevenueReceived;
  double revenue = 0;
  std::string networkName;
  /// The name of an `AdvertisementType`.
  std::string adType;
  std::string adUnitName;
  std::string adFormat;
};

struct ADInterstitialShow {
  static constexpr EventTypes enumType = EventTypes::ADInterstitialShow;
  std::string scene;
};

struct ADVideoShow {
  static constexpr EventTypes enumType = EventTypes::ADVideoShow;
  std::string scene;
};

struct BannerADRectRefresh {
  static constexpr EventTypes enumType = EventTypes::BannerADRectRefresh;
  /// Pixels.
  float bannerHeight = 0;
};

/// A video ended with its reward.
struct RewardedAdShown {
  static constexpr EventTypes enumType = EventTypes::RewardedAdShown;
  std::string source;
};

struct IapViewShown {
  static constexpr EventTypes enumType = EventTypes::IapViewShown;
  ViewType location = ViewType::None;
  PopupType purchaseViewType = PopupType::Shop;
};

/// Fired when a purchase begins (`isClick`), and again with its outcome.
struct IAPPurchaseExecuted {
  static constexpr EventTypes enumType = EventTypes::IAPPurchaseExecuted;
  const economy::ShopItem* item = nullptr;
  std::string error;
  bool succeeded = false;
  bool isClick = false;
};

struct SubscribeViewButtonClicked {
  static constexpr EventTypes enumType = EventTypes::SubscribeViewButtonClicked;
  /// "1", "2" or "3" for weekly, monthly or yearly, and "0" for closing the view.
  std::string clickType;
};

struct SubscribePurchased {
  static constexpr EventTypes enumType = EventTypes::SubscribePurchased;
  std::string type;
  int viewPresentationCount = 0;
  const economy::ShopItem* item = nullptr;
};

struct SubscribePromotionShown {
  static constexpr EventTypes enumType = EventTypes::SubscribePromotionShown;
  std::string source;
  std::string action;
};

struct SubscriptionPromtePopupShow {
  static constexpr EventTypes enumType = EventTypes::SubscriptionPromtePopupShow;
  PromotionType promotionType = PromotionType::None;
};

struct SubscriptionPromtePopupClicked {
  static constexpr EventTypes enumType = EventTypes::SubscriptionPromtePopupClicked;
  PromotionType promotionType = PromotionType::None;
};

/// A mission's notice for the top drawer.
struct NotificationData {
  std::string sourceTitle;
  std::string title;
  std::string description;
  Sprite iconSprite;
  /// The mission's step number plus one.
  int level = 0;
};

/// Queues a prompt.
struct PushNotification {
  static constexpr EventTypes enumType = EventTypes::PushNotification;
  NotificationType notificationType{};
  std::string Title;
  /// For `UrgeToStay`, the picture's progress.
  std::string Content;
  std::shared_ptr<economy::GameReward> reward;
  /// May be empty.
  std::function<void()> confirmCallback;
  std::optional<NotificationData> topNotification;
};

/// Asks for the next queued prompt.
struct ShowNotificationPopup {
  static constexpr EventTypes enumType = EventTypes::ShowNotificationPopup;
};

struct CloseNotificationPopup {
  static constexpr EventTypes enumType = EventTypes::CloseNotificationPopup;
};

/// The rating prompt has finished.
struct ScoreGuideShowed {
  static constexpr EventTypes enumType = EventTypes::ScoreGuideShowed;
  /// "later" without stars, else "click".
  std::string action;
  /// "1" if it led to the store page, else "2".
  std::string result;
  /// Stars.
  int level = 0;
  std::string text;
  std::string page;
};

struct RankMissionProgress {
  static constexpr EventTypes enumType = EventTypes::RankMissionProgress;
  std::string type;
  std::string rate;
  std::string progress;
};

struct RankMissionNotificationShow {
  static constexpr EventTypes enumType = EventTypes::RankMissionNotificationShow;
  std::string source;
  std::string rate;
};

struct RankMissionNotificationInteraction {
  static constexpr EventTypes enumType = EventTypes::RankMissionNotificationInteraction;
  std::string source;
  std::string rate;
  std::string action;
};

struct RankVisualStateUpdated {
  static constexpr EventTypes enumType = EventTypes::RankVisualStateUpdated;
  /// A mission reward waits to be claimed.
  bool isOn = false;
};

struct Status_RankMissionShowed {
  static constexpr EventTypes enumType = EventTypes::Status_RankMissionShowed;
  std::string type;
  std::string rate;
};

struct Status_RankMissionGotReward {
  static constexpr EventTypes enumType = EventTypes::Status_RankMissionGotReward;
  std::string type;
  std::string rate;
};

}  // namespace tessaly::inline frame
