#pragma once

#include <map>

#include "engine/scene/node.h"
#include "frame/entity/entity.h"
#include "frame/util/call_handler.h"

namespace tessaly::inline frame {

class NodeComponent;

/// The entity of a scene node.
class ComponentEntity : public Entity {
 public:
  explicit ComponentEntity(NodeComponent& component) : _ownerComponent(component) {}

  NodeComponent& ownerComponent() const { return _ownerComponent; }

 private:
  NodeComponent& _ownerComponent;
};

/// Gives a node its place in the entity tree, and keeps the handlers of the node's components. All
/// handlers of a node run, in the order they were added, also after one has captured the message,
/// and whether or not the node is active.
///
/// An entity's parent is the entity of its node's direct parent, or none when that parent has no
/// `NodeComponent`, even if one stands higher up. So a message climbs only through nodes that take
/// part, and a layout gives a `NodeComponent` to each plain node on a message's way. The tree does
/// not depend on the order in which a layout adds them: a node joins its parent's entity when it is
/// made and when it moves, and a new node takes in the nodes of its direct children.
class NodeComponent final : public Component {
 public:
  /// The node's one such component, added to it where missing.
  static NodeComponent& Of(Node& node);

  /// Use `Of`.
  explicit NodeComponent(Node& node);

  ComponentEntity& entity() { return _entity; }

  /// The handler takes `(Message&, Entity& dispatcher)`, the message alone, or nothing. It goes
  /// with its owner.
  template <std::derived_from<EntityMessage> Message, class Handler>
  void AddHandler(const Owner& owner, Handler handler) {
    _handlers[typeid(Message)].Connect(owner, [this, handler](EntityMessage& message) {
      detail::CallHandler(handler, static_cast<Message&>(message), _entity);
    });
  }

 private:
  void OnParentChanged() override { JoinParent(); }
  void JoinParent();
  void HandleNodeEvent(Envelope envelope) const;

  ComponentEntity _entity{*this};
  std::map<std::type_index, Signal<EntityMessage&>> _handlers;
};

}  // namespace tessaly::inline frame
