/*
 * Checks when the gift box appears during painting, what watching its video earns and how it holds
 * back the finish. The tests set the number of finished pictures or the remote configuration,
 * paint up to a share of the picture and then look for the gift. The hint count is taken before
 * the reward and compared with the count after it.
 */
#include "content/player/item_storage.h"
#include "economy/guides/engagement.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/flow/open_picture.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "tests/journeys/support/journey.h"

namespace tessaly {
namespace {

class GiftJourney : public test::Journey {
 protected:
  void OpenPictureAfterFinishing(int pictures) {
    LaunchToLibrary();
    // The counter can only be added to here, so the difference brings it to the wanted number:
    // from 0 to 3 adds 3.
    economy::Engagement::AddUser_PaintSum_Count(pictures -
                                                economy::Engagement::user_PaintSum_Count());
    Play("tap Picture-starter-1\nuntil PicturePrepareFinished\nwait 3");
  }

  static float progress() {
    auto& view = *Stage::Get().root().Find("GameView")->Get<gameplay::PictureGameplayView>();
    return view.controller().picture()->operationRecord.gameProgress();
  }

  static int hints() {
    return Framework::Model<content::ItemStorage>().GetProxy(ItemType::AutoFind).count();
  }

  /// Painting fails if a gift covers the picture before that.
  void PaintUpTo(float share) {
    while (progress() < share) Play("paint 1");
  }
};

TEST_F(GiftJourney, AfterThreePicturesItArrivesOnceAtSixtyPercentAndItsHintsAreKept) {
  OpenPictureAfterFinishing(3);
  const int before = hints();
  PaintUpTo(0.6f);
  Play("wait 5\ntap GiftWatch\nuntil RewardEarned");
  EXPECT_EQ(hints(), before + 3);

  // Painting on past the first gift would fail if a second one covered the picture.
  PaintUpTo(0.9f);
  LaunchToLibrary();
  EXPECT_EQ(hints(), before + 3);
}

TEST_F(GiftJourney, OneThatComesWithTheLastBucketIsAnsweredBeforeTheFinish) {
  LaunchToLibrary(R"({"standIns": {"remoteConfig": {"gift_box_trigger":
      "{\"open\": 1, \"rate\": 95, \"region\": 1, \"first_pics\": 0}"}}})");
  Play("tap Picture-starter-1\nuntil PicturePrepareFinished\npaint 58\ntap Bucket\nwait 15");
  // The bucket has filled what was left, yet the finish waits until the gift is answered.
  EXPECT_FALSE(Shows("LevelClear"));
  const int before = hints();

  PlayUntil<PictureFinished>("tap GiftWatch\nuntil RewardEarned");
  EXPECT_EQ(hints(), before + 3);
  PlayUntil<State_BackToMenu>("tap LevelClearContinue");
  EXPECT_FALSE(Shows("GiftWatch"));
}

TEST_F(GiftJourney, ANewcomerPaintsOnUndisturbed) {
  // Two finished pictures are one short of the three that the first test needs, and 0.7 is well
  // past its sixty percent.
  OpenPictureAfterFinishing(2);
  PaintUpTo(0.7f);
  Play("wait 5");
  EXPECT_FALSE(Shows("GiftWatch"));
}

}  // namespace
}  // namespace tessaly
