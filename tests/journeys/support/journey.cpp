/*
 * Starts, drives and ends the one game that a journey test holds in `_game`. A launch builds it
 * from the fixture's options, clock and device, which stay for the next launch, so that two runs
 * can share a data folder and a calendar. Scripts and waits need a launched game, and their
 * failures become exceptions that carry the captured log.
 */
#include "tests/journeys/support/journey.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "tools/playtest/script.h"

namespace tessaly::test {

void Journey::Launch(const std::string& settings) {
  Quit();
  auto overlay = nlohmann::json::parse(settings);
  // `emplace` leaves an existing key alone, so a test that names its own picturesDir keeps it.
  overlay.emplace("picturesDir", picturesDir().string());
  options.config = folder / "settings.json";
  platform::WriteFileAtomically(*options.config, overlay.dump());
  _game.emplace(options, clock, device);
}

void Journey::LaunchToLibrary(const std::string& settings) {
  Launch(settings);
  game().Until(EventTypes::Status_LaunchToHomeMenu);
  driver().RunSeconds(1);
  ASSERT_TRUE(driver().RunUntilIdle());
}

void Journey::Quit() {
  if (!_game) return;
  // The count has to be taken before the reset, which destroys the game that holds it.
  EXPECT_EQ(_game->TakeUnhandledErrors(), 0) << log.complaints();
  _game.reset();
}

std::string Journey::Play(const std::string& script) {
  std::string output;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    try {
      output += playtest::RunLine(game(), line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}\n{}", line, error.what(), log.complaints()));
    }
  }
  return output;
}

void Journey::PlayUntilIdle(const std::string& script) {
  Play(script);
  if (!driver().RunUntilIdle()) throw std::runtime_error("Never idle\n" + log.complaints());
}

void Journey::RunUntil(const std::function<bool()>& condition) {
  if (!driver().RunUntil(condition))
    throw std::runtime_error("Waited in vain\n" + log.complaints());
}

bool Journey::ShowsText(std::string_view text) {
  bool found = false;
  Driver::ForEachVisible([&](Node& node, Rect, int) {
    const Text* label = node.Get<Text>();
    found = found || (label && label->text().find(text) != std::string::npos);
  });
  return found;
}

}  // namespace tessaly::test
