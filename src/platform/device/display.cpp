/*
 * Joins the stage's size, cut to whole pixels, with the refresh rate of SDL's first display.
 */
#include "platform/device/display.h"

#include <SDL.h>

#include "engine/scene/stage.h"

namespace tessaly::platform {

DisplayMode DisplayMode::Current() {
  const Vec2 size = Stage::Get().screenSize();
  DisplayMode mode{static_cast<int>(size.x), static_cast<int>(size.y)};

  SDL_DisplayMode monitor{};
  // SDL gives 0 for an unknown rate; then, or without video, the default of 60 stays.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &monitor) == 0 &&
      monitor.refresh_rate > 0) {
    mode.refreshRate = monitor.refresh_rate;
  }
  return mode;
}

}  // namespace tessaly::platform
