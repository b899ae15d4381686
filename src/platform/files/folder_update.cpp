#include "platform/files/folder_update.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <ranges>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/drafts.h"

namespace tessaly::platform {
namespace {

using drafts::Fail;

/// A draft folder holds the plan of the moves and, beside it, what is to be moved.
constexpr std::string_view kPlanName = "plan";
constexpr std::string_view kContentName = "content";

[[noreturn]] void Refuse(const Path& target, std::string_view reason) {
  throw FileError(fmt::format("Cannot write {}: {}", target.string(), reason));
}

bool IsPlain(const Path& name) {
  return !name.empty() && std::ranges::none_of(name, [](const Path& part) {
    return part.empty() || part == "." || part == ".." || part == "/";
  });
}

void RequirePlain(const Path& name) {
  if (!IsPlain(name)) Refuse(name, "it is not a plain name within the folder");
}

/// Flushes all that was written to the file system that holds the folder.
void Flush(const Descriptor& folder, const Path& target) {
  if (syncfs(folder.number()) != 0) Fail("write", target);
}

bool Rename(const Path& from, const Path& to, unsigned flags) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

/// Which file a name stands for: a rename keeps it, and no other file has it while this one lives.
struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity&) const = default;
};

/// Of the name itself, not of what a link leads to. None if there is nothing of that name.
std::optional<Identity> IdentityOf(const Path& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) == 0) return Identity{status.st_dev, status.st_ino};
  if (errno != ENOENT) Fail("read", path);
  return std::nullopt;
}

/// Makes a folder unless there is one. Throws `FileError` if something else is in the way.
void MakeFolder(const Path& path, bool followLink) {
  struct stat status{};
  const int looked = followLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  if (looked == 0 && !S_ISDIR(status.st_mode)) Refuse(path, "something else is in the way");
  if (looked == 0) return;
  InterceptWrite(path);
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail("write", path);
}

// The plan is lines of text, with each name escaped so that it stays on its line:
//
//   into NAME                   the folder beside the draft that the files go into
//   folder NAME                 a folder to make, after the one that holds it
//   file DEVICE:INODE OLD NAME  the new file in the draft, and what it replaces ("-" for nothing)
//   end                         without which the plan is torn, and counts for nothing
//
// It is read back strictly, since once it is on the disk anything may have been made of it.

struct Plan {
  struct File {
    Path name;
    Identity fresh;
    std::optional<Identity> replaced;
  };
  Path into;
  std::vector<Path> folders;
  std::vector<File> files;
};

std::string Escaped(const Path& name) {
  std::string escaped;
  for (const char c : name.native()) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::optional<Path> Unescaped(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      name += text[i];
    } else if (++i < text.size() && (text[i] == '\\' || text[i] == 'n')) {
      name += text[i] == 'n' ? '\n' : '\\';
    } else {
      return std::nullopt;
    }
  }
  return Path(std::move(name));
}

std::string Written(const std::optional<Identity>& identity) {
  return identity ? fmt::format("{}:{}", identity->device, identity->inode) : "-";
}

/// Takes the text up to the first space, and the space.
std::string_view Word(std::string_view& line) {
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(std::min(end + 1, line.size()));
  return word;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

/// "-" is none; anything else that is not an identity fails.
bool ParseIdentity(std::string_view text, std::optional<Identity>& identity) {
  if (text == "-") return true;
  const std::size_t colon = text.find(':');
  Identity parsed{};
  if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), parsed.device) ||
      !ParseNumber(text.substr(colon + 1), parsed.inode)) {
    return false;
  }
  identity = parsed;
  return true;
}

/// None for no plan, a torn one, or one that breaks any rule of those that it was written by.
std::optional<Plan> ReadPlan(const Path& draft) {
  const std::optional<std::string> text = ReadTextFile(draft / kPlanName);
  if (!text || !text->starts_with("into ") || !text->ends_with("\nend\n")) return std::nullopt;
  Plan plan;
  std::set<Path> folders;
  // A name that holds nothing but plain parts, within a folder of the plan.
  const auto placed = [&folders](const std::optional<Path>& name) {
    return name && IsPlain(*name) &&
           (!name->has_parent_path() || folders.contains(name->parent_path()));
  };
  std::string_view rest(*text);
  rest.remove_suffix(std::string_view("end\n").size());
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(line.size() + 1);
    const std::string_view kind = Word(line);
    if (kind == "into" && plan.into.empty()) {
      const std::optional<Path> name = Unescaped(line);
      if (!placed(name) || name->has_parent_path()) return std::nullopt;
      plan.into = *name;
    } else if (kind == "folder" && !plan.into.empty() && plan.files.empty()) {
      const std::optional<Path> name = Unescaped(line);
      if (!placed(name)) return std::nullopt;
      folders.insert(*name);
      plan.folders.push_back(*name);
    } else if (kind == "file" && !plan.into.empty()) {
      std::optional<Identity> fresh, replaced;
      if (!ParseIdentity(Word(line), fresh) || !fresh || !ParseIdentity(Word(line), replaced)) {
        return std::nullopt;
      }
      const std::optional<Path> name = Unescaped(line);
      if (!placed(name)) return std::nullopt;
      plan.files.push_back({*name, *fresh, replaced});
    } else {
      return std::nullopt;
    }
  }
  return plan;
}

}  // namespace

