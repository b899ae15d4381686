#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program/game.h"
#include "engine/loop/driver.h"
#include "frame/events/event_listener.h"
#include "platform/desktop/launcher.h"

namespace tessaly::playtest {

/// The real game without a window, played by a `Driver`. It keeps every event of the bus, and opens
/// no other program. Frames fill no pixels; screenshots do.
class DrivenGame final : public Owner, public IGlobalEventListener {
 public:
  static constexpr Int2 kDefaultSize{750, 1334};

  /// The clock must outlive the game. No frame has run when this returns.
  DrivenGame(app::Options options, ManualClock& clock,
             std::shared_ptr<platform::Device> device = {});
  ~DrivenGame();

  Driver& driver() { return _driver; }
  sample::SampleServer* localServer() const { return _game.localServer(); }
  platform::RecordingLauncher& launcher() { return *_launcher; }

  /// In the order in which they were fired.
  const std::vector<EventEntity>& events() const { return _events; }
  template <EventRecord Record>
  std::vector<Record> Fired() const {
    std::vector<Record> records;
    for (const EventEntity& event : _events) {
      if (event.enumType == Record::enumType) records.push_back(event.As<Record>());
    }
    return records;
  }
  /// The n-th call for a type runs until it has fired n times. Throws when the real time is up.
  void Until(EventTypes type, float realSeconds = Driver::kDefaultPatience);

  void SaveScreenshot(const std::string& file);
  /// The number of unhandled errors since the last call.
  int TakeUnhandledErrors();

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnEvent(const EventEntity& event);

  std::vector<EventEntity> _events;
  std::map<EventTypes, int> _fired;
  std::map<EventTypes, int> _awaited;
  int _errorsTaken = 0;
  std::shared_ptr<platform::RecordingLauncher> _launcher;
  app::Game _game;
  Driver _driver;
};

}  // namespace tessaly::playtest
