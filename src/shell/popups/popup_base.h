#pragma once

#include <any>

#include "engine/async/task.h"
#include "frame/entity/entity_component.h"
#include "frame/enums.h"
#include "frame/visible.h"

namespace tessaly::shell {

/// Asks the popup around its sender to close.
struct CloseEvent : EntityMessage {
  /// Whether the player confirmed.
  bool result = true;
};

/// A screen that the `PopupManager` shows on top of the others. It registers under its type as soon
/// as its node is active and the manager is ready, and then hides: so the first `SetVisable` that a
/// derived class sees is a `false` with no `true` before it.
class PopupBase : public EntityComponent, public IVisible {
 public:
  PopupBase(Node& node, PopupType type);

  PopupType popupType() const { return _type; }

  virtual bool visable() const { return _visible; }
  /// Switches the node on or off. A popup that animates does that itself, and sets `_visible`.
  void SetVisable(bool visable) override;

  /// What it was last pushed with.
  const std::any& data() const { return _data; }
  virtual void SetData(std::any data) { _data = std::move(data); }
  /// Null if that was something else, or nothing.
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&_data);
  }

  /// The back key, while this popup is on top: pops it.
  virtual void ClosePopupFunc();

 protected:
  void OnCreate() override { Register().Detach(); }
  /// Once, between registering and hiding.
  virtual void AfterAwake() {}
  /// Captures the message and pops the top popup.
  virtual void OnCloseEvent(CloseEvent& event);

  bool _visible = true;

 private:
  Task<> Register();

  PopupType _type;
  std::any _data;
};

}  // namespace tessaly::shell
