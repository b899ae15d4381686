#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/owner.h"
#include "engine/async/routine.h"

namespace tessaly::inline engine {

class Node;

/// A piece of behaviour or appearance on a node, made by `Node::Add` and living as long as the
/// node. It owns its tasks, tweens and listeners, which go on while the node is inactive, and its
/// routines, which do not. An error in a hook is reported and the frame goes on.
class Component : public Owner {
 public:
  explicit Component(Node& node) : _node(node) {}
  virtual ~Component();

  Node& node() const { return _node; }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool activeAndEnabled() const { return _stageSlot.has_value(); }

  /// Runs the routine to its first wait. On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  /// Stops every routine that was started under the name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

 protected:
  /// Once, when the node is first active: within `Add` if it is already.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void Update() {}
  /// After routines and tweens.
  virtual void LateUpdate() {}
  /// After all late updates: the last chance to move something before it is drawn.
  virtual void OnLayout() {}
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class Stage;

  struct NamedRoutine {
    std::string name;
    RoutineHandle handle;
  };

  /// Calls whichever hooks are due after a change of the node's activity or of `enabled`.
  void FollowActivity();

  Node& _node;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  std::optional<std::size_t> _stageSlot;
  std::vector<NamedRoutine> _routines;
};

}  // namespace tessaly::inline engine
