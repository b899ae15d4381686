#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace tessaly::test {

/// By key, each value as its text.
using StoredPreferences = std::map<std::string, std::string>;

/// What a plain SQLite connection, with SQLite's own file system and usual locks, reads from the
/// preference store `file` and whatever lies beside it: empty if there is no such file, none if
/// SQLite cannot read it. It reads a copy, so that it changes nothing, not even by carrying the log
/// into the main file as it closes, and so that it can read while the game holds the store.
/// Without `withLog`, it reads the main file as if there were nothing beside it.
std::optional<StoredPreferences> ReadBySqlite(const std::filesystem::path& file,
                                              bool withLog = true);

/// What another program reads from the store `file` itself, now, as the game holds it: a plain
/// SQLite connection with its usual locks, that waits for none. None if SQLite refuses.
std::optional<StoredPreferences> ReadBeside(const std::filesystem::path& file);

/// Another program's SQLite connection to the preference store `file`, with SQLite's own file
/// system, usual locks and shared memory, as a database browser holds it. It runs `statements` at
/// once, and keeps whatever locks they took until `LetGo`, or until it dies. A statement that
/// SQLite refuses fails the test.
class SqliteHolder {
 public:
  SqliteHolder(const std::filesystem::path& file, const std::string& statements);
  SqliteHolder(const SqliteHolder&) = delete;
  SqliteHolder& operator=(const SqliteHolder&) = delete;
  ~SqliteHolder() { LetGo(); }

  void Run(const std::string& statements);
  /// Closes the connection.
  void LetGo();

 private:
  sqlite3* _connection = nullptr;
};

}  // namespace tessaly::test
