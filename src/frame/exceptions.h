#pragma once

// The game's own errors. They are caught at the top of a flow and become a popup, a toast or a
// report.

#include <stdexcept>
#include <string>

namespace tessaly::inline frame {

struct DuplicateInstanceException : std::logic_error {
  explicit DuplicateInstanceException(const std::string& name)
      : logic_error(name + " is registered already") {}
};

struct WrongTypeException : std::logic_error {
  WrongTypeException() : logic_error("The value is of another type") {}
};

struct InitializeException : std::runtime_error {
  explicit InitializeException(const std::string& target)
      : runtime_error("[" + target + "] Initialization failed :(") {}
};

struct WebRequestException : std::logic_error {
  WebRequestException() : logic_error("The request has not been disposed of since its last run") {}
};

struct NetworkException : std::runtime_error {
  NetworkException() : runtime_error("The picture's package could not be downloaded") {}
};

/// Why a picture's package could not be unpacked: what the player is told, and what is reported.
enum class UnpackFailure {
  /// The package is not what it should be, or the disk refused it for some other reason.
  Damaged,
  /// The disk has no room for what it holds.
  DiskFull,
};

struct ZipFileException : std::runtime_error {
  explicit ZipFileException(UnpackFailure cause = UnpackFailure::Damaged)
      : runtime_error(cause == UnpackFailure::DiskFull
                          ? "The picture's package could not be unpacked: the disk is full"
                          : "The picture's package could not be unpacked"),
        cause(cause) {}

  UnpackFailure cause;
};

struct PictureMetaException : std::runtime_error {
  PictureMetaException() : runtime_error("The picture's meta file could not be read") {}
};

struct ResourceLoadException : std::runtime_error {
  ResourceLoadException(const std::string& address, const std::string& descriptor,
                        const std::string& targetType)
      : runtime_error("Failed to load [" + address + "] [" + descriptor + "] [" + targetType +
                      "]") {}
};

struct ReferenceOperationException : std::logic_error {
  ReferenceOperationException() : logic_error("There is no reference left") {}
};

struct ThumbnailAtlasOverflowException : std::runtime_error {
  ThumbnailAtlasOverflowException()
      : runtime_error("Every cell of the thumbnail atlas is in use") {}
};

}  // namespace tessaly::inline frame
