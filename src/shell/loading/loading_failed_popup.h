#pragma once

#include "frame/entity/pointer_events.h"
#include "frame/events/global_event_service.h"
#include "frame/events/picture_events.h"
#include "shell/loading/loading_layout.h"
#include "shell/popups/popup_base.h"

namespace tessaly::shell {

/// Reports a click as an event of the bus.
template <EventRecord Record>
class ReportingButton final : public EntityComponent {
 public:
  explicit ReportingButton(Node& node) : EntityComponent(node) {
    Handle<ClickEvent>([] { Fire(Record{}); });
  }
};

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
