#include "tools/bench/bench_game.h"

#include <cstdlib>
#include <stdexcept>

#include "tools/playtest/frame_stats.h"

namespace tessaly::bench {
namespace {

std::filesystem::path MakeTempFolder() {
  std::string path = std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  return path;
}

}  // namespace

BenchGame::BenchGame() : _folder(MakeTempFolder()) {
  app::Options options;
  options.dataDir = _folder;
  _game.emplace(options, _clock);
}

BenchGame::~BenchGame() {
  _game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

void BenchGame::RunToLibrary() {
  game().Until(EventTypes::Status_LaunchToHomeMenu);
  driver().RunSeconds(1);
  RunUntilIdle();
}

void BenchGame::RunUntilIdle() {
  if (!driver().RunUntilIdle()) throw std::runtime_error("The game never came to rest");
}

void BenchGame::ReportFrames(benchmark::State& state) {
  const auto stats = playtest::FrameStats::Of(driver().TakeFrameCosts());
  state.counters["frames"] = stats.frames;
  state.counters["cpuMsP50"] = stats.cpuMsP50;
  state.counters["cpuMsP99"] = stats.cpuMsP99;
  state.counters["cpuMsMax"] = stats.cpuMsMax;
  state.counters["drawCallsMax"] = static_cast<double>(stats.drawCallsMax);
}

}  // namespace tessaly::bench
