/*
 * Plays the game at random, one seeded round after another, and counts the rounds that fail. A
 * round wipes the data once, then starts the game again and again on what the last start left,
 * until its share of game time is used up. Each sitting alternates bursts of random actions under
 * a moody server with a walk back to the main page. After a sitting the game is closed before its
 * log and its files are checked.
 */
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "tools/stress/random_player.h"
#include "tools/stress/sandbox.h"
#include "tools/stress/trials.h"
#include "tools/stress/unreliable_server.h"

namespace tessaly::stress {
namespace {

struct Screen {
  Int2 size;
  Insets safeArea;
};
constexpr Screen kScreens[] = {
    {{750, 1334}}, {{1080, 2340}, {.bottom = 60, .top = 110}}, {{1920, 1200}}};

/// A first start without launch data ends in this error, under the toast "Game start failed."
constexpr std::string_view kStartFailure = "InitializeException";

struct Tally {
  double seconds = 0;
  int starts = 0;
  int actions = 0;
  int waysBack = 0;
  std::size_t opened = 0;
  std::size_t finished = 0;
  std::size_t failedLoads = 0;
};

// Counts from the start of the running game, which is why a sitting adds it to the tally as its
// whole length.
double Now() { return Runtime::Current().frameTime().now; }

/// One start of the game, which lasts until the time is up or the player quits.
class Sitting {
 public:
  Sitting(Sandbox& sandbox, Dice& dice, Tally& tally)
      : _dice(dice),
        _tally(tally),
        _game(sandbox.Launch()),
        _server(*_game.localServer(), dice.Between(0, 1'000'000)),
        _player(_game, sandbox.clock(), dice) {}

  void Play(double seconds) {
    ++_tally.starts;
    while (Now() < seconds && !over()) {
      ActUntil(std::min(seconds, Now() + _dice.Between(5.0f, 60.0f)));
      // Now and then the window is closed in the middle of whatever is going on.
      if (over() || (Now() < seconds && _dice.OneIn(8))) break;
      // Once the time is up the dice above are not rolled, so a sitting that is not over ends with
      // this check.
      FindTheWayBack();
    }
    _tally.seconds += Now();
    _tally.opened += _game.Fired<PicturePrepareFinished>().size();
    _tally.finished += _game.Fired<PictureFinished>().size();
    _tally.failedLoads += _game.Fired<StartupFailed>().size();
  }

 private:
  bool started() const { return !_game.Fired<Status_LaunchToHomeMenu>().empty(); }
  bool startFailed() const { return !started() && !_game.Fired<StartupFailed>().empty(); }
  bool over() const { return Application::Get().quitRequested() || startFailed(); }

  void ActUntil(double end) {
    // The mood is over from the outset, so a burst begins by rolling a new one.
    for (double moodEnd = Now(); Now() < end && !over(); ++_tally.actions) {
      if (Now() >= moodEnd) {
        _server.ChangeMood();
        // A long one outlasts the time-out of a request.
        moodEnd = Now() + (_dice.OneIn(20) ? 20.0f : _dice.Between(0.5f, 4.0f));
      }
      _player.Act();
    }
  }

  void FindTheWayBack() {
    Log::Info("Player: looks for the main page");
    _player.LetGo();
    // Answers may still fail or be cut, but a stalled one could hold up the waits below.
    _server.StopStalling();
    Player player(_game);
    player.Await("see start-up end", [this] { return started() || startFailed(); });
    if (!started()) return;
    player.GoToUsableMainPage();
    ++_tally.waysBack;
  }

  Dice& _dice;
  Tally& _tally;
  // Declared before the server, which is built from it. The sitting must end before the sandbox
  // quits, since the server's destructor still calls into this game.
  playtest::DrivenGame& _game;
  UnreliableServer _server;
  RandomPlayer _player;
};

void PlaySeed(Sandbox& sandbox, int seed, double seconds) {
  Dice dice(seed);
  const Screen& screen = dice.OneOf(kScreens);
  sandbox.Wipe();
  sandbox.options.size = screen.size;
  sandbox.options.safeArea = screen.safeArea;

  Tally tally;
  // With 600 seconds to play, a sitting that ends at 200 leaves 400 to the next.
  while (tally.seconds < seconds) {
    sandbox.adsAvailable = !dice.OneIn(5);
    Sitting(sandbox, dice, tally).Play(seconds - tally.seconds);
    sandbox.Quit();
    sandbox.DemandNoUnhandledErrors(/*but=*/{kStartFailure});
    sandbox.DemandNoDamagedFiles();
  }
  fmt::print(
      "seed {}: {:.0f} s, {} actions, {} starts, {} pictures opened, {} finished, {} failed loads, "
      "{} ways back\n",
      seed, tally.seconds, tally.actions, tally.starts, tally.opened, tally.finished,
      tally.failedLoads, tally.waysBack);
}

}  // namespace

int PlayAtRandom(int firstSeed, int seeds, float gameMinutes) {
  Sandbox sandbox;
  int failures = 0;
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    failures += !sandbox.Try(fmt::format("seed-{}", seed),
                             [&] { PlaySeed(sandbox, seed, gameMinutes * 60); });
  }
  return failures;
}

}  // namespace tessaly::stress
