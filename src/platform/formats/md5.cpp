/*
 * Computes MD5 through OpenSSL's one-shot digest call, and formats the result as text.
 */
#include "platform/formats/md5.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tessaly::platform {

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
  std::array<std::uint8_t, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("This system's OpenSSL offers no MD5");
  }
  return digest;
}

std::string Md5Hex(std::string_view bytes) {
  // Two digits a byte keep leading zeros: 0x0a becomes `0a`, not `a`.
  return fmt::format("{:02x}", fmt::join(Md5(bytes), ""));
}

}  // namespace tessaly::platform
