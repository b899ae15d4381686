/*
 * Runs rounds of the game in a temporary folder and turns an exception thrown by one into a failed
 * round with evidence. Try gives the round a new transcript, which the log fills and Logged
 * searches, so Logged needs a round to have begun. At most one game exists, held in an optional.
 * Launching, wiping and ending a round all quit it, which ends any reference to it.
 */
#include "tools/stress/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "platform/files/files.h"

namespace tessaly::stress {
namespace {

namespace fs = std::filesystem;

constexpr auto kFirstDay = std::chrono::sys_days(std::chrono::year(2024) / 3 / 14);
constexpr float kStartUpPatience = 120;
constexpr char kLocalServerFolder[] = "LocalServer";

fs::path MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "tessaly-stress-XXXXXX";
  // mkdtemp writes the real name over the X's, so the pattern it was given is the folder to
  // return.
  Demand(mkdtemp(pattern.data()), "Cannot create {}", pattern);
  return pattern;
}

}  // namespace

/// The log of a round. Each line reaches the file at once, so that a crash loses none.
class Sandbox::Transcript final : public LogHandler {
 public:
  explicit Transcript(const fs::path& file) : _file(file) {}

  void Write(LogLevel level, std::string_view line) override {
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
    _file << "IWE"[static_cast<int>(level)] << ' ' << line << '\n' << std::flush;
  }

  std::vector<std::string> Containing(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(_lines, std::back_inserter(found),
                         [text](const std::string& line) { return line.find(text) != line.npos; });
    return found;
  }

 private:
  mutable std::mutex _mutex;
  std::ofstream _file;
  std::vector<std::string> _lines;
};

Sandbox::Sandbox() : _folder(MakeTemporaryFolder()), _clock(kFirstDay + std::chrono::hours(12)) {
  options.dataDir = _folder / "Data";
  options.config = _folder / "settings.json";
  fmt::print("Working in {}\n", _folder.string());
}

Sandbox::~Sandbox() {
  Quit();
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  if (!_keep) fs::remove_all(_folder, ignored);
}

playtest::DrivenGame& Sandbox::Launch() {
  Quit();
  // The temporary stream closes at the end of this statement, so the settings are written out
  // before the game starts.
  std::ofstream(*options.config) << fmt::format(
      R"({{"picturesDir": "{}", "standIns": {{"adsAvailable": {}}}}})",
      (options.dataDir / "Pictures").string(), adsAvailable);
  return _game.emplace(options, _clock);
}

playtest::DrivenGame& Sandbox::LaunchToLibrary() {
  playtest::DrivenGame& game = Launch();
  game.Until(EventTypes::Status_LaunchToHomeMenu, kStartUpPatience);
  game.driver().RunSeconds(1);
  return game;
}

void Sandbox::Wipe() {
  Quit();
  // The iterator below throws on a missing folder.
  platform::CreateFolder(options.dataDir);
  for (const auto& entry : fs::directory_iterator(options.dataDir)) {
    if (entry.path().filename() != kLocalServerFolder) fs::remove_all(entry);
  }
}

// Goes by the first step below the data folder: LocalServer/a is not the game's, Save/a is, and so
// is a file outside, whose first step is "..".
bool Sandbox::BelongsToTheGame(const fs::path& file) const {
  const fs::path top = *file.lexically_relative(options.dataDir).begin();
  return top != kLocalServerFolder && top != "Inbox";
}

bool Sandbox::Try(const std::string& name, const std::function<void()>& round) {
  _transcript = std::make_shared<Transcript>(_folder / "log.txt");
  Log::SetHandler(_transcript);
  try {
    round();
    Quit();
    return true;
  } catch (const std::exception& error) {
    fmt::print("{} FAILED: {}\n  See {}\n", name, error.what(), (_folder / name).string());
    KeepEvidence(_folder / name);
    return false;
  }
}

void Sandbox::KeepEvidence(const fs::path& evidence) {
  Keep();
  platform::CreateFolder(evidence);
  // The round's own objects are gone by now, but the game belongs to the sandbox and can still
  // show where it failed, unless the round had quit it.
  if (_game) {
    std::ofstream(evidence / "tree.txt") << Driver::DescribeTree();
    _game->SaveScreenshot(evidence / "screen.png");
  }
  // Closing first lets the copies include anything the game still logs or saves on its way out.
  Quit();
  fs::copy(_folder / "log.txt", evidence);
  fs::copy(options.dataDir, evidence / "Data", fs::copy_options::recursive);
}

std::vector<std::string> Sandbox::Logged(std::string_view text) const {
  return _transcript->Containing(text);
}

void Sandbox::DemandNoUnhandledErrors(const std::vector<std::string_view>& but) const {
  for (const std::string& line : Logged("Unhandled ")) {
    const auto excuses = [&line](std::string_view text) { return line.find(text) != line.npos; };
    Demand(std::ranges::any_of(but, excuses), "{}", line);
  }
}

// Looks at the files directly in the two folders, not deeper. A folder that is missing throws too.
void Sandbox::DemandNoDamagedFiles() const {
  for (const fs::path& folder : {options.dataDir, options.dataDir / "Save"}) {
    for (const fs::path& file : fs::directory_iterator(folder)) {
      Demand(file.extension() != ".damaged", "{} was set aside", file.string());
    }
  }
}

}  // namespace tessaly::stress
