#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/files/preferences.h"
#include "sample/sample_server.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"
#include "tools/playtest/colourist.h"
#include "tools/playtest/frame_stats.h"

namespace tessaly::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kCommits = 2000;
/// Regions filled, one a frame, each of which adds to the stored counts.
constexpr int kStrokes = 300;
/// Keys that the store holds beside the one that changes, about as many as a player's.
constexpr int kOtherKeys = 100;

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Each commit changes one value, as a switch or a date does.
std::vector<double> TimeCommits(platform::Preferences& store) {
  std::vector<double> times;
  for (int i = 0; i < kCommits; ++i) {
    const auto start = std::chrono::steady_clock::now();
    store.SetInt("user_last_choice", i);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return times;
}

/// Each commit adds to one count, as a filled region does.
std::vector<double> TimeCounts(platform::Preferences& store) {
  std::vector<double> times;
  for (int i = 0; i < kCommits; ++i) {
    const auto start = std::chrono::steady_clock::now();
    store.AddInt("user_PieceSum_Count", 1);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return times;
}

void PrintCommits(const std::string& what, const std::vector<double>& times) {
  Print({what, Median(times), " ms", std::nullopt,
         fmt::format("99th percentile {:.3f} ms; {} commits", Percentile(times, 0.99), kCommits)});
}

/// Fills regions of the large picture, one a frame, and prints the main thread's frames.
void PrintPainting(const std::string& beside, BenchGame& bench) {
  bench.driver().TakeFrameCosts();
  playtest::Colourist(bench.driver()).Paint(kStrokes);
  const playtest::FrameStats real = playtest::FrameStats::Of(bench.driver().TakeFrameCosts());
  Print({"Painting " + beside + ": frame, 99th percentile", real.cpuMsP99, " ms", std::nullopt,
         fmt::format("longest {:.2f} ms; median {:.3f} ms; {} frames", real.cpuMsMax, real.cpuMsP50,
                     real.frames)});
}

}  // namespace

void PaintingBesideAWriter(const Launch& launch) {
  BenchGame bench(launch.dataDir);
  bench.RunToLibrary();
  bench.OpenPicture(sample::MosaicPictureId(5200));
  bench.driver().RunSeconds(2);
  PrintPainting("alone", bench);

  // A database browser with edits that are not yet written holds the write lock.
  sqlite3* other = nullptr;
  sqlite3_open_v2((launch.dataDir / "preferences.db").c_str(), &other, SQLITE_OPEN_READWRITE,
                  nullptr);
  sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE preferences SET value = value WHERE key = 'none'",
               nullptr, nullptr, nullptr);
  PrintPainting("beside a write lock", bench);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  bench.LeavePicture();
}

void PreferenceCommits(const Launch& launch) {
  fs::create_directories(launch.dataDir);
  const fs::path file = launch.dataDir / "preferences.db";
  {
    platform::Preferences store(file);
    for (int i = 0; i < kOtherKeys; ++i) store.SetString(fmt::format("key-{}", i), "a value");
  }
  {
    platform::Preferences store(file);
    PrintCommits("A preference commit", TimeCommits(store));
    PrintCommits("A count added", TimeCounts(store));
  }
  // Another program that has read the store once, and stays open.
  sqlite3* other = nullptr;
  sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(other, "SELECT count(*) FROM preferences", nullptr, nullptr, nullptr);
  {
    platform::Preferences store(file);
    PrintCommits("A preference commit beside a program that has them open", TimeCommits(store));
    if (!store.AwaitStored(std::chrono::milliseconds(0))) {
      Print({"Commits beside it that did not reach the disk", kCommits, "", std::nullopt, ""});
    }
  }
  sqlite3_close(other);
}

}  // namespace tessaly::bench
