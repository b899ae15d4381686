#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/formats/format_error.h"

/// The MS-NRBF binary format, for the three collections that the game stores in it. Elements keep
/// their order, and those of a set must be distinct. Readers throw `FormatError` on anything else,
/// however hostile, and leave null strings out. Any thread.
namespace tessaly::platform::nrbf {

std::vector<std::string> ReadStringSet(ByteView bytes);
std::vector<std::int32_t> ReadIntSet(ByteView bytes);
std::vector<std::string> ReadStringList(ByteView bytes);

Bytes WriteStringSet(const std::vector<std::string>& elements);
Bytes WriteIntSet(const std::vector<std::int32_t>& elements);
Bytes WriteStringList(const std::vector<std::string>& elements);

}  // namespace tessaly::platform::nrbf
