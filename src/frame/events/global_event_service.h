#pragma once

#include <map>
#include <memory>
#include <vector>

#include "frame/events/event_listener.h"
#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// A listener together with the owner whose life it shares. Usually the two are one object.
struct OwnedListener {
  template <class T>
    requires std::derived_from<T, IGlobalEventListener> && std::derived_from<T, Owner>
  OwnedListener(T& both) : listener(both), owner(both) {}
  OwnedListener(IGlobalEventListener& listener, const Owner& owner)
      : listener(listener), owner(owner) {}

  IGlobalEventListener& listener;
  const Owner& owner;
};

/// The bus that carries records between the parts of the game, and that analytics listens to.
///
/// Delivery is complete when `Fire` returns: first to the handlers of `Any`, then to those of the
/// record's type, each in the order of registration. A handler may fire further events, and may add
/// listeners, which hear the next event. Its error ends the delivery and reaches whoever fired.
/// Main thread only.
class GlobalEventService : public GameServiceBase {
 public:
  /// Throws at a type that the listener is bound to already; the bindings before that one stay.
  void AddListener(OwnedListener listener);
  void AddListener(EventHandlerBinding handlerInfo, OwnedListener listener);

  void Fire(const EventEntity& eventEntity);
  template <EventRecord Record>
  void Fire(Record record) {
    Fire(EventEntity{Record::enumType, std::move(record)});
  }

 private:
  struct Handler;
  using Handlers = std::vector<std::shared_ptr<Handler>>;

  void Deliver(EventTypes boundType, const EventEntity& eventEntity);

  std::map<EventTypes, Handlers> _bindings;
};

/// Fires on the run's bus. Before there is one, nobody can be listening and nothing happens.
void Fire(const EventEntity& eventEntity);
template <EventRecord Record>
void Fire(Record record) {
  Fire(EventEntity{Record::enumType, std::move(record)});
}

/// Adds the listener to the run's bus as soon as the framework and the bus are ready: within the
/// call, if they are. So call it once the listener can answer `GetHandlerBindings`.
void ListenWhenReady(OwnedListener listener);

}  // namespace tessaly::inline frame
