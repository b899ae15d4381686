#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/player/player_model.h"
#include "engine/async/scheduler.h"
#include "frame/framework.h"
#include "sample/sample_server.h"
#include "tools/stress/dice.h"
#include "tools/stress/player.h"
#include "tools/stress/sandbox.h"
#include "tools/stress/trials.h"

namespace tessaly::stress {
namespace {

using namespace std::chrono_literals;

/// The last second, and the frames in which the save that ends it is written.
constexpr double kLosableSeconds = 1 + 2.5 / Driver::kFramesPerSecond;
constexpr int kFewestRegions = 100;

enum class Phase { Starting, Painting, Leaving, Finishing, Exporting };
constexpr const char* kPhaseNames[] = {"starting", "painting", "leaving", "finishing", "exporting"};

/// What the victim has done, in memory that outlives it. Each store leaves it true.
struct Ledger {
  static constexpr int kMostFills = 2000;

  std::atomic<Phase> phase;
  std::atomic<int> writesBegun;
  /// The pictures are played in order, and those before this one are finished.
  std::atomic<int> picture;
  /// The first `due` fills of that picture may not be lost any more.
  std::array<int, kMostFills> fills;
  std::atomic<int> due;
};

std::string IdOf(int picture) { return sample::MosaicPictureId(kFewestRegions + picture); }

/// Checks what the kill before has left, and then plays on until it is killed itself.
class Victim {
 public:
  Victim(Sandbox& sandbox, Ledger& ledger, unsigned seed)
      : _sandbox(sandbox),
        _ledger(ledger),
        _dice(seed),
        _game(sandbox.LaunchToLibrary()),
        _player(_game) {}

  void CheckTheRestart() {
    if (IsFinished(_ledger.picture)) TurnToNextPicture();
    for (int picture = 0; picture < _ledger.picture; ++picture) {
      Demand(IsFinished(picture), "The gallery has lost {}", IdOf(picture));
    }
    Demand(_ledger.due == 0 || std::ranges::count(model().inProgressList.ids(), id()),
           "The gallery has lost {}, which was in progress", id());
    Open();
    _sandbox.DemandNoDamagedFiles();
  }

  [[noreturn]] void Play() {
    for (;; Open()) {
      _ledger.phase = Phase::Painting;
      for (int left = _dice.Between(5, 150); left > 0 && Player::picture(); --left) Fill();
      Player::picture() ? Leave() : Finish();
    }
  }

 private:
  static content::PlayerModel& model() { return Framework::Model<content::PlayerModel>(); }
  static double now() { return Runtime::Current().frameTime().now; }
  static bool IsFinished(int picture) {
    return std::ranges::count(model().completedList.ids(), IdOf(picture));
  }
  std::string id() const { return IdOf(_ledger.picture); }

  void TurnToNextPicture() {
    _ledger.due = 0;
    ++_ledger.picture;
  }

  void Open() {
    _player.Open(id());
    const std::vector<int> found = Player::picture()->operationRecord.currentHistory();
    const int due = _ledger.due;
    Demand(std::ssize(found) >= due &&
               std::equal(found.begin(), found.begin() + due, _ledger.fills.begin()),
           "{} has {} fills, which should begin with the {} that were due", id(), found.size(),
           due);
    _sandbox.DemandNoUnhandledErrors();
    std::ranges::copy(found, _ledger.fills.begin());
    _ledger.due = std::ssize(found);
    _fillTimes.assign(found.size(), 0);
  }

  void Fill() {
    _player.Fill();
    for (int frames = _dice.OneIn(20) ? 80 : _dice.Between(0, 6); Player::picture(); --frames) {
      KeepTheLedger();
      if (frames == 0) break;
      _game.driver().RunFrames();
    }
  }

  void KeepTheLedger() {
    const std::vector<int> fills = Player::picture()->operationRecord.currentHistory();
    std::ranges::copy(fills, _ledger.fills.begin());
    _fillTimes.resize(fills.size(), now());
    // A save that is on its way to the disk takes as long as the machine needs.
    if (Runtime::Current().scheduler().busy()) return;
    _ledger.due =
        std::ranges::lower_bound(_fillTimes, now() - kLosableSeconds) - _fillTimes.begin();
  }

