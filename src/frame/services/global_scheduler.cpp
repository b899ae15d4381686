/*
 * Hangs a component on the stage's root whose update drives one round a frame: first the actions,
 * then the timers. Both kinds share one loop, and entries are never removed.
 */
#include "frame/services/global_scheduler.h"

#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace tessaly::inline frame {
namespace {

class ScheduleComponent final : public Component {
 public:
  ScheduleComponent(Node& node, GlobalScheduler& service) : Component(node), _service(&service) {}

 private:
  void Update() override {
    // The node may outlast the service, hence the weak reference.
    if (_service) _service->Invoke();
  }

  Weak<GlobalScheduler> _service;
};

}  // namespace

void GlobalScheduler::Init() {
  Stage::Get().root().AddChild("Scheduler").Add<ScheduleComponent>(*this);
  _initState.Confirm();
}

void GlobalScheduler::Schedule(const Owner& owner, std::function<void()> action) {
  Add(_actions, {&owner, std::move(action)});
}

void GlobalScheduler::Schedule(const Owner& owner, std::function<void()> action, float interval) {
  Add(_timers, {&owner, std::move(action), interval, interval});
}

void GlobalScheduler::Invoke() {
  Run(_actions);
  Run(_timers);
}

void GlobalScheduler::Add(Timers& timers, Timer timer) {
  if (timers.size() == kCapacity) throw std::length_error("The scheduler is full");
  timers.push_back(std::move(timer));
}

void GlobalScheduler::Run(Timers& timers) {
  // The size is read anew at each step, so an entry added by a running action gets its turn in the
  // same round.
  for (std::size_t i = 0; i < timers.size(); ++i) {
    Timer& timer = timers[i];
    timer.countdown -= Time::delta();
    if (timer.countdown > 0 || !timer.owner) continue;
    // Set before the action, which may throw. With an interval of 1 and frames of 0.4 it runs on
    // the third, and the 0.2 overshoot is dropped.
    timer.countdown = timer.interval;
    timer.action();
  }
}

}  // namespace tessaly::inline frame
