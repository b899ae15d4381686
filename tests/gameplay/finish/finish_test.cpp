/*
 * Plays through the end of a picture as a player would: the result popup with its replay and
 * counters, saving and sharing, the watermark and its video, the restart prompt and the closing
 * animation. `Screens` builds these layers and notes the messages that leave them. The `Finish`
 * fixture completes a picture, puts a flag in place of its stored image and opens the popup; tests
 * then tap nodes by name, let time pass, and read screenshots, the album file and recorded events.
 * The flag makes a stored image recognisable, while tests that delete it expect the picture's own
 * colours.
 */
#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "content/pictures/picture_resource_path_helper.h"
#include "economy/guides/engagement.h"
#include "economy/notifications/notification_popup.h"
#include "engine/core/assets.h"
#include "gameplay/finish/author_names.h"
#include "gameplay/finish/finish_animation_layer.h"
#include "gameplay/finish/level_clear_picture_frame.h"
#include "gameplay/finish/level_clear_popup.h"
#include "gameplay/finish/remove_confirm_popup.h"
#include "gameplay/hud/hud_messages.h"
#include "platform/codecs/image_codecs.h"
#include "tests/economy/support/economy_test.h"
#include "tests/gameplay/support/spots.h"
#include "tests/platform/support/failing_write.h"

namespace tessaly::gameplay {
namespace {

using test::LooksLike;
using test::PixelAt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Paths = content::PictureResourcePathHelper;
using Toast = ShowToastMessage::MessageType;

// Has the tall canvas, saved as 1080 x 2180 where the starter picture is 2048 x 2048, and gets
// neither counters nor a watermark.
constexpr std::string_view kWallpaperId = "balloons-5";
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Stands where the root view controller would, and notes what reaches it.
struct Screens final : EntityComponent {
  explicit Screens(Node& node) : EntityComponent(node) {
    node.Stretch();
    Note<shell::GameViewContinueButtonClickEvent>("continue");
    Note<GameViewBackButtonClickEvent>("back");
    Note<shell::GameFinishAnimationFullScreenEvent>("full screen");
    Note<shell::GameFinishAnimationCompleteEvent>("complete");
    // Kept whole rather than as a name, because the restart test checks what the message carries.
    Handle<shell::ResetGame>([this](shell::ResetGame& message) { resets.push_back(message); });
    node.AddChild("FinishAnimation").Add<FinishAnimationLayer>();
    levelClear = &node.AddChild("LevelClear").Add<LevelClearPopup>();
    node.AddChild("RemoveConfirm").Add<RemoveConfirmPopup>();
    node.AddChild("Prompts").Add<economy::NotificationPopup>();
  }

  template <class Message>
  void Note(std::string name) {
    // `name` is captured by value, since the handler outlives the call.
    Handle<Message>([this, name] { heard.push_back(name); });
  }

  LevelClearPopup* levelClear;
  std::vector<std::string> heard;
  std::vector<shell::ResetGame> resets;
};

/// Red above, blue below.
Bitmap Flag() {
  Bitmap flag(64, 64);
  for (int y = 0; y < flag.height; ++y) {
    for (int x = 0; x < flag.width; ++x) {
      // Channel 0 is red, 2 is blue and 3 is alpha. Green stays 0 everywhere, which is what lets
      // `StampIn` tell the watermark from the flag. Row 0 is the top one.
      flag.At(x, y)[y < flag.height / 2 ? 0 : 2] = flag.At(x, y)[3] = 255;
    }
  }
  return flag;
}

class Finish : public test::EconomyTest {
 protected:
  Finish() {
    OpenCanvas();
    screens = &root().AddChild("Screens").Add<Screens>();
    RunFrames();
  }

  /// The image stored for it is the flag.
  PicturePtr Complete(std::string_view id = sample::kStarterPictureId) {
    const PicturePtr picture = FetchPicture(id);
    PlayPicture(picture, 100);
    // Comes after the play, so that the flag replaces whatever finishing the picture has stored.
    platform::WriteFileAtomically(Paths::Wallpaper(id), platform::EncodePng(Flag()));
    return picture;
  }

