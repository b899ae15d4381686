#pragma once

#include <cstdint>
#include <string_view>

/// The vocabulary that the MS-NRBF reader and writer share.
namespace tessaly::platform::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  StringArray = 17,
};

enum class MemberType : std::uint8_t {
  Primitive = 0,
  SystemClass = 3,
  Class = 4,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// The code of the only primitive type that the three collections hold.
inline constexpr std::uint8_t kInt32 = 8;

inline constexpr std::string_view kSetClass = "System.Collections.Generic.HashSet";
inline constexpr std::string_view kListClass = "System.Collections.Generic.List";
inline constexpr std::string_view kStringType = "System.String";
inline constexpr std::string_view kIntType = "System.Int32";

}  // namespace tessaly::platform::nrbf
