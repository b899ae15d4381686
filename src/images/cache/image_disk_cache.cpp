#include "images/cache/image_disk_cache.h"

#include <mutex>
#include <set>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/services/file_service.h"
#include "platform/formats/nrbf.h"

namespace tessaly::images {
namespace {

/// The cache only saves downloads, so the game goes on without whatever could not be written.
template <class Write>
void WriteOnPool(Write write) {
  RunOnPool([write = std::move(write)] {
    try {
      write();
    } catch (const std::exception& error) {
      Log::Exception(error, LogLevel::Warning);
    }
  }).Detach();
}

}  // namespace

/// The hash codes of the images on the device, and the file that keeps them. Any thread.
class ImageDiskCache::Registry {
 public:
  explicit Registry(std::string file) : _file(std::move(file)) {
    try {
      const std::optional<Bytes> bytes = FileService::ReadAllBytes(_file);
      if (!bytes || bytes->empty()) return;
      const auto stored = platform::nrbf::ReadIntSet(*bytes);
      _localizedRemoteImage.insert(stored.begin(), stored.end());
    } catch (const std::exception& error) {
      Log::Exception(error, LogLevel::Warning);
    }
  }

  bool Contains(std::int32_t hashCode) const {
    const std::scoped_lock lock(_setMutex);
    return _localizedRemoteImage.contains(hashCode);
  }

  void Add(std::int32_t hashCode) {
    const std::scoped_lock lock(_setMutex);
    _localizedRemoteImage.insert(hashCode);
  }

  void Remove(std::int32_t hashCode) {
    const std::scoped_lock lock(_setMutex);
    _localizedRemoteImage.erase(hashCode);
  }

  /// The set is read only when the turn has come, so an older one never replaces a newer one.
  void Save() const {
    const std::scoped_lock turn(_fileMutex);
    FileService::WriteAllBytes(platform::nrbf::WriteIntSet(Snapshot()), _file);
  }

 private:
  std::vector<std::int32_t> Snapshot() const {
    const std::scoped_lock lock(_setMutex);
    return {_localizedRemoteImage.begin(), _localizedRemoteImage.end()};
  }

  const std::string _file;
  mutable std::mutex _fileMutex;
  mutable std::mutex _setMutex;
  std::set<std::int32_t> _localizedRemoteImage;
};

ImageDiskCache::ImageDiskCache(std::string folder) : _folder(std::move(folder)) {
  FileService::CreateDirectory(_folder);
  _registry = std::make_shared<Registry>(_folder + "/registry.data");
}

bool ImageDiskCache::Contains(std::int32_t hashCode) const { return _registry->Contains(hashCode); }

std::string ImageDiskCache::PathOf(std::int32_t hashCode) const {
  return fmt::format("{}/{}.png", _folder, hashCode);
}

void ImageDiskCache::Store(std::int32_t hashCode, Bytes image) {
  WriteOnPool([registry = _registry, hashCode, file = PathOf(hashCode), image = std::move(image)] {
    FileService::WriteAllBytes(image, file);
    registry->Add(hashCode);
    registry->Save();
  });
}

void ImageDiskCache::Forget(std::int32_t hashCode) {
  _registry->Remove(hashCode);
  WriteOnPool([registry = _registry] { registry->Save(); });
}

}  // namespace tessaly::images
