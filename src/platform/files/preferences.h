#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files/files.h"

namespace tessaly::platform {

/// Small values by key. Reads come from memory; a write is on disk when it returns, so there is
/// nothing to save and a kill loses nothing. A key holds one value of one type: asked for as
/// another type, it gives the fallback. Any thread.
///
/// A write that the disk refuses is logged, and the value holds for the rest of the run.
class Preferences {
 public:
  /// A damaged store is set aside and a new one begun. Throws `FileError` if that fails too.
  explicit Preferences(const Path& file);
  ~Preferences();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  class Database;

  void Open(const Path& file);
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, const Value& value);

  mutable std::mutex _mutex;
  std::unique_ptr<Database> _database;
  Values _values;
};

}  // namespace tessaly::platform
