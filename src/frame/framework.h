#pragma once

#include "engine/core/runtime.h"
#include "frame/config/global_config.h"
#include "frame/model/model_manager.h"
#include "frame/services/service_container.h"

namespace tessaly::inline frame {

/// Everyone's way to the run's services, models and configuration, and to the few sizes that
/// follow from the screen and the picture grid. Main thread only.
class Framework {
 public:
  enum class SizeType {
    ReplayPresentSize = 0,
    ThumbnailPresentSize = 1,
    ThumbnailSaveSize = 2,
    DynamicTextureSize = 3,
  };

  static frame::ServiceContainer& ServiceContainer() { return PerRun<frame::ServiceContainer>(); }
  /// Remote configuration replaces its members, so read them when they are needed.
  static GlobalConfig& globalConfig() { return PerRun<GlobalConfig>(); }

  /// Throws if it is not registered.
  template <class T>
  static T& Service() {
    T* service = FindService<T>();
    if (!service) ThrowMissing(typeid(T));
    return *service;
  }
  /// Null if it is not registered.
  template <class T>
  static T* FindService() {
    return ServiceContainer().GetService<T>();
  }
  /// May be awaited at any time, also before `Bootstrap::frameworkReady`.
  template <class T>
  static Task<> ServiceReady() {
    return ServiceContainer().ServiceReady<T>();
  }
  /// Throws if there is none.
  template <class T>
  static T& Model() {
    return Service<ModelManager>().GetModelInstance<T>();
  }

  /// Pixels, or -1 for a kind that has no fixed size.
  static int GetSize(SizeType sizeType);
  static constexpr int GetThumbnailPresentSize() { return 512; }
  static constexpr int GetThumbnailSaveSize() { return 512; }
  /// The side of a square atlas with room for two pages of thumbnails and one more cell.
  static int GetDynamicTextureSize();
  /// `coverage` is a thumbnail's share of the grid's width, `volume` the thumbnails on one page.
  static void SetThumbnailRenderSpecifics(float coverage, int volume);

  static bool isWideScreen();
  static float wideScreenExpansionRatio();
  /// The width of a cell of the picture grid. The side padding counts only in landscape.
  static float GetWaterFallCellSize(float padding);
  /// Such a device is spared the costlier effects.
  static bool runningOnLowEndHardware();

 private:
  [[noreturn]] static void ThrowMissing(const std::type_info& service);
};

}  // namespace tessaly::inline frame
