/*
 * Fits nodes to the screen, to its safe area or to the bands outside that, once the canvas scale
 * is set. CanvasFitterMainBus waits for the framework and the resolution service, sets the scale,
 * marks the run as adapted and fires the event. Fitters react to that event, or fit on creation if
 * the mark is there; both ways lead through Refit to the virtual Fit.
 */
#include "shell/fitting/fitters.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/global_event_service.h"
#include "frame/events/screen_events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::shell {
namespace {

struct CanvasState {
  bool adapted = false;
};

// With a screen 2400 high and a safe area that ends at 2300, this is 100.
float TopInset(const ResolutionManager& screen) {
  return screen.CurrentResolution().y - screen.SafeArea().max.y;
}

}  // namespace

Task<> CanvasFitterMainBus::FitCanvas() {
  co_await Bootstrap::frameworkReady();
  co_await Framework::ServiceReady<ResolutionManager>();
  Stage::Get().SetScaleFactor(Framework::Service<ResolutionManager>().CanvasScaleFactor());
  // Set before the event goes out, because Refit does nothing while it is false.
  PerRun<CanvasState>().adapted = true;
  Fire(CanvasAdapted{});
}

EventHandlerBindings Fitter::GetHandlerBindings() { return {Bind<CanvasAdapted>(&Fitter::Refit)}; }

void Fitter::Refit() {
  if (PerRun<CanvasState>().adapted) Fit(Framework::Service<ResolutionManager>());
}

void Fitter::OnCreate() {
  ListenWhenReady(*this);
  Refit();
}

void SafeAreaFitter::SetBottomPadding(float padding) {
  _settings.paddingBottom = padding;
  Refit();
}

void SafeAreaFitter::SetTopPadding(float padding) {
  _settings.paddingTop = padding;
  Refit();
}

void SafeAreaFitter::Fit(const ResolutionManager& screen) {
  const Rect safe = screen.SafeArea();
  float bottom = bottomPadding();
  float top = topPadding();
  // An ignored inset turns into negative padding: padding 0 with an inset of 60 gives -60, and the
  // panel grows by 60.
  if (_settings.ignoreBottom) {
    bottom -= safe.min.y;
    Log::Info("{}", bottom);
  }
  if (_settings.ignoreTop) top -= TopInset(screen);

  // With paddings of 60 below and 20 above, the height shrinks by 80 and the centre rises by 20,
  // so each edge moves by its own padding.
  node().Place(Anchor::kCenter, Vec2(0), {safe.width(), safe.height() - (bottom + top)});
  node().SetLocalPosition(screen.SafeAreaCenterInRect(*node().parent()) +
                          Vec2(0, (bottom - top) * 0.5f));
  // Sent last, since a FullScreenFitter inside places itself relative to its parent.
  Broadcast(AreaFittedEvent{});
}

void OverflowFitter::SetOverflow(float overflow) {
  _overflow = overflow;
  Refit();
}

void SafeAreaTopOverflowFitter::Fit(const ResolutionManager& screen) {
  node().SetSize({screen.CurrentResolution().x, TopInset(screen) + overflow()});
}

void SafeAreaBottomOverflowFitter::Fit(const ResolutionManager& screen) {
  node().SetSize({screen.CurrentResolution().x, screen.SafeArea().min.y + overflow()});
}

FullScreenFitter::FullScreenFitter(Node& node, Vec2 sizeDelta)
    : Fitter(node), _sizeDelta(sizeDelta) {
  Handle<AreaFittedEvent>([this] {
    Log::Info("Area fitted !!! {}", this->node().name());
    Refit();
  });
}

void FullScreenFitter::Fit(const ResolutionManager& screen) {
  node().Place(Anchor::kCenter, Vec2(0), screen.CurrentResolution() + _sizeDelta);
  node().SetLocalPosition(screen.ScreenCenterInRect(*node().parent()));
}

}  // namespace tessaly::shell
