#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/tween/ease.h"

namespace tessaly::inline engine::detail {

/// What a `Tween` handle refers to: a stretch of time, eased and looped, that drives either one
/// function or, for a sequence, the timelines placed on it.
class Timeline final : public Work {
 public:
  Timeline(const Owner* owner, float duration, Ease ease)
      : owner(owner), duration(duration), ease(ease) {}

  /// Seconds from its start to its end, with delay and loops.
  float length() const;
  bool over() const { return _ended || _completed; }

  /// Shows the moment `time` seconds after its start. Going back to before the start undoes it.
  void Seek(double time);
  void Place(float at, std::shared_ptr<Timeline> child);
  Task<> finished();
  void Kill();
  void End() override;

  const Owner* const owner;
  float duration;
  Ease ease;
  float delay = 0;
  int loops = 1;
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  double elapsed = 0;
  float lastAppendedAt = 0;
  bool paused = false;
  bool nested = false;

 private:
  struct Child {
    float at;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(float progress);
  void Rewind();

  /// By starting time.
  std::vector<Child> _children;
  std::optional<TaskSource<>> _finished;
  int _loop = 0;
  bool _begun = false;
  bool _completed = false;
  bool _ended = false;
};

}  // namespace tessaly::inline engine::detail
