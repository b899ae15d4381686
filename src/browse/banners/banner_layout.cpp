/*
 * Makes the nodes of the carousel. The items lie on the strip and move with it, while the dots lie
 * in the viewport and stay where they are.
 */
#include "browse/banners/banner_layout.h"

#include <fmt/format.h>

#include "shell/theme/builders.h"

namespace tessaly::browse {

LibraryBannerItem& BannerLayout::AddItem(int place, Vec2 center, Vec2 size) const {
  const std::string name = place == 0 ? "Banner" : fmt::format("Banner{:+}", place);
  Node& card =
      ui::Card(strip, name, {Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kCenter, center, size});

  auto& image = ui::Group(card, "Picture").Add<RawImage>();
  // Each item needs a material of its own, because the size and the crop are set on it.
  image.SetMaterial(std::make_shared<Material>("rounded_picture"));
  image.material()->SetVector("_Size", size);
  image.material()->SetFloat("_Radius", theme::kCardRadius);
  return ui::Touchable(card).Add<LibraryBannerItem>(image);
}

LibraryBannerIndicatorItem& BannerLayout::AddIndicator() const {
  return ui::Box(indicatorContainer, "Dot", ui::Centered({}), theme::kWhite, theme::kPillRadius)
      .node()
      .Add<LibraryBannerIndicatorItem>();
}

void BannerLayout::PutIndicatorsBelow(float depth) const {
  ui::Top(depth + 14, 12).ApplyTo(indicatorContainer);
}

BannerLayout BuildBannerLayout(Node& viewport, Node& strip) {
  ui::Touchable(viewport);
  // Hanging the strip from the middle of the top edge is what centres it at 0.
  ui::At(Anchor::kTop, {}, {}).ApplyTo(strip);
  return {strip, ui::Row(viewport, "BannerDots", ui::Fill(), 10)};
}

void FitBannerPicture(RawImage& image) {
  if (!image.texture()) return;

  // A 500 by 200 item with a 1000 by 500 texture gives (0.5, 0.4), then (1, 0.8): the full width
  // and four fifths of the height.
  const Vec2 stretch = image.node().size() / Vec2(image.texture()->size());
  image.material()->SetVector("_Crop", stretch / std::max(stretch.x, stretch.y));
}

}  // namespace tessaly::browse
