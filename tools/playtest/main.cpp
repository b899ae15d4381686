/*
 * Plays a windowless game by lines from standard input, one at a time, until the input ends or the
 * game quits.
 */
#include <iostream>

#include "engine/core/application.h"
#include "tools/playtest/script.h"

namespace tessaly::playtest {
namespace {

int FollowStandardInput(const app::Options& options) {
  const SystemClock now;
  ManualClock clock(now.UtcNow(), now.UtcOffset());
  DrivenGame game(options, clock);

  const Application& application = Application::Get();
  // The quit is tested first, so a game that has quit does not wait for another line.
  for (std::string line; !application.quitRequested() && std::getline(std::cin, line);) {
    try {
      // Flushed per line, for a program that reads the answer before it sends more.
      std::cout << RunLine(game, line) << std::flush;
    } catch (const std::exception& error) {
      throw std::runtime_error(line + ": " + error.what());
    }
  }
  return application.exitStatus();
}

}  // namespace
}  // namespace tessaly::playtest

int main(int argc, char** argv) {
  return tessaly::app::RunProgram(argc, argv,
                                  "Tessaly without a window, played by lines on standard input",
                                  tessaly::playtest::FollowStandardInput);
}
