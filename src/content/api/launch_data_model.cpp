/*
 * Fetches the launch data in a job that the model hands out, and notes on the boot timer when that
 * began and ended.
 */
#include "content/api/launch_data_model.h"

#include "content/api/launch_data_api.h"
#include "content/api/remote_api_service.h"
#include "frame/boot/bootstrap.h"
#include "frame/framework.h"
#include "frame/util/utils.h"

namespace tessaly::content {

FieldBase::StorageJob LaunchDataModel::BuildLoadTask() {
  return [this] { return Load(); };
}

Task<> LaunchDataModel::Load() {
  Bootstrap::appStart().CategoryRequestStartTime = Bootstrap::bootTimer().elapsedMilliseconds();
  const auto api = Framework::Service<RemoteApiService>().LaunchDataApi();
  launchData = co_await api->GetRequestData(Utils::GetPackageVersion());
  // With a stored answer this marks when that was ready, not when the server replied.
  Bootstrap::appStart().CategoryRequestReturnTime = Bootstrap::bootTimer().elapsedMilliseconds();
}

}  // namespace tessaly::content
