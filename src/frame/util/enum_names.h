#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly::inline frame {

/// One row of a table of an enumeration's names.
template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

/// Empty for a value that the table lacks.
template <class Enum, std::size_t Count>
constexpr std::string_view NameIn(const EnumName<Enum> (&table)[Count], Enum value) {
  for (const auto& row : table) {
    if (row.value == value) return row.name;
  }
  return {};
}

}  // namespace tessaly::inline frame
