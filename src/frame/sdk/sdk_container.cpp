/*
 * Starts all wrappers side by side and keeps them in the order given, which also decides their
 * destruction, newest first. Errors are caught per wrapper, so one failure neither stops the
 * others nor holds back the confirmation.
 */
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
  starts.reserve(sdks.size());
  for (Sdk& sdk : sdks) starts.push_back(AddSDK(std::move(sdk)));
  co_await WhenAll(std::move(starts));
  _initState.Confirm();
  Log::Info("SDK init finish !!");
}

void SDKContainer::PutUserDefaultValue(const std::string& key, const std::string& value) {
  try {
    userPropertySink().SetUserProperty(key, value);
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Warning);
    Log::Warning("Firebase service unavailable.");
  }
}

Task<> SDKContainer::AddSDK(Sdk sdk) {
  try {
    // Stored before its start, so a wrapper whose Init fails can still be found; one whose
    // creation throws is not stored.
    _wrappers.push_back({sdk.type, sdk.create()});
    // The call to Init is made before another wrapper can be added, so back() is still this one.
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

IUserPropertySink& SDKContainer::userPropertySink() const {
  for (const Wrapper& wrapper : _wrappers) {
    // The first match in order wins.
    if (auto* sink = dynamic_cast<IUserPropertySink*>(wrapper.proxy.get())) return *sink;
  }
  throw std::runtime_error("No wrapper takes user properties");
}

}  // namespace tessaly::inline frame
