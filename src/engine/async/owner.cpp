#include "engine/async/owner.h"

namespace tessaly::inline engine {

void Owner::Tie(std::weak_ptr<Work> work) const {
  // Sweeping only when the list is full, and then leaving room, keeps this constant on average.
  if (_work.size() == _work.capacity()) {
    std::erase_if(_work, [](const auto& entry) { return entry.expired(); });
    _work.reserve(2 * _work.size());
  }
  _work.push_back(std::move(work));
}

void Owner::EndWork() {
  // Newest first, as a stack unwinds. Ending one piece of work may start another.
  while (!_work.empty()) {
    const auto work = _work.back().lock();
    _work.pop_back();
    if (work) work->End();
  }
}

const std::shared_ptr<char>& Owner::life() const {
  if (!_life) _life = std::make_shared<char>();
  return _life;
}

}  // namespace tessaly::inline engine
