#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/render_stats.h"
#include "frame/events/events.h"
#include "tools/playtest/driven_game.h"

namespace tessaly::bench {

/// The whole game at 750 x 1334, with no advertisement or rating prompt in the way. Whatever waits
/// throws if it waits in vain.
class BenchGame {
 public:
  /// No frame has run when this returns.
  explicit BenchGame(const std::filesystem::path& dataDir);

  playtest::DrivenGame& game() { return _game; }
  Driver& driver() { return _game.driver(); }

  /// Runs until the opening screen has left the library to the player.
  void RunToLibrary();
  void RunUntil(const std::function<bool()>& condition);
  void RunUntilIdle();
  /// As on a 60 Hz display: a frame waits for its pixels and its turn, and game time is real time.
  void RunInRealTimeUntil(const std::function<bool()>& condition);

  /// Asks for a picture as a push message does, which also reaches those that are in no list.
  void AskForPicture(const std::string& id);
  /// The same, and goes on until the loading screen has gone.
  void OpenPicture(const std::string& id);
  void LeavePicture();

  /// A condition that holds once the event has fired anew.
  template <EventRecord Record>
  std::function<bool()> Next() {
    return [this, seen = _game.events().size()]() mutable {
      const std::vector<EventEntity>& events = _game.events();
      while (seen < events.size() && events[seen].enumType != Record::enumType) ++seen;
      return seen < events.size();
    };
  }

 private:
  ManualClock _clock{SystemClock().UtcNow()};
  playtest::DrivenGame _game;
};

/// Real milliseconds since `WorkTime::realMs` was that.
inline double MillisecondsSince(double realMs) { return WorkTime::Now().realMs - realMs; }

}  // namespace tessaly::bench
