#pragma once

// A play record's file: one MessagePack value, in which every record is an array of its fields by
// position. docs/save-files.md has the layout. Any thread.

#include <span>

#include "content/pictures/picture_data.h"
#include "content/storage/decode_error.h"
#include "engine/core/bitmap.h"

namespace tessaly::content {

Bytes EncodePlayRecord(const PicturePlayRecord& record);

/// Gives a new picture with the stored fields, and the record as its `progressData`. Short arrays
/// leave defaults and long ones are cut, and a nil region or group is an absent one. Throws
/// `DecodeError` for anything else that is amiss.
PicturePtr DecodePlayRecord(std::span<const std::uint8_t> bytes);

}  // namespace tessaly::content
