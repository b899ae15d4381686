#pragma once

#include <atomic>
#include <string>

#include "platform/files/files.h"

namespace tessaly::test {

/// While it lives, the n-th write (from 1) to a path that contains `pathPart` fails.
class FailingWrite {
 public:
  explicit FailingWrite(int nth, std::string pathPart = {})
      : _left(nth), _interceptor([this, pathPart](const platform::Path& file) {
          if (file.native().find(pathPart) != std::string::npos && --_left == 0) {
            throw platform::FileError("Cannot write " + file.string() + ": the disk is full");
          }
        }) {}

  bool happened() const { return _left <= 0; }

 private:
  std::atomic<int> _left;
  platform::WriteInterceptor _interceptor;
};

}  // namespace tessaly::test
