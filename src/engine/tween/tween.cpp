/*
 * Creates animations, hands out handles to them and advances them in StepTweens. Play puts a new
 * timeline into the run's list, which shares ownership of it, while a handle holds a weak pointer
 * and does nothing once the timeline is gone. A sequence is a timeline too; a tween placed on it
 * is marked nested, leaves the list at the next step and is moved by its parent from then on.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/tween/timeline.h"

namespace tessaly::inline engine {
namespace {

using detail::Timeline;

/// The timelines that play by themselves. Those that no longer do leave at the next step.
struct Playing {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

std::shared_ptr<Timeline> Play(const Owner& owner, float seconds, Ease ease) {
  auto timeline = std::make_shared<Timeline>(&owner, seconds, ease);
  owner.Tie(timeline);
  Runtime::Current().work().Tie(timeline);
  PerRun<Playing>().timelines.push_back(timeline);
  return timeline;
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(timeline) {}

Tween::Tween(const Owner& owner, float seconds, std::function<void(float)> apply)
    : Tween(Play(owner, seconds, Ease::OutQuad)) {
  _timeline.lock()->apply = std::move(apply);
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto timeline = _timeline.lock()) timeline->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto timeline = _timeline.lock()) timeline->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops) const {
  // Zero loops would leave Seek no last loop to show, so they count as one.
  if (const auto timeline = _timeline.lock()) timeline->loops = loops == 0 ? 1 : loops;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto timeline = _timeline.lock()) timeline->onComplete = std::move(callback);
  return *this;
}

bool Tween::active() const {
  const auto timeline = _timeline.lock();
  return timeline && !timeline->over();
}

void Tween::SetPaused(bool paused) const {
  if (const auto timeline = _timeline.lock()) timeline->paused = paused;
}

void Tween::Kill() const {
  if (const auto timeline = _timeline.lock()) timeline->Kill();
}

void Tween::Complete() const {
  const auto timeline = _timeline.lock();
  if (timeline && timeline->loops != kForever) timeline->Seek(timeline->length());
}

Task<> Tween::finished() const {
  const auto timeline = _timeline.lock();
  return timeline ? timeline->finished() : Task<>();
}

Sequence::Sequence(const Owner& owner) : Tween(Play(owner, 0, Ease::Linear)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The end so far becomes the start of this one. After a tween of 1 s, appending one of 0.5 s
  // starts it at 1 and makes the duration 1.5; a Join then starts at 1 as well.
  if (const auto timeline = _timeline.lock()) timeline->lastAppendedAt = timeline->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto timeline = _timeline.lock();
  return timeline ? Insert(timeline->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  const auto timeline = _timeline.lock();
  const auto child = tween._timeline.lock();
  // Its infinite length would become the sequence's duration. Delay and loops must be set before
  // this call, since Place reads the length.
  if (child && child->loops == kForever) throw std::logic_error("A sequence needs tweens that end");
  if (timeline && child) timeline->Place(atSeconds, child);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto timeline = _timeline.lock()) {
    timeline->lastAppendedAt = timeline->duration;
    timeline->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // The empty interval moves the join point to the end, so a later Join starts with the callback.
  return AppendInterval(0).InsertCallback(duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
  if (const auto timeline = _timeline.lock()) {
    // Without an owner, KillTweens cannot match it; without a duration, it completes as soon as
    // the sequence reaches it.
    auto moment = std::make_shared<Timeline>(nullptr, 0, Ease::Linear);
    moment->onComplete = std::move(callback);
    timeline->Place(atSeconds, std::move(moment));
  }
  return *this;
}

float Sequence::duration() const {
  const auto timeline = _timeline.lock();
  return timeline ? timeline->duration : 0;
}

void KillTweens(const Owner& owner) {
  const auto& timelines = PerRun<Playing>().timelines;
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (timelines[i]->owner == &owner && !timelines[i]->nested) timelines[i]->Kill();
  }
}

void StepTweens(float dt) {
  auto& timelines = PerRun<Playing>().timelines;
  // An index and a count taken up front let callbacks add tweens: the vector may reallocate, and
  // the new ones wait for the next step.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    Timeline& timeline = *timelines[i];
    if (timeline.nested || timeline.paused || timeline.over()) continue;
    try {
      timeline.Seek(timeline.elapsed += dt);
    } catch (...) {
      // A callback that throws ends its own animation, and the others are still stepped.
      Runtime::ReportUnhandled(std::current_exception());
      timeline.Kill();
    }
  }
  std::erase_if(timelines,
                [](const auto& timeline) { return timeline->nested || timeline->over(); });
}

}  // namespace tessaly::inline engine
