#include "frame/sdk/sdk_container.h"

#include "engine/core/log.h"

namespace tessaly::inline frame {

SDKContainer::~SDKContainer() {
  while (!_wrappers.empty()) {
    const Wrapper newest = std::move(_wrappers.back());
    _wrappers.pop_back();
  }
}

Task<> SDKContainer::Init(std::vector<Sdk> sdks) {
  std::vector<Task<>> starts;
  for (Sdk& sdk : sdks) starts.push_back(AddSDK(std::move(sdk)));
  co_await WhenAll(std::move(starts));
  _initState.Confirm();
  Log::Info("SDK init finish !!");
}

Task<> SDKContainer::AddSDK(Sdk sdk) {
  try {
    _wrappers.push_back({sdk.type, sdk.create()});
    co_await _wrappers.back().proxy->Init();
  } catch (const std::exception& error) {
    Log::Error("{} failed to start", ClassName(*sdk.type));
    Log::Exception(error);
  }
}

SdkProxy* SDKContainer::Find(const std::type_info& type) const {
  for (const Wrapper& wrapper : _wrappers) {
    if (*wrapper.type == type) return wrapper.proxy.get();
  }
  return nullptr;
}

}  // namespace tessaly::inline frame
