/*
 * Registers services by exact class, signals when each has finished starting, and takes them down
 * in reverse order.
 */
#include "frame/services/service_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/exceptions.h"
#include "frame/model/model_manager.h"

namespace tessaly::inline frame {

ServiceContainer::~ServiceContainer() {
  EndWork();
  // Each service ends its work while all of them still exist.
  for (const Entry& entry : _services) entry.service->EndWork();
  // The models are made after every service, so they go before any.
  if (auto* models = GetService<ModelManager>()) models->Clear();
  while (!_services.empty()) {
    const Entry newest = std::move(_services.back());
    _services.pop_back();
  }
}

Task<> ServiceContainer::Register(const std::type_info& type,
                                  std::unique_ptr<GameServiceBase> service) {
  if (Find(type)) throw DuplicateInstanceException(ClassName(type));
  // Fetched first, because the next line gives the service away.
  const Task<bool> initialised = service->initTask();
  // Stored before the wait, so it can be found while it is still starting.
  _services.push_back({&type, std::move(service)});
  co_await initialised;
  // The result is not looked at, so a failed start gets here too.
  _serviceInitTasks[type].Complete();
}

GameServiceBase* ServiceContainer::Find(const std::type_info& type) const {
  const auto found =
      std::ranges::find_if(_services, [&](const Entry& entry) { return *entry.type == type; });
  return found == _services.end() ? nullptr : found->service.get();
}

}  // namespace tessaly::inline frame
