#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/entity/entity_component.h"
#include "frame/enums.h"
#include "shell/theme/localize.h"

namespace tessaly::browse {

/// Selects one tab of the gallery. While that is the current one it is focused: its label is bold,
/// and the highlight that all the buttons share lies behind it.
class GalleryViewTabSwitcherButton final : public EntityComponent {
 public:
  struct Parts {
    Text& text;
    shell::Localize& localizationConfig;
    /// The highlight, a sibling of the button.
    Node& background;
    Color DefaultColor;
    Color FocusedColor;
  };

  GalleryViewTabSwitcherButton(Node& node, GalleryTab tab, const Parts& parts);

  /// From now on it follows `GalleryViewModel`.
  void Init();

  bool focused() const { return _focused; }

 private:
  void OnCurrentTabChanged();
  void SetFocused(bool focused);
  Tween FocusTween();
  Tween DefocusTween();

  void OnPointerDownEvent();
  void OnPointerUpEvent();
  void OnClickEvent();

  const GalleryTab _tab;
  const Parts _parts;
  bool _focused = false;
  Tween _focusChange;
};

/// The row of tab buttons, which are its children.
class GalleryViewTabSwitcher final : public Component {
 public:
  GalleryViewTabSwitcher(Node& node, Node& buttonBackground)
      : Component(node), _buttonBackground(buttonBackground) {}

  /// Initialises the buttons.
  void Init();

  float width() const { return node().size().x; }
  /// Shares it equally among the buttons.
  void SetWidth(float width);

 private:
  std::vector<GalleryViewTabSwitcherButton*> buttons() const {
    return node().GetAllInChildren<GalleryViewTabSwitcherButton>();
  }

  Node& _buttonBackground;
};

}  // namespace tessaly::browse
