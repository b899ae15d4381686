/*
 * Turns incoming push messages into game events. Init hands the service two callbacks; the one for
 * messages starts a detached coroutine that logs the message, waits for the boot to complete and
 * then lets Follow fire the events. A failed subscription and a message without data both end as
 * warnings in the log.
 */
#include "tracking/links/firebase_messaging_wrapper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "frame/util/enum_names.h"

namespace tessaly::tracking {
namespace {

using platform::PushMessage;

constexpr EnumName<ViewType> kTargets[] = {
    {ViewType::LibraryView, "Library"},
    {ViewType::CollectionView, "Collection"},
    {ViewType::DailyView, "Daily"},
    {ViewType::MyView, "Gallery"},
    {ViewType::AchievementPopup, "Achievement"},
    {ViewType::GameView, "Game"},
};

// The match is exact, so "daily" or an unknown key gives ViewType::None, and the jump is fired
// with that.
ViewType TargetOf(std::string_view key) {
  const auto* target = std::ranges::find(kTargets, key, &EnumName<ViewType>::name);
  return target == std::end(kTargets) ? ViewType::None : target->value;
}

void LogMessage(const PushMessage& message) {
  Log::Info("Received a new message from: {}", message.from);
  if (!message.data) return;
  for (const auto& [key, value] : *message.data) Log::Info("[K: {0}, V: {1}]", key, value);
}

// Only the first pair counts. With "Daily" and "7" the link is "[Daily:7]," and the jump goes out
// before the resume event; with empty data only the resume event is fired, its link untouched.
void Follow(const PushMessage::Data& data) {
  ResumeOnPush resume;
  if (!data.empty()) {
    const auto& [key, value] = data.front();
    resume.link = fmt::format("[{}:{}],", key, value);
    Fire(DeepLinkJump{.viewType = TargetOf(key), .parameter = value});
  }
  Fire(resume);
}

}  // namespace

Task<> FirebaseMessagingWrapper::Init() {
  try {
    platform::OutsideServices::Get().messaging->Subscribe(
        *this, [this](const std::string& token) { OnTokenReceived(token); },
        [this](PushMessage message) { OnMessageReceived(std::move(message)).Detach(); });
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Warning);
    Log::Warning("Firebase messaging unavailable.");
  }
  return {};
}

// The message is taken by value, since the coroutine is detached and can outlive the callback that
// started it.
Task<> FirebaseMessagingWrapper::OnMessageReceived(PushMessage message) {
  try {
    LogMessage(message);
    co_await Bootstrap::complete();
    if (message.hasNotification) co_return;
    if (!message.data) throw std::invalid_argument("The push message has no data");
    Follow(*message.data);
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Warning);
    Log::Warning("Firebase messaging unavailable");
  }
}

}  // namespace tessaly::tracking
