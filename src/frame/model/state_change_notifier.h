#pragma once

#include "engine/core/signal.h"

namespace tessaly::inline frame {

/// Something that announces changes of its state, passing itself to its listeners. They listen to
/// the object and not to its value, so a copy starts without any and an assignment keeps them.
class IStateChangeNotifier {
 public:
  Signal<IStateChangeNotifier&> stateChangeListeners;

  void NotifyValueChange() { stateChangeListeners.Emit(*this); }

 protected:
  IStateChangeNotifier() = default;
  IStateChangeNotifier(const IStateChangeNotifier&) noexcept {}
  IStateChangeNotifier& operator=(const IStateChangeNotifier&) noexcept { return *this; }
  ~IStateChangeNotifier() = default;
};

}  // namespace tessaly::inline frame
