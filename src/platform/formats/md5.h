#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::platform {

std::array<std::uint8_t, 16> Md5(std::string_view bytes);

/// The digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace tessaly::platform
