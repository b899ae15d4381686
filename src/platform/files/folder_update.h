#pragma once

#include <set>
#include <vector>

#include "platform/files/descriptor.h"
#include "platform/files/files.h"

namespace tessaly::platform {

/// Adds files to a folder, and replaces those of the same names, as one change. All is written into
/// a draft folder beside it, with a plan of the moves, made durable by one flush of the file
/// system, and only then moved in, so that many files cost two flushes in all rather than two each.
///
/// Until `Commit` begins to move, the folder is as it was. A kill from then on leaves the draft and
/// its plan, and the next `SweepDrafts` completes the moves, so that the folder is wholly new. When
/// a move fails, `Commit` undoes those before it: a file that it added goes back to the draft, one
/// that it replaced changes places with its old self again, a folder that it made goes. Then the
/// folder is as it was, except where undoing cannot put a file back: where the file system cannot
/// exchange two files, the replaced one is new and the old one gone; elsewhere a rename that fails
/// leaves the new file in place. In either case the plan and the draft stay, the error names those
/// files, and the next `SweepDrafts` makes the folder wholly new. Each file is whole at every
/// moment, old or new.
///
/// One thread at a time, any thread. Names are relative to the folder and made of plain parts:
/// none is empty, "." or "..". Every file and folder is shown to `InterceptWrite` before it is
/// written, made or moved, and so is the plan, as a write to the folder itself ("folder/").
class [[nodiscard]] FolderUpdate {
 public:
  /// Makes the draft beside the folder, and the folder's parent if need be. Throws `FileError`.
  explicit FolderUpdate(Path folder);
  FolderUpdate(const FolderUpdate&) = delete;
  FolderUpdate& operator=(const FolderUpdate&) = delete;
  /// Removes the draft, with all that is left in it, unless a failed commit left it to be
  /// completed.
  ~FolderUpdate();

  /// The folders that would hold an added file come with it anyway. Throws `FileError`.
  void AddFolder(const Path& name);
  /// Begins a file, or begins it anew; `Append` gives what it holds. Throws `FileError`.
  void AddFile(const Path& name);
  void Append(ByteView block);

  /// Moves all that was added into the folder, which is made if need be. Throws `FileError` when
  /// the disk fails or a name is taken by something of another kind, once it has put back what it
  /// had moved, or said which files it could not.
  void Commit();

 private:
  enum class Step { MadeFolder, Moved, Swapped, Replaced };
  struct Done {
    Step step;
    Path name;
  };

  void CloseFile();
  void CheckWhatIsInTheWay() const;
  void WritePlan() const;
  void MoveIn(std::vector<Done>& done);
  Step MoveFile(const Path& name) const;
  /// The names of the files that it could not put back.
  std::vector<std::string> Undo(const std::vector<Done>& done) const;
  Path Draft(const Path& name) const { return _content / name; }
  Path Target(const Path& name) const { return _folder / name; }

  Path _folder;
  Path _draft;
  /// Within the draft, beside the plan, so that no added name can be the plan's.
  Path _content;
  Descriptor _draftLock;
  /// In the order they were first added, so that parents come before what they hold.
  std::vector<Path> _folders;
  std::vector<Path> _files;
  std::set<Path> _added;
  Descriptor _file;
  Path _fileName;
  bool _leftToComplete = false;
};

}  // namespace tessaly::platform
