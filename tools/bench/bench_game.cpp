/*
 * Drives the whole game for benchmarks, on a clock that it moves itself. The calls that open or
 * leave a picture fire a deep link and run frames until the matching event arrives. Every wait
 * goes through RunUntil or RunUntilIdle, which throw when the driver gives up.
 */
#include "tools/bench/bench_game.h"

#include <stdexcept>
#include <thread>

#include "economy/guides/engagement.h"
#include "frame/events/global_event_service.h"
#include "frame/framework.h"

namespace tessaly::bench {
namespace {

app::Options OptionsFor(const std::filesystem::path& dataDir) {
  const std::filesystem::path settings = dataDir / "settings.json";
  create_directories(dataDir);
  // Written before the options name it, and written anew for each game, so the directory may be
  // reused.
  platform::WriteFileAtomically(settings, std::string(R"({"standIns": {"adsAvailable": false}})"));
  return {.dataDir = dataDir, .config = settings};
}

}  // namespace

BenchGame::BenchGame(const std::filesystem::path& dataDir) : _game(OptionsFor(dataDir), _clock) {
  economy::Engagement::SetScoreguide_five(true);
}

void BenchGame::RunToLibrary() {
  _game.Until(EventTypes::Status_LaunchToHomeMenu);
  driver().RunSeconds(1);
  RunUntilIdle();
}

void BenchGame::RunUntil(const std::function<bool()>& condition) {
  if (!driver().RunUntil(condition)) {
    throw std::runtime_error("Waited in vain at\n" + Driver::DescribeTree());
  }
}

void BenchGame::RunUntilIdle() {
  if (!driver().RunUntilIdle()) throw std::runtime_error("The game never came to rest");
}

void BenchGame::RunInRealTimeUntil(const std::function<bool()>& condition) {
  using RealClock = std::chrono::steady_clock;
  // Chosen so that epoch plus the game's elapsed time is now; from here on the two clocks can be
  // compared.
  const RealClock::time_point epoch = RealClock::now() - _clock.Elapsed();
  RunUntil([&] {
    SceneRenderer::WaitForPixels();
    if (condition()) return true;
    std::this_thread::sleep_until(epoch + _clock.Elapsed());
    // After the sleep real time is level with the game or ahead of it. If a frame took 5 ms too
    // long, the game clock skips those 5 ms and does not fall behind.
    _clock.Advance(RealClock::now() - epoch - _clock.Elapsed());
    return false;
  });
}

void BenchGame::AskForPicture(const std::string& id) {
  Fire(DeepLinkJump{.viewType = ViewType::GameView, .parameter = id});
}

void BenchGame::OpenPicture(const std::string& id) {
  // Made before the request, because it notes how many events there are: older ones do not count,
  // and one fired at once is not missed.
  const auto opened = Next<PicturePrepareFinished>();
  AskForPicture(id);
  RunUntil(opened);
}

void BenchGame::LeavePicture() {
  const auto left = Next<State_BackToMenu>();
  Fire(DeepLinkJump{.viewType = ViewType::LibraryView});
  RunUntil(left);
  RunUntilIdle();
}

}  // namespace tessaly::bench
