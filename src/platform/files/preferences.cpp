#include "platform/files/preferences.h"

#include <sqlite3.h>

#include "engine/core/log.h"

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

}  // namespace

/// One table of keys and values. A commit to the write-ahead log survives a kill without waiting
/// for the disk, which makes it cheap enough for the main thread.
class Preferences::Database {
 public:
  explicit Database(Path file) : _file(std::move(file)) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    Check(sqlite3_exec(connection,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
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

 private:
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

Preferences::Preferences(const Path& file) {
  try {
    Open(file);
  } catch (const DamagedStore& damage) {
    const std::string aside = file.string() + ".damaged";
    Log::Warning("{}. They are kept as {}, and new ones begun.", damage.what(), aside);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::error_code absent;
      std::filesystem::rename(file.string() + suffix, aside + suffix, absent);
    }
    Open(file);
  }
}

Preferences::~Preferences() = default;

void Preferences::Open(const Path& file) {
  auto database = std::make_unique<Database>(file);
  _values = database->ReadAll();
  _database = std::move(database);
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

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, const Value& value) {
  try {
    const std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), value);
    _database->Write(key, value);
  } catch (const FileError& error) {
    Log::Exception(error);
  }
}

void Preferences::DeleteKey(std::string_view key) {
  try {
    const std::lock_guard lock(_mutex);
    _values.erase(std::string(key));
    _database->Delete(key);
  } catch (const FileError& error) {
    Log::Exception(error);
  }
}

}  // namespace tessaly::platform
