/*
 * Decides from the global configuration, read anew at each call, whether a placement holds its
 * interstitial back.
 */
#include "economy/ads/placements.h"

#include "content/pictures/picture_data.h"
#include "frame/framework.h"

namespace tessaly::economy {

bool EnterPicture::blocked() const {
  // A missing level does not count as free, and so blocks.
  const bool free = level && level->unlockType == content::PictureUnlockType::None;
  return !free || disabled || Framework::globalConfig().is_entercolor_open == 0;
}

bool ExitPicture::blocked() const { return Framework::globalConfig().is_quitcolor_open == 0; }

bool EnterDaily::blocked() const {
  return !Framework::globalConfig().dailyUnlockWillRequestInterstitial;
}

bool ApplicationResume::blocked() const {
  // With a threshold of 30, an absence of 29 seconds blocks and one of 30 does not.
  const GlobalConfig& config = Framework::globalConfig();
  return !config.resumeGameWillRequestInterstitial ||
         leavingTime < config.resumeGameRequestInterstitialTriggerTimeThreshold;
}

}  // namespace tessaly::economy
