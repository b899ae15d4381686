#pragma once

#include <vector>

#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/widgets/process_bar_controllor.h"

namespace tessaly::shell {

/// The parts of the bucket overlay. The states are empty nodes that mark a position and an angle.
struct PaintAnimationLayout {
  CanvasGroup& fadeGroup;
  Image& warp;
  Node& trailMask;
  Node& bucketContainer;
  Node& brush;
  ProcessBarControllor& progressBar;
  Node& bucketState1;
  Node& bucketState2;
  /// Out of sight, then the start of the stroke, then along it.
  std::vector<Node*> brushStates;

  static PaintAnimationLayout Build(Node& root);
};

}  // namespace tessaly::shell
