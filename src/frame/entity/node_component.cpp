/*
 * Ties scene nodes to the entity tree, and passes what reaches a node's entity to the handlers
 * registered for that message. The constructor fits a new entity in between its parent's and its
 * children's.
 */
#include "frame/entity/node_component.h"

namespace tessaly::inline frame {

NodeComponent& NodeComponent::Of(Node& node) {
  auto* present = node.Get<NodeComponent>();
  return present ? *present : node.Add<NodeComponent>();
}

NodeComponent::NodeComponent(Node& node) : Component(node) {
  _entity.eventHandlers.Connect(*this, [this](Envelope envelope) { HandleNodeEvent(envelope); });
  JoinParent();
  // Not yet among the node's components, so the children cannot find it themselves.
  for (const auto& child : node.children()) {
    if (auto* below = child->Get<NodeComponent>()) below->_entity.SetParent(&_entity);
  }
}

void NodeComponent::JoinParent() {
  const Node* parent = node().parent();
  NodeComponent* above = parent ? parent->Get<NodeComponent>() : nullptr;
  _entity.SetParent(above ? &above->entity() : nullptr);
}

void NodeComponent::HandleNodeEvent(Envelope envelope) const {
  const auto found = _handlers.find(envelope.type);
  // The match is by exact type: a handler for UiPointerEvent does not get a ClickEvent, and a
  // message without handlers is dropped.
  if (found != _handlers.end()) found->second.Emit(envelope.message);
}

}  // namespace tessaly::inline frame
