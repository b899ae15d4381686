#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/lists/level_list.h"

namespace tessaly::content {

/// The picture list of each library category, made when it is first asked for and then kept.
class LevelListDic : public FieldBase {
 public:
  explicit LevelListDic(std::shared_ptr<LevelListApi> levelListApi)
      : FieldBase("LevelListDic"), _levelListApi(std::move(levelListApi)) {}

  /// `key` is the category's uuid. The `dbID` of the first call stays.
  const std::shared_ptr<LevelList>& Get(const std::string& key, const std::string& dbID);

 private:
  std::shared_ptr<LevelListApi> _levelListApi;
  std::map<std::string, std::shared_ptr<LevelList>> _dict;
};

}  // namespace tessaly::content
