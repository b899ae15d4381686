#pragma once

// What the lists, pagers and strips of the browsing screens have in common.

#include <functional>

#include "engine/async/routine.h"
#include "engine/layout/scroll_view.h"

namespace tessaly::browse {

inline constexpr ScrollSettings kSideways{.horizontal = true, .vertical = false};

/// Gives the node a scroll view and its content, each hung by its top left corner, and returns it.
/// The content passes the messages of what is put into it on to the node.
Node& MakeScrollable(Node& node, const ScrollSettings& settings);

/// A critically damped move to the side.
struct Glide {
  float targetX;
  float smoothTime;
  float maxSpeed;
  float velocity = 0;
};

/// Moves the content until it is all but there, puts it on the target and calls `arrived`: at once,
/// if it starts that close.
Routine GlideContent(Node& content, Glide glide, std::function<void()> arrived);

}  // namespace tessaly::browse
