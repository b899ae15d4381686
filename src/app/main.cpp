#include "app/program/game.h"
#include "engine/core/clock.h"

namespace tessaly::app {
namespace {

int Play(const Options& options) {
  const SystemClock clock;
  Game game(options, clock, {});
  game.Start();
  return game.engine().RunUntilQuit();
}

}  // namespace
}  // namespace tessaly::app

int main(int argc, char** argv) {
  return tessaly::app::RunProgram(argc, argv, "Tessaly, a colour-by-number game",
                                  tessaly::app::Play);
}
