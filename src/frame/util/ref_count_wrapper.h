#pragma once

#include <functional>
#include <utility>

#include "frame/exceptions.h"

namespace tessaly::inline frame {

/// Holds a value for several users, who say when they are done with it; the last one's `Unref`
/// runs the cleaner. The count starts at one. Counting after that has run throws.
template <class T>
class RefCountWrapper {
 public:
  explicit RefCountWrapper(T value, std::function<void(T&)> cleaner = {})
      : _value(std::move(value)), _onDestroy(std::move(cleaner)) {}
  RefCountWrapper(const RefCountWrapper&) = delete;
  RefCountWrapper& operator=(const RefCountWrapper&) = delete;

  const T& value() const { return _value; }

  void Ref() {
    ThrowWhenInvalid();
    ++_refCount;
  }

  void Unref() {
    ThrowWhenInvalid();
    if (--_refCount == 0 && _onDestroy) _onDestroy(_value);
  }

 private:
  void ThrowWhenInvalid() const {
    if (_refCount == 0) throw ReferenceOperationException();
  }

  T _value;
  std::function<void(T&)> _onDestroy;
  int _refCount = 1;
};

}  // namespace tessaly::inline frame
