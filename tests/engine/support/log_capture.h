#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace tessaly::test {

/// Collects the log while it lives. With TESSALY_TEST_LOG set, it prints every line too.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> lines() const;
  /// How many lines contain the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  /// The warnings and errors, one to a line.
  std::string complaints() const;

 private:
  class Collector;

  std::shared_ptr<Collector> _collector;
  std::shared_ptr<LogHandler> _previous;
};

}  // namespace tessaly::test
