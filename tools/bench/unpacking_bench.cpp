#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <malloc.h>

#include "platform/formats/md5.h"
#include "platform/formats/zip.h"
#include "sample/art/picture.h"
#include "sample/packages/encoding.h"
#include "sample/packages/package.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/peak_memory.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"
#include "tools/playtest/frame_stats.h"

namespace tessaly::bench {
namespace {

namespace fs = std::filesystem;

constexpr char kPassword[] = "bench";
constexpr int kRuns = 9;
constexpr int kSmallFiles = 4096;
constexpr int kSmallFileBytes = 300;
/// A package of zeros, which deflates to a thousandth of its size.
constexpr std::size_t kBombBytes = std::size_t{300} << 20;
/// Entries of a directory beyond those that it counts.
constexpr int kUncountedEntries = 100'000;

/// Starts the high-water mark of memory afresh, where the system allows it.
bool ResetPeakMemory() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

/// The archive that Info-ZIP makes, under the traditional encryption and without entries for
/// folders, of the files that a shell command leaves in a scratch folder.
std::string ZippedBy(const fs::path& folder, const std::string& makeFiles) {
  const fs::path scratch = folder / "scratch";
  fs::create_directories(scratch);
  const std::string command = fmt::format("cd '{}' && {} && zip -q -r -D -P {} ../made.zip .",
                                          scratch.native(), makeFiles, kPassword);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
  fs::remove_all(scratch);
  std::string bytes = platform::ReadTextFile(folder / "made.zip").value();
  fs::remove(folder / "made.zip");
  return bytes;
}

struct Unpacking {
  double medianMs = 0;
  double peakGrowthMb = 0;
  /// The most that one run handed to the system to write, where it tells.
  std::optional<std::uint64_t> writtenBytes;
};

/// Each run unpacks into a folder of its own, as a picture's first opening does.
Unpacking Unpack(const std::string& archive, const fs::path& folder,
                 const std::string& password = kPassword, bool refused = false) {
  const platform::ByteView bytes = platform::AsBytes(archive);
  std::vector<double> times;
  double peakGrowth = 0;
  std::optional<std::uint64_t> written;
  for (int run = 0; run < kRuns; ++run) {
    const fs::path target = folder / std::to_string(run);
    // Freed memory that stays with the process would be taken again without the peak rising.
    malloc_trim(0);
    const double before = playtest::CurrentRssMb();
    const bool measuresPeak = ResetPeakMemory();
    const std::optional<std::uint64_t> writtenBefore = test::BytesWritten();
    const auto start = std::chrono::steady_clock::now();
    try {
      platform::ExtractZip(bytes, target, password);
      if (refused) throw std::runtime_error("An archive past the limit was unpacked");
    } catch (const platform::FormatError&) {
      if (!refused) throw;
    }
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (measuresPeak) peakGrowth = std::max(peakGrowth, playtest::PeakRssMb() - before);
    if (const auto after = test::BytesWritten(); after && writtenBefore) {
      written = std::max(written.value_or(0), *after - *writtenBefore);
    }
    fs::remove_all(target);
  }
  return {Median(times), peakGrowth, written};
}

void PrintUnpacking(const std::string& what, const std::string& archive,
                    const Unpacking& unpacking) {
  const bool inSeconds = unpacking.medianMs >= 1000;
  Print({what, inSeconds ? unpacking.medianMs / 1000 : unpacking.medianMs, inSeconds ? " s" : " ms",
         std::nullopt,
         fmt::format("{:.2f} MB archive; median of {}; memory peaked {:.1f} MB above the start{}",
                     static_cast<double>(archive.size()) / (1 << 20), kRuns, unpacking.peakGrowthMb,
                     unpacking.writtenBytes
                         ? fmt::format("; wrote {} bytes at most", *unpacking.writtenBytes)
                         : "")});
}

}  // namespace

void Unpacking(const Launch& launch) {
  const fs::path folder = launch.dataDir / "Cache";
  fs::create_directories(folder);

  const auto picture = sample::Picture::Find("flowers-3");
  if (!picture) throw std::runtime_error("The sample pictures have changed");
  constexpr char kSalt[] = "salt";
  const std::string typical =
      sample::MakePackage(*picture, sample::PackageVersion::WebPOutline, kSalt);
  std::map<std::string, std::string> files;
  for (int i = 0; i < kSmallFiles; ++i) {
    files[fmt::format("part{:02}/{:04}", i / 256, i)] =
        std::string(kSmallFileBytes, char('a' + i % 26));
  }
  const std::string many = sample::EncodeZip(files, kPassword);
  // Without AES, whose key is made anew for each entry and then takes most of the time.
  const std::string traditional = ZippedBy(
      folder, fmt::format("for d in $(seq 10 25); do mkdir part$d; for f in $(seq 1000 1255); do "
                          "head -c {} /dev/zero > part$d/$f; done; done",
                          kSmallFileBytes));
  // Deflated, as the local server never does. Info-ZIP, given a file, writes the sizes first.
  const std::string bomb =
      ZippedBy(folder, fmt::format("head -c {} /dev/zero > zeros", kBombBytes));

  const std::string counted = ZippedBy(folder, "echo 1 > a && echo 2 > b && echo 3 > c");
  const std::string lying(platform::AsText(test::WithCopiesOfItsFirstEntry(
      Bytes(counted.begin(), counted.end()), kUncountedEntries, test::Copies::Uncounted)));

  PrintUnpacking("Unpacking a typical package", typical,
                 Unpack(typical, folder / "typical", platform::Md5Hex(picture->id() + kSalt)));
  PrintUnpacking("Unpacking 4,096 small files under AES", many, Unpack(many, folder / "many"));
  PrintUnpacking("Unpacking 4,096 small files, traditional", traditional,
                 Unpack(traditional, folder / "traditional"));
  PrintUnpacking("Refusing 300 MB of zeros", bomb, Unpack(bomb, folder / "bomb", kPassword, true));
  const std::string claim(
      platform::AsText(test::WithClaimedSize(Bytes(bomb.begin(), bomb.end()), 10)));
  PrintUnpacking("Refusing 300 MB of zeros that claim 10 bytes", claim,
                 Unpack(claim, folder / "claim", kPassword, true));
  PrintUnpacking("Refusing a directory that counts 3 of 100,003 entries", lying,
                 Unpack(lying, folder / "lying", kPassword, true));
}

}  // namespace tessaly::bench
