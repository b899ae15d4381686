/*
 * Plays whole journeys through the running game, from the library into a picture and back, with
 * scripted taps and waits. Each test launches the game, opens a picture and compares what the
 * model has recorded with what the screen shows. Launching again on the same data folder shows
 * what was really kept, so several tests end with a second launch. The helpers that read the
 * picture need one to be open, which is why the scripts wait for `PicturePrepareFinished` first.
 */
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <gmock/gmock.h>

#include "content/player/item_storage.h"
#include "content/player/player_model.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/flow/open_picture.h"
#include "sample/sample_server.h"
#include "tests/journeys/support/journey.h"
#include "tests/platform/support/report_lines.h"
#include "tools/playtest/colourist.h"
#include "tools/playtest/full_disk.h"

namespace tessaly::test {
namespace {

using gameplay::OpenPicture;
using gameplay::Region;
using ::testing::Contains;
using ::testing::SizeIs;

constexpr char kNoAds[] = R"({"standIns": {"adsAvailable": false}})";
/// The starter picture, with 65 regions.
constexpr char kTapFirstCard[] = "tap 190 690";
/// Long enough for splatters and bursts to be over.
constexpr char kSettle[] = "wait 3";

class Colouring : public Journey {
 protected:
  void OpenFirstCard() {
    Play(kTapFirstCard);
    Play("until PicturePrepareFinished");
  }

  // The view is looked up on each call, so no pointer to it is kept across a relaunch.
  static const OpenPicture& picture() {
    const auto* view = Stage::Get().root().Find("GameView")->Get<gameplay::PictureGameplayView>();
    if (!view->controller().picture()) throw std::logic_error("No picture is being played");
    return *view->controller().picture();
  }
  static std::vector<int> fills() { return picture().operationRecord.currentHistory(); }
  static content::PlayerModel& player() { return Framework::Model<content::PlayerModel>(); }

