/*
 * Starts a timer when the main scene's component is created, and shows a network error toast if
 * `Hide` has not stopped it within ten seconds. The routine's name links the two.
 */
#include "shell/opening/opening_view.h"

#include "engine/async/wait.h"
#include "frame/events/global_event_service.h"
#include "frame/events/screen_events.h"
#include "shell/opening/opening_animate_controllor.h"

namespace tessaly::shell {
namespace {

constexpr std::string_view kNotifier = "NetworkOvertimeNotifier";
constexpr float kOvertimeSeconds = 10;

}  // namespace

void OpeningView::Hide() {
  // Stopped by name even if the opening screen is already gone.
  StopRoutine(kNotifier);
  if (auto* opening = OpeningAnimateControllor::Instance()) opening->Hide();
}

void OpeningView::OnCreate() { StartRoutine(NetworkOvertimeNotifier(), kNotifier); }

Routine OpeningView::NetworkOvertimeNotifier() {
  co_await Delay(kOvertimeSeconds);
  Fire(ShowToastMessage{
      .type = ShowToastMessage::MessageType::NetworkError, .offset = 240, .duration = 2});
}

}  // namespace tessaly::shell
