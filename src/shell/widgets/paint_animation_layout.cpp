/*
 * Builds the node tree of the overlay under one root, together with the empty markers that its
 * animation steers by. Pictures, bar and markers are all direct children of that root, so the
 * local position of a marker can be given to a part as it is, whatever the two are anchored to.
 */
#include "shell/widgets/paint_animation_layout.h"

#include "engine/scene/rect_mask.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

constexpr Vec2 kTrailLeft{-10, 0};

struct BrushPose {
  Vec2 alongTrail;
  float degrees;
};
/// The tip of the brush follows the bends of the drawn trail.
constexpr BrushPose kStroke[] = {
    {{16, -21}, -18}, {{46, 20}, -32}, {{76, -18}, -14}, {{118, 24}, -34}, {{150, -3}, -20},
};

Node& AddMarker(Node& root, Vec2 anchor, Vec2 offset, float degrees = 0) {
  Node& marker = ui::Group(root, "Marker", ui::At(anchor, offset, Vec2(0)));
  marker.SetRotation(degrees);
  return marker;
}

std::vector<Node*> AddBrushStates(Node& root) {
  std::vector states{&AddMarker(root, Anchor::kRight, {160, 260}, -80)};
  for (const BrushPose& pose : kStroke) {
    // Poses are measured from the left end of the trail: {46, 20} lands at {36, 20} from the
    // centre.
    states.push_back(&AddMarker(root, Anchor::kCenter, kTrailLeft + pose.alongTrail, pose.degrees));
  }
  return states;
}

Node& AddTrail(Node& root) {
  Node& mask = ui::Group(root, "TrailMask", ui::Centered(Vec2(0), kTrailLeft));
  // With the pivot on the left, the mask grows to the right only, and the picture anchored to that
  // side stays still.
  mask.SetPivot(Anchor::kLeft);
  mask.Add<RectMask>();
  ui::Art(mask, "Trail", ui::At(Anchor::kLeft, Vec2(0), {165, 90}), "scenery/trail");
  return mask;
}

Node& AddBrush(Node& root) {
  Node& brush = ui::Art(root, "Brush", ui::Centered({48, 176}), "scenery/brush").node();
  // The pivot is the tip, so a pose places the tip and the brush turns about it.
  brush.SetPivot({0.6f, 0.06f});
  return brush;
}

}  // namespace

PaintAnimationLayout PaintAnimationLayout::Build(Node& root) {
  ui::Fill().ApplyTo(root);
  // Braced initialisers run in order, so the order of the fields is also the order in which the
  // children are added.
  return {
      .fadeGroup = root.Add<CanvasGroup>(),
      .warp = ui::Art(root, "Splash", ui::Centered({520, 440}), "scenery/splash"),
      .trailMask = AddTrail(root),
      .bucketContainer = ui::Art(root, "Bucket", ui::Centered({160, 160}), "ui/bucket").node(),
      .brush = AddBrush(root),
      .progressBar =
          ui::Group(root, "Progress", ui::Centered(Vec2(0), {4, -100})).Add<ProcessBarControllor>(),
      .bucketState1 = AddMarker(root, Anchor::kLeft, {-100, 24}),
      .bucketState2 = AddMarker(root, Anchor::kCenter, {-98, 24}),
      .brushStates = AddBrushStates(root),
  };
}

}  // namespace tessaly::shell
