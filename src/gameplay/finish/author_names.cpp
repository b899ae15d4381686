/*
 * Picks a name by adding up the hexadecimal digits at the start of the picture's id and using the
 * sum as an index into the list. Unless a list is there already, the first request reads it.
 */
#include "gameplay/finish/author_names.h"

#include <algorithm>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace tessaly::gameplay {
namespace {

constexpr std::size_t kCountedCharacters = 8;

// Zero, lower-case letters and all other characters add nothing.
std::size_t WeightOf(char character) {
  if (character >= '1' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return 0;
}

}  // namespace

void AuthorNames::InitRandomName() {
  if (!PerRun<AuthorNames>()._randomNameList) InitRandomName(Assets::ReadText("author_names.txt"));
}

void AuthorNames::InitRandomName(std::string_view text) {
  std::vector<std::string>& names = PerRun<AuthorNames>()._randomNameList.emplace();
  std::istringstream lines{std::string(text)};
  for (std::string name; std::getline(lines, name);) names.push_back(name);
}

std::optional<std::string> AuthorNames::Get_RandomName(std::string_view levelID) {
  InitRandomName();
  const std::vector<std::string>& names = *PerRun<AuthorNames>()._randomNameList;
  if (names.empty()) return std::nullopt;
  std::size_t sum = 0;
  for (const char character : levelID.substr(0, kCountedCharacters)) sum += WeightOf(character);
  // Sums past the end share the last name: "1A0F" gives 1 + 10 + 0 + 15 = 26, which in a list of
  // 20 becomes index 19.
  const std::size_t index = std::min(sum, names.size() - 1);
  Log::Info("nameIndex:{}", index);
  return names[index];
}

}  // namespace tessaly::gameplay
