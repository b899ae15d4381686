#pragma once

#include "engine/scene/canvas_group.h"

namespace tessaly::shell {

/// A small progress bar that glides to each new value. It starts out invisible.
class ProcessBarControllor final : public Component {
 public:
  explicit ProcessBarControllor(Node& node);

  /// Empty and invisible, at once.
  void Reset();
  /// From 0 to 1.
  void UpdateProgress(float value);
  void Show();
  void Hide();

 private:
  void FadeTo(float alpha);

  CanvasGroup& _fadeGroup;
  Node& _bar;
};

}  // namespace tessaly::shell
