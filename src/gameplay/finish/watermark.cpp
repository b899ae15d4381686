/*
 * Decides whether a picture carries the mark, builds the mark from nodes, and draws such a node
 * into an image by way of a temporary texture.
 */
#include "gameplay/finish/watermark.h"

#include "content/pictures/picture_data.h"
#include "economy/privileges/privilege_service.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {

bool NeedsWatermark(const content::PicturePlayRecord& record) {
  return !record.watermarkRemoved && !record.data()->isWallpaper() && !economy::IsVip();
}

Node& BuildWatermark(Node& parent, Vec2 anchor, Vec2 offset) {
  Node& mark = ui::Group(parent, "Stamp", ui::At(anchor, offset, kWatermarkSize));
  ui::Box(mark, "Face", ui::Fill(), theme::kWhite.WithAlpha(0.92f), theme::kPillRadius);
  // The logo ends at 22 + 50 = 72, just short of the name, which starts at 76.
  ui::Art(mark, "Logo", ui::At(Anchor::kLeft, {22, -1}, {50, 50}), "scenery/logo");
  ui::Label(mark, "Name", ui::Fill({.left = 76, .bottom = 2, .right = 18}), "Tessaly",
            theme::kTitle.Sized(38).Tinted(theme::kAccentDeep));
  return mark;
}

void StampWatermark(RenderTexture& image, Node& watermark) {
  const Int2 size(kWatermarkSize * kStampScale);
  const RenderTexturePtr stamp = RenderTexture::Create(size.x, size.y);
  stamp->DrawNode(watermark, watermark.rect());
  // The y axis points up, so the size less the margin is the top right. In a 2048 pixel square the
  // 480 by 144 stamp spans (1538, 1874) to (2018, 2018).
  const Vec2 corner = image.size() - kStampMargin;
  image.Draw(stamp, {corner - stamp->size(), corner});
}

}  // namespace tessaly::gameplay
