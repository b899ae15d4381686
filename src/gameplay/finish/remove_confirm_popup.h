#pragma once

#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {

/// Offers a video in exchange for the watermark of the picture behind it. Either answer closes it.
class RemoveConfirmPopup final : public shell::PopupBase {
 public:
  explicit RemoveConfirmPopup(Node& node);
};

}  // namespace tessaly::gameplay
