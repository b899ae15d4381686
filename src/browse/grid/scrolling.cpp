/*
 * Sets up the scroll views of grids and pagers, and runs the frame-by-frame glide that brings a
 * content to rest on its target.
 */
#include "browse/grid/scrolling.h"

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "shell/theme/builders.h"

namespace tessaly::browse {

Node& MakeScrollable(Node& node, const ScrollSettings& settings) {
  const ui::Placement topLeft = ui::At(Anchor::kTopLeft, {}, {});
  topLeft.ApplyTo(node);
  node.Add<ScrollView>(ui::Relay(ui::Group(node, "Content", topLeft)), settings);
  return node;
}

Routine GlideContent(Node& content, Glide glide, std::function<void()> arrived) {
  constexpr float kArrivalDistance = 3;
  // Kept here and not read back, so the glide overrides other sideways moves of the content, which
  // must outlive the routine.
  float x = content.anchoredPosition().x;
  while (std::abs(x - glide.targetX) >= kArrivalDistance) {
    content.SetAnchoredX(x);
    co_await NextFrame();
    x = SmoothDamp(x, glide.targetX, glide.velocity, glide.smoothTime, glide.maxSpeed,
                   Time::delta());
  }
  content.SetAnchoredX(glide.targetX);
  arrived();
}

}  // namespace tessaly::browse
