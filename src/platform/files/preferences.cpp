#include "platform/files/preferences.h"

#include <cctype>
#include <cstring>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "platform/files/intercepted_vfs.h"

namespace tessaly::platform {
namespace {

class DamagedStore : public FileError {
 public:
  using FileError::FileError;
};

struct Closer {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

void Bind(const Statement& statement, int index, int value) {
  sqlite3_bind_int(statement.get(), index, value);
}
void Bind(const Statement& statement, int index, float value) {
  sqlite3_bind_double(statement.get(), index, value);
}
void Bind(const Statement& statement, int index, std::string_view value) {
  sqlite3_bind_text64(statement.get(), index, value.empty() ? "" : value.data(), value.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(const Statement& row, int column) {
  const auto* text = sqlite3_column_text(row.get(), column);
  return std::string(text, text + sqlite3_column_bytes(row.get(), column));
}

/// The store's main file alone, as a name that SQLite reads without its locks, its write-ahead log
/// or the shared memory beside it.
std::string MainFileOnly(const Path& file) {
  std::string name = "file:";
  for (const char c : file.string()) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/-._~", c);
    name += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return name + "?immutable=1";
}

}  // namespace

/// One table of keys and values. A commit to the write-ahead log survives a kill without waiting
/// for the disk, which makes it cheap enough for the main thread.
class Preferences::Database {
 public:
  enum class Access {
    /// With the write-ahead log, whenever there is one. The connection locks the file for itself,
    /// from before its first read, and so keeps the log's index in its own memory: neither
    /// reading nor writing ever needs the shared-memory file, or any other connection.
    Write,
    /// The main file alone, which is the whole store only where there is no log.
    ReadMainFile,
  };

  Database(Path file, Access access) : _file(std::move(file)) {
    const bool write = access == Access::Write;
    const int flags =
        write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(write ? _file.c_str() : MainFileOnly(_file).c_str(),
                                       &connection, flags, InterceptedFileSystem());
    _connection.reset(connection);
    Check(status);
    if (!write) return;
    Check(sqlite3_exec(connection,
                       "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                       "PRAGMA synchronous = NORMAL;"
                       "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)"
                       " WITHOUT ROWID",
                       nullptr, nullptr, nullptr));
  }

  Values ReadAll() {
    Values values;
    for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
      const int type = sqlite3_column_type(row.get(), 1);
      const std::string key = TextAt(row, 0);
      if (type == SQLITE_INTEGER) values[key] = sqlite3_column_int(row.get(), 1);
      if (type == SQLITE_FLOAT)
        values[key] = static_cast<float>(sqlite3_column_double(row.get(), 1));
      if (type == SQLITE_TEXT) values[key] = TextAt(row, 1);
    }
    return values;
  }

  /// All of them, or none.
  void Store(const Changes& changes) {
    Check(sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    try {
      for (const auto& [key, value] : changes) {
        if (value) {
          Write(key, *value);
        } else {
          Delete(key);
        }
      }
      Check(sqlite3_exec(_connection.get(), "COMMIT", nullptr, nullptr, nullptr));
    } catch (const FileError&) {
      if (!sqlite3_get_autocommit(_connection.get())) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      }
      throw;
    }
  }

 private:
  void Write(std::string_view key, const Value& value) {
    const Statement statement = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    Bind(statement, 1, key);
    std::visit([&](const auto& held) { Bind(statement, 2, held); }, value);
    Step(statement);
  }

  void Delete(std::string_view key) {
    const Statement statement = Prepare("DELETE FROM preferences WHERE key = ?");
    Bind(statement, 1, key);
    Step(statement);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  /// Returns whether there is a row to read.
  bool Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
  }

  void Check(int status) const {
    if (status == SQLITE_OK) return;
    const std::string message =
        fmt::format("Cannot use the preferences {}: {}", _file.string(), sqlite3_errstr(status));
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedStore(message);
    throw FileError(message);
  }

  Path _file;
  std::unique_ptr<sqlite3, Closer> _connection;
};

namespace {

constexpr char kKept[] = "Changes are kept in memory until they can be written";

}  // namespace

Preferences::Preferences(const Path& file) : _file(file) {
  const std::lock_guard lock(_mutex);
  try {
    auto database = std::make_unique<Database>(file, Database::Access::Write);
    _values = database->ReadAll();
    _database = std::move(database);
  } catch (const DamagedStore& damage) {
    SetAside(damage);
    StorePending();
  } catch (const FileError& error) {
    Failed(error,
           "They are read as they stand. Changes are kept in memory until they can be written");
    ReadAsItStands();
  }
}

Preferences::~Preferences() {
  const std::lock_guard lock(_mutex);
  if (_pending.empty()) return;
  StorePending();
  if (_pending.empty()) return;
  std::string keys;
  for (const auto& [key, value] : _pending) keys += (keys.empty() ? "" : ", ") + key;
  Log::Warning("{}. These preferences are lost as the game quits: {}", _failure, keys);
}

void Preferences::ReadAsItStands() {
  std::error_code unknown;
  if (!std::filesystem::exists(_file, unknown) && !unknown) return;
  // Without its log, the main file is the store as it stood before the last commits, or even in
  // the middle of carrying them over: the values would be old, and could be written over new ones.
  if (std::filesystem::exists(_file.string() + "-wal", unknown) || unknown) {
    Log::Warning("The preferences {} are read once they can be written", _file.string());
    return;
  }
  try {
    _values = Database(_file, Database::Access::ReadMainFile).ReadAll();
  } catch (const DamagedStore& damage) {
    SetAside(damage);
  } catch (const FileError& error) {
    Log::Warning("{}. They are read once they can be written", error.what());
  }
}

void Preferences::SetAside(const FileError& damage) {
  // Closed first, so that nothing more goes into the files that are set aside.
  _database.reset();
  const std::string aside = _file.string() + ".damaged";
  Log::Warning("{}. They are kept as {}, and new ones begun.", damage.what(), aside);
  // The log first: a new store must never find the old one's log beside it.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code absent;
    std::filesystem::rename(_file.string() + suffix, aside + suffix, absent);
  }
  _pending.clear();
  for (const auto& [key, value] : _values) _pending.emplace(key, value);
}

void Preferences::StorePending() {
  try {
    TryToStore();
  } catch (const DamagedStore& damage) {
    SetAside(damage);
    try {
      TryToStore();
    } catch (const FileError& error) {
      Failed(error, kKept);
    }
  } catch (const FileError& error) {
    Failed(error, kKept);
  }
}

void Preferences::TryToStore() {
  if (!_database) {
    auto database = std::make_unique<Database>(_file, Database::Access::Write);
    // Each key that has not changed since takes what the store holds, which is what was really
    // committed.
    Values stored = database->ReadAll();
    std::erase_if(_values, [&](const auto& entry) {
      return !_pending.contains(entry.first) && !stored.contains(entry.first);
    });
    for (auto& [key, value] : stored) {
      if (!_pending.contains(key)) _values.insert_or_assign(key, std::move(value));
    }
    _database = std::move(database);
  }
  if (!_pending.empty()) _database->Store(_pending);
  _pending.clear();
  if (!_failure.empty()) {
    _failure.clear();
    Log::Info("The preferences are written again");
  }
}

void Preferences::Failed(const FileError& error, std::string_view consequence) {
  if (_failure == error.what()) return;
  _failure = error.what();
  Log::Warning("{}. {}", _failure, consequence);
}

bool Preferences::HasKey(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  return _values.contains(key);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const std::lock_guard lock(_mutex);
  const auto entry = _values.find(key);
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Change(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Change(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Change(key, std::string(value));
}
void Preferences::DeleteKey(std::string_view key) { Change(key, std::nullopt); }

void Preferences::Change(std::string_view key, std::optional<Value> value) {
  const std::lock_guard lock(_mutex);
  if (value) {
    _values.insert_or_assign(std::string(key), *value);
  } else {
    _values.erase(std::string(key));
  }
  _pending.insert_or_assign(std::string(key), std::move(value));
  StorePending();
}

}  // namespace tessaly::platform
