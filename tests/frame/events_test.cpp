/*
 * Checks the global event bus: who hears an event, in which order, and what happens when listeners
 * come, go or fail during a delivery. Listeners bind handlers to event types and register
 * themselves when built; most checks let each handler leave a mark and compare the resulting
 * string. The last two tests go through the event names and the toast texts.
 */
#include <gmock/gmock.h>

#include "tests/frame/support/frame_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;

struct Listener final : Owner, IGlobalEventListener {
  explicit Listener(EventHandlerBindings bindings) : bindings(std::move(bindings)) {
    // The bus may ask for the bindings at once, so they must be in place by now. The class is
    // final, so its own overrides answer even from the constructor.
    ListenWhenReady(*this);
  }
  bool IsListenerActive() const override { return active; }
  EventHandlerBindings GetHandlerBindings() override { return bindings; }

  void OnBegan(const PictureBegan& began) { heard.push_back(began.category); }
  void OnVibrate() { heard.push_back("vibrate"); }
  // Takes the event by value: the task goes on after `Fire` has returned, when a reference would
  // point to nothing.
  Task<> OnSaved(PictureSaved saved) {
    co_await Bootstrap::complete();
    heard.push_back(saved.id);
  }

  EventHandlerBindings bindings;
  bool active = true;
  std::vector<std::string> heard;
};

struct EventBus : FrameTest {
  auto Note(char mark) {
    return [this, mark] { trace += mark; };
  }
  std::string trace;
};

TEST_F(EventBus, HandlersGetTheirOwnTypeWhileTheirListenerIsActive) {
  Listener listener({Bind<PictureBegan>(&Listener::OnBegan),
                     Bind<ViberatePhone>(&Listener::OnVibrate),
                     Bind<PictureSaved>(&Listener::OnSaved)});
  Fire(PictureSaved{.id = "saved"});
  Fire(PictureBegan{.category = "Birds"});
  Fire(DailyStartup{});
  listener.active = false;
  Fire(PictureBegan{.category = "missed"});
  listener.active = true;
  Fire(ViberatePhone{});
  // `saved` was fired first but waits for the startup to complete, so it is heard last. "missed"
  // is dropped, not kept until the listener is active again.
  CompleteStartup();
  EXPECT_THAT(listener.heard, ElementsAre("Birds", "vibrate", "saved"));
}

TEST_F(EventBus, AnyComesFirstThenRegistrationOrderAndANestedEventCompletesInBetween) {
  const Listener first({Bind<AppStart>([] { Fire(PopupPush{}); }), Bind<PopupPush>(Note('n'))});
  const Listener second({Bind<AppStart>(Note('2'))});
  const Listener any({Bind<EventTypes::Any>(Note('*'))});
  Fire(AppStart{});
  // `AppStart` gives the first star. Its first handler fires `PopupPush`, which runs to its end
  // with a star and `n` before `2` hears `AppStart`.
  EXPECT_EQ(trace, "**n2");

  const auto lines = log.lines();
  // An event is logged when its delivery ends, so the nested one comes first.
  EXPECT_THAT(std::vector(lines.end() - 2, lines.end()),
              ElementsAre(" >>>GlobalEvent<<< PushPopup", " >>>GlobalEvent<<< Startup"));
}

TEST_F(EventBus, ListenersMayDieAndRegisterDuringADelivery) {
  // Declared before `killer`, whose handler refers to both, so they outlive it.
  std::optional<Listener> victim, newcomer;
  const Listener killer({Bind<DailyStartup>([&] {
    victim.reset();
    if (!newcomer) newcomer.emplace(EventHandlerBindings{Bind<DailyStartup>(Note('n'))});
  })});
  victim.emplace(EventHandlerBindings{Bind<DailyStartup>(Note('v'))});
  Fire(DailyStartup{});
  // The victim was next in line but is gone, and the newcomer does not hear the event during which
  // it registered.
  EXPECT_EQ(trace, "");
  Fire(DailyStartup{});
  EXPECT_EQ(trace, "n");
}

TEST_F(EventBus, ADuplicateBindingStopsTheRegistrationThere) {
  // Built without bindings, so that the constructor registers nothing and the call below is the
  // one that fails.
  Listener listener({});
  listener.bindings = {Bind<DailyStartup>(Note('a')), Bind<DailyStartup>(Note('b')),
                       Bind<ViberatePhone>(Note('c'))};
  EXPECT_THROW(Framework::Service<GlobalEventService>().AddListener(listener), std::logic_error);
  Fire(DailyStartup{});
  Fire(ViberatePhone{});
  // `a` was bound before the error and stays; the second binding for the same type throws, and `c`
  // is never reached.
  EXPECT_EQ(trace, "a");
}

TEST_F(EventBus, AHandlersErrorEndsTheDeliveryAndReachesWhoeverFired) {
  const Listener failing({Bind<DailyStartup>([] { throw std::runtime_error("broken"); })});
  const Listener later({Bind<DailyStartup>(Note('l'))});
  EXPECT_THROW(Fire(DailyStartup{}), std::runtime_error);
  EXPECT_EQ(trace, "");
  // The line is written after the last handler, and the error came before that.
  EXPECT_FALSE(log.Contains("DailyStartup"));
}

TEST_F(EventBus, AListenerThatComesBeforeTheBusWaitsForIt) {
  RestartPlatform();
  const Listener early({Bind<DailyStartup>(Note('e'))});
  // Gone before the bus starts, so it must also be gone from those waiting.
  std::make_unique<Listener>(EventHandlerBindings{Bind<DailyStartup>(Note('x'))}).reset();
  Fire(DailyStartup{});
  StartFrame();
  Fire(DailyStartup{});
  // The first event found no bus and is not delivered later; a single `e` comes from the second.
  EXPECT_EQ(trace, "e");
}

TEST(EventNames, EveryTypeIsFoundByItsName) {
  int named = 0;
  for (int value = -1; value <= 123; ++value) {
    const auto type = static_cast<EventTypes>(value);
    if (NameOf(type).empty()) continue;
    ++named;
    // The way back from name to type also proves that no two types share a name.
    EXPECT_EQ(EventTypeNamed(NameOf(type)), type);
  }
  EXPECT_EQ(named, 122);
  // Names are not the types' identifiers: `AppStart` goes by "Startup".
  EXPECT_EQ(EventTypeNamed("AppStart"), std::nullopt);
}

TEST_F(EventBus, EveryToastHasAReadableText) {
  using Type = ShowToastMessage::MessageType;
  for (int value = 4; value <= 14; ++value) {
    const std::string text = ShowToastMessage{static_cast<Type>(value)}.toastText();
    // A text that begins with "Popups/" counts as unreadable, just as an empty one does.
    EXPECT_FALSE(text.empty() || text.starts_with("Popups/")) << value << ": " << text;
  }
  EXPECT_EQ(ShowToastMessage{static_cast<Type>(3)}.toastText(), "");
}

}  // namespace
}  // namespace tessaly::test
