/*
 * Joins one fuzzer's Seeds and Read to libFuzzer. Initialization silences the log and writes the
 * seeds if asked; after it, each input goes straight to Read, and a broken promise ends the
 * process.
 */
#include "tools/fuzz/harness.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace tessaly::fuzz {
namespace {

/// libFuzzer leaves options with two dashes alone.
constexpr std::string_view kSeedsOption = "--write-seeds=";

class SilentLog final : public LogHandler {
 public:
  void Write(LogLevel, std::string_view) override {}
};

void WriteSeeds(const platform::Path& folder) {
  platform::CreateFolder(folder);
  for (int number = 0; const Bytes& seed : Seeds()) {
    platform::WriteFileAtomically(folder / fmt::format("seed-{}", ++number), seed);
  }
}

}  // namespace

// It aborts instead of throwing, because checks also run inside Accepts, where a handler could
// take an exception for a refusal.
void Check(bool promise, std::source_location where) {
  if (promise) return;
  fmt::print(stderr, "A promise is broken at {}:{}\n", where.file_name(), where.line());
  std::abort();
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  Log::SetHandler(std::make_shared<SilentLog>());
  for (const std::string_view argument : std::span(*arguments, *count)) {
    // What follows the equals sign is the folder.
    if (argument.starts_with(kSeedsOption)) WriteSeeds(argument.substr(kSeedsOption.size()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Read({data, size});
  return 0;
}

}  // namespace tessaly::fuzz
