#pragma once

#include <memory>

#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Tells the game, on the main thread, when the preference store has been read late: it was there
/// at the start but could not be read then (another program held it for itself), and can be now.
/// It fires `PreferencesRead` in the frame after, so that every model that read a value before can
/// read it again, and what the player sees can follow. It ends its watch with the run's services,
/// which the store outlasts.
class PreferenceWatch : public GameServiceBase {
 public:
  PreferenceWatch();
  PreferenceWatch(const PreferenceWatch&) = delete;
  PreferenceWatch& operator=(const PreferenceWatch&) = delete;
  ~PreferenceWatch() override;

  /// Whether `PreferencesRead` has been fired in this run. Main thread.
  bool told() const { return *_told; }

 private:
  std::shared_ptr<bool> _told = std::make_shared<bool>(false);
};

}  // namespace tessaly::inline frame
