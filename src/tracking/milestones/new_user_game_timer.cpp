/*
 * Keeps the player's time in the game and fires events as it passes the marks. Update adds the
 * frame time to the total and to a second clock, which triggers a save about every 30 seconds.
 * ReadStoredTime runs at the start and again on PreferencesRead, and no mark is checked until the
 * preferences can be read.
 */
#include "tracking/milestones/new_user_game_timer.h"

#include <array>

#include "economy/guides/engagement.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/events/events.h"
#include "platform/platform.h"

namespace tessaly::tracking {
namespace {

// Must stay in ascending order: they are taken by index, and the last one decides when the timer
// switches off.
constexpr std::array kMinuteMarks{20, 25, 30};
constexpr float kSaveIntervalSeconds = 30;

bool HasPassed(float seconds, int minute) { return seconds > static_cast<float>(minute * 60); }

}  // namespace

NewUserGameTimer::NewUserGameTimer(Node& node) : Component(node) { ListenWhenReady(*this); }

EventHandlerBindings NewUserGameTimer::GetHandlerBindings() {
  return {Bind<PreferencesRead>(&NewUserGameTimer::ReadStoredTime)};
}

void NewUserGameTimer::OnStart() {
  Log::Info("new user timer start!");
  ReadStoredTime();
}

void NewUserGameTimer::ReadStoredTime() {
  _read = platform::Prefs().IsRead();
  // What the store was not given yet carries over: 12.5 seconds counted and 600 in the store give
  // 612.5.
  const float unstored = _timer - static_cast<float>(_stored);
  _stored = economy::Engagement::user_GameTime_Sum();
  _timer = static_cast<float>(_stored) + unstored;
}

void NewUserGameTimer::Update() {
  _timer += Time::delta();
  _saveTimer += Time::delta();
  if (_read) CheckTimer(_timer);
  if (_saveTimer > kSaveIntervalSeconds) {
    SaveGameTime();
    _saveTimer = 0;
  }
}

void NewUserGameTimer::CheckTimer(float timer) {
  if (_marksFired < kMinuteMarks.size() && HasPassed(timer, kMinuteMarks[_marksFired])) {
    Fire(NewUserGameTime{.minute = kMinuteMarks[_marksFired++]});
  }
  if (HasPassed(timer, kMinuteMarks.back())) SetEnabled(false);
}

void NewUserGameTimer::SaveGameTime() {
  // Only whole seconds are handed over: at 61.7 with 30 stored it adds 31, and the 0.7 stays in
  // the timer for a later save.
  const int seconds = static_cast<int>(_timer);
  Log::Info("用户时间保存:{}s", seconds);
  economy::Engagement::AddUser_GameTime_Sum(seconds - _stored);
  _stored = seconds;
}

}  // namespace tessaly::tracking
