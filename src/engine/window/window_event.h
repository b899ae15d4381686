#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// The left mouse button or a finger. Positions are pixels from the window's bottom left.
struct WindowPointer {
  enum class Phase { Down, Move, Up };
  static constexpr std::int64_t kMouse = -1;

  Phase phase = Phase::Down;
  std::int64_t id = kMouse;  ///< The same from a finger's Down to its Up.
  Vec2 position;
};

struct WindowWheel {
  Vec2 position;
  float steps = 0;  ///< Positive away from the user.
};

struct WindowBackKey {};

/// The window was minimised or the application sent to the background, or it came back.
struct WindowPause {
  bool paused = true;
};

struct WindowQuit {};

using WindowEvent =
    std::variant<WindowPointer, WindowWheel, WindowBackKey, WindowPause, WindowQuit>;

}  // namespace tessaly::inline engine
