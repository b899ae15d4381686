#pragma once

#include "engine/scene/node.h"

namespace tessaly::inline engine {

struct LineSettings {
  enum class Direction { Row, Column };

  Direction direction = Direction::Column;
  float spacing = 0;
  Insets padding;
  /// Where the line lies in the node, and across the line where each child does.
  Vec2 alignment = Anchor::kCenter;
  /// The node takes the length of its line.
  bool fitContent = false;
  /// The children take the node's breadth.
  bool stretchChildren = false;
};

/// Keeps the active children of its node in a row, from the left, or in a column, from the top.
/// Each child keeps its own length; its anchors and position are the layout's.
class LineLayout final : public Component {
 public:
  LineLayout(Node& node, const LineSettings& settings) : Component(node), settings(settings) {}

  LineSettings settings;

  /// Happens before every drawing; call it to read the result sooner.
  void Arrange();

 private:
  void OnLayout() override { Arrange(); }
};

}  // namespace tessaly::inline engine
