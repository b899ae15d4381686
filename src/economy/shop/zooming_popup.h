#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/tween/tween.h"
#include "shell/popups/popup_base.h"

namespace tessaly::economy {

/// The coming and going that the shop and the subscription popup share: a panel springs open, and
/// shrinks and fades away. While it is going, the popup counts as closed and swallows taps.
class ZoomingPopup : public shell::PopupBase {
 public:
  /// Where it was opened from.
  ViewType location() const;

 protected:
  /// `group` fades as `panel` scales. The popup's layout must have been built.
  ZoomingPopup(Node& node, PopupType type, Node& panel, CanvasGroup& group);

  void ZoomIn();
  /// The first time, which is at start-up, it hides at once.
  void ZoomOut();

 private:
  void Vanish();

  Node& _panel;
  CanvasGroup& _group;
  Node& _shield;
  Tween _sequence;
  bool _isBoot = false;
};

}  // namespace tessaly::economy
