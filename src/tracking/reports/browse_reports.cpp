/*
 * Reports what the player sees and touches while browsing: picture cards, favourites, pages,
 * categories and banners. A card event first goes to Firebase in one common form, and a shown or
 * clicked card then goes to AppsFlyer and Thinking with a shared set of parameters. The first
 * click on an untouched picture and each change of a favourite also reach the milestones in the
 * `ReportContext`. Two tables turn interactions and pages into report names, so a new name is a
 * new row there. The remaining handlers mostly pass an event's fields straight on.
 */
#include "content/pictures/picture_data.h"
#include "economy/guides/engagement.h"
#include "frame/util/enum_names.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/reports/reports.h"

namespace tessaly::tracking {
namespace {

using InteractionType = PictureInteraction::InteractionType;

// The Firebase name for each kind of interaction. `LogLevelDetailV2` sends whatever the lookup
// gives, so a new kind needs a row here.
constexpr EnumName<InteractionType> kInteractionReports[] = {
    {InteractionType::Click, "pic_open"},
    {InteractionType::Present, "show_pic"},
    {InteractionType::Exit, "pic_exit"},
};

// A page without a row has no report: `OnMainPageShow` takes the empty name as its sign to send
// nothing.
constexpr EnumName<ViewType> kPageReports[] = {
    {ViewType::LibraryView, "Lpage_show"},
    {ViewType::DailyView, "Dpage_show"},
    {ViewType::MyView, "Gpage_show"},
};

void LogLevelDetailV2(ReportContext& report, const PictureInteraction& card) {
  // The event must carry a picture, since every report about a card reads through this pointer.
  const content::PictureData& picture = *card.level;
  // The index counts from 0 and the reported position from 1, so the first card goes out as 1.
  ReportParams params{{"id", picture.id},
                      {"position", card.index + 1},
                      {"name", card.category},
                      {"tab", ViewName(card.location)},
                      {"type", static_cast<int>(picture.unlockType)}};
  // Only a picture that has a test value gets this parameter. A card shown without a category
  // sends "0" in place of that value.
  if (picture.test) params.push_back({"istest", card.category.empty() ? "0" : *picture.test});
  report.Firebase(std::string(NameIn(kInteractionReports, card.interactionType)), params);
}

ReportParams CardParams(const PictureInteraction& card) {
  // The parameters that AppsFlyer and Thinking share. The position goes as text here, "1" for
  // index 0, while Firebase gets it as a number. The categories of the picture and the one
  // category it was shown under are separate entries.
  return {{"id", card.level->id},
          {"origin", ViewName(card.location)},
          {"position", std::to_string(card.index + 1)},
          {"all_catogary", card.level->categories},
          {"catogary", card.category},
          {"type", IsFree(*card.level) ? "normal" : "ad_reward"}};
}

void ReportCardShown(ReportContext& report, const PictureInteraction& card) {
  // Built once and sent twice, so the two services cannot drift apart for a shown card.
  const ReportParams params = CardParams(card);
  report.AppsFlyer("pic_show", params);
  report.Thinking("pic_show", params);
}

void ReportCardClicked(ReportContext& report, const PictureInteraction& card) {
  const content::PictureData& picture = *card.level;
  // A click gives AppsFlyer two reports: this one with the lock text of the picture, and the
  // gallery click below with the card's parameters.
  report.AppsFlyer(
      "pic_open", {{"id", picture.id}, {"type", LockText(picture)}, {"categoryID", card.category}});

  ReportParams params = CardParams(card);
  // Sent before the daily count is appended, so only Thinking receives "pic_num". Swapping these
  // lines would add it to both.
  report.AppsFlyer("pic_gallery_click", params);
  params.push_back({"pic_num", economy::Engagement::user_EnterSum_Today()});
  report.Thinking("pic_gallery_click", params);

  // Only a picture that has not been touched yet counts as a first open. Clicking one already
  // begun still sends the reports above.
  if (picture.untouched()) report.milestones.CountFirstOpen(picture.id, card.location);
}

void OnLeveInteraction(ReportContext& report, const PictureInteraction& card) {
  // Runs for every interaction, so leaving a card is reported here alone: the two checks below
  // cover showing and clicking.
  LogLevelDetailV2(report, card);
  if (card.interactionType == InteractionType::Present) ReportCardShown(report, card);
  if (card.interactionType == InteractionType::Click) ReportCardClicked(report, card);
}

void OnPicFavouriteStateChanged(ReportContext& report, const PictureFavouriteStateChanged& change) {
  const content::PictureData& picture = *change.level;
  // Optional, because a location may have no text. It is passed on as it is, without a substitute.
  const std::optional<std::string> location = GetLocationString(change.location);
  // Adding a favourite is "1" and removing it "-1", so the values of one picture can be summed to
  // see whether it is still one.
  const char* action = change.isFavourite ? "1" : "-1";

  report.Firebase("pic_fav_action", {{"pic_id", picture.id},
                                     {"pic_category", change.category},
                                     {"pic_categories", picture.categories},
                                     {"source", location},
                                     {"action_type", action}});
  if (report.days.newUser()) report.Firebase("newuser_first_pic_fav");
  report.Thinking("favorite_click", {{"output", action},
                                     {"id", picture.id},
                                     {"catogary", change.category},
                                     {"all_catogary", picture.categories},
                                     {"origin", location}});
  report.milestones.CountFavourite();
}

void OnLaunchToHomeMenu(ReportContext& report, const Status_LaunchToHomeMenu&) {
  report.Thinking("Librarypage_displayed");
}

void OnMainPageShow(ReportContext& report, const Status_MainPageShow& page) {
  const std::string name(NameIn(kPageReports, page.ViewType));
  // Several page types may reach this handler, and those without a row in the table stop here.
  if (!name.empty()) report.Thinking(name);
}

void OnDailyViewShow(ReportContext& report, const DailyUpdateViewShown&) {
  report.Firebase("daily_tab_show");
}

void OnCategoryPresented(ReportContext& report, const PictureGroupPresented& group) {
  report.Thinking("library_category_loading_time",
                  {{"time", group.time}, {"categary", group.category}});
}

void OnCategoryExpanded(ReportContext& report, const PictureGroupPageLoaded& page) {
  report.Firebase("loading_home_photo_flow",
                  {{"time", page.timeConsumed}, {"name", page.categoryName}});
}

void OnFirstPageLoaded(ReportContext& report, const FirstPageLoaded& page) {
  report.Firebase("category_first_page_loaded", {{"duration", page.time}, {"name", page.name}});
}

void OnBannerShow(ReportContext& report, const BannerShown& banner) {
  const std::string link = GetBannerLinkTypeString(banner.linkType);
  // The position is sent as the event gives it, without the 1 that card reports add, and under a
  // different name for each service.
  report.Firebase("library_banner_item_show", {{"link_type", link}, {"index", banner.position}});
  report.Thinking("banner_show", {{"origin", link}, {"position", banner.position}});
}

void OnBannerClick(ReportContext& report, const BannerClicked& banner) {
  // Uses the same link text and the same position as the shown banner, so shows and clicks can be
  // matched.
  const std::string link = GetBannerLinkTypeString(banner.linkType);
  report.Firebase("library_banner_item_click", {{"link_type", link}, {"index", banner.position}});
  report.Thinking("banner_click", {{"origin", link}, {"position", banner.position}});
}

// Heard, but no service has a report for them.
void OnThemeViewShow(ReportContext&, const CollectionShown&) {}
void OnThemeDetailShow(ReportContext&, const CollectionPicturesShown&) {}
void OnThemeClick(ReportContext&, const CollectionCardCliked&) {}

}  // namespace

void BindBrowseReports(ReportBindings& bindings) {
  // The handlers without a report are bound like the rest. An event reaches its handler only
  // through this list, so a new handler has to be added here.
  bindings.Add(OnLeveInteraction, OnPicFavouriteStateChanged, OnLaunchToHomeMenu, OnMainPageShow,
               OnDailyViewShow, OnCategoryPresented, OnCategoryExpanded, OnFirstPageLoaded,
               OnBannerShow, OnBannerClick, OnThemeViewShow, OnThemeDetailShow, OnThemeClick);
}

}  // namespace tessaly::tracking
