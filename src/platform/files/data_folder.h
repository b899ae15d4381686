#pragma once

#include "platform/files/descriptor.h"
#include "platform/files/files.h"

namespace tessaly::platform {

/// The data folder is held by a game that is running already.
class DataFolderInUse : public FileError {
 public:
  using FileError::FileError;
};

/// The folder that holds everything the game keeps. Having one means that it exists, can be written
/// and is not in use by another game. The lock goes with this object, or with the process.
/// Taking it clears away what a game that was killed left half written.
class DataFolder {
 public:
  /// $XDG_DATA_HOME/tessaly.
  static Path DefaultPath();

  /// Throws `FileError` with a line that is fit to show to the user: `DataFolderInUse` if another
  /// game holds it.
  explicit DataFolder(const Path& path);

  /// Absolute, with no slash at the end.
  const Path& path() const { return _path; }

  /// The folder that a write of `file` may reach through links (`WriteFileBelow`): the folder
  /// directly in the data folder that holds it, which a player may have made a link to another
  /// disk, or the data folder itself for a file directly in it. Below that, no link is followed.
  /// For a file outside the data folder, its own folder.
  static Path LinkedFolderOf(const Path& dataFolder, const Path& file);

 private:
  Path _path;
  Descriptor _lock;
};

}  // namespace tessaly::platform
