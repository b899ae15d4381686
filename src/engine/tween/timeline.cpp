/*
 * Shows an animation at a given moment, and with it the animations placed inside. Seek turns a
 * time into a loop and an eased progress, Show hands that to apply and seeks the children, and
 * Rewind takes them back to before their start. Kill and End both stop it for good, but one
 * completes the awaited task and the other cancels it.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/core/math.h"

namespace tessaly::inline engine::detail {
namespace {

/// So that an end which falls on a frame is reached in that frame, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

float Timeline::length() const { return loops < 0 ? kInfinity : delay + duration * loops; }

void Timeline::Seek(double time) {
  if (_ended) return;
  if (time < delay - kTimeTolerance) return Rewind();
  const bool atEnd = time >= length() - kTimeTolerance;
  if (atEnd && _completed) return;

  const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  const int loop = atEnd ? loops - 1 : static_cast<int>(played);
  // Finishes the old loop and resets the children before the new one. Rewind zeroes _loop, so it
  // is set afterwards.
  if (loop > _loop) {
    Show(1);
    Rewind();
  }
  _loop = loop;
  _completed = atEnd;
  Show(atEnd ? 1 : Evaluate(ease, static_cast<float>(played - loop)));

  if (!atEnd || _ended) return;
  if (onComplete) onComplete();
  if (_finished) _finished->Complete();
}

void Timeline::Show(float progress) {
  if (_ended) return;
  _begun = true;
  if (apply) apply(progress);
  // Any child's callback may kill this timeline, so that is asked at every step.
  for (std::size_t i = 0; i < _children.size() && !_ended; ++i) {
    _children[i].timeline->Seek(Clamp01(progress) * duration - _children[i].at);
  }
}

void Timeline::Rewind() {
  // One that has not begun is left alone, so apply is not called before its time.
  if (_ended || !std::exchange(_begun, false)) return;
  _completed = false;
  _loop = 0;
  if (apply) apply(0);
  // Backwards, so where children share a property the earliest one's start value is written last
  // and stays.
  for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
    child->timeline->Rewind();
  }
}

void Timeline::Place(float at, std::shared_ptr<Timeline> child) {
  child->nested = true;
  // The length is read now: a later change to the child's delay or loops does not extend the
  // parent.
  duration = std::max(duration, at + child->length());
  _children.insert(std::ranges::upper_bound(_children, at, {}, &Child::at), {at, std::move(child)});
}

Task<> Timeline::finished() {
  if (over()) return {};
  if (!_finished) _finished.emplace();
  return _finished->task();
}

void Timeline::Kill() {
  _ended = true;
  if (_finished) _finished->Complete();
}

void Timeline::End() {
  _ended = true;
  if (_finished) _finished->Cancel();
}

}  // namespace tessaly::inline engine::detail
