#pragma once

#include "engine/async/task.h"
#include "frame/enums.h"
#include "shell/navigation/navigation_layout.h"

namespace tessaly::shell {

/// The navigation bar's button for one page. A click bubbles `ViewTypeChanged`, and puts out the
/// button's red dot for good, unless remote configuration lights it again at a later start.
class NavigationButton final : public EntityComponent {
 public:
  NavigationButton(Node& node, ViewType viewType, std::string icon, std::string term);

  ViewType viewType() const { return _viewType; }

  bool focused() const { return _focused; }
  void SetFocused(bool focused);

 private:
  void OnCreate() override { InitButton().Detach(); }
  Task<> InitButton();
  void UpdateVisual();
  void ZoomTo(float scale);
  void OnClickEvent();
  std::string reddotKey() const;

  NavigationButtonLayout _parts;
  ViewType _viewType;
  bool _focused = false;
};

}  // namespace tessaly::shell
