// tessaly-bench [GROUP...] prints the table of docs/performance.md. Every benchmark gets a process
// of its own, so that none inherits another's memory or finds the graphics driver already loaded.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/scope_guard.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"

namespace tessaly::bench {
namespace {

using Arguments = std::vector<std::string>;

// The group is both the word that selects a benchmark on the command line and the name of the data
// folder that it shares with the rest of its group.
struct Benchmark {
  std::string_view group;
  void (*run)(const Launch&);
};

// The order matters: rows are printed in it, and `FirstStart` must come before the warm starts,
// which play in the folder that it leaves behind.
constexpr Benchmark kBenchmarks[] = {
    {"start", FirstStart},
    {"start", WarmStart},
    {"start", WarmStartBesideAnotherProgram},
    {"library", Library},
    {"opening", Opening},
    {"colouring", Colouring},
    {"memory", Memory},
    {"unpacking", Unpacking},
    {"preferences", PreferenceCommits},
    {"preferences", PaintingBesideAWriter},
};

/// Followed by the benchmark's index and its `Launch`.
constexpr char kChildOption[] = "--child";

// Expects the option, index, data folder and start time, in that order. A missing or unreadable
// word throws, which `main` turns into a failing exit code.
void RunChild(const Arguments& arguments) {
  const std::size_t index = std::stoul(arguments.at(1));
  if (index >= std::size(kBenchmarks)) throw std::out_of_range("There is no such benchmark");
  kBenchmarks[index].run({arguments.at(2), std::stod(arguments.at(3))});
}

bool SpawnChild(std::size_t index, const std::filesystem::path& dataDir) {
  // The clock is read just before the spawn, so that a start measured by the child includes
  // loading the program. The child subtracts this from its own `realMs`, which therefore has to
  // count from a moment common to both processes.
  Arguments words{"tessaly-bench", kChildOption, std::to_string(index), dataDir,
                  std::to_string(WorkTime::Now().realMs)};
  // These point into the strings of `words`, which must stay unchanged until the spawn. The null
  // marks the end of the list.
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  // Runs this same executable and waits for it, so benchmarks never overlap. A status of 0 means a
  // normal exit with code 0; a crash or a thrown error gives another.
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

std::filesystem::path MakeTempFolder() {
  // `mkdtemp` replaces the six X's in place, so the string must be writable, and then holds the
  // folder's real name.
  std::string path = std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  return path;
}

void PrintMachine() {
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("{} cores, at a load of {:.1f} beforehand.\n\n", std::thread::hardware_concurrency(),
             load);
}

/// Returns whether all ran to their end. A missed goal is no failure: it may be the machine's.
bool RunGroups(const Arguments& groups) {
  // Every name is checked before anything runs, so a misspelt last group does not cost the time of
  // those before it.
  for (const std::string& group : groups) {
    if (std::ranges::count(kBenchmarks, group, &Benchmark::group) > 0) continue;
    throw std::invalid_argument(
        "Usage: tessaly-bench [start] [library] [opening] [colouring] [memory] [unpacking] "
        "[preferences]");
  }
  const std::filesystem::path folder = MakeTempFolder();
  const ScopeGuard tidy([&folder] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  // A first start finds no compiled shaders either.
  setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), /*replace=*/true);

  PrintMachine();
  PrintTableHead();
  bool allRan = true;
  for (std::size_t index = 0; index < std::size(kBenchmarks); ++index) {
    const std::string_view group = kBenchmarks[index].group;
    if (groups.empty() || std::ranges::count(groups, group) > 0) {
      // `&=` still spawns after a failure, where `&&` would skip the remaining benchmarks.
      allRan &= SpawnChild(index, folder / group);
    }
  }
  return allRan;
}

}  // namespace
}  // namespace tessaly::bench

int main(int argc, char** argv) try {
  namespace bench = tessaly::bench;
  const bench::Arguments arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments[0] != bench::kChildOption) {
    return bench::RunGroups(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  bench::RunChild(arguments);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
