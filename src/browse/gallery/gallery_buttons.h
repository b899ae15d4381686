#pragma once

#include "engine/async/task.h"
#include "frame/entity/entity_component.h"
#include "frame/enums.h"
#include "frame/events/event_listener.h"

namespace tessaly::browse {

/// On a click, asks for another main page.
class GalleryViewGoButton final : public EntityComponent {
 public:
  GalleryViewGoButton(Node& node, ViewType viewType);

 private:
  void OnClickEvent() const;

  const ViewType _viewType;
};

/// Looks after the badge of the achievement button. No mission has a reward to claim yet, so the
/// badge stays hidden whatever it hears.
class GalleryViewAchiButtonControllor final : public Component, public IGlobalEventListener {
 public:
  GalleryViewAchiButtonControllor(Node& node, Node& badge) : Component(node), _badge(badge) {}

 private:
  void OnCreate() override { ListenAfterStartup().Detach(); }
  void OnStart() override { _badge.SetActive(false); }
  EventHandlerBindings GetHandlerBindings() override;
  Task<> ListenAfterStartup();

  Node& _badge;
};

}  // namespace tessaly::browse
