/*
 * Finds or makes the list of a key. Each list gets a clone of the API, so that lists do not share
 * requests.
 */
#include "content/lists/level_list_dic.h"

#include "content/api/level_list_api.h"

namespace tessaly::content {

const std::shared_ptr<LevelList>& LevelListDic::Get(const std::string& key,
                                                    const std::string& dbID) {
  std::shared_ptr<LevelList>& list = _dict[key];
  if (!list) {
    list = std::make_shared<LevelList>(key, _levelListApi->clone());
    list->dbID = dbID;
    list->uuid = key;
  }
  return list;
}

}  // namespace tessaly::content
