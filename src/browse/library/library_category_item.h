#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/entity/entity_component.h"
#include "frame/visible.h"

namespace tessaly::browse {

/// One tab of the category strip: a name, on a pill while it is focused. The strip does the hit
/// testing and tells it of presses and clicks.
class LibraryCategoryItem final : public EntityComponent, public IVisible {
 public:
  /// `label` is on the tab's own node; the background lies in a layer beneath all labels.
  LibraryCategoryItem(Node& node, int index, Text& label, Image& background);

  /// Shows the name of the category at its index.
  void RefreshContent();
  /// Fits label and background to the name, and puts the label's left edge at `offsetX`.
  void AdjustSizeAndPosition(float offsetX);
  /// The label's edges within the strip's content.
  float left() const { return node().anchoredPosition().x - node().size().x / 2; }
  float right() const { return left() + node().size().x; }

  bool focused() const { return _focused; }
  void SetFocused(bool focused);
  void SetVisable(bool visable) override;

  void SetPressed(bool pressed);
  /// Asks the library for its category, unless it is focused.
  void Click();

 private:
  Tween TweenScaleFactor(float& factor, float to, float seconds);

  const int _index;
  Text& _label;
  Image& _background;
  bool _focused = false;
  /// Focus drives the first and a press the second; the tab shows their product.
  float _originalScale = 1;
  float _augmentedScale = 1;
  Tween _focusTween;
  Tween _pressTween;
};

}  // namespace tessaly::browse
