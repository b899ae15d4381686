#pragma once

#include <stdexcept>

namespace tessaly::content {

/// Bytes that are not what they should be: an answer, a meta file or a play record.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tessaly::content
