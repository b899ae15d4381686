#pragma once

#include <memory>
#include <vector>

namespace tessaly::inline engine {

/// Something that would call back later: a coroutine, a tween, a listener.
class Work {
 public:
  virtual ~Work() = default;
  /// From now on it never calls back. Ending twice is harmless.
  virtual void End() = 0;
};

/// What work belongs to. When an owner dies its work ends, so nothing resumes into a dead object.
///
/// A coroutine belongs to every owner that it takes by reference, `this` included. Deriving from
/// `Owner` therefore makes all member coroutines safe, and an `Owner` member that is passed to some
/// of them gives those a shorter life: `EndWork` ends them and leaves the owner ready for more.
///
/// An ended coroutine is unwound where it waits, so its scope guards run; if it is running at that
/// moment, it goes on to its next `co_await`. A class whose guards touch its own members calls
/// `EndWork` first in its destructor (the engine does that for components, and at the end of a
/// run). Main thread only.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { EndWork(); }

  void Tie(std::weak_ptr<Work> work) const;
  void EndWork();

 private:
  template <class T>
  friend class Weak;

  const std::shared_ptr<char>& life() const;

  mutable std::vector<std::weak_ptr<Work>> _work;
  mutable std::shared_ptr<char> _life;
};

/// A pointer to an `Owner` that turns null when that dies.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : _target(target) {
    if (target) _life = static_cast<const Owner*>(target)->life();
  }

  T* get() const { return _life.expired() ? nullptr : _target; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* _target = nullptr;
  std::weak_ptr<char> _life;
};

}  // namespace tessaly::inline engine
