/*
 * Plays whole days of the game and checks what they leave behind: report lines of several
 * services, the page shown and the player's stored state. Journeys steer by playtest scripts and
 * pushes, let the driver settle, then read models and events while the game runs; report files are
 * read after a quit. A second launch within a test continues on the same data folder unless the
 * test removes it first.
 */
#include <gmock/gmock.h>

#include "browse/library/library_view_model.h"
#include "content/pictures/picture_data.h"
#include "content/player/item_storage.h"
#include "content/player/player_model.h"
#include "engine/ui/text.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/root/root_view_model.h"
#include "tests/journeys/support/journey.h"
#include "tests/platform/support/report_lines.h"

namespace tessaly::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<std::string>;

/// For journeys that go on past the time in which a newcomer is spared interstitials.
constexpr char kWithoutAds[] = R"({"standIns": {"adsAvailable": false}})";

// Each beginning must start some line after the one that the beginning before it matched; other
// lines may lie between. Two beginnings can therefore not share a line: the two `app_start`
// entries of the second day need two reports, told apart by their first field.
MATCHER_P(HasInOrder, beginnings, "") {
  auto line = arg.begin();
  for (const std::string& beginning : beginnings) {
    line = std::find_if(line, arg.end(), [&](auto& each) { return each.starts_with(beginning); });
    if (line++ != arg.end()) continue;
    *result_listener << "which lacks, at its place, " << beginning;
    return false;
  }
  return true;
}

class TrackingJourney : public Journey {
 protected:
  /// Complete once the game has quit.
  Lines Reports(const std::string& service) const {
    return ReportLines(folder / "Data" / "Reports" / (service + ".jsonl"));
  }

  // For use between two runs, so that what is read later comes from the later run alone.
  void ForgetReports() const { std::filesystem::remove_all(folder / "Data" / "Reports"); }

  // A failed assertion leaves only this helper; the test that called it goes on.
  void WaitForPicture() {
    Play("until State_PicturePaint\nwait 1");
    ASSERT_TRUE(Shows("GameBack"));
  }

  void FinishPicture(const std::string& id) {
    Play("tap Picture-" + id);
    WaitForPicture();
    Play("paint all\nuntil PictureFinished");
  }

  // Settles twice, because the two seconds in between can start further requests or jobs, and the
  // check after a push must find the page that it led to.
  void Push(const std::string& key, const std::string& value = "-") {
    Play("push " + key + " " + value);
    ASSERT_TRUE(driver().RunUntilIdle());
    Play("wait 2");
    ASSERT_TRUE(driver().RunUntilIdle());
  }

  static ViewType currentPage() {
    return Framework::Model<shell::RootViewModel>().currentMainPage.Value();
  }

  static const browse::CategoryList& categories() {
    return Framework::Model<browse::LibraryViewModel>().categoryList;
  }
};

// One player over two days. The first run has the first-time reports; the second continues the
// same data with the calendar a day on, so it must yield the day-two reports and no `newuser_`
// line.
TEST_F(TrackingJourney, TheFirstDaysLeaveTheirReportsInOrder) {
  LaunchToLibrary();
  Play("until PictureInteraction");
  FinishPicture("starter-1");
  Quit();

  EXPECT_THAT(Reports("firebase"),
              HasInOrder(Lines{"imp_start_loading_page",
                               "newuser_conversion",
                               "network_status_on_app_start",
                               "deeplink_request",
                               "game_sdk_finish",
                               "newuser_first_app_start",
                               "app_start",
                               "show_pic",
                               R"(pic_open {"id":"starter-1","position":1,"name":"For You")",
                               "first_pic_open",
                               "fist_pic_open_from_library_tab",
                               "network_status_before_pic_gameplay",
                               "pic_open_count_1",
                               "pic_loading_show",
                               "pic_res_downloaded",
                               "pic_meta_parse_finish",
                               "pic_texture_load_finish",
                               "game_pic_loading",
                               "draw_start",
                               "first_fill",
                               "second_fill",
                               "pic_complete",
                               "color_duration",
                               "pic_finish_count_1"}));
  EXPECT_THAT(
      Reports("thinkingdata"),
      HasInOrder(Lines{
          "intoapp_networked_status", "app_sdk_complete", "first_loading", "Librarypage_displayed",
          "pic_show", "pic_gallery_click", "cumulate_1pic_open", "pic_coloring_page",
          "pic_open_loading", "image_first_start_loading", "pic_first_color_click",
          "pic_second_color_click", "pic_complete", "color_duration", "cumulate_1pic_finish"}));
  EXPECT_THAT(Reports("thinkingdata"), Contains(R"(newuser_hints_number {"count":2})"));
  EXPECT_THAT(Reports("appsflyer"), HasInOrder(Lines{"pic_show", "pic_open", "pic_gallery_click",
                                                     "pic_complete", "color_duration"}));
  EXPECT_THAT(Reports("facebook"), IsEmpty());

  // Without this the first day's lines would still be there, and the check that no line contains
  // `newuser_` would fail.
  ForgetReports();
  clock.MoveCalendar(std::chrono::days(1));
  LaunchToLibrary(kWithoutAds);
  Play("tap Picture-animal-1");
  WaitForPicture();
  Quit();

  EXPECT_THAT(Reports("firebase"),
              HasInOrder(Lines{R"(app_start {"time")", R"(app_start {"system_ram")", "retention_2",
                               "second_pic_open", "pic_open_count_2"}));
  EXPECT_THAT(Reports("firebase"), Contains(R"(absolute_time = "2")"));
  EXPECT_THAT(Reports("firebase"), Not(Contains(HasSubstr("newuser_"))));
  EXPECT_THAT(Reports("thinkingdata"), HasInOrder(Lines{"start_loading", "retention_2"}));
  EXPECT_THAT(Reports("facebook"), ElementsAre("fb_mobile_2nd_retention"));
}

