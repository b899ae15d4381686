#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/signal.h"

namespace tessaly::inline frame {

/// A piece of a model's data that can tell how to load and save itself, and that views can watch.
class FieldBase : public Owner {
 public:
  /// Each call starts one load or save. Empty when there is nothing to do.
  using StorageJob = std::function<Task<>()>;
  using OnFieldChange = std::function<void(FieldBase&)>;

  /// Without a name it is called after its class.
  explicit FieldBase(std::string name = {}) : _name(std::move(name)) {}
  virtual ~FieldBase() = default;

  std::string name() const;

  void AddHandler(const Owner& owner, OnFieldChange handler) {
    _fieldChangeHandler.Connect(owner, std::move(handler));
  }
  void RemoveHandler(const Owner& owner) { _fieldChangeHandler.Disconnect(owner); }

  virtual StorageJob BuildLoadTask() { return {}; }
  virtual StorageJob BuildSaveTask() { return {}; }

 protected:
  bool _dirty = false;
  Signal<FieldBase&> _fieldChangeHandler;

 private:
  std::string _name;
};

}  // namespace tessaly::inline frame
