/*
 * Assembles one run of the game from its options and plays it until it quits. The constructor
 * loads the settings, takes the data folder, opens the window, starts a local content server if
 * the settings name none, and then installs the platform. `RunGame` drives the engine loop inside
 * `RunProgram`, which turns exceptions into a message and an exit status.
 */
#include "app/program/game.h"

#include "app/boot/startup.h"
#include "app/scene/scenes.h"
#include "engine/core/clock.h"
#include "sample/sample_server.h"

namespace tessaly::app {
namespace {

constexpr const char* kLocalServerFolder = "LocalServer";

void PointAt(const sample::SampleServer& server, platform::Settings& settings) {
  // Fills only what is empty, so a `caFile` or statistics server from the settings stays, while
  // the server address and salt are replaced regardless.
  const auto fillIn = [](auto& setting, const auto& value) {
    if (setting.empty()) setting = value;
  };
  settings.server = server.address();
  settings.packageSalt = server.packageSalt();
  fillIn(settings.caFile, server.caFile());
  fillIn(settings.statisticsServer, server.address());
  fillIn(settings.deepLinkServer, server.address());
}

}  // namespace

Game::Game(const Options& options, const Clock& clock, const Surroundings& surroundings)
    : _engine(clock) {
  auto settings = platform::Settings::Load(options.config);
  platform::DataFolder folder(options.dataDir.empty() ? platform::DataFolder::DefaultPath()
                                                      : options.dataDir);
  _engine.OpenWindow(
      {.title = settings.displayName, .size = options.size, .headless = surroundings.headless},
      options.safeArea);

  if (settings.server.empty()) {
    _localServer =
        std::make_unique<sample::SampleServer>(folder.path() / kLocalServerFolder, [&clock] {
          return std::chrono::year_month_day(
              std::chrono::floor<std::chrono::days>(clock.LocalNow()));
        });
    PointAt(*_localServer, settings);
  }
  // Both objects are moved away here, so the local server has to take its path from the folder and
  // fill in the settings before this.
  platform::Platform::Install(std::move(folder), std::move(settings), surroundings.substitutes);
  SetPreferenceWait(options.preferenceWait);
}

Game::~Game() = default;

void Game::Start() { BuildFirstScene(); }

int RunGame(int argc, const char* const* argv, const FailureWindow& window) {
  const auto play = [](const Options& options) {
    const SystemClock clock;
    Game game(options, clock, {});
    game.Start();
    const int status = game.engine().RunUntilQuit();
    // A start that gave up has only stored its error and quit the loop. Rethrowing leaves this
    // scope, so the game is destroyed before `RunProgram` reports the error.
    if (const std::exception_ptr failure = StartFailure()) std::rethrow_exception(failure);
    return status;
  };
  return RunProgram(argc, argv, "Tessaly, a colour-by-number game", play, window);
}

}  // namespace tessaly::app
