/*
 * Makes writes of the game fail, then checks that the next start finds the saves as they should
 * be. Prepare must run first, as it makes the earlier saves and fills that the other rounds
 * restore and compare with. One round refuses every save of a finished picture. The rounds after
 * it play the same short game with one write failing, and its number climbs until a game makes too
 * few writes to reach it.
 */
#include "content/player/player_model.h"
#include "engine/loop/driver.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "sample/sample_server.h"
#include "tools/playtest/full_disk.h"
#include "tools/stress/player.h"
#include "tools/stress/sandbox.h"
#include "tools/stress/trials.h"

namespace tessaly::stress {
namespace {

namespace fs = std::filesystem;

// Its message goes into the error thrown for a failed write, and is what the rounds look for in
// the log.
const std::error_code kReason = std::make_error_code(std::errc::no_space_on_device);
constexpr int kFillsOfASitting = 20;

const std::string kEarlierPicture = sample::MosaicPictureId(100);
const std::string kPicture(sample::kStarterPictureId);

/// The preferences and the reports, which have tests of their own for a disk that refuses them.
bool TriedElsewhere(const fs::path& relative) {
  // A prefix, so that a companion such as preferences.db-journal is left out too.
  return relative.begin()->string().starts_with("preferences.db") || *relative.begin() == "Reports";
}

std::vector<int> Fills() { return Player::picture()->operationRecord.currentHistory(); }

/// Opens a picture, paints a part of it and leaves it. Returns the fills.
std::vector<int> Begin(playtest::DrivenGame& game, const std::string& id) {
  Player player(game);
  player.Open(id);
  for (int fill = 0; fill < kFillsOfASitting; ++fill) {
    player.Fill();
    game.driver().RunSeconds(0.15f);
  }
  // Read before leaving, since Fills needs an open picture.
  const std::vector<int> fills = Fills();
  player.GoToMainPage();
  return fills;
}

/// The library, a picture begun and left, then finished and exported, and the gallery.
void PlayShortGame(Sandbox& sandbox) {
  playtest::DrivenGame& game = sandbox.LaunchToLibrary();
  Player player(game);
  const std::vector<int> begun = Begin(game, kPicture);

  player.Open(kPicture);
  // Must hold even when the failing write came earlier in this game: a lost save may not cost the
  // running game its fills.
  Demand(Fills() == begun, "{} is not as it was left", kPicture);
  while (Player::picture()) player.Fill();
  player.SaveToGallery();
  player.GoToMainPage();
  player.TryTap("NavGallery");
  Demand(game.driver().RunUntilIdle(), "The game does not come to rest");
  sandbox.Quit();
}

/// A picture new to the player, finished on a disk that takes none of its saves.
void FinishOnAFullDisk(Sandbox& sandbox) {
  playtest::DrivenGame& game = sandbox.LaunchToLibrary();
  // Set up after start-up, which can still write, and held until after Quit, so that saves made on
  // closing are refused too.
  const auto fullDisk = playtest::FullDiskForSaves(kReason);
  Player player(game);
  player.Open(kPicture);
  while (Player::picture()) player.Fill();
  player.Await("see the finish screen", [&game] {
    return !game.Fired<PictureFinished>().empty() && Driver::FindVisible("LevelClearContinue");
  });
  player.GoToMainPage();
  Demand(game.driver().RunUntilIdle(), "The game does not come to rest");
  sandbox.Quit();
}

void CheckTheNextStart(Sandbox& sandbox, const std::vector<int>& earlierFills,
                       const content::PictureIds& completed) {
  playtest::DrivenGame& game = sandbox.LaunchToLibrary();
  const auto& model = Framework::Model<content::PlayerModel>();
  // One failed write must not cost the finished picture its place, while a disk that refused all
  // its saves leaves it in neither list.
  Demand(model.completedList.ids() == completed &&
             model.inProgressList.ids() == content::PictureIds{kEarlierPicture},
         "The gallery is not as it was left");

  Player player(game);
  player.Open(kEarlierPicture);
  Demand(Fills() == earlierFills, "The earlier picture has changed");
  sandbox.DemandNoDamagedFiles();
}

/// Each round begins with the saves of an earlier sitting, and with an empty cache.
class WriteTrial {
 public:
  bool Prepare() {
    return _sandbox.Try("earlier-sitting", [this] {
      _earlierFills = Begin(_sandbox.LaunchToLibrary(), kEarlierPicture);
      _sandbox.Quit();
      // The copy lies beside the data folder, so Wipe leaves it alone.
      fs::copy(_sandbox.options.dataDir / "Save", earlierSaves());
    });
  }

  bool FailWrite(int nth) {
    // Stays empty if the game never gets to this write, which is what exhausted() reads after the
    // round.
    _failedFile.clear();
    return _sandbox.Try(fmt::format("write-{}", nth), [&] {
      _sandbox.Wipe();
      fs::copy(earlierSaves(), _sandbox.options.dataDir / "Save");
      PlayWithFailure(nth);
      if (_failedFile.empty()) return;
      Demand(!_sandbox.Logged(kReason.message()).empty(), "Nothing was logged about {}",
             failedName());
      CheckTheNextStart(_sandbox, _earlierFills, {kPicture});
      _sandbox.DemandNoUnhandledErrors();
      fmt::print("write {}: {}\n", nth, failedName());
    });
  }

  bool FailEverySave() {
    return _sandbox.Try("every-save", [this] {
      _sandbox.Wipe();
      fs::copy(earlierSaves(), _sandbox.options.dataDir / "Save");
      FinishOnAFullDisk(_sandbox);
      Demand(!_sandbox.Logged(kReason.message()).empty(), "Nothing was logged about the full disk");
      CheckTheNextStart(_sandbox, _earlierFills, {});
      _sandbox.DemandNoUnhandledErrors();
      fmt::print("every save of a finished picture\n");
    });
  }

  /// The last game made too few writes for one to fail.
  bool exhausted() const { return _failedFile.empty(); }

 private:
  fs::path earlierSaves() const { return _sandbox.folder() / "EarlierSaves"; }
  std::string failedName() const {
    return _failedFile.lexically_relative(_sandbox.options.dataDir);
  }

  void PlayWithFailure(int nth) {
    // In force through start-up and quitting. Files that do not count are sorted out before the
    // countdown: for 3, two counted writes leave 2 and 1, the third reaches 0 and throws, and
    // later ones go below 0 and pass.
    const platform::WriteInterceptor failure([&](const platform::Path& file) {
      if (!_sandbox.BelongsToTheGame(file) ||
          TriedElsewhere(file.lexically_relative(_sandbox.options.dataDir)) || --nth != 0) {
        return;
      }
      _failedFile = file;
      throw platform::FileError(
          fmt::format("Cannot write {}: {}", file.string(), kReason.message()), kReason);
    });
    PlayShortGame(_sandbox);
  }

  Sandbox _sandbox;
  std::vector<int> _earlierFills;
  fs::path _failedFile;
};

}  // namespace

int FailEachWrite(int first, int step) {
  WriteTrial trial;
  if (!trial.Prepare()) return 1;
  int failures = !trial.FailEverySave();
  // A first of 1 and a step of 4 try writes 1, 5, 9 and so on. The step must be above zero for the
  // numbers to climb.
  for (int nth = first;; nth += step) {
    failures += !trial.FailWrite(nth);
    if (!trial.exhausted()) continue;
    // Thrown outside a round, so a trial in which no numbered write failed does not return as a
    // success.
    Demand(nth != first, "The game has no write number {}", first);
    return failures;
  }
}

}  // namespace tessaly::stress
