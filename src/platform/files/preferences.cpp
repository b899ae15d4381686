#include "platform/files/preferences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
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

/// Another connection holds a lock that this one needs.
class BusyStore : public FileError {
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
    /// With the usual locks and shared memory, beside another program that holds the store.
    ReadShared,
  };

  Database(Path file, Access access, std::chrono::milliseconds busyTimeout)
      : _file(std::move(file)) {
    const bool write = access == Access::Write;
    const bool mainFile = access == Access::ReadMainFile;
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                            : SQLITE_OPEN_READONLY | (mainFile ? SQLITE_OPEN_URI : 0);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(mainFile ? MainFileOnly(_file).c_str() : _file.c_str(),
                                       &connection, flags, InterceptedFileSystem());
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, static_cast<int>(busyTimeout.count()));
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
      for (const auto& [key, change] : changes) {
        if (change.value) {
          Write(key, *change.value);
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
    const int primary = status & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedStore(message);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw BusyStore(message);
    if (primary == SQLITE_FULL) {
      throw FileError(message, std::make_error_code(std::errc::no_space_on_device));
    }
    throw FileError(message);
  }

  Path _file;
  std::unique_ptr<sqlite3, Closer> _connection;
};

struct Preferences::Opened {
  std::unique_ptr<Database> database;
  Values stored;
};

namespace {

constexpr char kKept[] = "Changes are kept in memory until they can be written";
constexpr char kHeld[] = "Another program holds them. Changes are kept in memory until it lets go";

template <class Value>
std::optional<double> NumberIn(const Value* value) {
  if (!value) return std::nullopt;
  if (const int* whole = std::get_if<int>(value)) return *whole;
  if (const float* number = std::get_if<float>(value)) return *number;
  return std::nullopt;
}

/// `number` as a value of the type of `like`, which is a number.
template <class Value>
Value AsTypeOf(const Value& like, double number) {
  if (std::holds_alternative<float>(like)) return static_cast<float>(number);
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::round(number), kLeast, kMost));
}

/// What `key` is to hold, given the run's change and what the store holds now, when the run did
/// not know that.
template <class Change, class Value>
std::optional<Value> Reconciled(const Change& change, const Value* stored) {
  switch (change.kind) {
    case KeyKind::Choice:
      return change.value;
    case KeyKind::Identifier:
      return stored ? std::optional<Value>(*stored) : change.value;
    case KeyKind::Counter: {
      const std::optional<double> count = NumberIn(change.value ? &*change.value : nullptr);
      if (!count) return change.value;
      const double added = *count - NumberIn(change.base ? &*change.base : nullptr).value_or(0);
      return AsTypeOf(*change.value, NumberIn(stored).value_or(0) + added);
    }
  }
  return change.value;
}

}  // namespace

Preferences::Preferences(const Path& file, PreferenceTiming timing) : _file(file), _timing(timing) {
  const std::lock_guard lock(_mutex);
  try {
    auto database = std::make_unique<Database>(file, Database::Access::Write, _timing.busyTimeout);
    _values = database->ReadAll();
    _database = std::move(database);
    _read = true;
  } catch (const DamagedStore& damage) {
    SetAside(damage);
    StorePending();
  } catch (const BusyStore& busy) {
    Failed(busy, kHeld);
    ReadBesideHolder();
  } catch (const FileError& error) {
    Failed(error,
           "They are read as they stand. Changes are kept in memory until they can be written");
    ReadAsItStands();
  }
  if (!AllStored()) KeepTrying();
}

// Joining throws only for a thread that is not joinable, which is checked first; what else could
// throw here is a failed allocation, which ends the game anyway.
Preferences::~Preferences() {  // NOLINT(bugprone-exception-escape)
  {
    const std::lock_guard lock(_mutex);
    _quitting = true;
  }
  _changed.notify_all();
  if (_retrying.joinable()) _retrying.join();
  const std::lock_guard lock(_mutex);
  if (_pending.empty()) return;
  StorePending();
  if (_pending.empty()) return;
  std::string keys;
  for (const auto& [key, change] : _pending) keys += (keys.empty() ? "" : ", ") + key;
  Log::Warning("{}. These preferences are lost as the game quits: {}", _failure, keys);
}

