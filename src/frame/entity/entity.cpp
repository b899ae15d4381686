/*
 * Keeps both directions of the tree's links in step and walks them to deliver messages, upwards
 * one parent at a time and downwards by recursion. The links are plain pointers and own nothing.
 */
#include "frame/entity/entity.h"

#include <algorithm>

namespace tessaly::inline frame {

Entity::~Entity() {
  if (_parent) std::erase(_parent->_children, this);
  // The children live on as roots, and no NodeParentChanged tells them so.
  for (Entity* child : _children) child->_parent = nullptr;
}

void Entity::SetParent(Entity* parent) {
  if (parent == _parent) return;
  if (_parent) std::erase(_parent->_children, this);
  if (parent) parent->_children.push_back(this);
  _parent = parent;
  // Sent after both links have changed, so a handler that asks for the parent sees the new one.
  SendEvent(NodeParentChanged{{.source = this}});
}

int Entity::siblingIndex() const {
  if (!_parent) return -1;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Entity::BubbleEvent(Envelope envelope) const {
  SendEvent(envelope);
  // The envelope refers to the message, so a captor set by a handler shows here although the
  // envelope itself was copied.
  if (_parent && !envelope.message.captured()) _parent->BubbleEvent(envelope);
}

void Entity::BroadcastEvent(Envelope envelope) const {
  SendEvent(envelope);
  // A copy, since handlers may add and move nodes.
  for (const auto children = _children; const Entity* child : children) {
    child->BroadcastEvent(envelope);
  }
}

void Entity::BubbleEventToTarget(Envelope envelope, const Entity& target) const {
  if (this == &target) {
    SendEvent(envelope);
  } else if (_parent) {
    _parent->BubbleEventToTarget(envelope, target);
  }
}

}  // namespace tessaly::inline frame
