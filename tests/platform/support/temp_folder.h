#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tessaly::test {

/// A new, empty folder that is removed with all it holds when this dies.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

/// Everything below a folder by its relative name: what a file holds, "<folder>", or where a link
/// leads. Links are not followed.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder);

}  // namespace tessaly::test
