#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/files/descriptor.h"
#include "platform/files/files.h"

namespace tessaly::platform {

/// Replaces a folder with a new one as one change. The new folder is built whole in a draft beside
/// the old one: the files and folders added, and the kept entries that the old folder holds, as
/// hard links (or copies where the file system takes no link). One flush of the file system makes
/// it last; then one rename exchanges it with the old folder, a flush of the parent makes that
/// last, and the old folder, which now has the draft's name, is removed. A folder that is not there
/// yet is simply renamed into place. So an update costs two flushes, however many files it holds.
///
/// The folder is wholly old or wholly new at every moment, whatever fails or is killed. Here a kill
/// leaves at most a draft, the new folder or the old one, which the next `SweepDrafts` removes
/// without reading anything in it; on the roads below it may leave a folder aside or ready, which
/// the next `SweepDrafts` puts in its place. Any exception from `Commit`, not only `FileError`,
/// leaves the folder as it was if it comes before the exchange, and wholly new after it.
///
/// Where the file system cannot exchange two folders (it knows no such flag, as some network file
/// systems, or says that it cannot do it here: `EINVAL`, `EXDEV`, `ENOSYS`, `EOPNOTSUPP`), the old
/// folder is first renamed aside, under a name that says whose it is, and the draft then renamed
/// into its place: for that moment there is no folder of that name. A kill in that moment leaves
/// the old folder aside, and the next `SweepDrafts` puts it back, so that it is wholly old; if the
/// second rename fails, the old folder goes back at once, or, if even that fails, at the next
/// `SweepDrafts`. Nothing else is promised there: a reader in that moment finds no folder, and a
/// file or link that stood at the folder's name, which is removed instead, is simply gone.
///
/// Where even the old folder cannot be renamed (the same answers: a folder in the lower layer of
/// overlayfs without `redirect_dir`, which can be emptied and removed but never moved), the draft,
/// which was made here and so can move, is renamed beside it to a name that says that it is ready
/// to take that folder's place: that rename is the change. The old folder's entries are then
/// removed, and the folder, and the ready one renamed into its place. A kill after the change
/// leaves the ready folder, and perhaps some of the old one, and the next `SweepDrafts` (or the
/// next update of the folder) removes what is left of the old folder and puts the ready one in
/// place, so that it is wholly new. A step that fails after the change is tried once more at
/// once, as a sweep would; if that fails too, `Commit` throws `FileError`, though the change has
/// happened, and the next sweep or update finishes it.
/// Until then, a reader who looks at the folder's name rather than the ready folder finds it
/// missing or partly removed.
///
/// Whatever stands at the folder's name is replaced, a file or a link too; no link is followed
/// into or out of the folder, and nothing outside the folder and the draft is changed. The folder's
/// parent may be reached through links, and is made if need be.
///
/// One thread at a time, any thread. Nobody else may write into the folder meanwhile: what they
/// write there may be lost. Names are relative to the folder and made of plain parts: none is
/// empty, "." or "..". Every file and folder is shown to `InterceptWrite` under its name in the
/// folder before it is made in the draft, kept entries too, and the folder itself ("folder/")
/// before each rename that gives its name to another folder, and before the old one is removed;
/// where the old folder cannot move, each of its entries is shown before it is removed.
class [[nodiscard]] FolderUpdate {
 public:
  /// Makes the draft beside the folder. `kept` are names of single parts that the new folder
  /// takes from the old one if the old one holds a plain file of that name and nothing was added
  /// under it: anything else of a kept name goes with the old folder. An earlier update of the
  /// folder that left its new folder ready is finished first; a link of the ready folder's name is
  /// removed as a link. Throws `FileError`.
  explicit FolderUpdate(Path folder, std::span<const Path> kept = {});
  FolderUpdate(const FolderUpdate&) = delete;
  FolderUpdate& operator=(const FolderUpdate&) = delete;
  /// Removes the draft, and with it the old folder after a commit. Never throws.
  ~FolderUpdate();

  /// The folders that would hold an added file come with it anyway. Throws `FileError`.
  void AddFolder(const Path& name);
  /// Begins a file; `Append` gives what it holds. Throws `FileError`, also for a name that the
  /// draft holds already, as a file system that folds case finds two names that differ in case.
  void AddFile(const Path& name);
  void Append(ByteView block);

  /// Puts the new folder in the place of the old. Throws `FileError` when the disk fails before the
  /// change, and then the folder is as it was; or where the old folder cannot move and the new one,
  /// ready, could not yet take its name (see above).
  void Commit();

 private:
  void CloseFile();
  void Keep(const Descriptor& old, const std::string& name) const;
  /// Gives the draft the folder's name; `old` is the folder there, if it is a folder.
  void PutInPlace(Descriptor old, bool taken);
  /// The same, where the old folder cannot be moved.
  void ReplaceInPlace(const Descriptor& old);
  /// The draft, and after the commit the old folder; a ready draft is put in place instead.
  void RemoveLeftovers() noexcept;
  Path Target(const Path& name) const { return _folder / name; }

  Path _folder;
  std::string _name;
  Path _parentPath;
  Descriptor _parent;
  std::string _draftName;
  Descriptor _draft;
  std::vector<std::string> _kept;
  /// Every name added, folders with the files, so that a name is one or the other.
  std::set<Path> _added;
  Descriptor _file;
  Path _fileName;
  /// The old folder while it is aside, and its lock, where the file system knows no exchange.
  std::string _asideName;
  Descriptor _aside;
  /// The draft is ready to take the old folder's place, which it has not yet.
  bool _ready = false;
  bool _committed = false;
};

}  // namespace tessaly::platform
