/*
 * Builds a finished picture on its mount at a fixed layout height and leaves it to one component
 * to scale the whole frame to its slot. The regions, the outline and the still image share the
 * picture's node, and the watermark button is built after them. That button is placed by
 * converting pixels of the saved image into units of the picture.
 */
#include "gameplay/finish/picture_frame_layout.h"

#include "gameplay/finish/watermark.h"
#include "gameplay/hud/toolbar_buttons.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {
namespace {

constexpr float kPictureHeight = 660;
constexpr float kMount = 15;
/// The width of a saved square picture, in pixels.
constexpr float kSavedWidth = 2048;

/// Scales its node to the largest size that fits into the parent.
class ScaledToFit final : public Component {
 public:
  using Component::Component;

 private:
  void LateUpdate() override {
    // The smaller ratio makes both sides fit: a 690 by 690 mount in a slot of 345 by 500 gets
    // min(0.5, 0.72) = 0.5.
    const Vec2 room = node().parent()->size() / node().size();
    node().SetScale(std::min(room.x, room.y));
  }
};

/// The stamp is where the saved image will have it, with a cross beside it.
Node& BuildWatermarkButton(Node& picture) {
  constexpr Vec2 kTouchSize{230, 96};
  constexpr float kCross = 45;
  // A square picture is 660 units wide, so a saved pixel is about 0.32 units and the stamp's
  // margin of 30 pixels becomes about 9.7.
  const float unitsPerPixel = picture.size().x / kSavedWidth;
  const float margin = kStampMargin * unitsPerPixel;

  Node& button = ui::Group(picture, "RemoveWatermark", ui::At(Anchor::kTopRight, {}, kTouchSize));
  ui::Pressable(button).Add<GameViewRemoveWatermarkButton>();
  Node& stamp = BuildWatermark(button, Anchor::kTopRight, Vec2(-margin));
  stamp.SetScale(kStampScale * unitsPerPixel);

  const Vec2 beside(-margin - kWatermarkSize.x * stamp.scale().x - 6, -margin);
  Node& cross = ui::Circle(button, "Cross", ui::At(Anchor::kTopRight, beside, Vec2(kCross)),
                           theme::kInk.WithAlpha(0.6f))
                    .node();
  ui::Icon(cross, "Icon", ui::Centered({28, 28}), "close", theme::kWhite);
  return button;
}

}  // namespace

PictureFrameLayout BuildPictureFrame(Node& slot, float aspectRatio) {
  // The ratio must not be zero. At 1.5 the picture is 440 by 660, and its mount 470 by 690.
  const Vec2 size(kPictureHeight / aspectRatio, kPictureHeight);
  Node& mount = ui::Card(slot, "Mount", ui::Centered(size + 2 * kMount), theme::kCardRadius);
  mount.Add<ScaledToFit>();

  Node& picture = ui::Group(mount, "FinishedPicture", ui::Centered(size));
  auto& regions = ui::Group(picture, "Regions").Add<PictureRegionRenderer>();
  auto& outline = ui::Group(picture, "Outline").Add<PictureOutlineRenderer>();
  auto& still = ui::Group(picture, "Still").Add<RawImage>();
  return {BuildWatermarkButton(picture), picture, regions, outline, still};
}

}  // namespace tessaly::gameplay
