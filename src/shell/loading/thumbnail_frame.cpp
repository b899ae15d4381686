/*
 * Keeps two children, a faint logo and a picture, of which SetImage leaves exactly one active; the
 * constructor calls it with null, so a new frame starts with the logo.
 */
#include "shell/loading/thumbnail_frame.h"

#include "shell/theme/builders.h"

namespace tessaly::shell {

ThumbnailFrame::ThumbnailFrame(Node& node)
    : Component(node),
      _placeholder(ui::Art(node, "Placeholder", ui::Centered({150, 150}), "scenery/logo",
                           theme::kWhite.WithAlpha(0.35f))),
      _picture(ui::Group(node, "Picture").Add<Image>()) {
  _picture.SetPreserveAspect(true);
  SetImage(nullptr);
}

void ThumbnailFrame::SetImage(const TexturePtr& texture) {
  _picture.SetSprite(Sprite::Of(texture));
  _picture.node().SetActive(texture != nullptr);
  _placeholder.node().SetActive(texture == nullptr);
}

}  // namespace tessaly::shell
