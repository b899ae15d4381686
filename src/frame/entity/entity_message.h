#pragma once

#include <concepts>
#include <type_traits>
#include <typeindex>

namespace tessaly::inline frame {

class Entity;

/// The base of what travels through the entity tree. A message is a small struct; it lives only
/// during its delivery, so a handler copies what it keeps.
struct EntityMessage {
  /// Where it was sent from.
  Entity* source = nullptr;
  /// Set by the handler that takes the message, which then bubbles no further.
  Entity* captor = nullptr;

  bool captured() const { return captor != nullptr; }
};

/// The entity has a new parent, or none.
struct NodeParentChanged : EntityMessage {};

/// A message on its way, addressed to the handlers of exactly the class that it is sent as. Any
/// message converts to it.
struct Envelope {
  template <class Message>
    requires std::derived_from<std::remove_reference_t<Message>, EntityMessage>
  Envelope(Message&& sent) : message(sent), type(typeid(sent)) {}

  EntityMessage& message;
  std::type_index type;
};

}  // namespace tessaly::inline frame
