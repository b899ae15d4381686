#pragma once

#include <set>
#include <vector>

#include "platform/files/descriptor.h"
#include "platform/files/files.h"

namespace tessaly::platform {

/// Adds files to a folder, and replaces those of the same names, as one change. All is written into
/// a draft folder beside it, made durable by one flush of the file system, and only then moved in,
/// so that many files cost two flushes in all rather than two each. Until `Commit` returns, and
/// whenever anything fails, the folder is as it was; only on a file system that cannot exchange two
/// files does a file that was replaced stay new. A kill while the files move leaves each one old or
/// new, never torn, and leaves the draft to `SweepDrafts`.
///
/// One thread at a time, any thread. Names are relative to the folder and made of plain parts:
/// none is empty, "." or "..".
class [[nodiscard]] FolderUpdate {
 public:
  /// Makes the draft beside the folder, and the folder's parent if need be. Throws `FileError`.
  explicit FolderUpdate(Path folder);
  FolderUpdate(const FolderUpdate&) = delete;
  FolderUpdate& operator=(const FolderUpdate&) = delete;
  /// Removes the draft, with all that is left in it.
  ~FolderUpdate();

  /// The folders that would hold an added file come with it anyway. Throws `FileError`.
  void AddFolder(const Path& name);
  /// Begins a file, or begins it anew; `Append` gives what it holds. Throws `FileError`.
  void AddFile(const Path& name);
  void Append(ByteView block);

  /// Moves all that was added into the folder, which is made if need be. Throws `FileError` when
  /// the disk fails or a name is taken by something of another kind, once it has put back what it
  /// had moved.
  void Commit();

 private:
  enum class Step { MadeFolder, Moved, Swapped, Replaced };
  struct Done {
    Step step;
    Path name;
  };

  void CloseFile();
  void CheckWhatIsInTheWay() const;
  void MoveIn(std::vector<Done>& done);
  Step MoveFile(const Path& name) const;
  void Undo(const std::vector<Done>& done) const;
  Path Draft(const Path& name) const { return _draft / name; }
  Path Target(const Path& name) const { return _folder / name; }

  Path _folder;
  Path _draft;
  Descriptor _draftLock;
  /// In the order they were first added, so that parents come before what they hold.
  std::vector<Path> _folders;
  std::vector<Path> _files;
  std::set<Path> _added;
  Descriptor _file;
  Path _fileName;
};

}  // namespace tessaly::platform
