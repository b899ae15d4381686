/*
 * Drives the gallery page by taps and swipes and checks that its tabs, pager and lists stay in
 * step. The fixture sets up the model before the view opens, since both the view's choice of tab
 * and the tests' checks go through it. Pictures are played or favoured before opening, and
 * messages to other pages are caught at the root or read from the recorded events. A slide takes
 * time, so positions are compared only after the page has come to rest.
 */
#include <gmock/gmock.h>

#include "browse/gallery/gallery_view.h"
#include "browse/gallery/gallery_view_model.h"
#include "browse/library/library_view.h"
#include "shell/root/root_messages.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;

class GalleryTest : public BrowseTest {
 protected:
  GalleryTest() { AddModel<browse::GalleryViewModel>().Init(); }

  void Open() {
    OpenCanvas();
    // It decides how many thumbnails the atlas holds.
    auto& library = root().AddChild("Library").Add<browse::LibraryView>();
    library.Init();
    library.SetVisable(false);

    view = &root().AddChild("Gallery").Add<browse::GalleryView>();
    view->Init();
    CreateCardAtlas();
    RunSeconds(1);
  }

  void TapTab(std::string_view name) {
    driver().Tap(name);
    // Long enough for the slide to end, so that callers find the page at rest.
    RunSeconds(1.5f);
  }

  static int currentTab() {
    return Framework::Model<browse::GalleryViewModel>().currentTab.Value();
  }

  /// Expects the model, the pager and the switcher to agree on that tab.
  void ExpectAtRestOn(int tab) const {
    EXPECT_EQ(currentTab(), tab);
    const auto& pager = *view->node().Find("GalleryPager")->Get<browse::GridPager>();
    // Pages are 750 wide and the content moves left: tab 2 rests at -1500.
    EXPECT_NEAR(pager.content().anchoredPosition().x, -750 * tab, 1);

    const auto buttons = view->node().GetAllInChildren<browse::GalleryViewTabSwitcherButton>();
    // Takes the buttons to be in tab order among the view's children.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->focused(), i == tab);
    EXPECT_NEAR(view->node().Find("Highlight")->worldPosition().x,
                buttons[tab]->node().worldPosition().x, 0.01f);
  }

  browse::GalleryView* view = nullptr;
};

TEST_F(GalleryTest, SwipesAndTapsKeepTabsAndPagerTogether) {
  const struct {
    float share, seconds;
    // Each swipe starts on the tab where the last one ended. 0.4 of a page in 2 s is slow and
    // short of the middle, so it springs back; 0.1 in 0.1 s is shorter but five times as fast and
    // turns the page. Swipes beyond the first or last tab change nothing.
    int tab;
  } swipes[] = {{0.5f, 0.2f, 0},  {-0.4f, 2, 0},    {-0.6f, 3, 1},
                {-0.1f, 0.1f, 2}, {-0.5f, 0.2f, 2}, {0.1f, 0.1f, 1}};
  Open();
  for (const auto& [share, seconds, tab] : swipes) {
    SCOPED_TRACE(testing::Message() << share << " of a page in " << seconds << " s");
    // Starts near the edge it moves away from, so that the finger stays on the screen: 0.6 to the
    // left runs from 700 to 250.
    const Vec2 from(share < 0 ? 700 : 50, 250);
    driver().Drag(from, from + Vec2(750 * share, 0), seconds);
    RunSeconds(1.5f);
    ExpectAtRestOn(tab);
  }

  driver().Tap("GalleryFavourites");
  // Five frames leave the first slide unfinished; the second tap has to win over it.
  RunFrames(5);
  TapTab("GalleryInProgress");
  ExpectAtRestOn(0);
}

TEST_F(GalleryTest, EachTabShowsItsOwnListAndReportsItsPicturesUnderIt) {
  const PicturePtr started = FetchPicture(), finished = FetchPicture("animal-1"),
                   loved = FetchPicture("glass-7");
  // One picture for each list: begun, finished and favoured.
  PlayPicture(started, 40);
  PlayPicture(finished, 100);
  Await(player().ToggleFavourite(loved));
  Open();

  const struct {
    const char* button;
    PicturePtr picture;
    GalleryTab tab;
  } pages[] = {{"GalleryFavourites", loved, GalleryTab::FavouriteTab},
               {"GalleryInProgress", started, GalleryTab::InProgressTab},
               {"GalleryCompleted", finished, GalleryTab::CompletedTab}};
  for (const auto& [button, picture, tab] : pages) {
    TapTab(button);
    const std::string card = "Picture-" + picture->id;
    // The list fills some time after its tab is chosen, so the card is awaited before the tap.
    RunUntil([&] { return Driver::FindVisible(card) != nullptr; });
    EXPECT_EQ(Driver::FindVisible("EmptyList"), nullptr);
    driver().Tap(card);
    EXPECT_EQ(events.Last<PictureInteraction>().level, picture);
    EXPECT_EQ(events.Last<PictureInteraction>().galleryTab, tab);
  }
}

TEST_F(GalleryTest, AnEmptyTabLeadsToTheLibrary) {
  std::vector<ViewType> requested;
  NodeComponent::Of(root()).AddHandler<shell::ViewTypeChanged>(
      root(),
      [&](shell::ViewTypeChanged& message) { requested.push_back(message.targetViewType); });
  Open();
  TapTab("GalleryCompleted");
  driver().Tap("GalleryGoToLibrary");
  EXPECT_THAT(requested, ElementsAre(ViewType::LibraryView));
}

TEST_F(GalleryTest, TheHeaderOpensSettingsAndAchievements) {
  // Both popups have to be there before the header asks for them; they share a node name and
  // differ by type.
  root().AddChild("Popup").Add<shell::PopupBase>(PopupType::Setting);
  root().AddChild("Popup").Add<shell::PopupBase>(PopupType::Achievement);
  Open();
  driver().Tap("GallerySettings");
  EXPECT_EQ(events.Last<PopupPush>().type, PopupType::Setting);
  driver().Tap("GalleryAchievements");
  EXPECT_EQ(events.Last<PopupPush>().type, PopupType::Achievement);

  Fire(RankVisualStateUpdated{.isOn = true});
  EXPECT_EQ(Driver::FindVisible("Badge"), nullptr);
}

TEST_F(GalleryTest, HidingAndShowingAreBothAnnounced) {
  Open();
  for (const bool visable : {false, false, true, true}) view->SetVisable(visable);
  // One for hiding and one for showing; repeating the current state announces nothing.
  EXPECT_EQ(events.Count<GalleryTabShown>(), 2);
}

}  // namespace
}  // namespace tessaly::test
