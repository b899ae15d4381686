#include "gameplay/palette/palette_layout.h"

#include "engine/scene/rect_mask.h"
#include "engine/scene/stage.h"
#include "frame/boot/app_facts.h"
#include "gameplay/hud/click_particle_controllor.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "shell/mesh/general_replicator.h"
#include "shell/theme/screens.h"

namespace tessaly::gameplay {
namespace {

constexpr float kStripHeight = 150;
constexpr float kLandscapeWidth = 1300;
/// The tray runs on below the strip, behind the banner and off the screen.
constexpr float kTraySkirt = 400;
/// Room above the strip for the drops that fly from a finished swatch.
constexpr float kHeadroom = 300;

constexpr float kRingSize = 114;
constexpr float kDiscSize = 88;

Node& AddBar(Node& parent) {
  // The strip and the button that ride on it talk to the game view's controller.
  Node& bar = ui::Relay(ui::Group(
      parent, "PaletteBar",
      AppFacts::IsLandscape() ? ui::At(Anchor::kBottom, Vec2(0), {kLandscapeWidth, kStripHeight})
                              : ui::Bottom(0, kStripHeight)));
  Node& tray = ui::Card(bar, "Tray", ui::Fill({.bottom = -kTraySkirt}), 36);
  tray.SetHitTarget(true);
  // Shadows fall downward, but only the top of this one can be seen.
  tray.Find("Shadow")->SetAnchoredY(2);
  return bar;
}

Node& AddStrip(Node& bar) {
  Node& clip =
      ui::Relay(ui::Group(bar, "Clip", ui::Fill({.bottom = -kHeadroom, .top = -kHeadroom})));
  clip.Add<RectMask>();
  Node& strip = ui::Touchable(ui::Group(clip, "Palette", ui::Bottom(kHeadroom, kStripHeight)));
  Node& content = ui::Group(strip, "Content", ui::At(Anchor::kTopLeft, Vec2(0), Vec2(0)));
  strip.Add<ScrollView>(content, ScrollSettings{.horizontal = true, .vertical = false});
  return strip;
}

Node& AddBucketPlace(Node& parent) {
  Node& place = ui::Group(parent, "BucketFillAnimation", ui::Bottom(0, 440));
  place.SetPivot({0.5f, 0.3f});
  return place;
}

template <class Template, class... Args>
Template& AddPiece(Node& swatch, std::string name, float size, Args... args) {
  Node& node = ui::Group(swatch, std::move(name), ui::Centered(Vec2(size)));
  auto& graphic = node.Add<Template>(std::move(args)...);
  node.Add<shell::GeneralReplicator>();
  return graphic;
}

shell::VerticesAccessibleImage& AddDisc(Node& swatch, std::string name, float size,
                                        Color color = {}) {
  return AddPiece<shell::VerticesAccessibleImage>(swatch, std::move(name), size,
                                                  theme::GetSprite("ui/circle"), color);
}

}  // namespace

PictureGroupListView& AddPalette(Node& parent) {
  Node& bar = AddBar(parent);
  Node& strip = AddStrip(bar);
  return strip.Add<PictureGroupListView>(
      PaletteLayout{bar, strip.Add<CanvasGroup>(), AddBucketPlace(parent)});
}

SwatchLayout SwatchLayout::Build(Node& root, int number, std::string_view font) {
  root.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft);
  root.SetSizeDelta(Vec2(kRingSize));

  // The well and the rim let the palest colours stand out from the white tray.
  AddDisc(root, "Well", kRingSize, theme::kWell);
  auto& background = AddDisc(root, "Background", kRingSize);
  auto& progresser = AddDisc(root, "Progress", kRingSize);
  progresser.SetFill(FillMethod::Clockwise, FillOrigin::Top);
  AddDisc(root, "Gap", kDiscSize + 8);
  AddDisc(root, "Rim", kDiscSize + 2, theme::kShadow);
  auto& colorPalette = AddDisc(root, "Disc", kDiscSize);
  auto& text =
      AddPiece<shell::VerticesAccessibleText>(root, "Number", kDiscSize, std::to_string(number),
                                              number < 100 ? 42.0f : 36.0f, Color{}, font);

  Node& holder = root.AddChild("BurstHolder");
  auto& burst = holder.AddChild("Burst").Add<ClickParticleControllor>(
      ClickParticleControllor::Shower(), 0.1f);
  return {background, progresser, colorPalette, text, holder, burst};
}

}  // namespace tessaly::gameplay
