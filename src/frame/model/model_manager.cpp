/*
 * Keeps models in the order their classes were first stored and finds them by exact class.
 */
#include "frame/model/model_manager.h"

#include "engine/core/log.h"

namespace tessaly::inline frame {

void ModelManager::Clear() {
  for (const Entry& entry : _models) entry.model->EndWork();
  while (!_models.empty()) {
    // Taken off the list first, so a model's destructor no longer finds itself there.
    const Entry newest = std::move(_models.back());
    _models.pop_back();
  }
}

void ModelManager::Store(const std::type_info& type, std::unique_ptr<ModelBase> model) {
  for (Entry& entry : _models) {
    if (*entry.type != type) continue;
    entry.model->EndWork();
    // The newcomer takes over the old slot, and with it the place in the order of destruction.
    entry.model = std::move(model);
    return;
  }
  _models.push_back({&type, std::move(model)});
}

ModelBase& ModelManager::Get(const std::type_info& type) const {
  for (const Entry& entry : _models) {
    if (*entry.type == type) return *entry.model;
  }
  throw std::out_of_range("There is no model " + ClassName(type));
}

}  // namespace tessaly::inline frame
