#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

#include "frame/model/model_base.h"
#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Owns the models, one of each class.
class ModelManager : public GameServiceBase {
 public:
  ~ModelManager() override { Clear(); }

  /// Replaces the model of that class, if there is one.
  template <std::derived_from<ModelBase> T>
  T& SetInstanceForModel(std::unique_ptr<T> model) {
    T& stored = *model;
    Store(typeid(T), std::move(model));
    return stored;
  }

  /// Throws if there is none.
  template <std::derived_from<ModelBase> T>
  T& GetModelInstance() const {
    return static_cast<T&>(Get(typeid(T)));
  }

  /// Destroys the models, newest first.
  void Clear();

 private:
  struct Entry {
    const std::type_info* type;
    std::unique_ptr<ModelBase> model;
  };

  void Store(const std::type_info& type, std::unique_ptr<ModelBase> model);
  ModelBase& Get(const std::type_info& type) const;

  std::vector<Entry> _models;
};

}  // namespace tessaly::inline frame
