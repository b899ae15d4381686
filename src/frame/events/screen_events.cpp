/*
 * Picks the text of a toast from its message type, either a fixed English literal or a lookup by
 * key that runs again on each call.
 */
#include "frame/events/screen_events.h"

#include "platform/text/localization.h"

namespace tessaly::inline frame {

std::string ShowToastMessage::toastText() const {
  using enum MessageType;
  switch (type) {
    case PurchaseSucceeded:
      return "Purchase succeeded.";
    case PurchaseFailed:
      return "Purchase failed.";
    case PleaseWait:
      return platform::Translate("Popups/Toast/Tips(Text)/PleaseWait");
    case NetworkError:
      return platform::Translate("Popups/Toast/Tips(Text)/NetworkError");
    case PermissionDenied:
      return "Permission denied";
    case ImageSaveFailed:
      return "Image save failed";
    case PictureSaved:
      return platform::Translate("Popups/Toast/Tips(Text)/SaveSucceeded");
    case PictureShared:
      return platform::Translate("Popups/Toast/Tips(Text)/ShareSucceeded");
    case GameStartFailed:
      return "Game start failed.";
    case NoAdFill:
      return platform::Translate("Popups/Toast/Tips(Text)/NoAds");
    case ExitAppConfirm:
      return "Back again to exit app.";
  }
  // Reached when no case matches. A default `ShowToastMessage` ends here: `type{}` is 0, while the
  // enumerators run from 4 to 14, so its text is empty.
  return {};
}

}  // namespace tessaly::inline frame
