#pragma once

#include "frame/sdk/sdk_proxy.h"

namespace tessaly::tracking {

/// Tunes the game from Firebase Remote Config, once in each run: as soon as the fetched values are
/// active, it copies them into `GlobalConfig`, describes the result in user properties and fires
/// `FirebaseConfigFetched`; once analytics listens, it gives a new player the first hints and
/// buckets. A failure, a malformed value included, stops all of that where it is, and is logged and
/// reported.
class FirebaseRemoteConfigWrapper : public SdkProxy {
 public:
  /// Completes after a frame, without waiting for the fetch.
  Task<> Init() override;

 private:
  Task<> AsyncInit();
};

}  // namespace tessaly::tracking
