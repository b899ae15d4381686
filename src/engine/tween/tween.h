#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/tween/ease.h"

namespace tessaly::inline engine {

namespace detail {
class Timeline;
}

/// A handle on an animation. The animation plays by itself from the next tween step on, with or
/// without a handle, until it completes, is killed, or its owner dies. Set it up right after making
/// it. An empty handle, or one whose animation is over, does nothing. tweens.h makes the usual
/// ones.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// Calls `apply` with the eased progress, 0 to 1, at every step.
  Tween(const Owner& owner, float seconds, std::function<void(float)> apply);

  /// `OutQuad` unless set; a sequence as a whole is `Linear`.
  Tween SetEase(Ease ease) const;
  /// Passes once, before the first loop.
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, each time from the beginning.
  Tween SetLoops(int loops) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool active() const;
  void SetPaused(bool paused) const;
  /// Stops it where it is, without its completion callback.
  void Kill() const;
  /// Jumps to its end, callbacks included. An endless one has none and goes on.
  void Complete() const;

  /// Completes when it completes or is killed.
  Task<> finished() const;

 protected:
  explicit Tween(std::shared_ptr<detail::Timeline> timeline);

  friend class Sequence;
  std::weak_ptr<detail::Timeline> _timeline;
};

/// Tweens and callbacks on one timeline. A tween that is handed to it no longer plays by itself.
///
///     Sequence(*this).Append(TweenScale(star, 1.2f, 0.1f)).Join(TweenAlpha(glow, 1, 0.1f));
class Sequence : public Tween {
 public:
  explicit Sequence(const Owner& owner);

  /// Starts it when all that is there so far has ended.
  Sequence Append(const Tween& tween) const;
  /// Starts it together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

  /// Of one loop.
  float duration() const;
};

/// Kills the tweens and sequences that were made with this owner, except those in a sequence.
void KillTweens(const Owner& owner);

/// The tween step of a frame.
void StepTweens(float dt);

}  // namespace tessaly::inline engine
