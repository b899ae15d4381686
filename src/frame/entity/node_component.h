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

/// Gives a node its place in the entity tree, which follows the scene tree, and keeps the handlers
/// of the node's components. All handlers of a node run, in the order they were added, also after
/// one has captured the message, and whether or not the node is active.
class NodeComponent final : public Component {
 public:
  /// The node's one such component. It is added where missing, to the node and to all its
  /// ancestors, so that no layout can break the chain along which messages bubble.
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
