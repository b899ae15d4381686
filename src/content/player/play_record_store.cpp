/*
 * Turns play records into files and back, one file to a picture id. Both kinds of write end in
 * WriteUnlessOvertaken, which replaces the file under a lock. The number that a write takes when
 * it is called for, not its turn on the pool, decides which one stays on disk, and copies of the
 * store share that count.
 */
#include "content/player/play_record_store.h"

#include <algorithm>
#include <filesystem>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/play_record_codec.h"
#include "content/storage/ordered_file.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/services/file_service.h"

namespace tessaly::content {
namespace {

constexpr std::string_view kEnding = ".data";

}  // namespace

// The order of the members matters, as inProgress reads completed: a finished record with 40
// playback entries is not in progress.
Standing::Standing(const PicturePlayRecord& record)
    : id(record.data()->id),
      completed(record.progress == PicturePlayRecord::kCompleted),
      inProgress(!completed && !record.playback.empty()),
      favourite(record.isFavorite) {}

std::string PlayRecordStore::PathOf(std::string_view id) const {
  return fmt::format("{}/{}{}", _folder, CheckedPictureId(id), kEnding);
}

PicturePtr PlayRecordStore::Read(const std::string& id) const {
  const std::string path = PathOf(id);
  const std::optional<Bytes> bytes = FileService::ReadAllBytes(path);
  if (!bytes) return nullptr;
  try {
    PicturePtr picture = DecodePlayRecord(*bytes);
    picture->id = id;
    return picture;
  } catch (const DecodeError& error) {
    Log::Exception(error);
    const std::lock_guard lock(_writes->replacing);
    // The bytes were read without the lock, so a write may have replaced them since. Only a file
    // that still holds them is set aside.
    if (FileService::ReadAllBytes(path) == bytes) SetAside(path);
    return nullptr;
  }
}

PicturePtr PlayRecordStore::TryRead(const std::string& id) const {
  try {
    return Read(id);
  } catch (const std::exception& error) {
    Log::Exception(error);
    return nullptr;
  }
}

void PlayRecordStore::Write(const PicturePlayRecord& record) const {
  WriteUnlessOvertaken(record, ++_writes->begun);
}

Task<> PlayRecordStore::WriteInBackground(const PicturePlayRecord& record) const {
  // The pool works on this copy, made before the call returns. The job holds the picture because
  // the record does not keep it alive.
  const auto picture = std::make_shared<PictureData>(*record.data());
  picture->progressData = std::make_shared<PicturePlayRecord>(picture);
  picture->progressData->Copy(record, /*overwriteData=*/false);
  return RunOnPool([store = *this, picture, number = ++_writes->begun] {
    store.WriteUnlessOvertaken(*picture->progressData, number);
  });
}

void PlayRecordStore::WriteUnlessOvertaken(const PicturePlayRecord& record,
                                           std::uint64_t number) const {
  const std::string id = record.data()->id;
  const Bytes bytes = EncodePlayRecord(record);
  const std::lock_guard lock(_writes->replacing);
  // If write 5 is on disk when write 4 gets the lock, 4 is dropped without an error. An unseen id
  // reads as 0, below every number.
  if (_writes->latest[id] > number) return;
  FileService::WriteAllBytes(bytes, PathOf(id));
  _writes->latest[id] = number;
}

std::vector<Standing> PlayRecordStore::Survey() const {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
    std::string id = entry.path().stem();
    if (entry.path().extension() != kEnding || !IsValidPictureId(id)) continue;
    std::error_code ignored;
    // A time that cannot be read comes back as the smallest, so that record sorts last.
    files.emplace_back(entry.last_write_time(ignored), std::move(id));
  }
  std::ranges::sort(files, std::greater());

  std::vector<Standing> standings;
  for (const auto& [savedAt, id] : files) {
    if (const PicturePtr picture = TryRead(id)) standings.emplace_back(*picture->progressData);
  }
  return standings;
}

}  // namespace tessaly::content
