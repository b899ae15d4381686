#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files/files.h"

namespace tessaly::platform {

/// Small values by key. Reads come from memory; a write is on disk when it returns, so there is
/// nothing to save and a kill loses nothing. A key holds one value of one type: asked for as
/// another type, it gives the fallback. Any thread.
///
/// A full disk never stops the game. A write that the disk refuses is logged, the value holds for
/// the rest of the run, and the next write that the disk takes stores it with every other that is
/// still waiting. A store that cannot even be opened for writing at the start is read as it stands,
/// and is opened by the first write that succeeds.
class Preferences {
 public:
  /// A damaged store is set aside and a new one begun.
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
  /// By key, the value to store, or none to delete it.
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;
  class Database;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Change(std::string_view key, std::optional<Value> value);
  /// Reads without writing anything, as a full disk allows. False if nothing could be read.
  bool ReadAsItStands();
  /// Opens the store for writing if it is not, and writes what waits. With the lock held.
  void StorePending();
  void SetAside(const FileError& damage);

  const Path _file;
  mutable std::mutex _mutex;
  /// Null while the store cannot be opened for writing.
  std::unique_ptr<Database> _database;
  Values _values;
  /// What the store does not hold yet.
  Changes _pending;
  /// What the store holds could not be read at the start, and is read when it opens.
  bool _unread = false;
  /// The last write failed.
  bool _failing = false;
};

}  // namespace tessaly::platform