  // `Screens` gets the index 4 and the location back in `ResetGame` when a restart is confirmed.
  void Open(const PicturePtr& picture, ViewType location = ViewType::MyView) {
    popups().PushType(PopupType::GameFinish,
                      shell::EnterGame{.level = picture, .index = 4, .location = location});
    RunSeconds(0.6f);
  }

  /// Goes on until all that the tap has started is over.
  void Tap(std::string_view name) {
    driver().Tap(name);
    // One round is not enough where finished work sets off another animation or request, so time
    // and pending work get two turns each.
    for (int round = 0; round < 2; ++round) {
      RunSeconds(0.3f);
      RunUntilIdle();
    }
  }

  /// Takes it out of the album.
  Bitmap Save(const PicturePtr& picture) {
    Tap("LevelClearSave");
    const Bitmap saved = platform::DecodePng(platform::ReadExistingFile(AlbumFile(picture)));
    // Leaves nothing behind that a later save could be mistaken for.
    std::filesystem::remove(AlbumFile(picture));
    return saved;
  }

  platform::Path AlbumFile(const PicturePtr& picture) const {
    return temp / "Pictures" / "Tessaly" / (picture->id + ".png");
  }
  /// Where the flag, which has no green, has been drawn over.
  static std::optional<Rect> StampIn(const Bitmap& image) {
    // Starts inside out, so the first pixel found sets both corners. If there is none, `max.x`
    // stays 0 and the result is empty.
    Rect box{Vec2(1e6f), Vec2(0)};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // Rows count from the top but places from the bottom: in an image 2048 high, row 0 becomes
        // y = 2047. The 1 added to the upper corner below makes the box include the whole pixel.
        const Vec2 pixel(x, image.height - 1 - y);
        if (image.At(x, y)[1] > 0)
          box = {glm::min(box.min, pixel), glm::max(box.max, pixel + 1.0f)};
      }
    }
    return box.max.x > 0 ? std::optional(box) : std::nullopt;
  }

  static bool Shows(std::string_view name) { return Driver::FindVisible(name) != nullptr; }
  static int Counted(std::string_view counter) {
    // Reads the number shown at this moment, which during the roll is less than the final one.
    return root().Find(counter)->Find("Number")->Get<shell::AnimatedNumber>()->number();
  }
  LevelClearPictureFrame& frame() const { return *screens->levelClear->currentFrame(); }
  Toast lastToast() const { return events.Last<ShowToastMessage>().type; }

  Screens* screens;
};

TEST_F(Finish, TheReplayColoursThePictureAnewOnEitherCanvas) {
  for (const std::string_view id : {sample::kStarterPictureId, kWallpaperId}) {
    SCOPED_TRACE(id);
    const PicturePtr picture = Complete(id);
    const std::vector<test::Spot> spots = test::SpotsOf(*picture->progressData);
    ASSERT_GT(spots.size(), 20);
    // Places are fractions of the picture, so they are scaled to wherever it stands on the screen.
    // That serves the square and the tall canvas alike.
    const auto colourAt = [](const Bitmap& shot, const test::Spot& spot) {
      const Rect area = Driver::FindVisible("FinishedPicture")->worldRect();
      return PixelAt(shot, area.min + spot.place * area.size());
    };

    popups().PushType(PopupType::GameFinish, shell::EnterGame{.level = picture});
    RunUntil([&] { return frame().isPlaying(); });
    // The watermark would cover some of the spots that are compared below.
    frame().SetWatermarkEnabled(false);
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("Still"));
    // The last spot is coloured at the end of the replay, so it must still be white this early. A
    // picture shown finished from the start would fail here.
    EXPECT_TRUE(LooksLike(colourAt(Driver::Screenshot(), spots.back()), theme::kWhite));

    // Longer than the six seconds that a replay may take, whatever the number of groups.
    RunSeconds(7);
    const Bitmap shot = Driver::Screenshot();
    for (const test::Spot& spot : spots) EXPECT_TRUE(LooksLike(colourAt(shot, spot), spot.color));
  }
}

