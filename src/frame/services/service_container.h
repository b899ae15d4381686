#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Owns the services, one of each class, and lets anyone wait for one, also before it exists. A
/// service is found under exactly the class that it was registered as. They are destroyed newest
/// first, so a service may use the older ones to the last. Main thread only.
class ServiceContainer : public Owner {
 public:
  ~ServiceContainer();

  /// Returns the service that is registered as `T` from now on. A second one is dropped, and a
  /// `DuplicateInstanceException` reported as unhandled.
  template <std::derived_from<GameServiceBase> T>
  T& RegisterService(std::unique_ptr<T> service) {
    Register(typeid(T), std::move(service)).Detach();
    return *GetService<T>();
  }

  /// The usual three steps: constructs a `T`, calls its `Init` without waiting, and registers it.
  template <std::derived_from<GameServiceBase> T, class... Params>
  T& StartService(Params&&... params) {
    auto service = std::make_unique<T>();
    static_cast<void>(service->Init(std::forward<Params>(params)...));
    return RegisterService(std::move(service));
  }

  /// Null before it is registered. It may still be initialising.
  template <std::derived_from<GameServiceBase> T>
  T* GetService() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// Completes when the service is registered and its initialisation has ended, well or not.
  template <std::derived_from<GameServiceBase> T>
  Task<> ServiceReady() {
    return _serviceInitTasks[typeid(T)].task();
  }

 private:
  struct Entry {
    const std::type_info* type;
    std::unique_ptr<GameServiceBase> service;
  };

  Task<> Register(const std::type_info& type, std::unique_ptr<GameServiceBase> service);
  GameServiceBase* Find(const std::type_info& type) const;

  std::vector<Entry> _services;
  std::map<std::type_index, TaskSource<>> _serviceInitTasks;
};

}  // namespace tessaly::inline frame
