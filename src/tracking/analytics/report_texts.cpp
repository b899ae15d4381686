/*
 * Turns views, banner links, gallery tabs and device facts into the words and codes that reports
 * carry. Small tables pair enumerators with fixed words, and UnlessEmpty turns a lookup that found
 * no word into nothing, so that a function can put a fallback in its place or leave the parameter
 * without a value.
 */
#include "tracking/analytics/report_texts.h"

#include <fmt/core.h>

#include "content/pictures/picture_data.h"
#include "frame/util/enum_names.h"
#include "frame/util/utils.h"
#include "platform/device/display.h"
#include "tracking/sinks/google_sdk_wrapper.h"

namespace tessaly::tracking {
namespace {

// The three main pages and the daily page share "3". A view that isn't listed, such as one added
// later, is reported as kPromotionSource.
constexpr EnumName<ViewType> kPurchaseViewSources[] = {
    {ViewType::BannerSlider, "2"}, {ViewType::CollectionView, "3"}, {ViewType::LibraryView, "3"},
    {ViewType::DailyView, "3"},    {ViewType::MyView, "3"},         {ViewType::GameView, "4"},
    {ViewType::Shop, "5"},         {ViewType::SettingView, "6"},
};
constexpr char kPromotionSource[] = "1";

constexpr EnumName<BannerLinkType> kBannerLinks[] = {
    {BannerLinkType::Shop, "shop_popup"},
    {BannerLinkType::Web, "web_view"},
    {BannerLinkType::Subscribe, "sub_popup"},
    {BannerLinkType::Daily, "daily_tab"},
};

constexpr EnumName<GalleryTab> kGalleryTabs[] = {
    {GalleryTab::CompletedTab, "finished"},
    {GalleryTab::InProgressTab, "inprogress"},
    {GalleryTab::FavouriteTab, "favorite"},
};

}  // namespace

std::optional<std::string> UnlessEmpty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::string MemoryText() { return fmt::format("{}GB", Utils::GetTotalMemoryInGB()); }

std::string ResolutionText() {
  // Taken once, so that all three numbers describe the same mode.
  const auto mode = platform::DisplayMode::Current();
  return fmt::format("{} x {} @ {}Hz", mode.width, mode.height, mode.refreshRate);
}

int NetworkCode() { return GoogleSDKWrapper::GetEnum(Utils::GetNetworkStatus()); }

std::string ViewName(ViewType view) {
  return UnlessEmpty(NameOf(view)).value_or(std::to_string(static_cast<int>(view)));
}

std::optional<std::string> GetLocationString(ViewType view) {
  // Compares enumerators by their order, so the main pages must stay together in ViewType, from
  // CollectionView to MyView.
  if (view < ViewType::CollectionView || view > ViewType::MyView) return std::nullopt;
  return Utils::GetLocationString(view);
}

std::string GetLocationStringForPurchaseViewShow(ViewType view) {
  return UnlessEmpty(NameIn(kPurchaseViewSources, view)).value_or(kPromotionSource);
}

std::string GetBannerLinkTypeString(BannerLinkType link) {
  // Unlike a gallery tab, a link type missing from the table gives an empty text here, not an
  // absent value.
  return std::string(NameIn(kBannerLinks, link));
}

std::optional<std::string> GetGalleryTabString(GalleryTab tab) {
  return UnlessEmpty(NameIn(kGalleryTabs, tab));
}

bool IsFree(const content::PictureData& picture) {
  return picture.unlockType == content::PictureUnlockType::None;
}

const char* LockText(const content::PictureData& picture) {
  return IsFree(picture) ? "ordinary" : "lock";
}

}  // namespace tessaly::tracking
