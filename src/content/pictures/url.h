#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::content {

/// The address of an image, with the hash code that the texture caches know it by. Files on disk
/// are named after that code, so the way it is computed must never change.
///
/// A plain value: a `RemoteUrl` or a `LocalUrl` that is stored as a `Url` loses nothing.
class Url {
 public:
  explicit Url(std::string address) : Url(std::move(address), false) {}

  const std::string& address() const { return _address; }
  std::int32_t hashCode() const { return _hashCode; }
  const std::string& ToString() const { return _address; }

  /// Whether it was made as a `LocalUrl`. The text cannot tell: a server may send "file://" too.
  bool isLocal() const { return _isLocal; }

 protected:
  Url(std::string address, bool isLocal);

 private:
  std::string _address;
  std::int32_t _hashCode;
  bool _isLocal;
};

/// An address on the web, as the server gave it.
class RemoteUrl : public Url {
 public:
  explicit RemoteUrl(std::string address) : Url(std::move(address), false) {}
};

/// A file on this device: "file://" and the path.
class LocalUrl : public Url {
 public:
  static constexpr std::string_view kScheme = "file://";

  explicit LocalUrl(const std::string& path) : Url(std::string(kScheme) + path, true) {}
};

/// Turns the scheme "http" into "https", and leaves everything else as it is.
std::string UpgradeToHttps(std::string address);

}  // namespace tessaly::content
