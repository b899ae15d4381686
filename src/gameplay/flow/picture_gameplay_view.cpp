/*
 * Builds the layout first, because the controller is created with a reference to it.
 */
#include "gameplay/flow/picture_gameplay_view.h"

namespace tessaly::gameplay {

PictureGameplayView::PictureGameplayView(Node& node)
    : Component(node),
      _layout(GameViewLayout::Build(node)),
      _controller(node.Add<PictureGameplayController>(_layout)) {}

}  // namespace tessaly::gameplay
