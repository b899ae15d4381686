/*
 * Fits the designed canvas to the screen's aspect, then expresses the safe area in its units. All
 * values are set before the first wait.
 */
#include "frame/services/resolution_manager.h"

#include "engine/async/wait.h"
#include "engine/scene/stage.h"

namespace tessaly::inline frame {

Task<> ResolutionManager::Init(ResolutionConfig config) {
  const Vec2 screen = Stage::Get().screenSize();
  const Vec2 designed(config.designedWidth, config.designedHeight);
  const float aspect = screen.x / screen.y;
  // On 1125 x 2436 the aspect, 0.46, is below the designed 0.56, so 750 stays and the height
  // becomes 1624; the scale factor is 1.5.
  _currentResolution = aspect > designed.x / designed.y ? Vec2(aspect * designed.y, designed.y)
                                                        : Vec2(designed.x, designed.x / aspect);
  _pixelsPerUnit = config.pixelsPerUnit;
  _canvasScaleFactor = std::min(screen.x / designed.x, screen.y / designed.y);

  const Rect safePixels = Stage::Get().safeArea();
  // One factor serves both axes because the canvas has the screen's aspect.
  const float unitsPerPixel = _currentResolution.x / screen.x;
  _safeAreaRect = {safePixels.min * unitsPerPixel, safePixels.max * unitsPerPixel};

  co_await NextFrame();
  _initState.Confirm();
}

Vec2 ResolutionManager::ScreenCenterInRect(const RectTransform& rect) const {
  return rect.ToLocal(Stage::Get().screenSize() * 0.5f);
}

Vec2 ResolutionManager::SafeAreaCenterInRect(const RectTransform& rect) const {
  return rect.ToLocal(Stage::Get().safeArea().center());
}

}  // namespace tessaly::inline frame
