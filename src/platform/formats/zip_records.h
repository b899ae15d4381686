#pragma once

#include <cstddef>
#include <cstdint>

// The signatures and fixed sizes of a zip archive's records, which the layout reads and the view
// writes. Every number in a record is little-endian.

namespace tessaly::platform::zip {

inline constexpr std::uint32_t kLocalSignature = 0x04034b50;
inline constexpr std::uint32_t kCentralSignature = 0x02014b50;
inline constexpr std::uint32_t kEndSignature = 0x06054b50;
inline constexpr std::uint32_t kEnd64Signature = 0x06064b50;
inline constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
inline constexpr std::uint32_t kDescriptorSignature = 0x08074b50;

/// Without their names, extra fields and comments.
inline constexpr std::size_t kLocalBytes = 30;
inline constexpr std::size_t kCentralBytes = 46;
inline constexpr std::size_t kEndBytes = 22;
inline constexpr std::size_t kEnd64Bytes = 56;
inline constexpr std::size_t kEnd64LocatorBytes = 20;
/// With its signature and 32-bit sizes.
inline constexpr std::size_t kDescriptorBytes = 16;

inline constexpr std::uint16_t kAesExtra = 0x9901;
inline constexpr std::size_t kAesBytes = 7;

/// What a 32-bit field holds when the value is in the 64-bit extra field, and a 16-bit one when it
/// is in the 64-bit end record.
inline constexpr std::uint32_t kIn64 = 0xffffffff;
inline constexpr std::uint16_t kFull16 = 0xffff;

/// The flag of a name in UTF-8.
inline constexpr std::uint16_t kUtf8Name = 1 << 11;

}  // namespace tessaly::platform::zip
