/*
 * Puts a single library card on a test canvas and checks what it draws and what a tap on it does.
 * What it draws is read back from its mesh: the fixture matches quads with the corners of the
 * sheet's sprites and returns their names in drawing order, so that the tests can compare plain
 * lists of names. What a tap does is read from the recorded events, the popups and the EnterGame
 * messages that reach the root. The cell and the atlas are set up before a test gives the card its
 * picture.
 */
#include <gmock/gmock.h>

#include "browse/card/library_level_item.h"
#include "shell/root/root_messages.h"
#include "shell/theme/builders.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using browse::PictureCard;
using content::PictureUnlockType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// One touchable cell in the middle of the screen.
class CardTest : public BrowseTest {
 protected:
  CardTest() {
    OpenCanvas();
    Node& node = ui::Touchable(ui::Group(root(), "Cell", ui::Centered(Vec2(330))));
    cell = &node.Add<browse::LibraryLevelItem>();
    cell->Init();
    CreateCardAtlas();
    NodeComponent::Of(root()).AddHandler<shell::EnterGame>(
        root(), [this](const shell::EnterGame& request) { entered.push_back(request.index); });
  }

  const browse::PictureCardLayout& tags() const { return cell->item().tags(); }

  /// The sprites of the card's sheet that its mesh shows, in drawing order, after the face.
  std::vector<std::string> ShownSprites() const {
    // Scales a sprite's uv on its sheet to its uv in the atlas. With an atlas 2048 wide the share
    // is 0.25, so a corner at 0.5 is looked for at 0.125.
    const float share = 512.0f / atlas().atlasTexture()->size().x;
    std::vector<std::string> names{"spinner", "new",      "hot",      "lock",   "date",
                                   "heart",   "progress", "complete", "percent"};
    for (int digit = 0; digit < 10; ++digit) names.push_back("digit_" + std::to_string(digit));

    std::vector<std::string> shown;
    const std::vector<Vertex>& mesh = cell->item().mesh();
    // Six vertices make a quad, and the first one is compared with the sprite's uv.min. A quad
    // with zero alpha is in the mesh but cannot be seen, so it is skipped; a sprite drawn twice is
    // named twice.
    for (std::size_t quad = 0; quad < mesh.size(); quad += 6) {
      for (const std::string& name : names) {
        const Vec2 corner = theme::GetSprite("card/" + name).uv.min * share;
        if (mesh[quad].color.a > 0 && Distance(mesh[quad].uv, corner) < 1e-5f)
          shown.push_back(name);
      }
    }
    return shown;
  }

  /// A picture that has been coloured that far, without its package.
  PicturePtr Started(int progress) {
    // A copy, so that the record set here stays off the fetched picture.
    const auto picture = std::make_shared<content::PictureData>(*FetchPicture());
    picture->progressData = std::make_shared<content::PicturePlayRecord>(picture);
    picture->progressData->progress = progress;
    picture->progressData->playback.emplace_back();
    return picture;
  }

  browse::LibraryLevelItem* cell = nullptr;
  std::vector<int> entered;
};

TEST_F(CardTest, BadgesAndLocksFollowThePicture) {
  using enum PictureSuperscriptType;
  // Takes the heart off the card; otherwise it would turn up in the exact lists below.
  Framework::globalConfig().CloudCtrl_PicFavorite = false;
  const PicturePtr starter = FetchPicture();
  // Each call shows a fresh copy, so nothing set for one case reaches the next, and waits for the
  // thumbnail before it reads the mesh.
  const auto show = [&](PictureSuperscriptType badge, PictureUnlockType lock, const char* size) {
    const auto picture = std::make_shared<content::PictureData>(*starter);
    picture->superscriptType = badge;
    picture->unlockType = lock;
    picture->sizeType = size;
    cell->SetData(picture);
    RunUntil([&] { return cell->thumbnailReady(); });
    return ShownSprites();
  };
  const auto lockHeight = [&] { return tags().unlock.vertexDatas().front().pos.y; };

  EXPECT_THAT(show(New, PictureUnlockType::Video, "normal"), ElementsAre("new", "lock"));
  const float squareLockHeight = lockHeight();
  // The same badge without a lock is drawn two checks further on, so here it is the lock that
  // displaces it.
  EXPECT_THAT(show(Hot, PictureUnlockType::VIP, "wallpaper"), ElementsAre("lock"));
  EXPECT_FLOAT_EQ(lockHeight() - squareLockHeight, 290 - 26);
  EXPECT_THAT(show(Hot, PictureUnlockType::None, "wallpaper"), ElementsAre("hot"));
  EXPECT_THAT(show(New, PictureUnlockType::None, "normal"), ElementsAre("new"));
  EXPECT_THAT(show(Wallpaper, PictureUnlockType::None, "normal"), IsEmpty());

  GrantVip();
  EXPECT_THAT(show(New, PictureUnlockType::VIP, "wallpaper"), ElementsAre("new"));

  // The day is written with two digits, 7 as 0 and 7, and the date takes the place of the "new"
  // badge.
  cell->data()->onlineDate = kTestDay;
  cell->SetShowReleaseDate(true);
  EXPECT_THAT(ShownSprites(), ElementsAre("date", "digit_0", "digit_7"));

  cell->SetData(nullptr);
  EXPECT_THAT(ShownSprites(), ElementsAre("spinner"));
}

