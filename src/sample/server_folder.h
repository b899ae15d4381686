#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sample/http/https_server.h"

namespace tessaly::sample {

/// What the sample server keeps between runs, readable by the owner only: its certificate, the
/// package salt, the ports that it has used and the files that it has drawn. Whatever is missing
/// or damaged is made anew.
class ServerFolder {
 public:
  explicit ServerFolder(const std::filesystem::path& folder);

  const Credentials& credentials() const { return _credentials; }
  const std::filesystem::path& certificateFile() const { return _certificateFile; }
  const std::string& salt() const { return _salt; }

  /// Oldest first.
  std::vector<int> ReadPorts() const;
  /// Throws `FileError` where the disk refuses it.
  void AddPort(int port) const;

  /// The file kept under that name, or else what `make` gives, which is then kept. Any thread.
  std::string Cached(const std::string& name, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path _folder;
  std::filesystem::path _certificateFile;
  Credentials _credentials;
  std::string _salt;
};

}  // namespace tessaly::sample
