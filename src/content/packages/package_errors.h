/*
 * Gives download, unpacking and meta file a failure type each; with std::runtime_error as their
 * common base, they can be caught apart or together.
 */
#pragma once

#include <stdexcept>

namespace tessaly::content {

class NetworkException : public std::runtime_error {
 public:
  NetworkException() : std::runtime_error("The picture's package could not be downloaded") {}
};

class ZipFileException : public std::runtime_error {
 public:
  ZipFileException() : std::runtime_error("The picture's package could not be unpacked") {}
};

class PictureMetaException : public std::runtime_error {
 public:
  PictureMetaException() : std::runtime_error("The picture's meta file could not be read") {}
};

}  // namespace tessaly::content