TEST_F(CardTest, ProgressReplacesTheLockAndItsDigitsNeverDrift) {
  Framework::globalConfig().CloudCtrl_PicFavorite = false;
  const PicturePtr picture = Started(5);
  picture->unlockType = PictureUnlockType::Video;
  picture->superscriptType = PictureSuperscriptType::None;
  cell->SetData(picture);
  RunUntil([&] { return cell->thumbnailReady(); });
  const auto save = [&](int progress) {
    // Changing the record alone tells the card nothing; the notification makes it rebuild its
    // mesh, which is read without running a frame.
    picture->progressData->progress = progress;
    picture->NotifyValueChange();
    return ShownSprites();
  };
  const auto signX = [&] {
    return cell->node().Find("percent")->Get<shell::VerticesBuilder>()->vertexDatas()[0].pos.x;
  };
  const float oneDigitX = signX();

  EXPECT_THAT(ShownSprites(), ElementsAre("progress", "digit_5", "percent"));
  EXPECT_THAT(save(45), ElementsAre("progress", "digit_4", "digit_5", "percent"));
  EXPECT_THAT(save(90), ElementsAre("progress", "digit_9", "digit_0", "percent"));
  // The sign moves by 7 for a second digit, measured from its one-digit place. Were the shift
  // added at each update, 45 and then 90 would have moved it by 14.
  EXPECT_FLOAT_EQ(signX(), oneDigitX + 7);
  EXPECT_THAT(save(100), ElementsAre("complete"));
  // Without progress the Video lock comes back, and the sign returns to where it started.
  EXPECT_THAT(save(-1), ElementsAre("lock"));
  EXPECT_FLOAT_EQ(signX(), oneDigitX);
}

TEST_F(CardTest, ALateThumbnailNeverShowsOnAnotherPicture) {
  cell->SetData(FetchPicture());
  // The thumbnail must still be on its way here, or the test would not exercise a late arrival.
  ASSERT_FALSE(cell->thumbnailReady());
  cell->SetData(nullptr);
  RunUntilIdle();
  RunFrames(5);

  EXPECT_EQ(tags().thumbnail.data(), nullptr);
  EXPECT_THAT(ShownSprites(), ElementsAre("spinner"));
}

TEST_F(CardTest, TheHeartTogglesTheFavouriteWithoutOpeningThePicture) {
  cell->SetData(FetchPicture());
  const auto toggle = [&] {
    events.Clear();
    driver().Tap(HeartOf(*cell));
    RunUntil([&] { return events.Count<PictureFavouriteStateChanged>() == 1; });
    RunSeconds(0.6f);
  };

  toggle();
  EXPECT_THAT(events.names(), ElementsAre("AddToFav", "PictureFavouriteStateChanged"));
  EXPECT_TRUE(events.Last<PictureFavouriteStateChanged>().isFavourite);
  // A favourite draws the heart sprite twice, any other picture once.
  EXPECT_THAT(ShownSprites(), ::testing::Contains("heart").Times(2));

  toggle();
  // The list of names is exact: removal sends no AddToFav, and neither tap counts as a
  // PictureInteraction.
  EXPECT_THAT(events.names(), ElementsAre("PictureFavouriteStateChanged"));
  EXPECT_FALSE(events.Last<PictureFavouriteStateChanged>().isFavourite);
  EXPECT_THAT(ShownSprites(), ::testing::Contains("heart").Times(1));
  EXPECT_THAT(entered, IsEmpty());

  // With favourites switched off, the same spot belongs to the card again and opens the picture.
  Framework::globalConfig().CloudCtrl_PicFavorite = false;
  driver().Tap(HeartOf(*cell));
  EXPECT_EQ(entered.size(), 1u);
}

TEST_F(CardTest, ATapOpensThePictureOrIfItIsFinishedItsPopup) {
  auto& finished = root().AddChild("Finished").Add<shell::PopupBase>(PopupType::GameFinish);
  cell->index = 4;
  cell->SetData(Started(99));
  driver().Tap(CenterOf(*cell));
  EXPECT_THAT(entered, ElementsAre(4));
  EXPECT_TRUE(popups().noVisiblePopup());

  // 99 still opens the game and 100 is finished. The popup gets the request that would have opened
  // the game, so entered keeps its single entry, while both taps are reported.
  cell->SetData(Started(100));
  driver().Tap(CenterOf(*cell));
  EXPECT_THAT(entered, ElementsAre(4));
  ASSERT_EQ(popups().top(), &finished);
  EXPECT_EQ(finished.dataAs<shell::EnterGame>()->level, cell->data());
  EXPECT_EQ(events.Count<PictureInteraction>(), 2);
}

}  // namespace
}  // namespace tessaly::test
