/*
 * Builds the opening screen's backdrop, waves and brand, and puts a component on the root that
 * does the canvas's fitting for it. The returned group covers the whole root, so one alpha value
 * fades everything.
 */
#include "shell/opening/opening_layout.h"

#include "engine/scene/stage.h"
#include "frame/services/resolution_manager.h"
#include "shell/theme/screens.h"

namespace tessaly::shell {
namespace {

/// Covers the screen at the scale that the canvas will have, whatever scale it has now.
class OwnCanvas final : public Component {
 public:
  // Fits the node at once, so the children are built under a root that already has its size.
  explicit OwnCanvas(Node& node) : Component(node) { OnLayout(); }

 private:
  // The smaller ratio wins, so the whole design fits. With ratios of 2 and 3, a unit is 2 pixels
  // and the node is half the screen's size in pixels. Dividing by the stage's factor cancels the
  // scale that the canvas applies itself.
  void OnLayout() override {
    constexpr ResolutionManager::ResolutionConfig kDesign;
    const Stage& stage = Stage::Get();
    const Vec2 ratios = stage.screenSize() / Vec2(kDesign.designedWidth, kDesign.designedHeight);
    const float pixelsPerUnit = std::min(ratios.x, ratios.y);
    node().Place(Anchor::kCenter, Vec2(0), stage.screenSize() / pixelsPerUnit);
    node().SetScale(pixelsPerUnit / stage.scaleFactor());
  }
};

}  // namespace

OpeningLayout OpeningLayout::Build(Node& root) {
  root.Add<OwnCanvas>();
  ui::Backdrop(root, theme::kBackground);
  ui::Waves(root);

  Node& brand = ui::Group(root, "Brand", ui::Centered({600, 520}, {0, 30}));
  ui::Art(brand, "Logo", ui::Top(0, 296), "scenery/logo");
  ui::Sparkles(brand, "Sparkles", ui::At(Anchor::kTop, {0, 40}, {480, 360}));
  ui::Label(brand, "Name", ui::Top(320, 130), "Tessaly", theme::kDisplay.Sized(100));
  ui::Label(brand, "Motto", ui::Top(458, 50), ui::Term("Opening/Motto"),
            theme::kHeading.Tinted(theme::kAccent));
  return {root.Add<CanvasGroup>()};
}

}  // namespace tessaly::shell
