/*
 * Supplies the shared wrapper, a `MaxWrapper`, and the default shows, which wait one frame before
 * reporting success so that the result arrives asynchronously.
 */
#include "economy/ads/advertise_plugin_wrapper.h"

#include "economy/ads/max_wrapper.h"
#include "engine/async/wait.h"
#include "engine/core/runtime.h"

namespace tessaly::economy {

AdvertisePluginWrapper& AdvertisePluginWrapper::instance() { return PerRun<MaxWrapper>(); }

Task<bool> AdvertisePluginWrapper::ShowInterstitial(std::string, Param) {
  co_await NextFrame();
  co_return true;
}

Task<bool> AdvertisePluginWrapper::ShowRewarded(std::string, Param) {
  co_await NextFrame();
  co_return true;
}

}  // namespace tessaly::economy
