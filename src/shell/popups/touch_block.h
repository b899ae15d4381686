#pragma once

#include "engine/core/runtime.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::shell {

/// Keeps touches away from the screen while it lives. Holds nest: the mask lifts when the last one
/// goes, also when an error unwinds the operation that took it.
class [[nodiscard]] TouchBlock {
 public:
  enum Style { Invisible, Animated };

  explicit TouchBlock(PopupManager& popups, Style style = Invisible) : _popups(&popups) {
    popups.PutBlocking(style == Animated);
  }
  TouchBlock(const TouchBlock&) = delete;
  TouchBlock& operator=(const TouchBlock&) = delete;
  ~TouchBlock() {
    RunGuarded([this] { Release(); });
  }

  /// Gives the hold back early. Doing so again is harmless.
  void Release() {
    if (PopupManager* popups = std::exchange(_popups, {}).get()) popups->RemoveBlocking();
  }

 private:
  Weak<PopupManager> _popups;
};

}  // namespace tessaly::shell
