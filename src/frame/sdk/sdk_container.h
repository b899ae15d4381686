#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame/sdk/sdk_proxy.h"
#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Starts the wrappers of the outside services and hands them out by class. It is ready when every
/// start has ended; one that fails is logged and does not keep the game from opening.
class SDKContainer : public GameServiceBase {
 public:
  /// How to get one wrapper, and the class under which it is found.
  struct Sdk {
    const std::type_info* type;
    std::function<std::shared_ptr<SdkProxy>()> create;
  };

  /// A new `Concrete`, found as `T`.
  template <std::derived_from<SdkProxy> T, std::derived_from<T> Concrete = T, class... Args>
  static Sdk New(Args... args) {
    return {&typeid(T), [args...] { return std::make_shared<Concrete>(args...); }};
  }
  /// An object that someone else keeps for the whole run, found as `T`.
  template <std::derived_from<SdkProxy> T>
  static Sdk Existing(T& instance) {
    return {&typeid(T), [&instance] { return std::shared_ptr<T>(&instance, [](T*) {}); }};
  }

  ~SDKContainer() override;

  /// Each is created, and its start run to the first wait, before the next.
  Task<> Init(std::vector<Sdk> sdks);

  /// Null unless one was added under exactly this class.
  template <std::derived_from<SdkProxy> T>
  T* GetWrapper() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// Sets a user property through the wrapper that is an `IUserPropertySink`. Never throws.
  void PutUserDefaultValue(const std::string& key, const std::string& value);

 private:
  struct Wrapper {
    const std::type_info* type;
    std::shared_ptr<SdkProxy> proxy;
  };

  Task<> AddSDK(Sdk sdk);
  SdkProxy* Find(const std::type_info& type) const;
  IUserPropertySink& userPropertySink() const;

  std::vector<Wrapper> _wrappers;
};

}  // namespace tessaly::inline frame
