#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::gameplay {

/// The pen names that pictures are signed with. A picture's id decides, so its name never changes.
/// The list may be empty, and then no picture is signed.
class AuthorNames {
 public:
  /// Reads the list that ships with the game, unless a list has been taken.
  static void InitRandomName();
  /// Takes the names from this text, one a line.
  static void InitRandomName(std::string_view text);
  /// None when the list is empty.
  static std::optional<std::string> Get_RandomName(std::string_view levelID);

 private:
  std::optional<std::vector<std::string>> _randomNameList;
};

}  // namespace tessaly::gameplay