  /// The regions that show their colour on the screen.
  std::vector<int> ColouredOnScreen() {
    // One screenshot serves for every region. A region counts as coloured if the pixel at its
    // screen point has its planned colour within 0.01, so splatters must have settled before this
    // is called.
    const Bitmap screen = Driver::Screenshot();
    const playtest::Colourist colourist(driver());
    std::vector<int> coloured;
    for (const auto& [index, region] : picture().model.regions) {
      if (LooksLike(PixelAt(screen, colourist.ScreenPointOf(region)), region.plan->color, 0.01f)) {
        coloured.push_back(index);
      }
    }
    return coloured;
  }
};

TEST_F(Colouring, APictureIsFoundAsItWasLeftAlsoAfterARestart) {
  LaunchToLibrary(kNoAds);
  OpenFirstCard();
  Play("paint 30");
  Play(kSettle);
  const std::vector<int> painted = fills();
  ASSERT_THAT(painted, SizeIs(30));
  EXPECT_THAT(ColouredOnScreen(), ::testing::UnorderedElementsAreArray(painted));
  // 30 of 65 regions are 46.15 percent, shown without decimals.
  EXPECT_TRUE(ShowsText("46%"));

  Play("tap GameBack\n wait 1\n tap UrgeStay\n wait 1");
  EXPECT_TRUE(Shows("PictureArea"));
  Play("back\n wait 1\n tap UrgeLeave\n until State_BackToMain\n wait 1");
  EXPECT_FALSE(Shows("PictureArea"));
  EXPECT_THAT(player().inProgressList.ids(), SizeIs(1));
  EXPECT_TRUE(game().Fired<PictureBegan>().back().level->thumbnailUrl()->isLocal());

  LaunchToLibrary(kNoAds);
  OpenFirstCard();
  // This comparison includes the order in which the regions were painted. The one for the screen
  // cannot, since it lists them in the model's order.
  EXPECT_EQ(fills(), painted);
  EXPECT_THAT(ColouredOnScreen(), ::testing::UnorderedElementsAreArray(painted));
}

TEST_F(Colouring, ClosingTheWindowLosesNothingAndAKillAtMostTheLastSecond) {
  LaunchToLibrary(kNoAds);
  OpenFirstCard();
  // A little more than a second passes so that the save of the first 20 regions falls due, and
  // running until idle lets it reach the disk. The 5 after that may or may not be in the copy,
  // hence 25 after a normal end but at least 20 after a kill.
  Play("paint 20\n wait 1.05");
  ASSERT_TRUE(driver().RunUntilIdle());
  Play("paint 5");
  // The files as they are at this moment are all that a kill would leave.
  const std::filesystem::path killed = folder / "Killed";
  copy(options.dataDir, killed, std::filesystem::copy_options::recursive);

  LaunchToLibrary(kNoAds);
  OpenFirstCard();
  EXPECT_THAT(fills(), SizeIs(25));

  // The run has to end before the folder is changed, so that what it writes on quitting goes to
  // its own folder and not to the copy.
  Quit();
  options.dataDir = killed;
  LaunchToLibrary(kNoAds);
  OpenFirstCard();
  EXPECT_GE(fills().size(), 20u);
}

TEST_F(Colouring, ABrokenPackageCanBeGivenUpOrTriedAgain) {
  LaunchToLibrary(kNoAds);
  // The package is delivered as usual but with a body that is no archive, so it fails at
  // unpacking.
  game().localServer()->Intercept([](const sample::Request& request, sample::Answer& answer) {
    if (request.path.ends_with(".zip")) answer.body = "no archive";
  });
  // An `ASSERT` in here leaves the lambda and not the test, so the steps after a failed call still
  // run.
  const auto failOnce = [this](const char* cause) {
    Play(cause);
    Play("until StartupFailed\n wait 1");
    ASSERT_TRUE(Shows("LoadingRetry"));
  };

  failOnce(kTapFirstCard);
  EXPECT_TRUE(ShowsText("Check your connection"));
  Play("tap LoadingCancel\n wait 2");
  EXPECT_FALSE(Shows("LoadingRetry"));
  EXPECT_TRUE(Shows("Library"));

  failOnce(kTapFirstCard);
  // A retry that fails must offer the retry again. The server is put right only after that, so the
  // last tap receives the real package.
  failOnce("tap LoadingRetry");
  game().localServer()->Intercept({});
  Play("tap LoadingRetry\n until PicturePrepareFinished\n paint 3");
  EXPECT_FALSE(Shows("LoadingRetry"));
  EXPECT_THAT(fills(), SizeIs(3));
}

TEST_F(Colouring, APictureThatAFullDiskCannotHoldSaysSoAndIsReportedSoOnceThereIsRoom) {
  LaunchToLibrary(kNoAds);
  {
    // The disk is full until the end of this block. Cancelling and quitting then happen with room
    // again, which the late report needs.
    const auto fullDisk = playtest::FullDisk(options.dataDir);
    Play(kTapFirstCard);
    Play("until StartupFailed\n wait 1");
    ASSERT_TRUE(Shows("LoadingRetry"));
    EXPECT_TRUE(ShowsText("There is no room left on this device"));
    EXPECT_FALSE(ShowsText("connection"));
  }
  // What the full disk did not take comes with the next report.
  Play("tap LoadingCancel\n wait 2");
  // The id is read while the game is still running, and the report after it has quit.
  const std::string id = game().Fired<StartupFailed>().back().id;
  Quit();
  EXPECT_THAT(ReportLines(options.dataDir / "Reports/thinkingdata.jsonl"),
              Contains(R"(photo_open_fail {"id":")" + id +
                       R"(","reason":"The picture's package could not be unpacked: the disk is )"
                       R"(full","network":4})"));
}

TEST_F(Colouring, HintsAndBucketsComeFromTheStockAndThenFromVideos) {
  LaunchToLibrary();
  OpenFirstCard();
  // The region is noted before the hint is used, because filling it makes another one the next.
  // The hint brings it to the point that is tapped afterwards.
  const Region* hinted = picture().NextRegion();
  Play("tap Hint\n wait 2\n tap 375 610");
  EXPECT_TRUE(hinted->filled());

  Play("tap Bucket\n wait 8\n tap Bucket\n wait 8");
  // One region from the hint and 10 from each of the two buckets make 21. The stock of buckets is
  // then used up, so the third is paid for with a video and brings the total to 31.
  EXPECT_THAT(fills(), SizeIs(21));
  Play("tap Bucket\n until RewardedAdShown\n wait 8");
  EXPECT_THAT(ColouredOnScreen(), SizeIs(31));

  LaunchToLibrary();
  auto& items = Framework::Model<content::ItemStorage>();
  EXPECT_EQ(items.GetProxy(ItemType::AutoFind).count(), 1);
  EXPECT_EQ(items.GetProxy(ItemType::AutoFill).count(), 0);
}

TEST_F(Colouring, AZoomedWallpaperCanBePaintedToItsLastRegion) {
  LaunchToLibrary(kNoAds);
  // The zoom comes before the painting, so each region has to be reached from an enlarged view
  // that does not show the whole picture.
  Play("push Game balloons-5\n until PicturePrepareFinished\n pinch 375 600 3\n paint all");
  Play("until PictureFinished");
  EXPECT_THAT(player().completedList.ids(), ::testing::ElementsAre("balloons-5"));
}

}  // namespace
}  // namespace tessaly::test
