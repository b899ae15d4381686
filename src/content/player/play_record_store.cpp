#include "content/player/play_record_store.h"

#include <algorithm>
#include <filesystem>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/play_record_codec.h"
#include "content/storage/ordered_file.h"
#include "engine/core/log.h"
#include "frame/services/file_service.h"

namespace tessaly::content {
namespace {

constexpr std::string_view kEnding = ".data";

}  // namespace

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
    const std::lock_guard lock(*_replacing);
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
  const Bytes bytes = EncodePlayRecord(record);
  const std::lock_guard lock(*_replacing);
  FileService::WriteAllBytes(bytes, PathOf(record.data()->id));
}

std::vector<Standing> PlayRecordStore::Survey() const {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
    std::string id = entry.path().stem();
    if (entry.path().extension() != kEnding || !IsValidPictureId(id)) continue;
    std::error_code ignored;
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