  void Leave() {
    _ledger.phase = Phase::Leaving;
    _player.GoToMainPage();
    _ledger.due = std::ssize(_fillTimes);
  }

  void Finish() {
    _ledger.phase = Phase::Finishing;
    _player.Await("see the finished picture", [] { return Driver::FindVisible("LevelClearSave"); });
    TurnToNextPicture();
    _ledger.phase = Phase::Exporting;
    _player.SaveToGallery();
    _player.GoToMainPage();
  }

  Sandbox& _sandbox;
  Ledger& _ledger;
  Dice _dice;
  playtest::DrivenGame& _game;
  Player _player;
  /// The game time of each fill of the open picture.
  std::vector<double> _fillTimes;
};

/// Kills its victims in the phases of their play by turns, half of them in the middle of a write.
class Killer {
 public:
  explicit Killer(unsigned seed) : _dice(seed), _ledger(*new(SharedMemory()) Ledger{}) {}
  ~Killer() { munmap(&_ledger, sizeof _ledger); }

  /// False if the victim has found a fault or died by itself.
  bool KillOne(int round, Phase phase) {
    _ledger.phase = Phase::Starting;
    const unsigned seed = _dice.Between(0, 1'000'000);
    _victim = fork();
    Demand(_victim >= 0, "Cannot start a process");
    if (_victim == 0) BeTheVictim(round, seed);

    if (!AwaitTheMoment(phase)) {
      _sandbox.Keep();
      fmt::print("round {}: the game ended by itself while {}\n", round, phaseName());
      return false;
    }
    kill(_victim, SIGKILL);
    waitpid(_victim, nullptr, 0);
    ++_killsByPhase[phaseName()];
    return true;
  }

  void Report() const {
    for (const auto& [phase, kills] : _killsByPhase) fmt::print("{} while {}, ", kills, phase);
    fmt::print("{} pictures finished\n", _ledger.picture.load());
  }

 private:
  static void* SharedMemory() {
    void* memory =
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Demand(memory != MAP_FAILED, "Cannot share memory");
    return memory;
  }

  std::string phaseName() const { return kPhaseNames[static_cast<int>(_ledger.phase.load())]; }

  [[noreturn]] void BeTheVictim(int round, unsigned seed) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const platform::WriteInterceptor count([this](const platform::Path& file) {
      if (_sandbox.BelongsToTheGame(file)) ++_ledger.writesBegun;
    });
    _sandbox.Try(fmt::format("round-{}", round), [&] {
      Victim victim(_sandbox, _ledger, seed);
      victim.CheckTheRestart();
      victim.Play();
    });
    _exit(EXIT_FAILURE);
  }

  bool AwaitTheMoment(Phase phase) {
    if (!Watch([&] { return _ledger.phase == phase; })) return false;
    const bool inAWrite = _dice.OneIn(2);
    const int write = _ledger.writesBegun + (inAWrite ? _dice.Between(1, 4) : 0);
    if (!Watch([&] { return _ledger.writesBegun >= write; })) return false;

    const auto longest = inAWrite ? 2ms : phase == Phase::Starting ? 1000ms : 250ms;
    const auto moment = std::chrono::steady_clock::now() + longest * _dice.Between(0.0f, 1.0f);
    return Watch([&] { return std::chrono::steady_clock::now() >= moment; });
  }

  /// False if the victim ends first.
  bool Watch(const std::function<bool()>& until) const {
    for (; waitpid(_victim, nullptr, WNOHANG) == 0; std::this_thread::sleep_for(100us)) {
      if (until()) return true;
    }
    return false;
  }

  Sandbox _sandbox;
  Dice _dice;
  Ledger& _ledger;
  pid_t _victim = 0;
  std::map<std::string, int> _killsByPhase;
};

}  // namespace

int KillAtRandom(int seed, int kills) {
  constexpr Phase kTurns[] = {Phase::Painting, Phase::Finishing, Phase::Starting, Phase::Leaving,
                              Phase::Painting, Phase::Finishing, Phase::Exporting};
  Killer killer(seed);
  // The last victim is there to check the last of the kills.
  for (int round = 0; round <= kills; ++round) {
    const Phase phase = round < kills ? kTurns[round % std::size(kTurns)] : Phase::Painting;
    if (!killer.KillOne(round, phase)) return 1;
  }
  killer.Report();
  return 0;
}

}  // namespace tessaly::stress