void Preferences::ReadAsItStands() {
  std::error_code unknown;
  if (!std::filesystem::exists(_file, unknown) && !unknown) {
    _read = true;
    return;
  }
  // Without its log, the main file is the store as it stood before the last commits, or even in
  // the middle of carrying them over: the values would be old, and could be written over new ones.
  if (std::filesystem::exists(_file.string() + "-wal", unknown) || unknown) {
    Log::Warning("The preferences {} are read once they can be written", _file.string());
    return;
  }
  try {
    _values = Database(_file, Database::Access::ReadMainFile, _timing.busyTimeout).ReadAll();
    _read = true;
  } catch (const DamagedStore& damage) {
    SetAside(damage);
  } catch (const FileError& error) {
    Log::Warning("{}. They are read once they can be written", error.what());
  }
}

void Preferences::ReadBesideHolder() {
  try {
    _values = Database(_file, Database::Access::ReadShared, _timing.busyTimeout).ReadAll();
    _read = true;
  } catch (const FileError& error) {
    // Damage found beside another program is left for the store's own connection to judge, once
    // it can look for itself: files that another program has open are never moved.
    Log::Warning("{}. They are read once the program that holds them lets go", error.what());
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
  // The new store is empty, and is to receive everything.
  Changes all;
  for (const auto& [key, value] : _values) {
    const auto waiting = _pending.find(key);
    all[key] = {.value = ToStore(key, value),
                .kind = waiting == _pending.end() ? KeyKind::Choice : waiting->second.kind,
                .baseKnown = true};
  }
  _pending = std::move(all);
  _read = true;
}

void Preferences::StorePending() {
  Attempt([this] { TryToStore(); });
}

void Preferences::Attempt(const std::function<void()>& write) {
  try {
    write();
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
    auto database = std::make_unique<Database>(_file, Database::Access::Write, _timing.busyTimeout);
    Values stored = database->ReadAll();
    Adopt({std::move(database), std::move(stored)});
    return;
  }
  if (!_pending.empty()) _database->Store(_pending);
  _pending.clear();
  if (!_failure.empty()) {
    _failure.clear();
    Log::Info("The preferences are written again");
  }
  _changed.notify_all();
}

void Preferences::Adopt(Opened opened) {
  for (auto& [key, change] : _pending) {
    const auto held = opened.stored.find(key);
    const Value* stored = held == opened.stored.end() ? nullptr : &held->second;
    if (change.baseKnown && (stored ? change.base == *stored : !change.base)) continue;
    change.value = Reconciled(change, stored);
    change.base = stored ? std::optional(*stored) : std::nullopt;
    change.baseKnown = true;
    const auto seen = _values.find(key);
    if (change.kind == KeyKind::Identifier) {
      _offsets.erase(key);
      if (change.value) {
        _values.insert_or_assign(key, *change.value);
      } else {
        _values.erase(key);
      }
    } else if (change.kind == KeyKind::Counter && change.value && seen != _values.end()) {
      const std::optional<double> storeCount = NumberIn(&*change.value);
      const std::optional<double> runCount = NumberIn(&seen->second);
      if (storeCount && runCount && *storeCount != *runCount) {
        _offsets.insert_or_assign(key, *storeCount - *runCount);
      }
    }
  }
  // Each key that has not changed since takes what the store holds, which is what was really
  // committed.
  std::erase_if(_values, [&](const auto& entry) {
    return !_pending.contains(entry.first) && !opened.stored.contains(entry.first);
  });
  for (auto& [key, value] : opened.stored) {
    if (!_pending.contains(key)) _values.insert_or_assign(key, std::move(value));
  }
  _database = std::move(opened.database);
  _read = true;
  _fallbacksRead.clear();
  TryToStore();
}

void Preferences::Failed(const FileError& error, std::string_view consequence) {
  if (_failure == error.what()) return;
  _failure = error.what();
  Log::Warning("{}. {}", _failure, consequence);
}

void Preferences::KeepTrying() {
  if (_retrying.joinable() || _quitting) return;
  _retrying = std::thread([this] { Retry(); });
}

void Preferences::Retry() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return _quitting || !AllStored(); });
    if (_changed.wait_for(lock, _timing.retryInterval, [&] { return _quitting; })) return;
    if (_database) {
      StorePending();
      continue;
    }
    // Waiting for another program's lock is done without the mutex, so that the game reads and
    // writes on meanwhile. Only this thread opens the store while it is not open.
    lock.unlock();
    std::optional<Opened> opened;
    std::unique_ptr<FileError> failure;
    bool damaged = false;
    try {
      auto database =
          std::make_unique<Database>(_file, Database::Access::Write, _timing.busyTimeout);
      Values stored = database->ReadAll();
      opened = Opened{std::move(database), std::move(stored)};
    } catch (const DamagedStore& damage) {
      failure = std::make_unique<FileError>(damage);
      damaged = true;
    } catch (const FileError& error) {
      failure = std::make_unique<FileError>(error);
    }
    lock.lock();
    try {
      if (opened) {
        Attempt([&] { Adopt(std::move(*opened)); });
      } else if (damaged) {
        SetAside(*failure);
        StorePending();
      } else {
        Failed(*failure, kKept);
      }
    } catch (const std::exception& error) {
      // Nothing may end the thread but the store's end.
      Log::Error("The preferences could not be written: {}", error.what());
    }
  }
}

