/*
 * Measures how long pictures take to open, and what frames cost while they are loaded, painted,
 * zoomed and finished. `Opening` sets `StartGame` against a bare load of the same images;
 * `Colouring` takes one large picture from loading to its replay, then turns to a shaded one.
 * Frame costs gather in the driver until `TakeFrameCosts` hands them over, so a figure covers the
 * right stretch only if they were taken just before it.
 */
#include <fmt/core.h>

#include "content/pictures/picture_resource_path_helper.h"
#include "engine/scene/stage.h"
#include "gameplay/flow/open_picture.h"
#include "platform/codecs/image_codecs.h"
#include "sample/sample_server.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"
#include "tools/bench/whole_frame.h"
#include "tools/playtest/colourist.h"

namespace tessaly::bench {
namespace {

using Paths = content::PictureResourcePathHelper;
using playtest::Colourist;

// A ratio of the whole opening to the bare load, not a time.
constexpr double kOpeningGoal = 1.5;
constexpr double kLongestFrameGoalMs = 50;
constexpr int kDrawsGoal = 30;
constexpr int kOpenings = 5;

/// The server rounds the count down a little; this gives just over 5,000 regions.
const std::string kLargePicture = sample::MosaicPictureId(5200);
/// Has an image of its colours as well.
const std::string kShadedPicture = "animal-1";

/// Null until the picture can be coloured.
const gameplay::OpenPicture* PictureInPlay() {
  const auto views = Stage::Get().root().GetAllInChildren<gameplay::PictureGameplayView>();
  return views.empty() ? nullptr : views[0]->controller().picture();
}

/// From the frame that calls `StartGame` until the picture can be coloured.
double MeasureStartGameMs(BenchGame& bench, const std::string& id) {
  // Both events are awaited from before the request, so that neither can pass unnoticed.
  const auto called = bench.Next<Status_LoadingPageShow>();
  const auto opened = bench.Next<PicturePrepareFinished>();
  bench.AskForPicture(id);
  double began = 0;
  // Each check that has not yet seen the event moves `began` forward, so it ends at the last check
  // before the loading page shows. The way there from the request is left out.
  bench.RunUntil([&] {
    if (called()) return true;
    began = WorkTime::Now().realMs;
    return false;
  });
  bench.RunInRealTimeUntil([] { return PictureInPlay() != nullptr; });
  const double taken = MillisecondsSince(began);
  // Only after the time is taken does this wait for the rest of the preparation, so that the
  // caller can leave the picture.
  bench.RunUntil(opened);
  return taken;
}

double MeasureBareLoadMs(const std::string& id) {
  const double began = WorkTime::Now().realMs;
  for (const std::string& file : {Paths::Stencil(id), Paths::Outline(id), Paths::Colored(id)}) {
    if (!std::filesystem::exists(file)) continue;
    Texture::Create(platform::DecodeImage(platform::ReadExistingFile(file)));
  }
  // Waits within the measured time, so that uploads still under way count towards the bare load.
  SceneRenderer::WaitForPixels();
  return MillisecondsSince(began);
}

void PrintOpening(const std::string& kind, BenchGame& bench, const std::string& id) {
  // An opening that is not measured comes first. `MeasureBareLoadMs` passes over files that are
  // not on the disk, so without them the ratio would have nothing to stand on.
  bench.OpenPicture(id);
  Colourist(bench.driver()).Paint(30);
  bench.LeavePicture();

  std::vector<double> whole, bare;
  // The two kinds alternate, so that a change in the machine's load during the runs bears on both
  // medians.
  for (int i = 0; i < kOpenings; ++i) {
    bare.push_back(MeasureBareLoadMs(id));
    whole.push_back(MeasureStartGameMs(bench, id));
    bench.LeavePicture();
  }
  Print({"`StartGame`, " + kind, Median(whole) / Median(bare), "×", kOpeningGoal,
         fmt::format("{:.0f} ms; bare decode and upload {:.0f} ms", Median(whole), Median(bare))});
}

/// Until the screen changes where the finger was. The tap's own frame is the first.
int FramesUntilTapShows(Driver& driver) {
  constexpr int kReach = 3, kGiveUpAfter = 60;
  const Vec2 point = Colourist(driver).ScreenPointOf(*PictureInPlay()->NextRegion());
  const auto look = [at = Int2(point)] {
    const Bitmap shot = Driver::Screenshot();
    // Rows of the screenshot count from the opposite edge to the screen's y: at a height of 1000,
    // y 300 is row 699.
    const int row = shot.height - 1 - at.y;
    // The end is exclusive, so this compares six pixels, from x - 3 to x + 2.
    return std::vector(shot.At(at.x - kReach, row), shot.At(at.x + kReach, row));
  };
  const auto before = look();
  driver.Tap(point);
  int frames = 1;
  // Looks before it runs another frame, so a change in the tap's own frame returns 1. A tap that
  // never shows returns 60, which misses the goal.
  for (; frames < kGiveUpAfter && look() == before; ++frames) driver.RunFrames();
  return frames;
}

/// Five times as fast as a quick player, with the picture zoomed in and out between the strokes.
void PaintAndPinch(Driver& driver) {
  const Vec2 middle = Stage::Get().screenSize() / 2.0f;
  // The factors multiply to 0.9, so the zoom asked for ends near where it began. Six rounds of 60
  // make 360 fills.
  for (const float factor : {3.0f, 3.0f, 0.5f, 0.2f, 5.0f, 0.2f}) {
    driver.Pinch(middle, factor);
    for (int fill = 0; fill < 60; ++fill) {
      Colourist(driver).Paint(1);
      driver.RunFrames(3);
    }
  }
}

void PaintAllButOne(Driver& driver) {
  const gameplay::OpenPicture& picture = *PictureInPlay();
  // Made signed before the subtraction. Of 5,000 regions with 360 filled, 4,639 are painted, which
  // leaves one for `Finish`.
  const auto regions = static_cast<int>(picture.model.regions.size());
  Colourist(driver).Paint(regions - picture.operationRecord.totalOperation() - 1);
}

/// Goes on through the level-clear screen, back to the library.
FrameCosts Finish(BenchGame& bench) {
  constexpr float kReplaySeconds = 10;
  const auto finished = bench.Next<PictureFinished>();
  Colourist(bench.driver()).Paint(std::nullopt);
  bench.RunUntil(finished);
  bench.driver().RunSeconds(kReplaySeconds);
  const auto left = bench.Next<State_BackToMenu>();
  bench.driver().Tap("LevelClearContinue");
  bench.RunUntil(left);
  bench.RunUntilIdle();
  // Covers everything since the costs were last taken, so the caller must have emptied them just
  // before.
  return bench.driver().TakeFrameCosts();
}

void PrintWholeFrames(const std::string& picture, BenchGame& bench) {
  const Vec2 middle = Stage::Get().screenSize() / 2.0f;
  bench.driver().RunSeconds(2);
  PrintWholeFrame(picture + " at zoom 1", bench);
  bench.driver().Pinch(middle, 4);
  PrintWholeFrame(picture + " at zoom 4", bench);
  // Together with the pinch above this asks for 4 × 0.2 = 0.8 of the former zoom, so the picture
  // is not left magnified.
  bench.driver().Pinch(middle, 0.2f);
}

}  // namespace

void Opening(const Launch& launch) {
  BenchGame bench(launch.dataDir);
  bench.RunToLibrary();
  PrintOpening("plain picture", bench, std::string(sample::kStarterPictureId));
  PrintOpening("shaded picture", bench, kShadedPicture);
  PrintOpening("5,000 regions", bench, kLargePicture);
}

void Colouring(const Launch& launch) {
  BenchGame bench(launch.dataDir);
  Driver& driver = bench.driver();
  bench.RunToLibrary();

  driver.TakeFrameCosts();
  bench.OpenPicture(kLargePicture);
  PrintLongestFrame("Loading 5,000 regions", driver.TakeFrameCosts(), kLongestFrameGoalMs);

  driver.RunSeconds(2);
  Print({"Frames until a tap shows", static_cast<double>(FramesUntilTapShows(driver)), "", 1,
         fmt::format("among {} regions", PictureInPlay()->model.regions.size())});

  driver.TakeFrameCosts();
  PaintAndPinch(driver);
  // One set of frames serves both rows below: autosaving has no run of its own, but shows as the
  // longest frame among these.
  const FrameCosts painting = driver.TakeFrameCosts();
  PrintBusyFrames("Painting and pinching them", painting, kDrawsGoal);
  PrintLongestFrame("Autosaving meanwhile", painting, kLongestFrameGoalMs);
  PrintWholeFrames("5,000 regions", bench);

  // Leaves a picture with nearly all its regions filled, so that the next opening has to restore
  // them.
  PaintAllButOne(driver);
  bench.LeavePicture();
  driver.TakeFrameCosts();
  bench.OpenPicture(kLargePicture);
  PrintLongestFrame("Loading them nearly finished", driver.TakeFrameCosts(), kLongestFrameGoalMs);
  PrintLongestFrame("Finishing and replaying them", Finish(bench), kLongestFrameGoalMs);

  bench.OpenPicture(kShadedPicture);
  Colourist(driver).Paint(50);
  PrintWholeFrames("Shaded picture", bench);
}

}  // namespace tessaly::bench
