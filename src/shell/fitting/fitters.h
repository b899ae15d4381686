#pragma once

#include "engine/async/task.h"
#include "frame/entity/entity_component.h"
#include "frame/events/event_listener.h"

namespace tessaly::inline frame {
class ResolutionManager;
}

namespace tessaly::shell {

/// A panel around the receiver has been fitted to the safe area.
struct AreaFittedEvent : EntityMessage {};

/// Scales the canvas to the screen once the resolution is known, and fires `CanvasAdapted`. A scene
/// has one.
class CanvasFitterMainBus final : public Component {
 public:
  using Component::Component;

 private:
  void OnCreate() override { FitCanvas().Detach(); }
  Task<> FitCanvas();
};

/// Sizes its node when the canvas is adapted, or on its creation if that is past.
class Fitter : public EntityComponent, public IGlobalEventListener {
 public:
  using EntityComponent::EntityComponent;

  EventHandlerBindings GetHandlerBindings() override;

 protected:
  /// Before the canvas is adapted it does nothing: the fit comes then.
  void Refit();

 private:
  void OnCreate() override;
  virtual void Fit(const ResolutionManager& screen) = 0;
};

struct SafeAreaSettings {
  float paddingTop = 0;
  float paddingBottom = 0;
  /// The panel reaches over that inset, to the edge of the screen.
  bool ignoreBottom = false;
  bool ignoreTop = false;
};

/// Lays its node over the safe area, less the paddings.
class SafeAreaFitter final : public Fitter {
 public:
  using Settings = SafeAreaSettings;

  explicit SafeAreaFitter(Node& node, const Settings& settings = {})
      : Fitter(node), _settings(settings) {}

  float bottomPadding() const { return _settings.paddingBottom; }
  float topPadding() const { return _settings.paddingTop; }
  void SetBottomPadding(float padding);
  void SetTopPadding(float padding);

 private:
  void Fit(const ResolutionManager& screen) override;

  Settings _settings;
};

/// Gives its node the size of a band outside the safe area, plus an overflow into it. The anchors
/// are the layout's, and should be a point.
class OverflowFitter : public Fitter {
 public:
  explicit OverflowFitter(Node& node, float overflow = 0) : Fitter(node), _overflow(overflow) {}

  float overflow() const { return _overflow; }
  void SetOverflow(float overflow);

 private:
  float _overflow;
};

class SafeAreaTopOverflowFitter final : public OverflowFitter {
 public:
  using OverflowFitter::OverflowFitter;

 private:
  void Fit(const ResolutionManager& screen) override;
};

class SafeAreaBottomOverflowFitter final : public OverflowFitter {
 public:
  using OverflowFitter::OverflowFitter;

 private:
  void Fit(const ResolutionManager& screen) override;
};

/// Lays its node over the whole screen, also from within a panel that keeps to the safe area.
class FullScreenFitter final : public Fitter {
 public:
  explicit FullScreenFitter(Node& node, Vec2 sizeDelta = Vec2(0));

 private:
  void Fit(const ResolutionManager& screen) override;

  Vec2 _sizeDelta;
};

}  // namespace tessaly::shell
