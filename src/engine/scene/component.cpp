/*
 * Turns changes of the node's activity and of the enabled flag into hooks, a slot in the stage's
 * list and the end of routines. FollowActivity compares the wanted state with the slot, so a
 * repeated call runs no hook twice.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace tessaly::inline engine {

Component::~Component() {
  if (_stageSlot) Stage::Get().Withdraw(*this);
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!_node.activeInHierarchy()) return {};
  std::erase_if(_routines, [](const NamedRoutine& entry) { return !entry.handle.running(); });
  RoutineHandle handle = routine.handle();
  // Listed before it starts, so that a stop by name from within its first step finds it.
  _routines.push_back({std::string(name), handle});
  std::move(routine).Start(*this);
  return handle;
}

void Component::StopRoutine(std::string_view name) {
  for (const auto routines = _routines; const NamedRoutine& entry : routines) {
    if (entry.name == name) entry.handle.Stop();
  }
}

void Component::StopAllRoutines() {
  for (const NamedRoutine& entry : std::exchange(_routines, {})) entry.handle.Stop();
}

void Component::FollowActivity() {
  if (_node.activeInHierarchy() && !std::exchange(_created, true)) {
    RunGuarded([this] { OnCreate(); });
  }
  if (!_node.activeInHierarchy()) StopAllRoutines();

  const bool live = _enabled && _node.activeInHierarchy();
  if (live == activeAndEnabled()) return;
  if (live) {
    // Enrolled before the hook, so a nested call made from OnEnable sees the new state and returns
    // early.
    Stage::Get().Enrol(*this);
    RunGuarded([this] { OnEnable(); });
  } else {
    Stage::Get().Withdraw(*this);
    RunGuarded([this] { OnDisable(); });
  }
}

}  // namespace tessaly::inline engine
