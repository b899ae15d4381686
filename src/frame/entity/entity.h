#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "frame/entity/entity_message.h"

namespace tessaly::inline frame {

/// One place in the tree along which the parts of a screen talk to each other. Delivery is
/// immediate and may nest; a handler's error ends it and reaches the sender. Main thread only.
class Entity : public Owner {
 public:
  ~Entity();

  Signal<Envelope> eventHandlers;

  Entity* parent() const { return _parent; }
  /// Makes it the last child of `parent`, or a root, and tells it so.
  void SetParent(Entity* parent);
  const std::vector<Entity*>& children() const { return _children; }
  /// -1 for a root.
  int siblingIndex() const;

  /// To this entity alone.
  void SendEvent(Envelope envelope) const { eventHandlers.Emit(envelope); }
  /// To this entity and then to each ancestor, until one captures it.
  void BubbleEvent(Envelope envelope) const;
  /// To the whole subtree, parents first, captured or not.
  void BroadcastEvent(Envelope envelope) const;
  /// To `target` alone, if that is this entity or one of its ancestors.
  void BubbleEventToTarget(Envelope envelope, const Entity& target) const;

 private:
  Entity* _parent = nullptr;
  std::vector<Entity*> _children;
};

}  // namespace tessaly::inline frame
