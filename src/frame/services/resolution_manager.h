#pragma once

#include "engine/scene/rect_transform.h"
#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Works out, once, how the canvas that the screens are designed for lies on this screen: one side
/// keeps its designed length and the other grows. It is ready a frame after `Init`, but the values
/// are there at once.
class ResolutionManager : public GameServiceBase {
 public:
  struct ResolutionConfig {
    int designedWidth = 750;
    int designedHeight = 1334;
    int pixelsPerUnit = 100;
  };

  Task<> Init(ResolutionConfig config);

  /// The canvas, in design units.
  Vec2 CurrentResolution() const { return _currentResolution; }
  int PixelPerUnit() const { return _pixelsPerUnit; }
  /// Screen pixels per design unit.
  float CanvasScaleFactor() const { return _canvasScaleFactor; }
  /// In design units from the bottom left of the canvas.
  Rect SafeArea() const { return _safeAreaRect; }

  /// In the space of `rect`.
  Vec2 ScreenCenterInRect(const RectTransform& rect) const;
  Vec2 SafeAreaCenterInRect(const RectTransform& rect) const;

 private:
  Vec2 _currentResolution{0};
  float _canvasScaleFactor = 1;
  int _pixelsPerUnit = 0;
  Rect _safeAreaRect;
};

}  // namespace tessaly::inline frame
