#include <fmt/core.h>

#include "content/api/level_list_api.h"
#include "content/api/remote_api_service.h"
#include "content/player/player_model.h"
#include "frame/framework.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"
#include "tools/playtest/colourist.h"
#include "tools/playtest/frame_stats.h"

namespace tessaly::bench {
namespace {

constexpr double kPeakGoalMb = 450;
constexpr double kGrowthGoalPercent = 5;
constexpr int kEarlyPicture = 5;
constexpr int kPictures = 50;
/// Pictures over which what is left is taken.
constexpr int kWindow = 5;

/// The first free pictures of "For You", of every canvas and kind.
std::vector<std::string> FreePictures(BenchGame& bench) {
  const auto api = Framework::Service<content::RemoteApiService>().LibraryViewLevelListApi();
  const auto page = api->GetRequestData("1", /*offset=*/1, /*limit=*/2 * kPictures, /*day=*/1, "");
  bench.RunUntil([&page] { return page.done(); });

  const content::PicturePage listed = page.result().value();
  std::vector<std::string> ids;
  for (const auto& picture : listed.pictures) {
    if (picture->unlockType == content::PictureUnlockType::None) ids.push_back(picture->id);
  }
  return ids;
}

void Visit(BenchGame& bench, const std::string& id) {
  bench.OpenPicture(id);
  playtest::Colourist(bench.driver()).Paint(10);
  Driver::Screenshot();  // The driver needs memory for drawing, too.
  bench.LeavePicture();
  Driver::Screenshot();
}

}  // namespace

void Memory(const Launch& launch) {
  BenchGame bench(launch.dataDir);
  bench.RunToLibrary();
  const double inLibrary = playtest::PeakRssMb();
  const std::vector<std::string> ids = FreePictures(bench);

  // Growth is what stays once a picture is left, taken over a few pictures, since the driver and
  // the server let go of memory at moments of their own. The peak also rises with the largest
  // picture so far.
  std::vector<double> left;
  double earlyPeak = 0;
  for (int opened = 1; opened <= kPictures; ++opened) {
    Visit(bench, ids.at(opened - 1));
    left.push_back(playtest::CurrentRssMb());
    if (opened == kEarlyPicture) earlyPeak = playtest::PeakRssMb();
  }
  const auto medianOf = [&left](int first) {
    std::vector<double> window(left.begin() + first - 1, left.begin() + first - 1 + kWindow);
    return Median(window);
  };
  const double early = medianOf(kEarlyPicture);
  const double late = medianOf(kPictures - kWindow + 1);
  const double peak = playtest::PeakRssMb();
  Print({"Peak memory over 50 pictures", peak, " MB", kPeakGoalMb,
         fmt::format("{:.0f} MB before the first", inLibrary)});
  Print({"Its growth from the 5th picture to the 50th", 100 * (late / early - 1), "%",
         kGrowthGoalPercent,
         fmt::format("{:.0f} MB left after pictures 5-9, {:.0f} after 46-50; peak {:.1f}% up",
                     early, late, 100 * (peak / earlyPeak - 1))});
}
}  // namespace tessaly::bench