TEST_F(TrackingJourney, ARemoteValueChangesTheHintsThatANewPlayerSees) {
  LaunchToLibrary(R"({"standIns": {"remoteConfig": {"new_user_hint_count": 73}}})");
  Play("tap Picture-starter-1");
  WaitForPicture();

  EXPECT_TRUE(ShowsText("73"));
  // The remote 73 changes what is shown and not what is stored: the item count stays at the 2 that
  // the first-day journey also finds in `newuser_hints_number`.
  EXPECT_EQ(Framework::Model<content::ItemStorage>().GetProxy(ItemType::AutoFill).count(), 2);
}

TEST_F(TrackingJourney, ADeferredLinkMovesACategoryAndPinsAPicture) {
  LaunchToLibrary();
  // Copies, as they are needed after the game that holds the list has quit.
  const content::Category last = categories()[categories().Length() - 1];
  const std::string forYou = categories()[0].uuid;
  ASSERT_FALSE(Shows("Picture-landscape-5"));
  Quit();
  std::filesystem::remove_all(folder / "Data");

  LaunchToLibrary(R"({"standIns": {"deferredLink": "tessaly://open?category=)" + last.uuid +
                  R"(&id=landscape-5~2"}})");
  // If the link lost the race with start-up, it is applied at the first change of page.
  Push("Daily");
  Push("Library", forYou);

  // Two changes of page follow the launch, yet the link takes effect once.
  EXPECT_EQ(game().Fired<AppliedScheme>().size(), 1u);
  EXPECT_EQ(Driver::FindVisible("CategoryTab2")->Get<Text>()->text(), last.name);
  Play("tap Picture-landscape-5");
  WaitForPicture();
  // The `~2` in the link comes out as index 1: the link counts places from one, the index from
  // zero.
  EXPECT_EQ(game().Fired<PictureBegan>().back().index, 1);
}

TEST_F(TrackingJourney, EachPushKeyOpensItsTargetAlsoOverAPicture) {
  LaunchToLibrary(kWithoutAds);
  const content::Category category = categories()[3];
  const std::pair<std::string, ViewType> pages[] = {{"Daily", ViewType::DailyView},
                                                    {"Gallery", ViewType::MyView},
                                                    {"Library", ViewType::LibraryView},
                                                    {"Collection", ViewType::LibraryView}};

  // The first round pushes from page to page. The second opens a picture and paints before each
  // push, so that the push also has to close the picture.
  for (const bool overPicture : {false, true}) {
    for (const auto& [key, page] : pages) {
      SCOPED_TRACE(key + (overPicture ? " over a picture" : ""));
      if (overPicture) {
        Push("Game", "starter-1");
        WaitForPicture();
        Play("paint 1");
      }
      Push(key, category.uuid);
      EXPECT_FALSE(Shows("GameBack"));
      EXPECT_EQ(currentPage(), page);
    }
    // Each round ends with Collection, so the library must have gone to the pushed category: its
    // flowers-1 shows and starter-1 does not.
    EXPECT_TRUE(Shows("Picture-flowers-1")) << category.name;
    EXPECT_FALSE(Shows("Picture-starter-1"));
  }
  const PicturePtr starter = Framework::Model<content::PlayerModel>().GetPictureData("starter-1");
  // Four pushes came over the picture, each after one `paint 1`. Four entries show that nothing
  // painted was lost when a push closed the picture.
  EXPECT_EQ(starter->progressData->playback.size(), std::size(pages));

  Push("Game", "starter-1");
  WaitForPicture();
  Push("Game", "landscape-5");
  WaitForPicture();
  EXPECT_EQ(game().Fired<PictureBegan>().back().level->id, "landscape-5");

  Push("Achievement");
  EXPECT_TRUE(Shows("Achievements"));
  Quit();
  EXPECT_THAT(Reports("firebase"), Contains(R"(user_push {"link":"[Game:landscape-5],"})"));
}

}  // namespace
}  // namespace tessaly::test
