#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/bitmap.h"
#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Owns the folders in which the game keeps its files, and reads and writes whole files. The
/// folders exist from its construction. Errors of the file system are thrown. Any thread.
class FileService : public GameServiceBase {
 public:
  FileService();

  const std::string& localFileRoot() const { return _localFileRoot; }
  /// For what can be fetched or made again.
  const std::string& cacheRoot() const { return _cacheRoot; }
  /// For the player's own work.
  const std::string& saveRoot() const { return _saveRoot; }

  /// Nothing if there is no such file.
  static std::optional<Bytes> ReadAllBytes(const std::string& fileAddress);
  /// A crash leaves the old file or the new one, never a part. The folder must exist.
  static void WriteAllBytes(std::span<const std::uint8_t> data, const std::string& fileAddress);
  /// With any missing parents.
  static void CreateDirectory(const std::string& directoryAddress);

 private:
  std::string _localFileRoot;
  std::string _cacheRoot;
  std::string _saveRoot;
};

}  // namespace tessaly::inline frame
