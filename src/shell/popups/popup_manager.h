#pragma once

#include <any>
#include <map>
#include <vector>

#include "frame/services/game_service_base.h"
#include "shell/popups/popup_base.h"

namespace tessaly::shell {

/// Keeps the open popups on a stack, each at most once, and counts the holds that keep touches away
/// from the screen. The popup on top of the stack is also drawn over those that share its parent.
class PopupManager : public GameServiceBase {
 public:
  /// Throws if the type has a popup already.
  void SetInstanceForType(PopupType type, PopupBase& popup);

  /// Shows the popup on top, afresh if it is open already. A type without a popup does nothing.
  void PushType(PopupType type, std::any data = {});
  /// Closes the top popup, if there is one.
  void Pop();
  /// Lets the top popup answer the back key. False if there is none.
  bool TryClosePopup();

  bool noVisiblePopup() const { return top() == nullptr; }
  /// Null if none is open.
  PopupBase* top() const;
  /// On top, or under others.
  bool IsOpen(PopupType type) const;

  /// The first hold decides whether the mask is animated. `TouchBlock` pairs the two for you.
  void PutBlocking(bool withAnimation);
  void RemoveBlocking();
  bool blocking() const { return _blockingRefCount > 0; }

 private:
  void Unstack(const PopupBase& popup);
  void DrawOverOpenPopups(Node& node) const;

  /// The top is the last.
  std::vector<Weak<PopupBase>> _popupStack;
  std::map<PopupType, Weak<PopupBase>> _registeredPopups;
  int _blockingRefCount = 0;
};

}  // namespace tessaly::shell
