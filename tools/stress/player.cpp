/*
 * Reaches goals the way a finger would: it looks for visible nodes by name, taps only those that a
 * hit test confirms, and looks again after some frames. `Persist` is the loop beneath nearly all
 * of it, repeating a step until a condition holds or patience runs out. Success is read from the
 * scene, or from the game's list of fired events, which only grows and is therefore compared with
 * a count taken beforehand.
 */
#include "tools/stress/player.h"

#include <algorithm>
#include <chrono>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "gameplay/flow/picture_gameplay_controller.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "platform/services/push_inbox.h"
#include "tools/playtest/colourist.h"
#include "tools/stress/sandbox.h"

namespace tessaly::stress {
namespace {

// Spent only while the scheduler is idle; the limit in real time ends a wait in which it stays
// busy.
constexpr double kPatienceGameSeconds = 60;
constexpr std::chrono::minutes kPatienceRealTime(5);
/// Long enough for a screen to come or go.
constexpr float kGlanceSeconds = 0.6f;

constexpr std::string_view kPages[] = {"Daily", "Gallery", "Library"};
constexpr std::string_view kCardPrefix = "Picture-";

// A hit on a descendant counts, so a label does not hide its own button, but something lying over
// the centre does.
std::optional<Vec2> Reach(const Node& node, Rect shown) {
  const Node* hit = Stage::Get().HitTest(shown.center());
  return hit && hit->IsWithin(node) ? std::optional(shown.center()) : std::nullopt;
}

std::optional<Vec2> Reach(std::string_view name) {
  std::optional<Vec2> point;
  Driver::ForEachVisible([&](Node& node, Rect shown, int) {
    // Several nodes may share a name. One that is covered does not end the search, and the first
    // that can be reached wins.
    if (!point && node.name() == name) point = Reach(node, shown);
  });
  return point;
}

std::vector<std::string> VisiblePages() {
  std::vector<std::string> pages;
  Driver::ForEachVisible([&pages](Node& node, Rect, int) {
    if (std::ranges::count(kPages, node.name()) && node.parent()->name() == "MainUI") {
      pages.push_back(node.name());
    }
  });
  return pages;
}

}  // namespace

std::vector<Player::Target> Player::Targets() {
  std::vector<Target> targets;
  Driver::ForEachVisible([&targets](Node& node, Rect shown, int) {
    if (!node.hitTarget()) return;
    if (const auto point = Reach(node, shown)) targets.push_back({node.name(), *point});
  });
  return targets;
}

const gameplay::OpenPicture* Player::picture() {
  const Node* view = Stage::Get().root().Find("GameView");
  return view ? view->Get<gameplay::PictureGameplayView>()->controller().picture() : nullptr;
}

// Two visible pages mean that one is still giving way to the other. A navigation button out of
// reach means that something covers the page.
bool Player::onMainPage() { return VisiblePages().size() == 1 && Reach("NavLibrary"); }

void Player::Persist(std::string_view goal, const std::function<bool()>& done,
                     const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + kPatienceRealTime;
  Runtime& runtime = Runtime::Current();
  // `done` is tested before the first step, so a goal already met costs no frames.
  for (double spent = 0; !done();) {
    Demand(spent < kPatienceGameSeconds && std::chrono::steady_clock::now() < deadline,
           "The player could not {}", goal);
    const double before = runtime.frameTime().now;
    step();
    // Asked after the step, whose whole time counts or none of it: a step of 0.6 seconds that ends
    // with the scheduler busy adds nothing.
    if (!runtime.scheduler().busy()) spent += runtime.frameTime().now - before;
  }
}

void Player::Await(std::string_view goal, const std::function<bool()>& done) {
  Persist(goal, done, [this] { _driver.RunFrames(); });
}

bool Player::TryTap(std::string_view name) {
  const auto point = Reach(name);
  if (!point) return false;
  Log::Info("Player: tap {}", name);
  _driver.Tap(*point);
  return true;
}

void Player::Open(const std::string& id) {
  const auto opened = [this] { return _game.Fired<PicturePrepareFinished>().size(); };
  // Counted before the message is dropped, so that an earlier opening is not taken for this one.
  const std::size_t before = opened();
  platform::PushInbox::Drop("stress", {{"Game", id}});
  Persist(
      "open " + id, [&] { return opened() > before; },
      [this] {
        if (!TryTap("LoadingRetry")) _driver.RunFrames();
      });
}

void Player::Fill() {
  // While "GameBack" is covered, each step closes or answers one thing. It may also leave the
  // picture, if the cover goes away by itself in between.
  Persist(
      "get at the picture", [] { return Reach("GameBack").has_value(); }, [this] { StepBack(); });
  playtest::Colourist(_driver).Paint(1);
}

void Player::SaveToGallery() {
  const auto saves = [this] {
    // A failed save fires the event too, but does not count, so the button is pressed again.
    return std::ranges::count(_game.Fired<PictureSaved>(), true, &PictureSaved::succeeded);
  };
  const auto before = saves();
  Persist(
      "save the picture to the gallery", [&] { return saves() > before; },
      [this] {
        // The rating prompt is tried only when the save button is out of reach.
        if (!TryTap("LevelClearSave")) TryTap("RatingLater");
        _driver.RunSeconds(kGlanceSeconds);
      });
}

void Player::StepBack() {
  // A push message can put the achievements over a load failure, where the key is ignored.
  const bool loadFailed = Driver::FindVisible("LoadingCancel");
  // Buttons come before the key, and at most one of them is tapped, as each answer may bring up
  // another screen.
  if (!TryTap("UrgeLeave") && !TryTap("LoadingCancel") &&
      !(loadFailed && TryTap("AchievementsBack"))) {
    Log::Info("Player: back");
    _driver.Back();
  }
  _driver.RunSeconds(kGlanceSeconds);
}

void Player::GoToMainPage() {
  Persist("get back to a main page", onMainPage, [this] { StepBack(); });
}

void Player::GoToUsableMainPage() {
  // A prompt or a push message may get in the way of the proof, which then starts over.
  Persist(
      "use the main page", [this] { return onMainPage() && PagesChange() && CardAnswers(); },
      [this] {
        _driver.RunSeconds(5);
        GoToMainPage();
      });
}

bool Player::PagesChange() {
  // Stops at the first page that fails. After a success the last page of the list, "Library", is
  // open, and `CardAnswers` goes on from there.
  return std::ranges::all_of(kPages, [this](std::string_view page) {
    if (!TryTap(fmt::format("Nav{}", page))) return false;
    _driver.RunSeconds(kGlanceSeconds);
    return onMainPage() && VisiblePages().front() == page;
  });
}

/// With a picture, an offer, a video or a toast. A page that the server left empty has none to try.
bool Player::CardAnswers() {
  // Each reachable card replaces the one before, so the last one visited is tapped.
  std::string card;
  Driver::ForEachVisible([&card](Node& node, Rect shown, int) {
    if (node.name().starts_with(kCardPrefix) && Reach(node, shown)) card = node.name();
  });
  // A toast leaves the main page uncovered, so only a higher count of them shows that such a card
  // has answered.
  const std::size_t toasts = _game.Fired<ShowToastMessage>().size();
  if (card.empty() || !TryTap(card)) return true;
  _driver.RunSeconds(kGlanceSeconds);
  return !onMainPage() || _game.Fired<ShowToastMessage>().size() > toasts;
}

}  // namespace tessaly::stress
