/*
 * Keeps a server's credentials, salt, ports and drawn files in one folder. The constructor reads
 * the credentials and the salt or makes new ones, so the getters have values from then on. The
 * other methods go to the disk on each call and hold nothing in memory. A missing file reads as an
 * empty string.
 */
#include "sample/server_folder.h"

#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "platform/files/files.h"

namespace tessaly::sample {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSaltLength = 16;
constexpr char kCache[] = "cache";
constexpr char kPorts[] = "ports.txt";

std::string ReadOrEmpty(const fs::path& file) { return platform::ReadTextFile(file).value_or(""); }

void WritePrivate(const fs::path& file, const std::string& text) {
  platform::WriteFileAtomically(file, text);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

std::string NewSalt() {
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string salt;
  while (salt.size() < kSaltLength) salt += kLetters[random() % kLetters.size()];
  return salt;
}

}  // namespace

ServerFolder::ServerFolder(const fs::path& folder)
    : _folder(fs::absolute(folder)), _certificateFile(_folder / "certificate.pem") {
  // The folder is closed to others before anything is written into it.
  fs::create_directories(_folder);
  fs::permissions(_folder, fs::perms::owner_all);

  const fs::path keyFile = _folder / "key.pem", saltFile = _folder / "salt.txt";
  _credentials = {ReadOrEmpty(keyFile), ReadOrEmpty(_certificateFile)};
  // Both files are rewritten together, since a key fits only the certificate made with it.
  if (!_credentials.IsSound()) {
    _credentials = Credentials::Generate();
    WritePrivate(keyFile, _credentials.key);
    WritePrivate(_certificateFile, _credentials.certificate);
  }

  _salt = ReadOrEmpty(saltFile);
  // Length is the only test: a missing file gives 0 characters and a trailing line break 17, and
  // both lead to a new salt.
  if (_salt.size() != kSaltLength) {
    fs::remove_all(_folder / kCache);  // Its packages were locked with the lost salt.
    _salt = NewSalt();
    WritePrivate(saltFile, _salt);
  }
}

std::vector<int> ServerFolder::ReadPorts() const {
  std::vector<int> ports;
  std::istringstream lines(ReadOrEmpty(_folder / kPorts));
  // Stops at the first word that is not an int and skips numbers out of range: "8080 0 70000 443"
  // gives 8080 and 443.
  for (int port = 0; lines >> port;) {
    if (port > 0 && port <= 65'535) ports.push_back(port);
  }
  return ports;
}

void ServerFolder::AddPort(int port) const {
  std::string lines;
  for (const int known : ReadPorts()) lines += fmt::format("{}\n", known);
  WritePrivate(_folder / kPorts, fmt::format("{}{}\n", lines, port));
}

std::string ServerFolder::Cached(const std::string& name,
                                 const std::function<std::string()>& make) const {
  const fs::path file = _folder / kCache / name;
  std::string bytes = ReadOrEmpty(file);
  // An empty file counts as absent, so an empty result of `make` is asked for again next time.
  if (!bytes.empty()) return bytes;

  // Outside the try block: what `make` throws reaches the caller, and nothing is written.
  bytes = make();
  try {
    fs::create_directories(file.parent_path());
    WritePrivate(file, bytes);
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Warning);  // A full disk only costs drawing it again.
  }
  return bytes;
}

}  // namespace tessaly::sample
