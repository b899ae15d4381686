#pragma once

#include <vector>

#include "frame/model/field_base.h"

namespace tessaly::inline frame {

/// A named set of fields that load and save together. A model can be a field of another.
class ModelBase : public FieldBase {
 public:
  /// The field must live as long as the model. Throws if its name is taken.
  void AddField(FieldBase& value);

  /// Starts the jobs of the fields that it has now, in order, and ends when all of them have.
  StorageJob BuildLoadTask() override;
  /// The same, but empty unless the model is dirty.
  StorageJob BuildSaveTask() override;

 protected:
  explicit ModelBase(std::string name = {}) : FieldBase(std::move(name)) {}

 private:
  StorageJob CombineJobs(StorageJob (FieldBase::*build)());

  std::vector<FieldBase*> _fields;
};

}  // namespace tessaly::inline frame
