#include "frame/model/model_base.h"

#include <algorithm>

namespace tessaly::inline frame {
namespace {

/// Turns an error at the very start of a job into a failed task, so the other jobs still run.
Task<> StartJob(FieldBase::StorageJob job) { co_await job(); }

}  // namespace

void ModelBase::AddField(FieldBase& value) {
  if (std::ranges::find(_fields, value.name(), &FieldBase::name) != _fields.end()) {
    throw std::logic_error(name() + " has a field " + value.name() + " already");
  }
  _fields.push_back(&value);
}

FieldBase::StorageJob ModelBase::BuildLoadTask() { return CombineJobs(&FieldBase::BuildLoadTask); }

FieldBase::StorageJob ModelBase::BuildSaveTask() {
  return _dirty ? CombineJobs(&FieldBase::BuildSaveTask) : StorageJob();
}

FieldBase::StorageJob ModelBase::CombineJobs(StorageJob (FieldBase::*build)()) {
  std::vector<StorageJob> jobs;
  for (FieldBase* field : _fields) {
    if (StorageJob job = (field->*build)()) jobs.push_back(std::move(job));
  }
  return [jobs = std::move(jobs)] {
    std::vector<Task<>> tasks;
    for (const StorageJob& job : jobs) tasks.push_back(StartJob(job));
    return WhenAll(std::move(tasks));
  };
}

}  // namespace tessaly::inline frame
