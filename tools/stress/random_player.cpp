/*
 * Plays at random from a seed: `Act` draws one action by weight, carries it out, perhaps lifts a
 * resting finger, and runs a random number of frames. Most actions aim at something that a tap
 * would reach, the others at any point of the screen. One finger may stay down across several
 * actions, and `_restingFinger` remembers where. Each choice is logged, so that a log tells what
 * led to a failure.
 */
#include "tools/stress/random_player.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "platform/services/push_inbox.h"
#include "tools/playtest/colourist.h"

namespace tessaly::stress {
namespace {

// Differs from the 0 with which `Mash` presses, so that this finger can stay down meanwhile.
constexpr int kRestingFinger = 2;
/// Enough to finish any picture, unless it is zoomed so far that every region takes a drag.
constexpr int kLongestPaintingMilliseconds = 20'000;
// The 0 stands twice, so two actions in ten are followed by another without a frame between them.
constexpr int kFramesBetweenActions[] = {0, 0, 1, 2, 5, 10, 20, 30, 45, 90};
// 90'000 seconds are 25 hours, enough to change the date at any time of day; 700'000 are a little
// over eight days.
constexpr int kSecondsAway[] = {1, 20, 600, 90'000, 700'000};

constexpr std::pair<const char*, const char*> kPushMessages[] = {
    {"Game", "starter-1"}, {"Game", "mosaic-100"}, {"Game", "animal-1"}, {"Game", "balloons-5"},
    {"Game", "glass-7"},   {"Game", "tiles-11"},   {"Game", "unknown"},  {"Game", "../starter-1"},
    {"Library", "2"},      {"Library", "none"},    {"Daily", ""},        {"Gallery", ""},
    {"Collection", ""},    {"Achievement", ""},    {"Nonsense", ""},
};

}  // namespace

void RandomPlayer::Act() {
  struct Action {
    int percent;
    const char* name;
    void (RandomPlayer::*run)();
  };
  using Self = RandomPlayer;
  // The percentages must add up to 100, or the search below could run past the end of the table.
  static constexpr Action kActions[] = {
      {40, "tap", &Self::TapTarget}, {8, "tap anywhere", &Self::TapAnywhere},
      {6, "mash", &Self::Mash},      {2, "hold", &Self::Hold},
      {10, "drag", &Self::Drag},     {3, "pinch", &Self::Pinch},
      {3, "wheel", &Self::Wheel},    {1, "rest a finger", &Self::RestFinger},
      {14, "paint", &Self::Paint},   {7, "back", &Self::Back},
      {4, "push", &Self::Push},      {2, "pause", &Self::Pause},
  };

  const Action* action = kActions;
  // Walks the table and takes off each share it passes: a roll of 45 leaves 5 after "tap", which
  // is within the 8 of "tap anywhere".
  for (int roll = _dice.Between(1, 100); roll > action->percent; ++action) roll -= action->percent;
  Log::Info("Player: {}", action->name);
  (this->*action->run)();
  if (_dice.OneIn(3)) LetGo();
  _driver.RunFrames(_dice.OneOf(kFramesBetweenActions));
}

Vec2 RandomPlayer::AnyPoint() {
  // Braces fix the order of the two draws, x before y, so a seed gives the same point with every
  // compiler.
  return Stage::Get().screenSize() * Vec2{_dice.Between(0.0f, 1.0f), _dice.Between(0.0f, 1.0f)};
}

Vec2 RandomPlayer::AnyTarget() {
  const std::vector<Player::Target> targets = Player::Targets();
  // `OneOf` needs something to choose from, and a screen may have no target at all.
  if (targets.empty()) return AnyPoint();
  const Player::Target& target = _dice.OneOf(targets);
  Log::Info("Player: ... on {}", target.name);
  return target.point;
}

void RandomPlayer::TapTarget() {
  const Vec2 point = AnyTarget();
  _driver.Tap(point);
  // An impatient second tap meets whatever is on its way out.
  if (!_dice.OneIn(4)) return;
  Log::Info("Player: ... and again");
  _driver.RunFrames(_dice.Between(0, 10));
  _driver.Tap(point);
}

void RandomPlayer::TapAnywhere() { _driver.Tap(AnyPoint()); }

void RandomPlayer::Mash() {
  Input& input = Input::Get();
  // No frame runs between these taps, so buttons that would close or cover one another are all
  // pressed before the game can react.
  for (int taps = _dice.Between(1, 3); taps > 0; --taps) {
    const Vec2 point = AnyTarget();
    input.Press(0, point);
    input.Release(0, point);
  }
  _dice.OneIn(2) ? Back() : TapTarget();
}

void RandomPlayer::Hold() {
  // Drawn in a statement of its own: the order in which a call evaluates its arguments is not
  // fixed, and the draws must follow one order for a seed to repeat a game.
  const Vec2 point = AnyTarget();
  _driver.Hold(point, _dice.Between(0.1f, 1.2f));
}

void RandomPlayer::Drag() {
  const Vec2 from = _dice.OneIn(2) ? AnyTarget() : AnyPoint();
  const Vec2 to = AnyPoint();
  _driver.Drag(from, to, _dice.Between(0.02f, 0.5f));
}

void RandomPlayer::Pinch() {
  const Vec2 center = AnyPoint();
  // The exponential keeps the factor above 0 and spreads it evenly by ratio, from about 0.22 to
  // about 7.4.
  _driver.Pinch(center, std::exp(_dice.Between(-1.5f, 2.0f)));
}

void RandomPlayer::Wheel() {
  const Vec2 point = AnyPoint();
  Input::Get().Wheel(point, _dice.Between(-8.0f, 8.0f));
}

void RandomPlayer::RestFinger() {
  // The same finger cannot go down twice, and `_restingFinger` has room for one point only.
  LetGo();
  _restingFinger = AnyTarget();
  Input::Get().Press(kRestingFinger, *_restingFinger);
}

void RandomPlayer::LetGo() {
  if (!_restingFinger) return;
  Log::Info("Player: lift the finger");
  // Lifts the finger where it was pressed, and forgets the point, so a second call does nothing.
  Input::Get().Release(kRestingFinger, *std::exchange(_restingFinger, std::nullopt));
}

void RandomPlayer::Paint() {
  if (!Player::picture()) return TapTarget();
  int fills = _dice.OneIn(4) ? std::numeric_limits<int>::max() : _dice.Between(1, 40);
  const auto reachesPicture = [](const Player::Target& target) {
    return target.name == "GameBack";
  };
  // "GameBack" within reach is the sign that nothing covers the picture.
  if (_restingFinger || std::ranges::none_of(Player::Targets(), reachesPicture)) return;
  try {
    const Stopwatch painting;
    const auto goesOn = [&] {
      // Asked anew before each region, because the picture may close in the frames that a fill
      // runs; the test for null has to come first.
      return Player::picture() && Player::picture()->NextRegion() &&
             painting.elapsedMilliseconds() < kLongestPaintingMilliseconds;
    };
    for (; fills > 0 && goesOn(); --fills) playtest::Colourist(_driver).Paint(1);
  } catch (const std::runtime_error& interruption) {
    Log::Info("Player: {}", interruption.what());
  }
}

void RandomPlayer::Back() {
  // Twice on a main page quits, and starting takes longer than anything else.
  if (Player::onMainPage() && !_dice.OneIn(4)) return TapTarget();
  Log::Info("Player: ... on the back key");
  _driver.Back();
}

void RandomPlayer::Push() {
  for (int messages = _dice.OneIn(4) ? 2 : 1; messages > 0; --messages) {
    const auto& [key, value] = _dice.OneOf(kPushMessages);
    platform::PushInbox::Drop("stress", {{key, value}});
  }
}

void RandomPlayer::Pause() {
  Application::Get().SetPaused(true);
  // The clock jumps while the game is paused, so the time passes as an absence and not as one very
  // long frame.
  _clock.Advance(std::chrono::seconds(_dice.OneOf(kSecondsAway)));
  Application::Get().SetPaused(false);
}

}  // namespace tessaly::stress
