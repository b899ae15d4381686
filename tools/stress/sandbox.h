#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "tools/playtest/driven_game.h"

namespace tessaly::stress {

/// Fails the round unless the condition holds.
template <class... Args>
void Demand(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

/// A temporary folder in which games are started one after another, with a calendar and a log of
/// their own. It stays behind after a failure or a crash, with all there is to look at.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  /// Starts the game, after quitting one that runs.
  playtest::DrivenGame& Launch();
  /// The same, and goes on until start-up is complete.
  playtest::DrivenGame& LaunchToLibrary();
  /// As closing the window does.
  void Quit() { _game.reset(); }

  /// Makes the next player a new one. The local server keeps the pictures that it has drawn.
  void Wipe();
  /// False for the files of the local server, and for the push messages that the player drops.
  bool BelongsToTheGame(const std::filesystem::path& file) const;

  /// Runs a round and quits its game. If it throws, this says why, keeps the log, the data and a
  /// view of the screen under the round's name, and returns false.
  bool Try(const std::string& name, const std::function<void()>& round);
  void Keep() { _keep = true; }

  /// The lines since the round began that contain this.
  std::vector<std::string> Logged(std::string_view text) const;
  void DemandNoUnhandledErrors(const std::vector<std::string_view>& but = {}) const;
  void DemandNoDamagedFiles() const;

  const std::filesystem::path& folder() const { return _folder; }
  ManualClock& clock() { return _clock; }

  app::Options options;
  bool adsAvailable = false;

 private:
  class Transcript;

  void KeepEvidence(const std::filesystem::path& evidence);

  std::filesystem::path _folder;
  bool _keep = false;
  std::shared_ptr<Transcript> _transcript;
  ManualClock _clock;
  std::optional<playtest::DrivenGame> _game;
};

}  // namespace tessaly::stress
