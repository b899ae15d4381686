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
/// The store is one SQLite file with its write-ahead log, and only this object opens it while it
/// lives: its connection holds the file's lock, and keeps the log's index in its own memory, so
/// that reading never needs the shared-memory file beside the log, which a full disk could not
/// make. The data folder's lock already keeps a second game away.
///
/// A full disk never stops the game. A write that the disk refuses is logged, the value holds for
/// the rest of the run, and the next write that the disk takes stores it with every other that is
/// still waiting. Failures are logged when their reason changes. A store that cannot be opened at
/// the start, because its log cannot be made, has none, and is read from its main file alone; one
/// with a log that cannot be opened is read as empty. Either is opened by the first write that
/// succeeds, and then each key that has not changed since takes what the store holds. What still
/// waits when this dies is tried once more, and the keys of what is lost (never their values) are
/// logged.
class Preferences {
 public:
  /// A damaged store is set aside as `file` + ".damaged", and a new one begun. Damaged means that
  /// SQLite finds it so, reading it with its log, or writing to it; then the new store receives
  /// every value held in memory.
  explicit Preferences(const Path& file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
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
  /// Reads what it can without writing anything, as a full disk allows.
  void ReadAsItStands();
  /// Opens the store if it is not open, and writes what waits. With the lock held, as are those
  /// below.
  void StorePending();
  /// Throws `FileError`.
  void TryToStore();
  /// Closes the store, moves its files away, and has every value in memory wait for the new one.
  void SetAside(const FileError& damage);
  /// Logs a failure unless it is the one logged last.
  void Failed(const FileError& error, std::string_view consequence);

  const Path _file;
  mutable std::mutex _mutex;
  /// Null while the store cannot be opened.
  std::unique_ptr<Database> _database;
  Values _values;
  /// What the store does not hold yet.
  Changes _pending;
  /// Why the last write failed, or empty if it succeeded.
  std::string _failure;
};

}  // namespace tessaly::platform
