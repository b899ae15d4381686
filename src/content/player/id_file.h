#pragma once

#include <string>
#include <vector>

#include "content/storage/ordered_file.h"

namespace tessaly::content {

using PictureIds = std::vector<std::string>;

/// Picture ids in a file of the save folder: the registry, or one of the gallery's lists. Either
/// can be rebuilt from the play records, so trouble with one is never a reason not to start.
class IdFile {
 public:
  /// The MS-NRBF collection that the file holds.
  enum class Format { Set, List };

  IdFile(const std::string& name, Format format);

  const std::string& path() const { return _file.path(); }

  /// Empty if the file is missing or cannot be read. One that does not decode is set aside as well.
  /// Any thread.
  PictureIds Load() const;
  Task<> Save(const PictureIds& ids) const;

 private:
  OrderedFile _file;
  Format _format;
};

}  // namespace tessaly::content
