#pragma once

#include <utility>

#include <unistd.h>

namespace tessaly::platform {

/// An open file, closed when this dies. False if the call that opened it failed.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : _number(number) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~Descriptor() {
    if (*this) close(_number);
  }

  explicit operator bool() const { return _number >= 0; }
  int number() const { return _number; }
  /// Hands the file over to the caller, who closes it.
  int Release() { return std::exchange(_number, -1); }

 private:
  int _number;
};

}  // namespace tessaly::platform
