#include "platform/files/preferences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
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
    /// With the write-ahead log, SQLite's usual locks and the shared memory beside the log, as
    /// every other program reads and writes the store.
    Write,
    /// The same, but locking the file for itself from before its first read, so that it keeps the
    /// log's index in its own memory and never needs the shared-memory file. For a disk on which
    /// that file cannot be made; no other connection can then read the store.
    WriteAlone,
    /// The main file alone, which is the whole store only where there is no log.
    ReadMainFile,
    /// Reading only, with the usual locks and shared memory, beside another program that holds
    /// the store.
    ReadShared,
  };

  Database(Path file, Access access, std::chrono::milliseconds busyTimeout)
      : _file(std::move(file)), _alone(access == Access::WriteAlone) {
    const bool write = access == Access::Write || _alone;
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
    if (_alone) Check(Exec("PRAGMA locking_mode = EXCLUSIVE"));
    Check(
        Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
             "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
  }

  /// Whether it keeps the log's index in its own memory, and so holds the file for itself.
  bool alone() const { return _alone; }

  Values ReadAll() {
    Values values;
    for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
      if (auto value = ValueAt(row, 1)) values[TextAt(row, 0)] = std::move(*value);
    }
    return values;
  }

  /// All of them, or none. Returns what the store holds now for each count and identifier.
  Values Store(const Changes& changes) {
    Check(Exec("BEGIN IMMEDIATE"));
    try {
      Values held;
      for (const auto& [key, change] : changes) {
        if (change.added || change.kind == KeyKind::Identifier) {
          if (auto value = Merge(key, change)) held[key] = std::move(*value);
        } else if (change.value) {
          Write(key, *change.value);
        } else {
          Delete(key);
        }
      }
      Check(Exec("COMMIT"));
      return held;
    } catch (const FileError&) {
      for (const auto& [sql, statement] : _statements) sqlite3_reset(statement.get());
      if (!sqlite3_get_autocommit(_connection.get())) Exec("ROLLBACK");
      throw;
    }
  }

 private:
  static std::optional<Value> ValueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(row.get(), column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row.get(), column));
      case SQLITE_TEXT:
        return TextAt(row, column);
      default:
        return std::nullopt;
    }
  }

  int Exec(const char* sql) {
    return sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr);
  }

  void Write(std::string_view key, const Value& value) {
    const Statement& statement = Reused("REPLACE INTO preferences VALUES (?, ?)");
    Bind(statement, 1, key);
    std::visit([&](const auto& held) { Bind(statement, 2, held); }, value);
    Step(statement);
  }

  /// Adds a count to what the store holds, in the statement itself, or stores an identifier where
  /// it holds none. Returns what it holds then.
  std::optional<Value> Merge(std::string_view key, const Change& change) {
    const bool whole = std::holds_alternative<int>(*change.value);
    const char* sql =
        !change.added ? "INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET"
                        " value = value RETURNING value"
        : whole ? "INSERT INTO preferences VALUES (?1, ?3) ON CONFLICT (key) DO UPDATE SET value ="
                  " iif(typeof(value) = 'integer',"
                  " max(-2147483648, min(2147483647, value + ?2)), ?3) RETURNING value"
                : "INSERT INTO preferences VALUES (?1, ?3) ON CONFLICT (key) DO UPDATE SET value ="
                  " iif(typeof(value) = 'real', value + ?2, ?3) RETURNING value";
    const Statement& statement = Reused(sql);
    Bind(statement, 1, key);
    std::visit([&](const auto& held) { Bind(statement, 2, held); }, *change.value);
    if (change.start)
      std::visit([&](const auto& held) { Bind(statement, 3, held); }, *change.start);
    if (!Step(statement)) return std::nullopt;
    std::optional<Value> value = ValueAt(statement, 0);
    Step(statement);
    return value;
  }

  void Delete(std::string_view key) {
    const Statement& statement = Reused("DELETE FROM preferences WHERE key = ?");
    Bind(statement, 1, key);
    Step(statement);
  }

  /// Prepared once for the connection, and ready to be bound afresh. A statement that has not run
  /// to its end is reset here, which ends whatever it held.
  const Statement& Reused(const char* sql) {
    Statement& statement = _statements[sql];
    if (!statement) {
      statement = Prepare(sql);
    } else {
      sqlite3_reset(statement.get());
      sqlite3_clear_bindings(statement.get());
    }
    return statement;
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
  bool _alone;
  std::unique_ptr<sqlite3, Closer> _connection;
  /// By their text, which is always a literal. Finalized before the connection closes.
  std::map<const char*, Statement> _statements;
};

struct Preferences::Opened {
  std::unique_ptr<Database> database;
  Values stored;
};

