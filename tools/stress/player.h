#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/flow/open_picture.h"
#include "tools/playtest/driven_game.h"

namespace tessaly::stress {

/// A player who knows the way around, and puts up with whatever the game shows in between. What
/// cannot be done in a reasonable time throws. Game time in which the game waits for the server or
/// the disk does not count towards that, so a busy machine fails nothing.
class Player {
 public:
  /// Something that a tap at `point` would reach.
  struct Target {
    std::string name;
    Vec2 point;
  };

  explicit Player(playtest::DrivenGame& game) : _game(game), _driver(game.driver()) {}

  static std::vector<Target> Targets();
  /// Null unless one is being coloured.
  static const gameplay::OpenPicture* picture();
  /// A main page shows, with nothing over it.
  static bool onMainPage();

  /// Repeats `step`, which must run frames, until `done`.
  void Persist(std::string_view goal, const std::function<bool()>& done,
               const std::function<void()>& step);
  void Await(std::string_view goal, const std::function<bool()>& done);
  /// False if a finger could not reach it.
  bool TryTap(std::string_view name);

  /// By a push message, trying again if the picture fails to load.
  void Open(const std::string& id);
  /// Fills one region of the open picture, after closing whatever covers it.
  void Fill();
  /// Waits for the level-clear screen, and presses its save button until the picture is saved.
  void SaveToGallery();

  /// By the back key. Two screens want an answer instead, and get it: the urge to stay, where the
  /// key means "stay", and the load failure, which ignores the key.
  void GoToMainPage();
  /// The same, and proves that the page is usable: the bar changes pages, and a card answers.
  void GoToUsableMainPage();

 private:
  void StepBack();
  bool PagesChange();
  bool CardAnswers();

  playtest::DrivenGame& _game;
  Driver& _driver;
};

}  // namespace tessaly::stress
