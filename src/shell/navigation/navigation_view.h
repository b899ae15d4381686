#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "frame/events/event_listener.h"
#include "frame/events/screen_events.h"
#include "images/atlas/thumbnail_texture_manager.h"
#include "shell/navigation/navigation_button.h"

namespace tessaly::shell {

/// The bar at the bottom of the main screen. Its buttons only ask for a page; it marks the one that
/// it is told is current. A picture that the player marks as a favourite flies into the gallery's
/// button.
class NavigationView final : public Component, public IGlobalEventListener {
 public:
  explicit NavigationView(Node& node);

  /// Once, when start-up is complete.
  void Init();

  ViewType currentView() const { return _currentView; }
  void SetCurrentView(ViewType view);

  /// An empty square above the right end of the bar, for the shop button.
  Node& shopButtonSlot() const { return _parts.shopButtonSlot; }

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void Focus(ViewType view, bool focused);
  void OnAddToFavourite(const AddToFav& event);
  void ShowFavourite(const AddToFav& event);
  void HideFavourite();

  NavigationLayout _parts;
  std::map<ViewType, NavigationButton*> _buttons;
  ViewType _currentView = ViewType::None;
  Tween _lastSequence;
  images::ThumbnailHandlerPtr _favouriteThumbnail;
};

}  // namespace tessaly::shell
