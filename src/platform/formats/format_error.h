#pragma once

#include <stdexcept>

namespace tessaly::platform {

/// Bytes that are not what they should be: damaged, cut short, too large or of another format.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tessaly::platform
