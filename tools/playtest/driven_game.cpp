/*
 * Runs the whole game headless on a manual clock, with a recording launcher in place of the real
 * one. Each event fired is stored and counted by type, and Until drives frames until the count
 * reaches what its caller awaits.
 */
#include "tools/playtest/driven_game.h"

#include <fmt/core.h>

#include "frame/events/global_event_service.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::playtest {
namespace {

app::Options WithSize(app::Options options) {
  options.size = options.size.value_or(DrivenGame::kDefaultSize);
  return options;
}

}  // namespace

DrivenGame::DrivenGame(app::Options options, ManualClock& clock,
                       std::shared_ptr<platform::Device> device)
    : _launcher(std::make_shared<platform::RecordingLauncher>()),
      _game(WithSize(std::move(options)), clock,
            {.headless = true, .substitutes = {std::move(device), _launcher}}),
      _driver(_game.engine(), clock) {
  PerRun<SceneRenderer>().SetSkipPixels(true);
  // Listening is arranged before the start, so that events fired while starting are counted too.
  ListenWhenReady(*this);
  _game.Start();
}

DrivenGame::~DrivenGame() {
  // The records hold on to things of the run, which is about to end.
  EndWork();
  _events.clear();
}

// Each call awaits one more firing than the last for that type, including firings already past. If
// an event has fired twice, the first two waits are already met and the third needs a new one.
void DrivenGame::Until(EventTypes type, float realSeconds) {
  const int wanted = ++_awaited[type];
  if (_driver.RunUntil([&] { return _fired[type] >= wanted; }, realSeconds)) return;
  throw std::runtime_error(
      fmt::format("{} has fired {} times, not {}", NameOf(type), _fired[type], wanted));
}

void DrivenGame::SaveScreenshot(const std::string& file) {
  platform::WriteFileAtomically(std::filesystem::absolute(file),
                                platform::EncodePng(Driver::Screenshot()));
}

int DrivenGame::TakeUnhandledErrors() {
  const int errors = Runtime::Current().unhandledErrors();
  // Returns only the errors since the last call: with totals of 3 and then 5, it gives 3 and then
  // 2.
  return errors - std::exchange(_errorsTaken, errors);
}

EventHandlerBindings DrivenGame::GetHandlerBindings() {
  return {Bind<EventTypes::Any>(&DrivenGame::OnEvent)};
}

void DrivenGame::OnEvent(const EventEntity& event) {
  _events.push_back(event);
  ++_fired[event.enumType];
}

}  // namespace tessaly::playtest
