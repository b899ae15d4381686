/*
 * Runs the components' hooks through a frame and finds the node under a point. Live components
 * enrol in one list, which the hook runners walk by index, skipping the nulls of those that left.
 * EndFrame frees the queued nodes and closes the gaps, so it belongs after the runners.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/scene/canvas_group.h"
#include "engine/scene/rect_mask.h"

namespace tessaly::inline engine {
namespace {

/// `point` is in the space of the node's parent.
Node* TopmostAt(Node& node, Vec2 point) {
  // A scale of zero on either axis would leave a matrix without an inverse for the step below.
  if (!node.active() || !node.drawn() || node.scale().x == 0 || node.scale().y == 0) return nullptr;
  if (node.shortcuts.group && !node.shortcuts.group->blocksTouches()) return nullptr;

  const Vec2 local = node.localMatrix().Inverse().Point(point);
  const bool inside = node.rect().Contains(local);
  // Children may reach outside their parent, so a miss here ends the search only under an enabled
  // mask.
  if (!inside && node.shortcuts.mask && node.shortcuts.mask->enabled()) return nullptr;

  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (Node* hit = TopmostAt(**child, local)) return hit;
  }
  return inside && node.hitTarget() ? &node : nullptr;
}

}  // namespace

Stage::Stage() : _root(new Node("Root", nullptr, true)) {}

void Stage::SetScreen(Vec2 size, const Insets& unsafe) {
  _screenSize = size;
  _safeArea = Rect{Vec2(0), size}.Inset(unsafe);
  SetScaleFactor(scaleFactor());
}

void Stage::SetScaleFactor(float pixelsPerUnit) {
  // A screen of 1920 by 1080 at 2 pixels per unit gives a root of 960 by 540 units, scaled by 2
  // about the screen's centre.
  _root->Place(Anchor::kCenter, _screenSize / 2.0f, _screenSize / pixelsPerUnit);
  _root->SetScale(pixelsPerUnit);
}

Node* Stage::HitTest(Vec2 point) const { return TopmostAt(*_root, point); }

void Stage::RunStarts() {
  for (std::size_t i = 0; i < _live.size(); ++i) {
    // The size is read anew each turn, so components enrolled by an OnStart are started in this
    // same pass.
    Component* component = _live[i];
    if (component && !std::exchange(component->_started, true)) {
      RunGuarded([component] { component->OnStart(); });
    }
  }
}

void Stage::RunHook(void (Component::*hook)()) {
  // Those enrolled meanwhile wait, or one that is switched off and on again would run twice.
  for (std::size_t i = 0, count = _live.size(); i < count; ++i) {
    Component* component = _live[i];
    if (component && component->_started) RunGuarded([&] { (component->*hook)(); });
  }
}

void Stage::RunLayout() {
  // Unlike an update this does not wait for the start: nothing is ever drawn unarranged.
  for (std::size_t i = 0; i < _live.size(); ++i) {
    if (Component* component = _live[i]) RunGuarded([component] { component->OnLayout(); });
  }
}

void Stage::EndFrame() {
  for (const Weak<Node>& node : std::exchange(_destroyed, {})) {
    // Null if an ancestor earlier in the list has already taken this node with it.
    if (!node) continue;
    node->EndSubtreeWork();
    node->LeaveParent();
  }
  if (std::erase(_live, nullptr) == 0) return;
  // Closing gaps shifts later entries, and Withdraw would clear the wrong one through an old slot.
  for (std::size_t i = 0; i < _live.size(); ++i) _live[i]->_stageSlot = i;
}

void Stage::Clear() {
  _root->EndSubtreeWork();
  _root.reset(new Node("Root", nullptr, true));
  SetScaleFactor(1);
}

void Stage::Enrol(Component& component) {
  component._stageSlot = _live.size();
  _live.push_back(&component);
}

void Stage::Withdraw(Component& component) {
  // Nulled rather than erased, which keeps the other slots and the index of a running loop valid.
  _live[*component._stageSlot] = nullptr;
  component._stageSlot.reset();
}

}  // namespace tessaly::inline engine
