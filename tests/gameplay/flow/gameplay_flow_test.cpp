/*
 * Plays a picture from opening to leaving and compares the live picture, the recorded events and
 * the record read back from disk. Tests open the game with Start, fill regions with Tap or Paint
 * and leave with End; some first prepare a record with PlayPicture, which Start then has to take
 * up. Part of the saving runs in the background, so time is run on, or idleness awaited, before
 * such a result is read. Where a check follows without that wait, the save must already have
 * happened.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/play_record_codec.h"
#include "economy/guides/engagement.h"
#include "engine/core/application.h"
#include "frame/services/file_service.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "tests/gameplay/support/game_view_test.h"
#include "tests/platform/support/failing_write.h"

namespace tessaly::test {
namespace {

using economy::Engagement;
using gameplay::Group;
using gameplay::Region;
using Paths = content::PictureResourcePathHelper;
using std::filesystem::exists;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using GameplayFlow = GameViewTest;

TEST_F(GameplayFlow, ATapFillsOnlyTheSelectedColourAndALongTouchPicksAnother) {
  Start();
  const Group& other = *picture().model.groups[3];
  // max_element yields an iterator to a pointer, hence the two dereferences.
  const Region& largest =
      **std::ranges::max_element(other.regions, {}, [](auto* r) { return r->data.fontSize; });
  // The region belongs to groups[3], which is not selected yet, so this tap must leave it empty.
  // The same tap fills it below, once the long touch has moved the selection; the long touch
  // itself fills nothing.
  Tap(largest);
  EXPECT_FALSE(largest.filled());

  driver().Hold(ScreenPointOf(largest), 1);
  EXPECT_EQ(picture().currentPlan, &other);
  EXPECT_EQ(events.Last<ChangeGroup>().planid, other.index);
  EXPECT_FALSE(largest.filled());

  Tap(largest);
  EXPECT_TRUE(largest.filled());
  EXPECT_EQ(events.Last<Status_FilledArea>().times, fills());
  EXPECT_EQ(Engagement::user_PieceSum_Count(), fills());
}

TEST_F(GameplayFlow, WithoutAutoSwitchACompletedColourLeavesNothingSelected) {
  Start();
  CompleteColor();
  EXPECT_EQ(picture().currentPlan->index, 2);
  EXPECT_EQ(events.Count<ViberatePhone>(), 1);

  controller().SetAutoSwitch_Switch(false);
  // The first completion moved on to colour 2 by itself. With the switch off, this second one
  // selects no successor, so even a tap on a region of the third colour (groups[2], counted from
  // zero) has no effect.
  CompleteColor();
  const Region& next = *picture().model.groups[2]->regions.front();
  Tap(next);
  EXPECT_EQ(palette().selectedItem(), nullptr);
  EXPECT_FALSE(next.filled());
}

TEST_F(GameplayFlow, TheFirstFillIsSavedAtOnceAndTheOthersWithinASecond) {
  Start();
  Paint(1);
  EXPECT_THAT(OnDisk().playback, SizeIs(1));
  Paint(63);
  // The 63 later fills share a delayed save, and 1.05 seconds is just past its one-second limit.
  // Together with the first fill that makes 64, and 64 * 100 / 65 regions is 98 in whole per cent.
  RunSeconds(1.05f);
  RunUntilIdle();
  EXPECT_EQ(OnDisk().playback, picture().operationRecord.currentHistory());
  EXPECT_EQ(OnDisk().progress, 98);

  // Once everything is on disk, three idle seconds must not bring another save; the timer alone is
  // no reason to write.
  const int saves = log.Count("Save Progress Finish");
  RunSeconds(3);
  EXPECT_EQ(log.Count("Save Progress Finish"), saves);
}

TEST_F(GameplayFlow, AFailedSaveIsMadeUpForWithoutAnotherFill) {
  Start();
  // Aimed at the record's own path and set up before the first fill, because that fill triggers a
  // save immediately.
  const FailingWrite failing(1, player().ProgressFilePath(level->id));
  Paint(1);
  ASSERT_TRUE(failing.happened());
  EXPECT_TRUE(log.Contains("Save game failed !"));
  EXPECT_THAT(OnDisk().playback, IsEmpty());

  // No fill happens in between, so the record can reach the disk only if the failed save left it
  // marked as still to be written.
  RunSeconds(1.05f);
  EXPECT_THAT(OnDisk().playback, SizeIs(1));
  EXPECT_EQ(player().inProgressList.ids().size(), 1u);
}

TEST_F(GameplayFlow, ABackgroundSaveNeverReplacesALaterOne) {
  const PlayRecordPtr record = PlayPicture(level, 50);
  // These saves are started without being awaited, so some may still be under way when the emptied
  // record is saved below. If one of them finished late and won, its 50 fills would be back on
  // disk.
  for (int i = 0; i < 20; ++i) player().SavePlayRecordInBackground(record).Detach();
  record->playback.clear();
  Await(player().SavePlayRecord(record, /*updateGallery=*/false));
  RunUntilIdle();
  EXPECT_THAT(OnDisk().playback, IsEmpty());

  record->isFavorite = record->watermarkRemoved = true;
  Await(player().SavePlayRecordInBackground(record));
  // Comparing whole files also covers the two flags changed above, which a look at the playback
  // would miss.
  EXPECT_EQ(FileService::ReadAllBytes(player().ProgressFilePath(level->id)),
            EncodePlayRecord(*record));
}