namespace {

constexpr char kKept[] = "Changes are kept in memory until they can be written";
constexpr char kReadAsTheyStand[] =
    "They are read as they stand. Changes are kept in memory until they can be written";
constexpr char kHeld[] = "Another program holds them. Changes are kept in memory until it lets go";

/// `count` plus `amount`, within the range of the type.
int Plus(int count, int amount) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount,
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
float Plus(float count, float amount) { return count + amount; }

/// The count that `value` holds, if it holds one of the type of `amount`, plus `amount`; else
/// `start`.
template <class Value>
Value Counted(const Value* value, const Value& amount, const Value& start) {
  return std::visit(
      [&](const auto& added) -> Value {
        using T = std::decay_t<decltype(added)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return start;
        } else {
          const T* count = value ? std::get_if<T>(value) : nullptr;
          return count ? Value(Plus(*count, added)) : start;
        }
      },
      amount);
}

}  // namespace

Preferences::Preferences(const Path& file, PreferenceTiming timing) : _file(file), _timing(timing) {
  std::unique_lock lock(_mutex);
  Connect(lock, /*unlocked=*/false);
  // Read as it begins is not read late: there is nothing that read it before.
  _readLate = false;
  if (Unsettled()) KeepTrying();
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

Preferences::Opened Preferences::Open() const {
  const auto open = [&](Database::Access access) {
    auto database = std::make_unique<Database>(_file, access, _timing.busyTimeout);
    Values stored = database->ReadAll();
    return Opened{std::move(database), std::move(stored)};
  };
  try {
    return open(Database::Access::Write);
  } catch (const DamagedStore&) {
    throw;
  } catch (const BusyStore&) {
    throw;
  } catch (const FileError&) {
    // Without the shared-memory file, which a full disk may not let SQLite make, the store is
    // still read with its log, as only this connection can then read it.
    std::error_code unknown;
    if (std::filesystem::exists(_file.string() + "-shm", unknown) || unknown) throw;
  }
  return open(Database::Access::WriteAlone);
}

void Preferences::Connect(std::unique_lock<std::mutex>& lock, bool unlocked) {
  std::optional<Opened> opened;
  std::optional<Values> beside;
  std::exception_ptr failure;
  const bool read = _read;
  if (unlocked) lock.unlock();
  try {
    opened = Open();
  } catch (const BusyStore&) {
    failure = std::current_exception();
    if (!read) beside = ReadBesideHolder();
  } catch (const FileError&) {
    failure = std::current_exception();
  }
  if (unlocked) lock.lock();
  if (beside && !_read) Merge(std::move(*beside));
  Attempt([&] {
    if (failure) std::rethrow_exception(failure);
    Adopt(std::move(*opened));
  });
}

void Preferences::ReadAsItStands() {
  std::error_code unknown;
  if (!std::filesystem::exists(_file, unknown) && !unknown) {
    Merge({});
    return;
  }
  // Without its log, the main file is the store as it stood before the last commits, or even in
  // the middle of carrying them over: the values would be old, and could be written over new ones.
  if (std::filesystem::exists(_file.string() + "-wal", unknown) || unknown) {
    Log::Warning("The preferences {} are read once they can be written", _file.string());
    return;
  }
  try {
    Merge(Database(_file, Database::Access::ReadMainFile, _timing.busyTimeout).ReadAll());
  } catch (const DamagedStore& damage) {
    SetAside(damage);
  } catch (const FileError& error) {
    Log::Warning("{}. They are read once they can be written", error.what());
  }
}

std::optional<Preferences::Values> Preferences::ReadBesideHolder() const {
  try {
    return Database(_file, Database::Access::ReadShared, _timing.busyTimeout).ReadAll();
  } catch (const FileError&) {
    // Most often for the reason that the store could not be opened, which is logged. Damage found
    // beside another program is left for the store's own connection to judge, once it can look
    // for itself: files that another program has open are never moved.
    return std::nullopt;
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
  // The new store is empty, and is to receive everything as it stands in memory.
  Changes all;
  for (const auto& [key, value] : _values) {
    const auto waiting = _pending.find(key);
    all[key] = {.value = value,
                .kind = waiting == _pending.end() ? KeyKind::Choice : waiting->second.kind};
  }
  _pending = std::move(all);
  if (!_read) _readLate = true;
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
  } catch (const BusyStore& busy) {
    Failed(busy, kHeld);
  } catch (const FileError& error) {
    Failed(error, _read ? kKept : kReadAsTheyStand);
    if (!_read) ReadAsItStands();
  }
}

void Preferences::TryToStore() {
  if (!_database) return Adopt(Open());
  if (!_pending.empty()) {
    Values held = _database->Store(_pending);
    for (auto& [key, value] : held) _values.insert_or_assign(key, std::move(value));
  }
  _pending.clear();
  if (!_failure.empty()) {
    _failure.clear();
    Log::Info("The preferences are written again");
  }
  _changed.notify_all();
}

void Preferences::Adopt(Opened opened) {
  Merge(std::move(opened.stored));
  _database = std::move(opened.database);
  TryToStore();
}

void Preferences::Merge(Values stored) {
  for (const auto& [key, change] : _pending) {
    const auto held = stored.find(key);
    const Value* value = held == stored.end() ? nullptr : &held->second;
    if (change.added) {
      stored.insert_or_assign(key, Counted(value, *change.value, *change.start));
    } else if (change.kind == KeyKind::Identifier && value) {
      // Kept as it is stored, which is what the store itself does with the change.
    } else if (change.value) {
      stored.insert_or_assign(key, *change.value);
    } else {
      stored.erase(key);
    }
  }
  _values = std::move(stored);
  if (!_read) _readLate = true;
  _read = true;
}

void Preferences::Failed(const FileError& error, std::string_view consequence) {
  if (_failure == error.what()) return;
  _failure = error.what();
  Log::Warning("{}. {}", _failure, consequence);
}

bool Preferences::Unsettled() const {
  return !AllStored() || (_database && _database->alone()) || (_readLate && _onRead);
}

void Preferences::KeepTrying() {
  if (_retrying.joinable() || _quitting) return;
  _retrying = std::thread([this] { Retry(); });
}

void Preferences::Changed() {
  if (!Unsettled()) return;
  KeepTrying();
  _changed.notify_all();
}

void Preferences::Retry() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return _quitting || Unsettled(); });
    if (!(_readLate && _onRead) &&
        _changed.wait_for(lock, _timing.retryInterval, [&] { return _quitting; })) {
      return;
    }
    if (_quitting) return;
    try {
      if (_database && _database->alone()) {
        // Shares the store again as soon as the shared-memory file can be made, which needs a
        // connection of its own: this one can never change its mode.
        _database.reset();
        Connect(lock, /*unlocked=*/false);
      } else if (_database) {
        StorePending();
      } else {
        // Waiting for another program's lock is done without the mutex, so that the game reads
        // and writes on meanwhile. Only this thread opens the store while it is not open.
        Connect(lock, /*unlocked=*/true);
      }
    } catch (const std::exception& error) {
      // Nothing may end the thread but the store's end.
      Log::Error("The preferences could not be written: {}", error.what());
    }
    if (_readLate && _onRead) {
      _readLate = false;
      const std::function<void()> listener = _onRead;
      lock.unlock();
      listener();
      lock.lock();
    }
  }
}

