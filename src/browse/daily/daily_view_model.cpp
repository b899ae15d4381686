/*
 * Connects the daily feed to its remote source, from which the list fetches its pages when asked
 * to expand.
 */
#include "browse/daily/daily_view_model.h"

#include "content/api/level_list_api.h"
#include "content/api/remote_api_service.h"
#include "frame/framework.h"

namespace tessaly::browse {

DailyViewModel::DailyViewModel()
    : ModelBase("DailyViewModel"),
      levelList({}, Framework::Service<content::RemoteApiService>().DailyViewLevelListApi()) {}

}  // namespace tessaly::browse
