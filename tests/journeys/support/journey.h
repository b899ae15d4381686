#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/support/engine_test.h"
#include "tests/platform/support/fake_device.h"
#include "tests/platform/support/temp_folder.h"
#include "tools/playtest/driven_game.h"

namespace tessaly::test {

/// Plays the whole game as a player would, on a data folder and a calendar of its own. An unhandled
/// error that the test has not taken fails it.
class Journey : public ::testing::Test {
 protected:
  Journey() { options.dataDir = folder / "Data"; }
  void TearDown() override { Quit(); }

  /// Starts the game, after quitting one that runs. `settings` is the JSON of a settings file.
  void Launch(const std::string& settings = "{}");
  /// The same, and goes on until the opening screen has left the library to the player.
  void LaunchToLibrary(const std::string& settings = "{}");
  /// As closing the window does.
  void Quit();

  playtest::DrivenGame& game() { return *_game; }
  Driver& driver() { return _game->driver(); }

  /// Runs lines of a playtest script and returns what they print. One that fails ends the test.
  std::string Play(const std::string& script);
  /// The same, then goes on until no request or pool job is outstanding. A loop of these that gives
  /// up after so many strokes counts what the player did, not how soon the answers came.
  void PlayUntilIdle(const std::string& script);
  /// Throws, and so ends the test, when it waits in vain.
  void RunUntil(const std::function<bool()>& condition);
  /// Plays the lines and goes on until the event has fired anew, closing any interstitial.
  template <class Event>
  void PlayUntil(const std::string& script) {
    const std::size_t before = game().Fired<Event>().size();
    Play(script);
    const auto fired = [&] { return game().Fired<Event>().size() > before; };
    RunUntil([&] { return fired() || Shows("AdClose"); });
    if (!fired()) Play("wait 0.5\ntap AdClose");
    RunUntil(fired);
    Play("wait 1");
  }

  static bool Shows(std::string_view nodeName) { return Driver::FindVisible(nodeName) != nullptr; }
  /// Whether some visible text contains this.
  static bool ShowsText(std::string_view text);

  /// Where saved pictures go.
  std::filesystem::path picturesDir() const { return folder / "Pictures"; }

  TempFolder folder;
  LogCapture log;
  ManualClock clock{kTestDay};
  app::Options options;
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();

 private:
  std::optional<playtest::DrivenGame> _game;
};

}  // namespace tessaly::test
