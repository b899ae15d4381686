#pragma once

#include "frame/events/picture_events.h"
#include "shell/loading/loading_layout.h"
#include "shell/popups/popup_base.h"
#include "shell/widgets/reporting_button.h"

namespace tessaly::shell {

using LoadingFailedRetryButton = ReportingButton<PicturePrepareRetry>;
using LoadingFailedCancelButton = ReportingButton<PicturePrepareCancel>;

/// Shown over the loading screen when a picture could not be prepared. Either button closes it and
/// reports the player's choice; acting on that is up to whoever opened the picture.
class LoadingFailedPopup final : public PopupBase {
 public:
  explicit LoadingFailedPopup(Node& node);

  void SetVisable(bool visable) override;
  void SetImage(const TexturePtr& texture) { _parts.image.SetImage(texture); }

 private:
  LoadingFailedLayout _parts;
};

}  // namespace tessaly::shell
