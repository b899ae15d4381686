#include "gameplay/gestures/banner_offset.h"

#include "engine/scene/stage.h"
#include "platform/services/ad_mediation.h"

namespace tessaly::gameplay {
namespace {

constexpr int kDesignWidth = 750;
constexpr int kDesignHeight = 1334;
/// Phones on which the banner reaches the very edge get some air above it.
constexpr float kEdgeToEdgeGap = 20;

}  // namespace

int BannerOffset(float bannerHeight) {
  const Stage& stage = Stage::Get();
  const Vec2 screen = stage.screenSize();
  const int widthsTall = static_cast<int>(screen.y / screen.x);
  const float designHeight = widthsTall >= 2 ? kDesignWidth * widthsTall : kDesignHeight;
  const bool tablet = platform::AdMediation::Get().IsTablet();
  const float gap = stage.safeArea().min.y == 0 && !tablet ? kEdgeToEdgeGap : 0;
  return RoundToInt(gap + designHeight * bannerHeight / screen.y);
}

}  // namespace tessaly::gameplay
