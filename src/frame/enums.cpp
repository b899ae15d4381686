/*
 * Turns the shared enumerations into their names, with one overload and one table for each. The
 * argument's type picks the overload, and NameIn looks the value up among that table's pairs. The
 * tables are constant and static, so no call builds them anew. A new enumerator needs a row here
 * as well as its entry in the header, or it has no name to report.
 */
#include "frame/enums.h"

#include "frame/util/enum_names.h"

namespace tessaly::inline frame {

// None has a row of its own, so it gives "None" and not an empty name; 15, one past the last
// member, gives the empty one.
std::string_view NameOf(ViewType value) {
  using enum ViewType;
  // The using declaration above is local to the function. That lets the rows name bare
  // enumerators, and keeps this Shop apart from those of PopupType and BannerLinkType.
  static constexpr EnumName<ViewType> kNames[] = {
      {None, "None"},
      {NavigationView, "NavigationView"},
      {CollectionView, "CollectionView"},
      {LibraryView, "LibraryView"},
      {DailyView, "DailyView"},
      {MyView, "MyView"},
      {GameView, "GameView"},
      {PromotionPopup, "PromotionPopup"},
      {BannerSlider, "BannerSlider"},
      {Shop, "Shop"},
      {SettingView, "SettingView"},
      {PurchaseGuide, "PurchaseGuide"},
      {PromotionPopup_Premium, "PromotionPopup_Premium"},
      {PromotionPopup_Beginner, "PromotionPopup_Beginner"},
      {AchievementPopup, "AchievementPopup"}};
  return NameIn(kNames, value);
}

// Shop is 0 here, 9 in ViewType and 1 in BannerLinkType, yet all three give "Shop". A stored name
// or number therefore means something only together with its enumeration.
std::string_view NameOf(PopupType value) {
  using enum PopupType;
  static constexpr EnumName<PopupType> kNames[] = {{Shop, "Shop"},
                                                   {Subscribe, "Subscribe"},
                                                   {Promotion, "Promotion"},
                                                   {LevelProgress, "LevelProgress"},
                                                   {Login, "Login"},
                                                   {Logout, "Logout"},
                                                   {Setting, "Setting"},
                                                   {RemoveConfirm, "RemoveConfirm"},
                                                   {LoadingFailed, "LoadingFailed"},
                                                   {Notification, "Notification"},
                                                   {ChristmasWish, "ChristmasWish"},
                                                   {Achievement, "Achievement"},
                                                   {GameFinish, "GameFinish"},
                                                   {GameFinishAnimation, "GameFinishAnimation"},
                                                   {HighlightSetting, "HighlightSetting"},
                                                   {GiftInGame, "GiftInGame"}};
  return NameIn(kNames, value);
}

// Unknown is a real member with the value -1 and is named like the others; a number outside the
// enumeration, such as 3, gets the empty name and not "Unknown".
std::string_view NameOf(ItemType value) {
  using enum ItemType;
  static constexpr EnumName<ItemType> kNames[] = {
      {Unknown, "Unknown"}, {AutoFind, "AutoFind"}, {AutoFill, "AutoFill"}, {Levels, "Levels"}};
  return NameIn(kNames, value);
}

std::string_view NameOf(PrivilegeType value) {
  using enum PrivilegeType;
  static constexpr EnumName<PrivilegeType> kNames[] = {{VIP, "VIP"}};
  return NameIn(kNames, value);
}

std::string_view NameOf(AdvertisementType value) {
  using enum AdvertisementType;
  static constexpr EnumName<AdvertisementType> kNames[] = {
      {Interstitial, "Interstitial"}, {Rewarded, "Rewarded"}, {Banner, "Banner"}};
  return NameIn(kNames, value);
}

// The values have gaps: they run 5, 7, 10 and on to 13. Each row therefore carries its value, and
// a row's position says nothing about it; RatingStar stands first but is 5.
std::string_view NameOf(NotificationType value) {
  using enum NotificationType;
  static constexpr EnumName<NotificationType> kNames[] = {
      {RatingStar, "RatingStar"},           {PremiumGuide, "PremiumGuide"},
      {TopNotification, "TopNotification"}, {RatingStarInSetting, "RatingStarInSetting"},
      {UrgeToStay, "UrgeToStay"},           {RestartConfirm, "RestartConfirm"}};
  return NameIn(kNames, value);
}

// VIP is 3 here and 0 in PrivilegeType, so neither number may be cast to the other enumeration,
// though the names agree.
std::string_view NameOf(PromotionType value) {
  using enum PromotionType;
  static constexpr EnumName<PromotionType> kNames[] = {{None, "None"},
                                                       {Beginner, "Beginner"},
                                                       {GoldPack, "GoldPack"},
                                                       {VIP, "VIP"},
                                                       {AdsRemove, "AdsRemove"}};
  return NameIn(kNames, value);
}

// Members start at 1, so a zero-initialised value matches no row and has an empty name.
std::string_view NameOf(BannerLinkType value) {
  using enum BannerLinkType;
  static constexpr EnumName<BannerLinkType> kNames[] = {
      {Shop, "Shop"},   {Web, "Web"},     {Subscribe, "Subscribe"},
      {Theme, "Theme"}, {Daily, "Daily"}, {Christmas, "Christmas"}};
  return NameIn(kNames, value);
}

// The values go from -1 straight to 2, so 0 and 1 are no tabs and have no name.
std::string_view NameOf(GalleryTab value) {
  using enum GalleryTab;
  static constexpr EnumName<GalleryTab> kNames[] = {{None, "None"},
                                                    {CompletedTab, "CompletedTab"},
                                                    {InProgressTab, "InProgressTab"},
                                                    {FavouriteTab, "FavouriteTab"}};
  return NameIn(kNames, value);
}

// The strings repeat the enumerators letter for letter, "Speical" and "Helloween" included. Since
// names are stored and reported, respelling one here would no longer match what was written
// before. None, for no badge, and Unknown are separate members, 0 and 10, with separate names.
std::string_view NameOf(PictureSuperscriptType value) {
  using enum PictureSuperscriptType;
  static constexpr EnumName<PictureSuperscriptType> kNames[] = {
      {None, "None"},           {New, "New"},
      {Speical, "Speical"},     {Jigsaw, "Jigsaw"},
      {Animation, "Animation"}, {Hot, "Hot"},
      {Helloween, "Helloween"}, {Christmas, "Christmas"},
      {Valentine, "Valentine"}, {Wallpaper, "Wallpaper"},
      {Unknown, "Unknown"}};
  return NameIn(kNames, value);
}

}  // namespace tessaly::inline frame
