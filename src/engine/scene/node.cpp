/*
 * Keeps the scene tree and passes changes of activity down it. SetActive, SetParent and Destroy
 * all lead to FollowActivity, which marks the subtree and then lets its components run their
 * hooks. Destroy only queues the node with the stage, which frees it later by way of LeaveParent.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.h"

// Hooks may add children and components at any time, so the loops here go by index.

namespace tessaly::inline engine {

Node::Node(std::string name, Node* parent, bool active)
    : _name(std::move(name)), _parent(parent), _active(active) {
  SetParentTransform(parent);
  MarkActivity();
}

Node::~Node() {
  // Components go first: they are the ones that hold references to the nodes below.
  while (!_components.empty()) {
    // Taken off the list before it dies, so its destructor never finds itself there.
    const auto last = std::move(_components.back());
    _components.pop_back();
  }
}

Node& Node::AddChild(std::string name, bool active) {
  return *_children.emplace_back(new Node(std::move(name), this, active));
}

void Node::SetParent(Node& parent) {
  if (&parent == _parent) return;
  if (parent.IsWithin(*this)) throw std::logic_error("A node cannot be its own ancestor");
  parent._children.push_back(LeaveParent());
  _parent = &parent;
  SetParentTransform(&parent);
  FollowActivity();
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged();
}

int Node::siblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // Taken out first, so the index counts the remaining siblings: with A, B, C, moving A to 1 gives
  // B, A, C.
  auto self = LeaveParent();
  auto& siblings = _parent->_children;
  const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent->_children.size())); }

Node* Node::Find(std::string_view name) {
  if (_destroyed) return nullptr;
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::Destroy() {
  if (std::exchange(_destroyed, true)) return;
  // The destroyed flag is already set, so a hook that runs here cannot switch the node on again.
  SetActive(false);
  EndSubtreeWork();
  Stage::Get().FreeLater(*this);
}

void Node::SetActive(bool active) {
  _active = active && !_destroyed;
  FollowActivity();
}

void Node::Adopt(std::unique_ptr<Component> component) {
  // The component is in the list before its first hook, which can therefore find it through Get.
  _components.emplace_back(std::move(component))->FollowActivity();
}

// The result is the sole owner: SetParent and SetSiblingIndex put it into a list again, while
// EndFrame drops it and so frees the node. The parent pointer stays as it was, which
// SetSiblingIndex relies on.
std::unique_ptr<Node> Node::LeaveParent() {
  const auto place = _parent->_children.begin() + siblingIndex();
  auto self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Node::FollowActivity() {
  if (_activeInHierarchy == (_active && (!_parent || _parent->_activeInHierarchy))) return;
  // The whole subtree knows its new state before the first hook can look at it.
  MarkActivity();
  NotifyActivity();
}

void Node::MarkActivity() {
  _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
  for (const auto& child : _children) {
    // A child that is itself switched off is already marked inactive, and so is all below it.
    if (child->_active) child->MarkActivity();
  }
}

void Node::NotifyActivity() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->FollowActivity();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyActivity();
}

void Node::EndSubtreeWork() {
  EndWork();
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->EndWork();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->EndSubtreeWork();
}

}  // namespace tessaly::inline engine