TEST_F(Finish, AReplayTakesTenGroupsASecondButNeverMoreThanSixSeconds) {
  struct Case {
    int groups;
    float seconds;
    std::optional<float> reportedProgress;
  };
  const PicturePtr picture = Complete();
  Open(picture);
  RunUntil([&] { return frame().isPlaying(); });
  // 12 groups take 1.2 s and 30 take 3 s, while 600 would take 60 s and are held to 6. The
  // playback is reported at 1.5 s, which is 50% of 3 s and 25% of 6 s; the shortest replay has
  // ended by then and reports nothing.
  for (const auto& [groups, seconds, progress] : {Case{12, 1.2f}, {30, 3, 50}, {600, 6, 25}}) {
    SCOPED_TRACE(groups);
    picture->progressData->groupConfigs.resize(groups, GroupConfig{.color = "#000000"});
    // Drops the events of the earlier replays, so that each round counts only its own.
    events.Clear();
    frame().LoadReplay(picture->progressData, ViewType::DailyView);
    RunUntil([&] { return frame().isPlaying(); });
    // Looks 0.1 s before the expected end and again 0.1 s after it.
    RunSeconds(seconds - 0.1f);
    EXPECT_TRUE(frame().isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(frame().isPlaying());

    RunSeconds(2);
    ASSERT_EQ(events.Count<PictureRecordPlayback>(), progress ? 1 : 0);
    if (!progress) continue;
    const auto report = events.Last<PictureRecordPlayback>();
    EXPECT_NEAR(report.progress, *progress, 3);
    EXPECT_NEAR(report.duration, 1.5f, 0.05f);
    // The page is the one given to `LoadReplay`, not the `MyView` with which the popup was opened.
    EXPECT_EQ(std::tie(report.id, report.page, report.count),
              std::tuple(picture->id, "DailyView", 1));
  }
}

TEST_F(Finish, ALostPackageIsFetchedAgainAndWithoutItTheStillImageStays) {
  const PicturePtr picture = Complete();
  // The progress stays in memory, but the replay needs the package and has to fetch it again.
  std::filesystem::remove_all(Paths::ParentFolder(picture->id, false));
  Watch([](const sample::Request& request, sample::Answer& answer) {
    if (request.path.ends_with(".zip")) answer.status = 404;
  });
  Open(picture);
  RunUntilIdle();
  RunSeconds(1);
  EXPECT_FALSE(frame().isReady());
  EXPECT_NE(Driver::FindVisible("Still")->Get<RawImage>()->texture(), nullptr);

  // Without a hook the requests are answered normally again, and opening the picture anew repeats
  // the fetch.
  Watch();
  Open(picture);
  RunUntil([&] { return frame().isPlaying(); });
}

TEST_F(Finish, ClosingAtAnyMomentLetsGoOfTheResultAndStartsNoReplay) {
  const PicturePtr picture = Complete();
  // Closes before the first frame and at several moments after it, so that the popup is
  // interrupted in different stages of opening and loading.
  for (const int frames : {0, 10, 20, 24}) {
    SCOPED_TRACE(frames);
    const auto result = std::make_shared<RefCountWrapper<RenderTexturePtr>>(
        RenderTexture::Create(8, 8), [](RenderTexturePtr& texture) { texture.reset(); });
    // Watches the texture without keeping it alive. `result` still holds the wrapper when this is
    // checked, so an expired pointer proves that the popup gave up its reference and the cleaner
    // ran.
    const std::weak_ptr<Texture> texture = result->value();
    popups().PushType(PopupType::GameFinish,
                      shell::EnterGame{.level = picture, .resultTextureWrapper = result});
    const LevelClearPictureFrame& shown = frame();
    // No frame has run yet: the result must be on show from the moment the popup opens, without a
    // gap.
    EXPECT_EQ(root().Find("SquareFrame")->Find("Still")->Get<RawImage>()->texture(),
              result->value().get());
    RunFrames(frames);
    popups().Pop();
    RunSeconds(0.5f);
    RunUntilIdle();
    EXPECT_TRUE(texture.expired());
    // A load that ends after the closing must not make the frame ready, or a replay would start
    // unseen.
    EXPECT_FALSE(shown.isReady());
  }
}

TEST_F(Finish, TheCountersRollUpAndAnAuthorTakesThePlaceOfTheSecond) {
  EXPECT_FLOAT_EQ(LevelClearPopup::CountingDuration(100), 1.7f);
  EXPECT_FLOAT_EQ(LevelClearPopup::CountingDuration(400), 6.1f);

  // Brings the total to exactly 12 by adding the difference; from 5 it would add 7.
  economy::Engagement::AddUser_PaintSum_Count(12 - economy::Engagement::user_PaintSum_Count());
  const PicturePtr picture = Complete();
  const int regions = static_cast<int>(picture->progressData->playback.size());
  popups().PushType(PopupType::GameFinish, shell::EnterGame{.level = picture});
  RunSeconds(0.3f);
  // Caught in the middle of the roll: no longer 0 and not yet the full number.
  EXPECT_THAT(Counted("AreasFilled"), testing::AllOf(testing::Gt(0), testing::Lt(regions)));
  RunSeconds(2);
  EXPECT_EQ(Counted("AreasFilled"), regions);
  EXPECT_EQ(Counted("PicturesCompleted"), 12);
  EXPECT_FALSE(Shows("Author"));

  picture->isIP = true;
  // After a game the count of completed pictures stays beside the author; opened from a page, the
  // popup shows the author instead of it.
  for (const ViewType location : {ViewType::GameView, ViewType::MyView}) {
    Open(picture, location);
    EXPECT_EQ(Shows("PicturesCompleted"), location == ViewType::GameView);
    EXPECT_EQ(Driver::FindVisible("Author")->Get<Text>()->text(),
              "From " + AuthorNames::Get_RandomName(picture->id).value());
  }
  Open(Complete(kWallpaperId));
  EXPECT_FALSE(Shows("Counters"));
}

TEST_F(Finish, WithoutAuthorNamesASignedPictureShowsNoAuthorLineAndStillReplays) {
  AuthorNames::InitRandomName("");
  const PicturePtr picture = Complete();
  picture->isIP = true;
  Open(picture, ViewType::GameView);
  EXPECT_FALSE(Shows("Author"));
  EXPECT_TRUE(Shows("PicturesCompleted"));
  // The missing name must not hold up the replay, which is started by the same opening.
  RunUntil([&] { return frame().isPlaying(); });
}

TEST_F(Finish, AnIdChoosesItsAuthorByItsFirstEightCharacters) {
  const std::string list = Assets::ReadText("author_names.txt");
  // Gives the zero-based line of the author by counting the line breaks before the name. The line
  // break in the search keeps a name from matching the beginning of a longer one.
  const auto lineOf = [&](std::string_view id) {
    const auto at = list.find(AuthorNames::Get_RandomName(id).value() + "\n");
    return std::count(list.begin(), list.begin() + at, '\n');
  };
  // Only "12AB0000" counts here; the two characters after it play no part.
  EXPECT_EQ(lineOf("12AB0000FF"), 24);
  EXPECT_EQ(lineOf("abc-7"), 7);
  EXPECT_EQ(lineOf(""), 0);
  // The largest value of eight hexadecimal digits has to land on the last line and not beyond it.
  EXPECT_EQ(lineOf("FFFFFFFF"), std::ranges::count(list, '\n') - 1);
}

TEST_F(Finish, ASavedPictureIsUprightAndStampedInItsTopRightCorner) {
  const PicturePtr picture = Complete();
  Open(picture);
  EXPECT_EQ(events.Last<RewardedVideoEntryPresented>().source, "removewatermark");
  const Bitmap saved = Save(picture);

  ASSERT_EQ(Int2(saved.width, saved.height), Int2(2048, 2048));
  // Places count from the bottom, so y = 2000 is near the top, where the flag is red. An image
  // saved upside down would swap the two colours.
  EXPECT_TRUE(LooksLike(PixelAt(saved, {100, 2000}), kRed));
  EXPECT_TRUE(LooksLike(PixelAt(saved, {2000, 100}), kBlue));
  const Rect stamp = StampIn(saved).value();
  // The stamp ends 30 pixels from the top and right edges, 2048 - 30 = 2018, and measures 480 x
  // 144. It therefore begins near (1538, 1874).
  EXPECT_LT(Distance(stamp.max, Vec2(2018, 2018)), 2);
  EXPECT_LT(Distance(stamp.size(), Vec2(480, 144)), 3);
  EXPECT_EQ(lastToast(), Toast::PictureSaved);
  const auto report = events.Last<PictureSaved>();
  EXPECT_EQ(std::tie(report.id, report.location, report.succeeded),
            std::tuple(picture->id, ViewType::MyView, true));
}

TEST_F(Finish, NeitherAWallpaperNorThePictureOfAVipHasAWatermark) {
  const PicturePtr wallpaper = Complete(kWallpaperId);
  Open(wallpaper);
  EXPECT_FALSE(Shows("RemoveWatermark"));
  EXPECT_EQ(events.Count<RewardedVideoEntryPresented>(), 0);
  const Bitmap saved = Save(wallpaper);
  EXPECT_EQ(Int2(saved.width, saved.height), Int2(1080, 2180));
  EXPECT_FALSE(StampIn(saved));

  const PicturePtr square = Complete();
  Open(square);
  // Granted while the popup is open, so the button has to go at once, not only at the next
  // opening.
  GrantVip();
  EXPECT_FALSE(Shows("RemoveWatermark"));
  EXPECT_FALSE(StampIn(Save(square)));
}

TEST_F(Finish, APictureWhoseStoredImageIsLostCanStillBeSaved) {
  const PicturePtr picture = Complete();
  // Without this the stamp would lie over the picture and could hide a spot compared below.
  picture->progressData->watermarkRemoved = true;
  std::filesystem::remove(Paths::Wallpaper(picture->id));
  Open(picture);
  // The popup draws the picture again and stores it. Saving before that is the subject of another
  // test.
  RunUntil([&] { return std::filesystem::exists(Paths::Wallpaper(picture->id)); });

  const Bitmap saved = Save(picture);
  const Vec2 size(saved.width, saved.height);
  // The flag is gone with the stored file, so the saved image must show the picture's own colours.
  for (const test::Spot& spot : test::SpotsOf(*picture->progressData)) {
    EXPECT_TRUE(LooksLike(PixelAt(saved, spot.place * size), spot.color));
  }
}

TEST_F(Finish, AFailedCompositionNeverPassesOnAnEarlierPicture) {
  // The first share succeeds and leaves a composed image behind, the one that a later failure
  // might pass on by mistake.
  Open(Complete());
  Tap("LevelClearShare");
  ASSERT_EQ(launcher->opened.size(), 1);
  EXPECT_EQ(lastToast(), Toast::PictureShared);
  EXPECT_EQ(events.Last<PictureShared>().id, sample::kStarterPictureId);

  const PicturePtr picture = Complete(kWallpaperId);
  Open(picture);
  events.Clear();
  {
    // Fails the writing of the composed image; the scope ends before the stored file is replaced
    // below, so that this write succeeds.
    const test::FailingWrite fullDisk(1, "temp_result");
    Tap("LevelClearSave");
  }
  // Now the composition fails at its source, as the stored file can no longer be decoded.
  platform::WriteFileAtomically(Paths::Wallpaper(picture->id), "no image");
  Tap("LevelClearShare");

  EXPECT_THAT(events.All<ShowToastMessage>(),
              testing::AllOf(
                  testing::SizeIs(2),
                  testing::Each(testing::Field(&ShowToastMessage::type, Toast::ImageSaveFailed))));
  EXPECT_EQ(events.Count<PictureSaved>() + events.Count<PictureShared>(), 0);
  EXPECT_FALSE(std::filesystem::exists(AlbumFile(picture)));
  // Still the one share from the beginning: the second was never handed to the launcher.
  EXPECT_EQ(launcher->opened.size(), 1);
  // Both failures must also give the screen back to the player.
  EXPECT_FALSE(popups().blocking());
}

TEST_F(Finish, APictureThatHasLeftTheCacheIsDrawnAnewToBeSaved) {
  for (const std::string_view id : {sample::kStarterPictureId, kWallpaperId}) {
    const PicturePtr picture = Complete(id);
    // Takes the whole folder away, the stored image with it, so the tap on save comes before there
    // is anything to save.
    std::filesystem::remove_all(platform::Path(Paths::Wallpaper(id)).parent_path());
    Open(picture);
    Tap("LevelClearSave");
    // Waits for the file and for the frame, since the save has to wait for the redrawing and the
    // replay must become ready as well.
    RunUntil([&] {
      return exists(AlbumFile(picture)) && screens->levelClear->currentFrame()->isReady();
    });

    const Bitmap saved = platform::DecodePng(platform::ReadExistingFile(AlbumFile(picture)));
    const Vec2 size(saved.width, saved.height);
    for (const test::Spot& spot : test::SpotsOf(*picture->progressData)) {
      EXPECT_TRUE(LooksLike(PixelAt(saved, spot.place * size), spot.color));
    }
    popups().Pop();
  }
}

TEST_F(Finish, ARefusalOfTheGalleryIsToldAndOneOfTheShareSheetIsNot) {
  Open(Complete());
  launcher->accepts = false;
  Tap("LevelClearShare");
  // A share that the launcher refuses leaves neither a toast nor a report.
  EXPECT_EQ(events.Count<ShowToastMessage>() + events.Count<PictureShared>(), 0);

  const test::FailingWrite refusal(1, "Pictures");
  Tap("LevelClearSave");
  EXPECT_EQ(lastToast(), Toast::PermissionDenied);
  // Unlike a failed composition, which reports nothing, a refused save is reported as one that did
  // not succeed.
  EXPECT_FALSE(events.Last<PictureSaved>().succeeded);
}

TEST_F(Finish, OnlyAVideoWatchedToItsEndRemovesTheWatermark) {
  const PicturePtr picture = Complete();
  Open(picture);
  Tap("RemoveWatermark");
  Tap("WatermarkCancel");
  EXPECT_THAT(viewer.seen, IsEmpty());

  // The video closed early comes first: it must leave the button in place, or the second round
  // could not tap it.
  for (const bool watched : {false, true}) {
    using Habit = test::AdViewer::Habit;
    viewer.habit = watched ? Habit::WatchesToTheEnd : Habit::ClosesEarly;
    Tap("RemoveWatermark");
    Tap("WatermarkConfirm");
    EXPECT_EQ(popups().top(), screens->levelClear);
    EXPECT_EQ(Shows("RemoveWatermark"), !watched);
    EXPECT_EQ(picture->progressData->watermarkRemoved, watched);
    // Compares a count with a bool: no reward after the first round, one after the second.
    EXPECT_EQ(events.Count<RewardEarned>(), watched);
  }
  const auto consumed = events.Last<RewardConsumed>();
  EXPECT_EQ(std::tie(consumed.source, consumed.id, consumed.currentProgress, consumed.VIP),
            std::tuple("RemoveWatermark", picture->id, 100, 2));

  // Starts over and fetches the picture anew, which shows that the removal was stored and not just
  // set on the object in memory.
  RestartEconomy();
  EXPECT_TRUE(FetchPicture()->progressData->watermarkRemoved);
}

TEST_F(Finish, ClosingGoesOnFromAGameAndBackToAPage) {
  const PicturePtr picture = Complete();
  Open(picture, ViewType::GameView);
  Tap("LevelClearBack");
  EXPECT_TRUE(popups().noVisiblePopup());
  EXPECT_THAT(screens->heard, ElementsAre("continue"));

  // Lies beneath the result popup this time; leaving for the page must take both away.
  popups().PushType(PopupType::GameFinishAnimation);
  Open(picture, ViewType::LibraryView);
  Tap("LevelClearDone");
  EXPECT_TRUE(popups().noVisiblePopup());
  EXPECT_THAT(screens->heard, ElementsAre("continue", "back"));
}

TEST_F(Finish, ARestartIsAskedForOnlyOnceConfirmed) {
  const PicturePtr picture = Complete();
  Open(picture);
  Tap("LevelClearRestart");
  Tap("RestartCancel");
  EXPECT_THAT(screens->resets, IsEmpty());

  Tap("LevelClearRestart");
  Tap("RestartConfirm");
  // Two prompts were opened, but only the confirmed one may send a message.
  ASSERT_EQ(screens->resets.size(), 1);
  const shell::ResetGame& reset = screens->resets.front();
  EXPECT_EQ(std::tie(reset.level, reset.index, reset.location),
            std::tuple(picture, 4, ViewType::MyView));
}

TEST_F(Finish, TheAnimationCoversTheScreenAndEndsAsItIsShownElsewhere) {
  economy::Engagement::AddUser_PaintSum_Count(12 - economy::Engagement::user_PaintSum_Count());
  const auto ribbon = [] { return root().Find("Ribbon")->worldRect(); };
  popups().PushType(PopupType::GameFinishAnimation, ViewType::LibraryView);
  // Opened from a page, the layer takes its final position at once. This is the reference for
  // where the full animation must come to rest.
  const Rect endState = ribbon();
  RunSeconds(4);
  EXPECT_FALSE(Shows("CompletedCount"));

  // One that is cut short reports nothing.
  popups().PushType(PopupType::GameFinishAnimation, ViewType::GameView);
  RunSeconds(1);
  popups().PushType(PopupType::GameFinishAnimation, ViewType::GameView);
  // The second animation runs on its own time and covers the screen after 2 s. Had the interrupted
  // one gone on, its message would have come 1 s into this one and been heard by now.
  RunSeconds(1.9f);
  EXPECT_THAT(screens->heard, IsEmpty());
  RunSeconds(0.1f);
  EXPECT_THAT(screens->heard, ElementsAre("full screen"));
  EXPECT_EQ(Driver::FindVisible("CompletedCount")->Get<Text>()->text(), "12 pics \n completed!");
  const Bitmap shot = Driver::Screenshot();
  // One unit inside each corner of the 750 x 1334 canvas: the accent colour must leave no edge
  // open.
  for (const Vec2& corner : {Vec2(1, 1), Vec2(748, 1), Vec2(1, 1332), Vec2(748, 1332)}) {
    EXPECT_TRUE(LooksLike(PixelAt(shot, corner), theme::kAccent));
  }

  // Brings the animation to 2.7 s, by which it has reported its end and hidden the count, while
  // the ribbon may still be moving.
  RunSeconds(0.7f);
  EXPECT_THAT(screens->heard, ElementsAre("full screen", "complete"));
  EXPECT_FALSE(Shows("CompletedCount"));
  RunSeconds(1);
  EXPECT_LT(Distance(ribbon().min, endState.min) + Distance(ribbon().max, endState.max), 0.1f);
  // The waves must stand still once the animation is over.
  EXPECT_EQ(root().Find("UpperEdge")->Get<shell::WavesUI>()->speed, 0);
}

}  // namespace
}  // namespace tessaly::gameplay