namespace drafts {

bool CompletePlannedChange(const Path& draft) try {
  const std::optional<Plan> plan = ReadPlan(draft);
  const Path content = draft / kContentName;
  struct stat status{};
  // Without its content folder, the draft is none that a writer of ours has made.
  if (!plan || lstat(content.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return true;

  const Path folder = draft.parent_path() / plan->into;
  MakeFolder(folder, /*followLink=*/true);
  for (const Path& name : plan->folders) MakeFolder(folder / name, /*followLink=*/false);
  bool moved = false;
  for (const auto& [name, fresh, replaced] : plan->files) {
    const Path from = content / name, to = folder / name;
    const std::optional<Identity> there = IdentityOf(to);
    // This one has moved in already; or, when an undo that failed had left the plan, the draft no
    // longer holds it or a later change has replaced what it was to replace.
    if (there == fresh || IdentityOf(from) != fresh || there != replaced) continue;
    InterceptWrite(to);
    if (!Rename(from, to, 0)) Fail("write", to);
    moved = true;
  }
  // The draft, and the plan with it, may go only once the moves last.
  if (moved) Flush(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), folder);
  return true;
} catch (const std::exception&) {
  return false;
}

}  // namespace drafts

FolderUpdate::FolderUpdate(Path folder)
    : _folder(folder.has_filename() ? std::move(folder) : folder.parent_path()) {
  const Path parent = _folder.has_parent_path() ? _folder.parent_path() : Path(".");
  CreateFolder(parent);
  _draft = parent / drafts::NewName();
  _content = _draft / kContentName;
  if (mkdir(_draft.c_str(), 0777) != 0) Fail("write", _folder);
  _draftLock = Descriptor(open(_draft.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!_draftLock || mkdir(_content.c_str(), 0777) != 0) {
    const int reason = errno;
    std::error_code ignored;
    std::filesystem::remove_all(_draft, ignored);
    errno = reason;
    Fail("write", _folder);
  }
  drafts::Lock(_draftLock);
}

FolderUpdate::~FolderUpdate() {
  _file = Descriptor();
  if (_leftToComplete) return;
  std::error_code ignored;
  std::filesystem::remove_all(_draft, ignored);
}

void FolderUpdate::AddFolder(const Path& name) {
  RequirePlain(name);
  Path prefix;
  for (const Path& part : name) {
    prefix /= part;
    if (!_added.insert(prefix).second) continue;
    if (mkdir(Draft(prefix).c_str(), 0777) != 0) Fail("write", Target(prefix));
    _folders.push_back(prefix);
  }
}

void FolderUpdate::AddFile(const Path& name) {
  RequirePlain(name);
  CloseFile();
  if (name.has_parent_path()) AddFolder(name.parent_path());
  InterceptWrite(Target(name));
  _file = Descriptor(
      open(Draft(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!_file) Fail("write", Target(name));
  _fileName = name;
  if (_added.insert(name).second) _files.push_back(name);
}

void FolderUpdate::Append(ByteView block) {
  if (!drafts::WriteAll(_file, block)) Fail("write", Target(_fileName));
}

void FolderUpdate::CloseFile() {
  if (!_file) return;
  // Some file systems only tell at the close that the disk is full.
  if (close(_file.Release()) != 0) Fail("write", Target(_fileName));
}

void FolderUpdate::Commit() {
  CloseFile();
  CheckWhatIsInTheWay();
  WritePlan();
  // One flush makes the files and the plan last before anything moves.
  Flush(_draftLock, _folder);
  std::vector<Done> done;
  try {
    MoveIn(done);
    Flush(_draftLock, _folder);
  } catch (const FileError& error) {
    const std::vector<std::string> stuck = Undo(done);
    if (stuck.empty()) {
      unlink((_draft / kPlanName).c_str());
      throw;
    }
    _leftToComplete = true;
    throw FileError(
        fmt::format("{}; undoing could not put back {}, so the next start completes "
                    "the change",
                    error.what(), fmt::join(stuck, ", ")));
  }
  unlink((_draft / kPlanName).c_str());
}

/// Everything is checked before anything moves, so that the moves can fail only when the disk does.
void FolderUpdate::CheckWhatIsInTheWay() const {
  struct stat status{};
  if (stat(_folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
    Refuse(_folder, "a file of that name is in the way");
  }
  // Not following links, so that none can lead the files out of the folder.
  for (const Path& name : _folders) {
    if (lstat(Target(name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
      Refuse(Target(name), "something that is not a folder is in the way");
    }
  }
  for (const Path& name : _files) {
    if (lstat(Target(name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      Refuse(Target(name), "a folder of that name is in the way");
    }
  }
}

/// Whoever finds the draft of a writer that was killed while the files moved completes the moves
/// from this, whether or not the file system has kept them.
void FolderUpdate::WritePlan() const {
  std::string plan = fmt::format("into {}\n", Escaped(_folder.filename()));
  for (const Path& name : _folders) plan += fmt::format("folder {}\n", Escaped(name));
  for (const Path& name : _files) {
    const std::optional<Identity> fresh = IdentityOf(Draft(name));
    if (!fresh) Refuse(Target(name), "its draft has gone");
    plan += fmt::format("file {} {} {}\n", Written(fresh), Written(IdentityOf(Target(name))),
                        Escaped(name));
  }
  plan += "end\n";

  const Path file = _draft / kPlanName;
  InterceptWrite(Target({}));
  Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!out || !drafts::WriteAll(out, AsBytes(plan)) || close(out.Release()) != 0) {
    Fail("write", _folder);
  }
}

void FolderUpdate::MoveIn(std::vector<Done>& done) {
  const auto makeFolder = [&](const Path& name) {
    InterceptWrite(Target(name));
    if (mkdir(Target(name).c_str(), 0777) == 0) {
      done.push_back({Step::MadeFolder, name});
    } else if (errno != EEXIST) {
      Fail("write", Target(name));
    }
  };
  makeFolder({});
  for (const Path& name : _folders) makeFolder(name);

  for (const Path& name : _files) done.push_back({MoveFile(name), name});
}

/// A file that is there already changes places with the new one, which keeps it for an undo.
FolderUpdate::Step FolderUpdate::MoveFile(const Path& name) const {
  const Path from = Draft(name), to = Target(name);
  InterceptWrite(to);
  if (Rename(from, to, RENAME_NOREPLACE)) return Step::Moved;
  const int refusal = errno;
  // Some file systems know neither flag. Nobody else writes into the folder, so a look will do.
  const bool flagless = refusal == EINVAL;
  struct stat status{};
  const bool taken = refusal == EEXIST || (flagless && lstat(to.c_str(), &status) == 0);
  if (!taken) {
    if (flagless && Rename(from, to, 0)) return Step::Moved;
  } else if (Rename(from, to, RENAME_EXCHANGE)) {
    return Step::Swapped;
  } else if (errno == EINVAL && Rename(from, to, 0)) {
    // The new file is whole, but the old one is gone for good.
    return Step::Replaced;
  }
  Fail("write", to);
}

std::vector<std::string> FolderUpdate::Undo(const std::vector<Done>& done) const {
  std::vector<std::string> stuck;
  // Putting a file back is a move like any other, and is shown as one.
  const auto putBack = [&](const Path& name, const Path& from, const Path& to, unsigned flags) {
    try {
      InterceptWrite(Target(name));
      if (Rename(from, to, flags)) return;
    } catch (const FileError&) {
    }
    stuck.push_back(Target(name).string());
  };
  for (const auto& [step, name] : std::views::reverse(done)) {
    switch (step) {
      case Step::MadeFolder:
        // Not empty if a file could not leave it, and then it is the least of what is left.
        rmdir(Target(name).c_str());
        break;
      case Step::Moved:
        putBack(name, Target(name), Draft(name), 0);
        break;
      case Step::Swapped:
        putBack(name, Draft(name), Target(name), RENAME_EXCHANGE);
        break;
      case Step::Replaced:
        stuck.push_back(Target(name).string());
        break;
    }
  }
  return stuck;
}

}  // namespace tessaly::platform
