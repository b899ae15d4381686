#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "frame/events/event_types.h"
#include "frame/exceptions.h"
#include "frame/util/call_handler.h"

namespace tessaly::inline frame {

/// A record is plain data that names the type it is delivered under.
template <class T>
concept EventRecord = std::same_as<decltype(T::enumType), const EventTypes>;

/// A record of whatever type, as the bus carries it.
struct EventEntity {
  EventTypes enumType = EventTypes::Unknown;
  std::any record;

  /// Throws `WrongTypeException` if it holds something else.
  template <EventRecord Record>
  const Record& As() const {
    const auto* held = std::any_cast<Record>(&record);
    if (!held) throw WrongTypeException();
    return *held;
  }
};

class IGlobalEventListener;

/// A handler and the type that it wants. Made by `Bind`.
struct EventHandlerBinding {
  EventTypes messageType = EventTypes::Unknown;
  std::function<void(IGlobalEventListener&, const EventEntity&)> handler;
};

using EventHandlerBindings = std::vector<EventHandlerBinding>;

/// Whoever hears events of the bus. It is also an `Owner`, and is forgotten when its work ends.
///
///     EventHandlerBindings GetHandlerBindings() override {
///       return {Bind<PictureBegan>(&AnalyticService::OnLevelStart)};
///     }
class IGlobalEventListener {
 public:
  /// Asked before each delivery; an inactive listener misses that one only.
  virtual bool IsListenerActive() const { return true; }
  /// Asked once, on registration. At most one for each type.
  virtual EventHandlerBindings GetHandlerBindings() = 0;

 protected:
  ~IGlobalEventListener() = default;
};

namespace detail {

template <class Handler>
const Handler& HandlerOf(IGlobalEventListener&, const Handler& handler) {
  return handler;  // NOLINT(bugprone-return-const-ref-from-parameter): never a temporary.
}

template <class Method, class Class>
auto HandlerOf(IGlobalEventListener& listener, Method Class::* method) {
  return BoundTo(dynamic_cast<Class&>(listener), method);
}

}  // namespace detail

/// The handler is a member function of the listener, or any other callable. It takes the record or
/// nothing; a coroutine takes the record by value.
template <EventRecord Record, class Handler>
EventHandlerBinding Bind(Handler handler) {
  return {Record::enumType, [handler](IGlobalEventListener& listener, const EventEntity& event) {
            detail::CallHandler(detail::HandlerOf(listener, handler), event.As<Record>());
          }};
}

/// For `Any` and for the types without a record. The handler takes the `EventEntity` or nothing.
template <EventTypes Type, class Handler>
EventHandlerBinding Bind(Handler handler) {
  return {Type, [handler](IGlobalEventListener& listener, const EventEntity& event) {
            detail::CallHandler(detail::HandlerOf(listener, handler), event);
          }};
}

}  // namespace tessaly::inline frame
