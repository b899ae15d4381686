/*
 * Keeps a list of handlers for each event type and runs them synchronously when an event is fired.
 * Each registration becomes a shared `Handler` that is tied to the listener's owner, and ending
 * that work clears its listener pointer. Delivery skips cleared handlers, and the next
 * registration for the same type removes them.
 */
#include "frame/events/global_event_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/boot/bootstrap.h"
#include "frame/framework.h"

namespace tessaly::inline frame {
namespace {

Task<> AddOnceReady(const Owner& owner, IGlobalEventListener* listener) {
  co_await Bootstrap::frameworkReady();
  co_await Framework::ServiceReady<GlobalEventService>();
  Framework::Service<GlobalEventService>().AddListener({*listener, owner});
}

}  // namespace

struct GlobalEventService::Handler final : Work {
  Handler(IGlobalEventListener& listener, EventHandlerBinding binding)
      : listener(&listener), binding(std::move(binding)) {}
  void End() override { listener = nullptr; }

  IGlobalEventListener* listener;
  EventHandlerBinding binding;
};

void GlobalEventService::AddListener(OwnedListener listener) {
  for (EventHandlerBinding& binding : listener.listener.GetHandlerBindings()) {
    AddListener(std::move(binding), listener);
  }
}

void GlobalEventService::AddListener(EventHandlerBinding handlerInfo, OwnedListener listener) {
  Handlers& handlers = _bindings[handlerInfo.messageType];
  // Ended handlers go first, so the duplicate check and the new entry see live ones only.
  std::erase_if(handlers, [](const auto& handler) { return !handler->listener; });
  const auto isSame = [&](const auto& handler) { return handler->listener == &listener.listener; };
  if (std::ranges::any_of(handlers, isSame)) {
    throw std::logic_error(
        fmt::format("The listener is bound to {} already", NameOf(handlerInfo.messageType)));
  }
  handlers.push_back(std::make_shared<Handler>(listener.listener, std::move(handlerInfo)));
  listener.owner.Tie(handlers.back());
}

void GlobalEventService::Fire(const EventEntity& eventEntity) {
  Deliver(EventTypes::Any, eventEntity);
  Deliver(eventEntity.enumType, eventEntity);
  // Logged after delivery, so nested events appear first: if a `PictureBegan` handler fires
  // `ChangeTab`, `ChangeTab` is logged before `PictureBegan`. An event whose handler throws is not
  // logged.
  Log::Info(" >>>GlobalEvent<<< {}", NameOf(eventEntity.enumType));
}

void GlobalEventService::Deliver(EventTypes boundType, const EventEntity& eventEntity) {
  // A copy, since handlers may add listeners.
  for (const Handlers handlers = _bindings[boundType]; const auto& handler : handlers) {
    // Checked right before each call, because an earlier handler in this pass may have ended this
    // one's owner. The copied list still holds the `Handler`, so reading its cleared pointer is
    // valid.
    if (handler->listener && handler->listener->IsListenerActive()) {
      handler->binding.handler(*handler->listener, eventEntity);
    }
  }
}

void Fire(const EventEntity& eventEntity) {
  if (auto* bus = Framework::FindService<GlobalEventService>()) bus->Fire(eventEntity);
}

void ListenWhenReady(OwnedListener listener) {
  AddOnceReady(listener.owner, &listener.listener).Detach();
}

}  // namespace tessaly::inline frame
