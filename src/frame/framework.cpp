/*
 * Answers size questions from the canvas width in ResolutionManager and from the thumbnail figures
 * last given to SetThumbnailRenderSpecifics. Widths therefore need that service registered and its
 * Init begun, and the atlas size needs the figures set first.
 */
#include "frame/framework.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "frame/boot/app_facts.h"
#include "frame/services/resolution_manager.h"
#include "frame/util/utils.h"

namespace tessaly::inline frame {
namespace {

struct ThumbnailSpecifics {
  float coverage = 0;
  int volume = 0;
};

/// Asked for with every fill, and it cannot change.
struct Hardware {
  static constexpr int kEnoughMemoryInGB = 3;
  bool lowEnd = Utils::GetTotalMemoryInGB() < kEnoughMemoryInGB;
};

float CanvasWidth() { return Framework::Service<ResolutionManager>().CurrentResolution().x; }

}  // namespace

int Framework::GetSize(SizeType sizeType) {
  switch (sizeType) {
    case SizeType::ThumbnailPresentSize:
      return GetThumbnailPresentSize();
    case SizeType::ThumbnailSaveSize:
      return GetThumbnailSaveSize();
    case SizeType::DynamicTextureSize:
      return GetDynamicTextureSize();
    // ReplayPresentSize ends up here too.
    default:
      return -1;
  }
}

int Framework::GetDynamicTextureSize() {
  // With 9 thumbnails a page this is 19 cells; the root, 4.36, rounds up to 5 a side, so the atlas
  // measures 2560 pixels.
  const int cells = 1 + 2 * PerRun<ThumbnailSpecifics>().volume;
  return GetThumbnailPresentSize() * CeilToInt(std::sqrt(static_cast<float>(cells)));
}

void Framework::SetThumbnailRenderSpecifics(float coverage, int volume) {
  PerRun<ThumbnailSpecifics>() = {coverage, volume};
}

bool Framework::isWideScreen() {
  constexpr float kWidestPhone = 768;
  // A canvas of exactly 768 still counts as a phone.
  return CanvasWidth() > kWidestPhone;
}

float Framework::wideScreenExpansionRatio() {
  return CanvasWidth() / ResolutionManager::ResolutionConfig().designedWidth;
}

float Framework::GetWaterFallCellSize(float padding) {
  constexpr float kPhoneCellSize = 330;
  constexpr float kLandscapeColumns = 5, kLandscapeGaps = 124;
  constexpr float kTabletColumns = 3, kTabletGaps = 100;

  if (!isWideScreen()) return kPhoneCellSize;
  if (!AppFacts::IsLandscape()) return (CanvasWidth() - kTabletGaps) / kTabletColumns;
  // A canvas 1624 wide with a padding of 50 gives (1624 - 100 - 124) / 5 = 280. Upright, a width
  // of 1000 gives 300.
  return (CanvasWidth() - 2 * padding - kLandscapeGaps) / kLandscapeColumns;
}

bool Framework::runningOnLowEndHardware() { return PerRun<Hardware>().lowEnd; }

void Framework::ThrowMissing(const std::type_info& service) {
  throw std::logic_error(ClassName(service) + " is not registered");
}

}  // namespace tessaly::inline frame
