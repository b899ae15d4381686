/*
 * Lays out the game's folders under the platform's data folder and passes whole-file reads and
 * writes on to the platform layer, logging them.
 */
#include "frame/services/file_service.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace tessaly::inline frame {

FileService::FileService()
    : _localFileRoot(platform::Platform::Get().dataFolder()),
      _cacheRoot(_localFileRoot + "/Cache"),
      _saveRoot(_localFileRoot + "/Save") {
  CreateDirectory(_cacheRoot);
  CreateDirectory(_saveRoot);
}

std::optional<Bytes> FileService::ReadAllBytes(const std::string& fileAddress) {
  auto content = platform::ReadFile(fileAddress);
  if (content) Log::Info("Read from file {}", fileAddress);
  return content;
}

void FileService::WriteAllBytes(std::span<const std::uint8_t> data,
                                const std::string& fileAddress) {
  // Logged before the attempt, so a write that throws leaves this line too.
  Log::Info("Write to file {}", fileAddress);
  platform::WriteFileAtomically(fileAddress, data);
}

void FileService::CreateDirectory(const std::string& directoryAddress) {
  platform::CreateFolder(directoryAddress);
}

}  // namespace tessaly::inline frame
