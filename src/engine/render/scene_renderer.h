#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace tessaly::inline engine {

class Batcher;
class Node;
class Stage;
struct DrawState;

/// Draws the stage into the window: parents before children, earlier siblings before later ones.
/// Subtrees that are inactive, not drawn, faded out or masked away cost nothing, and neither do
/// the pixels of graphics that lie off the screen.
class SceneRenderer {
 public:
  /// What shows where nothing is drawn. Far cheaper than a full-screen image.
  Color background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  /// While set, frames are built, uploaded and counted as ever, but not drawn. For runs
  /// that nobody watches; screenshots and render textures are not affected.
  void SetSkipPixels(bool skip) { _skipPixels = skip; }

  void Render(Stage& stage);

  /// Returns when the driver has done all that it was given. For measuring.
  static void WaitForPixels();

  /// Draws the stage as it is now and returns the picture, opaque.
  Bitmap Screenshot(Stage& stage);

  /// Adds a node and what is below it to the batcher. `state` already includes the node's own
  /// transform.
  static void DrawSubtree(Node& node, DrawState state, Batcher& batcher);

 private:
  void Draw(Stage& stage);

  Color _background;
  bool _skipPixels = false;
};

}  // namespace tessaly::inline engine