bool Preferences::AwaitStored(std::chrono::milliseconds limit) const {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, limit, [&] { return AllStored(); });
}

bool Preferences::IsRead() const {
  const std::lock_guard lock(_mutex);
  return _read;
}

void Preferences::OnRead(std::function<void()> listener) {
  const std::lock_guard lock(_mutex);
  _onRead = std::move(listener);
  // A store read late before there was a listener tells the new one, which may have read before.
  if (_readLate && _onRead) Changed();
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

void Preferences::SetInt(std::string_view key, int value, KeyKind kind) { Set(key, value, kind); }
void Preferences::SetFloat(std::string_view key, float value, KeyKind kind) {
  Set(key, value, kind);
}
void Preferences::SetString(std::string_view key, std::string_view value, KeyKind kind) {
  Set(key, std::string(value), kind);
}
void Preferences::DeleteKey(std::string_view key) { Set(key, std::nullopt, KeyKind::Choice); }

int Preferences::AddInt(std::string_view key, int amount, int absent) {
  return Add(key, amount, absent);
}
float Preferences::AddFloat(std::string_view key, float amount, float absent) {
  return Add(key, amount, absent);
}

void Preferences::Set(std::string_view key, std::optional<Value> value, KeyKind kind) {
  const std::lock_guard lock(_mutex);
  _pending.insert_or_assign(std::string(key), Change{.value = value, .kind = kind});
  if (value) {
    _values.insert_or_assign(std::string(key), std::move(*value));
  } else {
    _values.erase(std::string(key));
  }
  if (_database) StorePending();
  Changed();
}

template <class T>
T Preferences::Add(std::string_view key, T amount, T absent) {
  const std::lock_guard lock(_mutex);
  const auto seen = _values.find(key);
  const Value counted = Counted(seen == _values.end() ? nullptr : &seen->second, Value(amount),
                                Value(Plus(absent, amount)));
  auto [waiting, first] = _pending.try_emplace(std::string(key));
  Change& change = waiting->second;
  if (first || change.added) {
    // One amount, which the store adds to what it holds then.
    const Value start = change.start ? Counted(&*change.start, Value(amount), Value(amount))
                                     : Value(Plus(absent, amount));
    const Value total =
        change.value ? Counted(&*change.value, Value(amount), Value(amount)) : Value(amount);
    change = {.value = total, .added = true, .start = start};
  } else {
    // A value set since the store last wrote: the count is that value now.
    change.value = counted;
  }
  _values.insert_or_assign(std::string(key), counted);
  if (_database) StorePending();
  Changed();
  const auto now = _values.find(key);
  const T* count = now == _values.end() ? nullptr : std::get_if<T>(&now->second);
  return count ? *count : std::get<T>(counted);
}

}  // namespace tessaly::platform
