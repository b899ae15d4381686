#pragma once

#include "engine/tween/tween.h"
#include "gameplay/rewards/gift_layout.h"
#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {

/// The gift that arrives partway through a picture. It leaves its marker on the progress bar,
/// bursts open, and offers three hints for a video. Push it with the marker's world position, a
/// `Vec2`.
class GiftInGamePopup final : public shell::PopupBase {
 public:
  explicit GiftInGamePopup(Node& node);

  /// It stays visible until it has faded away.
  void SetVisable(bool visable) override;

 private:
  void OnCloseEvent(shell::CloseEvent& event) override;

  void Show();
  void SetStartState();
  void AppendArrival(const Sequence& show);
  void AppendOpening(const Sequence& show);
  void AppendOffer(const Sequence& show);
  void Hide();
  void FinishHiding();

  GiftLayout _parts;
  bool _open = false;
};

}  // namespace tessaly::gameplay
