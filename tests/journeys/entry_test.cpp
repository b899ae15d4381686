/*
 * Plays through the conditions on opening a picture: a subscription, a rewarded video, or neither.
 * The tests launch the game to its library, with or without ads, and ask for pictures by push
 * message or by tapping a card. They then read the fired events, the screen and the player's
 * record to see whether the picture opened. A second launch within a test starts a new run on the
 * same player data, which shows what was kept.
 */
#include <gmock/gmock.h>

#include "content/player/player_model.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string kVipPicture = "tiles-11";
const std::string kVideoPicture = "glass-7";
constexpr char kWithoutAds[] = R"({"standIns": {"adsAvailable": false}})";

class Entering : public Journey {
 protected:
  /// A push message passes the same check as a card, and needs no scrolling.
  void Ask(const std::string& id) {
    // A test may ask more than once in a launch, so this waits for one jump more than before
    // instead of being content with an earlier one.
    const std::size_t before = game().Fired<DeepLinkJump>().size();
    Play("push Game " + id);
    RunUntil([&] { return game().Fired<DeepLinkJump>().size() > before; });
    Play("wait 1");
  }

  bool ToldOfNoAd() {
    const ShowToastMessage noAd{ShowToastMessage::MessageType::NoAdFill};
    return ShowsText(noAd.toastText());
  }

  static const content::PicturePlayRecord& RecordOf(const std::string& id) {
    return *Framework::Model<content::PlayerModel>().GetPictureData(id)->progressData;
  }
};

TEST_F(Entering, ARefusedPictureSaysWhyAndLeavesTheWayFreeForAnother) {
  LaunchToLibrary(kWithoutAds);
  Ask(kVipPicture);
  EXPECT_TRUE(Shows("SubscribeContinue"));
  Play("back\nwait 1");
  Ask(kVideoPicture);
  EXPECT_TRUE(ToldOfNoAd());
  EXPECT_THAT(game().Fired<PictureBegan>(), IsEmpty());

  Play("tap Picture-starter-1\nuntil PicturePrepareFinished");
}

TEST_F(Entering, AVideoPictureOpensOnlyAfterItsWholeVideoAndIsFreeOnceBegun) {
  LaunchToLibrary();
  Ask(kVideoPicture);
  Play("tap AdClose\nwait 0.5");
  EXPECT_TRUE(ToldOfNoAd());

  Play("wait 5");
  Ask(kVideoPicture);
  EXPECT_THAT(game().Fired<PictureBegan>(), IsEmpty());
  Play("until PicturePrepareFinished\nwait 1\npaint 1\nwait 2");

  // With no ad to be had, the picture can open now only because it was begun in the launch before.
  LaunchToLibrary(kWithoutAds);
  Ask(kVideoPicture);
  Play("until PicturePrepareFinished");
}

TEST_F(Entering, ARestartErasesNothingUntilItsVideoHasBeenWatched) {
  LaunchToLibrary();
  Ask(kVideoPicture);
  Play("until PicturePrepareFinished\nwait 1\npaint all\nuntil PictureFinished\nwait 1");
  const std::size_t fills = RecordOf(kVideoPicture).playback.size();

  // In the frames before the video is up, the back key must not close the level-clear screen.
  Play("tap LevelClearRestart\nwait 0.5\ntap RestartConfirm\nback\nwait 1\ntap AdClose\nwait 0.5");
  EXPECT_TRUE(ToldOfNoAd());
  EXPECT_TRUE(Shows("LevelClearContinue"));

  LaunchToLibrary();
  Ask(kVideoPicture);
  EXPECT_EQ(RecordOf(kVideoPicture).progress, 100);
  EXPECT_THAT(RecordOf(kVideoPicture).playback, SizeIs(fills));

  Play("tap LevelClearRestart\nwait 0.5\ntap RestartConfirm\nuntil PicturePrepareFinished");
  // Events are counted afresh for each launch. Opening the begun picture showed no video, so the
  // one counted here belongs to the restart.
  EXPECT_THAT(game().Fired<RewardedAdShown>(), SizeIs(1));
  EXPECT_THAT(RecordOf(kVideoPicture).playback, IsEmpty());
}

TEST_F(Entering, APushMessageTakesAPicturesPromptAwayWithThePicture) {
  LaunchToLibrary(kWithoutAds);
  Play("tap Picture-starter-1\nuntil PicturePrepareFinished\nwait 1\npaint 10\nwait 2");
  Play("back\nwait 1");
  ASSERT_TRUE(Shows("UrgeLeave"));

  Ask("animal-1");
  Play("until PicturePrepareFinished");
  EXPECT_FALSE(Shows("UrgeLeave"));
}

}  // namespace
}  // namespace tessaly::test
