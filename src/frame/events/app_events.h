#pragma once

// Events of start-up, of the application as a whole, and of the outside services.

#include <array>
#include <cstdint>
#include <string>

#include "frame/enums.h"
#include "frame/events/event_types.h"

namespace tessaly::inline frame {

/// Fired once, at the end of start-up. The times are milliseconds on `Bootstrap::bootTimer`; those
/// that no step fills are reported as 0.
struct AppStart {
  static constexpr EventTypes enumType = EventTypes::Startup;
  int LogicCodeStartInitTime = 0;
  int LogicCodeFinishInitTime = 0;
  int GoogleSDKStartInitTime = 0;
  int GoogleSDKFinishInitTime = 0;
  int FacebookSDKStartInitTime = 0;
  int FacebookSDKFinishInitTime = 0;
  int MaxSDKIniStartTime = 0;
  int MaxSDKIniFinishTime = 0;
  int FirebaseStartInitTime = 0;
  int FirebaseFinishInitTime = 0;
  int BannerRequestStartTime = 0;
  int BannerRequestReturnTime = 0;
  int CategoryRequestStartTime = 0;
  int CategoryRequestReturnTime = 0;
  int CollectionRequestStartTime = 0;
  int CollectionRequestReturnTime = 0;
  /// From the start of the splash to the end of start-up.
  std::int64_t GameLaunchActuallyTime = 0;
};

/// The first launch of a calendar day, but for the very first.
struct DailyStartup {
  static constexpr EventTypes enumType = EventTypes::DailyStartup;
};

struct ConsecutiveStartup {
  static constexpr EventTypes enumType = EventTypes::ConsecutiveStartup;
  /// Days in a row on which the game was started, today included.
  int dayCount = 0;
};

struct ConsecutiveStartupInterrupted {
  static constexpr EventTypes enumType = EventTypes::ConsecutiveStartupInterrupted;
};

struct LaunchPageDisplay {
  static constexpr EventTypes enumType = EventTypes::LaunchPageDisplay;
};

/// The preference store, which was there at the start but could not be read then, has been read.
/// Whoever read a value from it before reads it again. Fired on the main thread.
struct PreferencesRead {
  static constexpr EventTypes enumType = EventTypes::PreferencesRead;
};

/// Launch data, player model, analytics and the opening animation are all ready.
struct SDKInitFinish {
  static constexpr EventTypes enumType = EventTypes::SDKInitFinish;
};

/// A pending deep link may be applied now.
struct CanApplySchemeParams {
  static constexpr EventTypes enumType = EventTypes::CanApplySchemeParams;
};

struct State_OpenedGame {
  static constexpr EventTypes enumType = EventTypes::State_GamePrepared;
};

struct StartupFailed {
  static constexpr EventTypes enumType = EventTypes::StartupFailed;
  /// "start_game", or "start_pic" for a picture that failed to load.
  std::string position;
  std::string reason;
  /// The picture, if it was one.
  std::string id;
};

struct GameUserMediaSource {
  static constexpr EventTypes enumType = EventTypes::GameUserMediaSource;
  /// The audience, "A" or "B".
  std::string source;
};

struct ApplicationPaused {
  static constexpr EventTypes enumType = EventTypes::ApplicationPaused;
  bool paused = false;
};

/// The remote configuration has been applied to `GlobalConfig`.
struct FirebaseConfigFetched {
  static constexpr EventTypes enumType = EventTypes::FirebaseConfigFetched;
};

struct NewUserGameTime {
  static constexpr EventTypes enumType = EventTypes::NewUserGameTime;
  /// The mark of time in the game, counted over launches, that has just been passed.
  int minute = 0;
};

/// A push message asks for a page.
struct DeepLinkJump {
  static constexpr EventTypes enumType = EventTypes::DeepLinkJump;
  ViewType viewType = ViewType::None;
  /// A category's uuid for the library, a picture's id for the game view.
  std::string parameter;
};

struct ResumeOnPush {
  static constexpr EventTypes enumType = EventTypes::ResumeOnPush;
  std::string link;
};

/// The retrieval of a deferred deep link begins.
struct RequestScheme {
  static constexpr EventTypes enumType = EventTypes::RequestScheme;
};

struct AppliedScheme {
  static constexpr EventTypes enumType = EventTypes::AppliedScheme;
  std::string deepLink;
  /// Element 1 is set when an "id" parameter was applied, element 2 for a "category".
  std::array<int, 3> adjust{};
  /// Seconds that the retrieval took.
  float time = 0;
  bool willSend = false;
};

struct JumpToCategroyByID {
  static constexpr EventTypes enumType = EventTypes::JumpToCategroyByID;
  std::string ID;
};

}  // namespace tessaly::inline frame
