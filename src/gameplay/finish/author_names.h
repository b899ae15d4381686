#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::gameplay {

/// The pen names that pictures are signed with. A picture's id decides, so its name never changes.
class AuthorNames {
 public:
  /// Reads the list that ships with the game, unless that has been done.
  static void InitRandomName();
  static const std::string& Get_RandomName(std::string_view levelID);

 private:
  std::vector<std::string> _randomNameList;
};

}  // namespace tessaly::gameplay