bool Preferences::AwaitStored(std::chrono::milliseconds limit) const {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, limit, [&] { return AllStored(); });
}

bool Preferences::HasKey(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  return _values.contains(key);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const std::lock_guard lock(_mutex);
  const auto entry = _values.find(key);
  // Before the store is read, the fallback is what the run takes a key to hold, and so what a
  // counter that it then writes has grown from.
  if (entry == _values.end() && !_read) _fallbacksRead.try_emplace(std::string(key), fallback);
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

void Preferences::SetInt(std::string_view key, int value, KeyKind kind) { Set(key, value, kind); }
void Preferences::SetFloat(std::string_view key, float value, KeyKind kind) {
  Set(key, value, kind);
}
void Preferences::SetString(std::string_view key, std::string_view value, KeyKind kind) {
  Set(key, std::string(value), kind);
}
void Preferences::DeleteKey(std::string_view key) { Set(key, std::nullopt, KeyKind::Choice); }

std::optional<Preferences::Value> Preferences::ToStore(std::string_view key,
                                                       const std::optional<Value>& value) const {
  const auto offset = _offsets.find(key);
  const std::optional<double> count = NumberIn(value ? &*value : nullptr);
  if (offset == _offsets.end() || !count) return value;
  return AsTypeOf(*value, *count + offset->second);
}

void Preferences::Set(std::string_view key, std::optional<Value> value, KeyKind kind) {
  const std::lock_guard lock(_mutex);
  const auto seen = _values.find(key);
  if (!NumberIn(value ? &*value : nullptr)) _offsets.erase(std::string(key));
  auto [waiting, first] = _pending.try_emplace(std::string(key));
  Change& change = waiting->second;
  if (first) {
    // What the store holds before this change, if the run knows.
    change.baseKnown = _read;
    if (seen != _values.end()) {
      change.base = ToStore(key, seen->second);
    } else if (const auto fallback = _fallbacksRead.find(key);
               !_read && fallback != _fallbacksRead.end()) {
      change.base = fallback->second;
    }
  }
  change.kind = kind;
  change.value = ToStore(key, value);
  if (value) {
    _values.insert_or_assign(std::string(key), std::move(*value));
  } else if (seen != _values.end()) {
    _values.erase(seen);
  }
  if (_database) StorePending();
  if (!AllStored()) {
    KeepTrying();
    _changed.notify_all();
  }
}

}  // namespace tessaly::platform
