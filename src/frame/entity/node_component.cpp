#include "frame/entity/node_component.h"

namespace tessaly::inline frame {

NodeComponent& NodeComponent::Of(Node& node) {
  auto* present = node.Get<NodeComponent>();
  return present ? *present : node.Add<NodeComponent>();
}

NodeComponent::NodeComponent(Node& node) : Component(node) {
  _entity.eventHandlers.Connect(*this, [this](Envelope envelope) { HandleNodeEvent(envelope); });
  JoinParent();
}

void NodeComponent::JoinParent() {
  Node* parent = node().parent();
  _entity.SetParent(parent ? &Of(*parent).entity() : nullptr);
}

void NodeComponent::HandleNodeEvent(Envelope envelope) const {
  const auto found = _handlers.find(envelope.type);
  if (found != _handlers.end()) found->second.Emit(envelope.message);
}

}  // namespace tessaly::inline frame
