#pragma once

#include <optional>

#include "content/pictures/url.h"
#include "frame/events/picture_events.h"
#include "shell/loading/loading_layout.h"
#include "shell/popups/popup_base.h"
#include "shell/widgets/reporting_button.h"

namespace tessaly::shell {

using LoadingFailedRetryButton = ReportingButton<PicturePrepareRetry>;
using LoadingFailedCancelButton = ReportingButton<PicturePrepareCancel>;

/// What the popup is pushed with: the picture, and why it did not load.
struct LoadingFailure {
  enum class Cause {
    /// The package did not come, or came damaged.
    Connection,
    /// The disk had no room for it.
    DiskFull,
  };

  std::optional<content::Url> thumbnail;
  Cause cause = Cause::Connection;
};

/// Shown over the loading screen when a picture could not be prepared, with words that fit the
/// cause it was pushed with (a `LoadingFailure`; anything else counts as the connection's fault).
/// Either button closes it and reports the player's choice; acting on that is up to whoever opened
/// the picture.
class LoadingFailedPopup final : public PopupBase {
 public:
  explicit LoadingFailedPopup(Node& node);

  void SetVisable(bool visable) override;
  void SetData(std::any data) override;
  void SetImage(const TexturePtr& texture) { _parts.image.SetImage(texture); }

 private:
  LoadingFailedLayout _parts;
};

}  // namespace tessaly::shell