TEST_F(GameplayFlow, PausingSavesAtOnce) {
  Start();
  Paint(5);
  // The first of the five fills is saved at once, but the other four may still be waiting for the
  // delayed save. Pausing must write them before SetPaused returns, since nothing runs between it
  // and the check.
  Application::Get().SetPaused(true);
  EXPECT_THAT(OnDisk().playback, SizeIs(5));
  Application::Get().SetPaused(false);
  RunUntilIdle();
  EXPECT_TRUE(exists(Paths::Thumbnail(level->id)));
}

TEST_F(GameplayFlow, LeavingSavesTheRecordEvenIfTheThumbnailCannotBeWritten) {
  Start();
  Paint(5);
  // Created after the fills and alive across End, so the failure strikes the thumbnail written on
  // leaving.
  const FailingWrite failing(1, Paths::Thumbnail(level->id));
  End();
  EXPECT_TRUE(failing.happened());
  EXPECT_THAT(OnDisk().playback, SizeIs(5));
}

TEST_F(GameplayFlow, ReopeningReplaysTheSavedFillsWithoutUnknownOrRepeatedOnes) {
  const PlayRecordPtr record = PlayPicture(level, 0);
  const std::vector<int> firstColor = record->groupConfigs[0]->regionIndices;
  record->playback = firstColor;
  // The playback now begins with a valid index, then 60000, the same valid index again and -1.
  // Start has to drop the three inserted entries and keep the order of the rest, on disk as well.
  record->playback.insert(record->playback.begin() + 1, {60000, firstColor[0], -1});
  Start();

  const int count = static_cast<int>(firstColor.size());
  EXPECT_EQ(OnDisk().playback, firstColor);
  EXPECT_EQ(view->layout().progress.value(), count * 100 / kRegions);
  EXPECT_EQ(picture().currentPlan->index, 2);
  // The first colour is complete after the replay, so its palette item is gone and the second
  // colour is selected.
  EXPECT_EQ(palette().items().size(), record->groupConfigs.size() - 1);
  EXPECT_EQ(events.Last<PicturePrepareProgressed>().progress, 100);
  Paint(1);
  // Numbering carries on from the replayed fills instead of starting again at 1.
  EXPECT_EQ(events.Last<Status_FilledArea>().times, count + 1);
}

TEST_F(GameplayFlow, APictureThatFailsToLoadKeepsItsRecordAndIsDownloadedAgain) {
  const std::vector<int> saved = PlayPicture(level, 50)->playback;
  platform::WriteFileAtomically(Paths::Stencil(level->id), "no image");
  EXPECT_THROW(Start(), InitializeException);

  // Pausing and leaving both save during a normal game. After a failed load there is no picture to
  // take fills from, and saving that state would wipe the 50 stored ones.
  Application::Get().SetPaused(true);
  Application::Get().SetPaused(false);
  End();
  EXPECT_EQ(OnDisk().playback, saved);

  Start();
  EXPECT_EQ(picture().operationRecord.currentHistory(), saved);
}

