#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sample/http/message.h"

namespace tessaly::sample {

/// The first picture of "For You": square, plain, free, about 60 regions and quick to make.
inline constexpr std::string_view kStarterPictureId = "starter-1";

/// The id of a picture of about that many regions (100 to 9,500). It is in no list, but the
/// look-up by id finds it.
inline std::string MosaicPictureId(int regions) { return "mosaic-" + std::to_string(regions); }

/// The content server that the game starts when no other is configured: HTTPS on loopback, for as
/// long as this object lives. It also answers the statistics and deep-link paths. Pictures are
/// drawn from their ids when first asked for; docs/server.md describes what is served.
///
/// The certificate, the package salt and the port are made on first use and kept in the folder,
/// because play records and caches store the server's addresses.
class SampleServer {
 public:
  /// Gives the player's date, where the daily feed begins. Called on the server's threads.
  using Today = std::function<std::chrono::year_month_day()>;

  /// Sees each request with the answer that it is about to get, and may change that answer. Called
  /// on the server's threads, one call at a time.
  using Interceptor = std::function<void(const Request&, Answer&)>;

  /// Listens by the time it returns. Throws if the folder cannot be written or no port is free.
  SampleServer(const std::filesystem::path& folder, Today today);
  ~SampleServer();

  /// "https://127.0.0.1:PORT", with no slash at the end.
  const std::string& address() const;

  /// The PEM certificate that a client must trust.
  const std::filesystem::path& caFile() const;

  const std::string& packageSalt() const;

  /// Replaces the interceptor (null for none) and lets stalled answers go. Once this returns, the
  /// old one is not called again.
  void Intercept(Interceptor interceptor);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace tessaly::sample
