#pragma once

// The enumerations that the layers share. Their numbers and names are stored and reported.

#include <string_view>

namespace tessaly::inline frame {

/// The pages and popups that a picture or a view is reached from. `MyView` is the gallery.
enum class ViewType {
  None = 0,
  NavigationView = 1,
  CollectionView = 2,
  LibraryView = 3,
  DailyView = 4,
  MyView = 5,
  GameView = 6,
  PromotionPopup = 7,
  BannerSlider = 8,
  Shop = 9,
  SettingView = 10,
  PurchaseGuide = 11,
  PromotionPopup_Premium = 12,
  PromotionPopup_Beginner = 13,
  AchievementPopup = 14,
};

enum class PopupType {
  Shop = 0,
  Subscribe = 1,
  Promotion = 2,
  LevelProgress = 3,
  Login = 4,
  Logout = 5,
  Setting = 6,
  RemoveConfirm = 7,
  LoadingFailed = 8,
  Notification = 9,
  ChristmasWish = 10,
  Achievement = 11,
  GameFinish = 12,
  GameFinishAnimation = 13,
  HighlightSetting = 14,
  GiftInGame = 15,
};

/// `AutoFind` is the hint, `AutoFill` the bucket.
enum class ItemType { Unknown = -1, AutoFind = 0, AutoFill = 1, Levels = 2 };

enum class PrivilegeType { VIP = 0 };

enum class AdvertisementType { Interstitial = 0, Rewarded = 1, Banner = 2 };

enum class NotificationType {
  RatingStar = 5,
  PremiumGuide = 7,
  TopNotification = 10,
  RatingStarInSetting = 11,
  UrgeToStay = 12,
  RestartConfirm = 13
};

enum class PromotionType { None = 0, Beginner = 1, GoldPack = 2, VIP = 3, AdsRemove = 4 };

/// Where a banner of the library leads.
enum class BannerLinkType { Shop = 1, Web = 2, Subscribe = 3, Theme = 4, Daily = 5, Christmas = 6 };

enum class GalleryTab { None = -1, CompletedTab = 2, InProgressTab = 3, FavouriteTab = 4 };

/// The badge in the corner of a picture's card.
enum class PictureSuperscriptType {
  None = 0,
  New = 1,
  Speical = 2,
  Jigsaw = 3,
  Animation = 4,
  Hot = 5,
  Helloween = 6,
  Christmas = 7,
  Valentine = 8,
  Wallpaper = 9,
  Unknown = 10,
};

/// The member's name as it is written above; empty for a value that is no member.
std::string_view NameOf(ViewType value);
std::string_view NameOf(PopupType value);
std::string_view NameOf(ItemType value);
std::string_view NameOf(PrivilegeType value);
std::string_view NameOf(AdvertisementType value);
std::string_view NameOf(NotificationType value);
std::string_view NameOf(PromotionType value);
std::string_view NameOf(BannerLinkType value);
std::string_view NameOf(GalleryTab value);
std::string_view NameOf(PictureSuperscriptType value);

}  // namespace tessaly::inline frame
