#pragma once

#include "frame/entity/node_component.h"

namespace tessaly::inline frame {

/// Lets a component send and handle the messages of its node. Most derive from `EntityComponent`;
/// one that must be some other kind of component derives from, say, `WithEntity<Graphic>`.
///
///     PopupTrigger::PopupTrigger(Node& node) : EntityComponent(node) {
///       Handle<ClickEvent>(&PopupTrigger::OnClickEvent);
///     }
template <std::derived_from<Component> Base>
class WithEntity : public Base {
 public:
  template <class... Args>
  explicit WithEntity(Node& node, Args&&... args)
      : Base(node, std::forward<Args>(args)...), _nodeComponent(NodeComponent::Of(node)) {}

  Entity& entity() const { return _nodeComponent.entity(); }

 protected:
  /// The handler takes `(Message&, Entity& dispatcher)`, the message alone, or nothing. A coroutine
  /// takes the message by value.
  template <class Message, class Method, class Class>
  void Handle(Method Class::* method) {
    Handle<Message>([this, method](Message& message, Entity& dispatcher) {
      detail::CallHandler(detail::BoundTo(static_cast<Class&>(*this), method), message, dispatcher);
    });
  }
  template <class Message, class Handler>
  void Handle(Handler handler) {
    _nodeComponent.template AddHandler<Message>(*this, std::move(handler));
  }

  /// Stops the message from bubbling past this node.
  void Capture(EntityMessage& message) const { message.captor = &entity(); }

  /// These send the message from this node, uncaptured. `Bubble` returns who captured it, or null.
  Entity* Bubble(Envelope envelope) const {
    entity().BubbleEvent(FromHere(envelope));
    return envelope.message.captor;
  }
  void BubbleTo(const Entity& target, Envelope envelope) const {
    entity().BubbleEventToTarget(FromHere(envelope), target);
  }
  void Broadcast(Envelope envelope) const { entity().BroadcastEvent(FromHere(envelope)); }
  void Send(Envelope envelope) const { entity().SendEvent(FromHere(envelope)); }

 private:
  Envelope FromHere(Envelope envelope) const {
    envelope.message = {.source = &entity()};
    return envelope;
  }

  NodeComponent& _nodeComponent;
};

using EntityComponent = WithEntity<Component>;

}  // namespace tessaly::inline frame
