#include "gameplay/gestures/banner_offset.h"

#include "engine/scene/stage.h"

namespace tessaly::gameplay {
namespace {

constexpr int kDesignWidth = 750;
constexpr int kDesignHeight = 1334;
/// Phones on which the banner reaches the very edge get some air above it.
constexpr float kEdgeToEdgeGap = 20;
/// The long side of a tablet is less than this many times its short side; a phone's is more.
constexpr float kTabletElongation = 1.7f;

bool IsTablet(Vec2 screen) {
  return std::max(screen.x, screen.y) < kTabletElongation * std::min(screen.x, screen.y);
}

}  // namespace

int BannerOffset(float bannerHeight) {
  const Stage& stage = Stage::Get();
  const Vec2 screen = stage.screenSize();
  const int widthsTall = static_cast<int>(screen.y / screen.x);
  const float designHeight = widthsTall >= 2 ? kDesignWidth * widthsTall : kDesignHeight;
  const float gap = stage.safeArea().min.y == 0 && !IsTablet(screen) ? kEdgeToEdgeGap : 0;
  return RoundToInt(gap + designHeight * bannerHeight / screen.y);
}

}  // namespace tessaly::gameplay