TEST_F(GameplayFlow, ALoadEndsWithItsPictureAtWhateverPoint) {
  const std::vector<int> saved = PlayPicture(level, 50)->playback;
  for (int frames = 0; frames < 12; ++frames) {
    // The load is detached, so Dispose alone has to end it. Running 0 to 11 frames first cuts it
    // off at a different point on each pass.
    controller().StartGame(level, ViewType::LibraryView, "").Detach();
    RunFrames(frames);
    controller().Dispose();
  }
  RunUntilIdle();
  EXPECT_EQ(controller().picture(), nullptr);
  Start();
  EXPECT_EQ(picture().operationRecord.currentHistory(), saved);
}

TEST_F(GameplayFlow, APlayerWhoHasComeFarEnoughIsAskedToStay) {
  Start();
  // Three of 65 regions are 4 per cent, and the player may leave without being asked. One more
  // fill makes 6 per cent and brings up the question, so the threshold lies in between.
  Paint(3);
  RunSeconds(1.05f);
  driver().Tap("GameBack");
  ASSERT_THAT(exits, SizeIs(1));
  EXPECT_EQ(exits[0].progressDiff, 4);
  EXPECT_EQ(exits[0].totalTime, 0);

  // The exit was merely recorded by the test; the picture is still open and can be painted
  // further.
  Paint(1);
  RunSeconds(1.05f);
  driver().Tap("GameBack");
  EXPECT_EQ(events.Last<PushNotification>().Content, "6");
  EXPECT_EQ(events.Last<UrgeToCompletePopupShown>().type, "1");
  Fire(PictureExitCanceled{});
  EXPECT_EQ(events.Last<UrgeToCompletePopupClicked>().action, "cancel");
  EXPECT_THAT(exits, SizeIs(1));

  Fire(PictureExitConfirmed{});
  EXPECT_EQ(events.Last<UrgeToCompletePopupClicked>().action, "exit");
  EXPECT_THAT(exits, SizeIs(2));
}

TEST_F(GameplayFlow, TheLastFillSavesTheWorkAndLeavesWithItAfterAMoment) {
  Start();
  Paint(kRegions);
  // A back request while the finished picture is being shown must neither leave early nor ask the
  // player to stay; the exit comes by itself later.
  controller().GameViewTryBackButton_Event();
  RunSeconds(1);
  EXPECT_TRUE(popups().blocking());
  EXPECT_THAT(exits, IsEmpty());
  EXPECT_EQ(events.Count<UrgeToCompletePopupShown>(), 0);

  RunUntil([this] { return !exits.empty(); });
  EXPECT_FALSE(popups().blocking());
  EXPECT_EQ(exits[0].resultTextureWrapper->value()->size(),
            level->imageRenderSpecific()->wallpaperSaveSize);
  // The exit reports a thousand times the stored playTime.
  EXPECT_EQ(exits[0].totalTime, OnDisk().playTime * 1000);
  EXPECT_EQ(events.Last<PictureReleaseViewShown>().finish_total, 1);
  EXPECT_EQ(OnDisk().progress, 100);
  EXPECT_EQ(player().completedList.ids().size(), 1u);

  RunUntilIdle();
  // Finishing has already saved, so the count is taken once all is idle and End must not add to
  // it.
  const int saves = log.Count("Save Progress Finish");
  End();
  EXPECT_EQ(log.Count("Save Progress Finish"), saves);
  EXPECT_TRUE(exists(Paths::Wallpaper(level->id)));
}

TEST_F(GameplayFlow, AFinishThatIsCutShortStillSavesAndFreesTheScreen) {
  Start();
  Paint(kRegions);
  // Leaves straight after the last fill, before the closing moment has passed. The two seconds
  // that follow would show a late exit or a screen still blocked.
  End();
  RunSeconds(2);
  RunUntilIdle();
  EXPECT_FALSE(popups().blocking());
  EXPECT_THAT(exits, IsEmpty());
  EXPECT_EQ(OnDisk().progress, 100);
  EXPECT_TRUE(exists(Paths::Wallpaper(level->id)));
  EXPECT_EQ(player().completedList.ids().size(), 1u);
  EXPECT_EQ(Engagement::user_PaintSum_Count(), 1);
}

}  // namespace
}  // namespace tessaly::test
