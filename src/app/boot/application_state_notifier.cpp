/*
 * Passes the engine's pause signal on as an `ApplicationPaused` event and asks for an
 * advertisement video after a pause that was timed. The timer lives from pause to resume, and its
 * presence tells the resume that there is something to ask for.
 */
#include "app/boot/application_state_notifier.h"

#include "economy/ads/advertisement_service.h"
#include "economy/ads/placements.h"
#include "engine/async/wait.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "frame/framework.h"

namespace tessaly::app {

void ApplicationStateNotifier::OnCreate() {
  Application::Get().pauseChanged.Connect(
      *this, [this](bool paused) { OnApplicationPause(paused).Detach(); });
}

Task<> ApplicationStateNotifier::OnApplicationPause(bool paused) {
  Fire(ApplicationPaused{.paused = paused});
  // A pause before the advertisement service is ready starts no timer, so the resume after it asks
  // for nothing.
  const bool willNotify = Framework::ServiceReady<economy::AdvertisementService>().done();

  if (paused && willNotify) {
    Log::Info("Application Pause !!!");
    _timer.emplace();
  } else if (!paused && _timer) {
    const economy::ApplicationResume request(_timer->elapsedMilliseconds() / 1000);
    // Cleared before the first wait, so that a pause during the delay keeps the timer it starts.
    _timer.reset();
    Log::Info("Application Resume !!!");
    co_await Delay(0.1f);
    co_await Framework::Service<economy::AdvertisementService>().ShowVideo(request);
  }
}

}  // namespace tessaly::app
