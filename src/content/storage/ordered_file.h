#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/bitmap.h"

namespace tessaly::content {

/// A file that is replaced as a whole, again and again, from the thread pool. However the writes
/// overlap, an older content never replaces a newer one. Each write is handed to the pool at once
/// and waits for no other, so one that fails holds up none and quitting loses none.
class OrderedFile {
 public:
  explicit OrderedFile(std::string path);

  const std::string& path() const;

  /// Absent if there is no such file. Any thread.
  std::optional<Bytes> Read() const;
  /// Main thread only.
  Task<> Write(Bytes content) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
};

/// Renames a file that makes no sense, so that nothing overwrites it and it can still be rescued.
/// Never replaces one that was set aside earlier.
void SetAside(const std::string& path);

}  // namespace tessaly::content
