/*
 * Replaces a file from the pool so that the newest content wins: each write takes a number when it
 * is asked for, and one that comes too late is skipped. The lock, path and numbers are shared with
 * the pool, so a write under way can outlive its `OrderedFile`.
 */
#include "content/storage/ordered_file.h"

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/services/file_service.h"

namespace tessaly::content {

struct OrderedFile::Shared {
  std::string path;
  std::uint64_t lastAsked = 0;  ///< Main thread only.
  std::mutex writing;
  std::uint64_t lastWritten = 0;
};

OrderedFile::OrderedFile(std::string path) : _shared(std::make_shared<Shared>()) {
  _shared->path = std::move(path);
}

const std::string& OrderedFile::path() const { return _shared->path; }

std::optional<Bytes> OrderedFile::Read() const { return FileService::ReadAllBytes(path()); }

Task<> OrderedFile::Write(Bytes content) const {
  return RunOnPool([file = _shared, turn = ++_shared->lastAsked, content = std::move(content)] {
    const std::lock_guard lock(file->writing);
    // If write 2 gets the lock before write 1, `lastWritten` is 2 and write 1 returns, its task
    // completing normally.
    if (turn < file->lastWritten) return;
    FileService::WriteAllBytes(content, file->path);
    // Set after the write, so that one that throws does not shut out an older one still to come.
    file->lastWritten = turn;
  });
}

void SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // For `a` the names tried are `a.damaged`, `a.damaged2`, `a.damaged3` and so on.
  for (int copy = 2; std::filesystem::exists(aside); ++copy) {
    aside = fmt::format("{}.damaged{}", path, copy);
  }
  std::filesystem::rename(path, aside);
  Log::Warning("Set a damaged file aside as {}", aside);
}

}  // namespace tessaly::content
