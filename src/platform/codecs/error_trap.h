#pragma once

#include <csetjmp>
#include <string>

#include "platform/formats/format_error.h"

namespace tessaly::platform {

/// Turns the errors of a C library whose handler must not return into `FormatError`s.
class ErrorTrap {
 public:
  explicit ErrorTrap(const char* format) : _format(format) {}

  /// An error jumps out of `calls`, so they must hold nothing that has a destructor.
  template <class Calls>
  void Run(const Calls& calls) {
    if (setjmp(_landing)) throw FormatError(std::string("Bad ") + _format + " image: " + _reason);
    calls();
  }

  /// For the library's error handler.
  [[noreturn]] void Spring(const char* reason) {
    _reason = reason;
    std::longjmp(_landing, 1);
  }

 private:
  const char* _format;
  std::string _reason;
  std::jmp_buf _landing;
};

}  // namespace tessaly::platform
