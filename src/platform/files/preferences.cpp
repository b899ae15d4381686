#include "platform/files/preferences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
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

/// The shared-memory file beside the log cannot be made, or given its size: the disk is full, or
/// takes only a file's name.
class SharedMemoryFailure : public FileError {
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

/// A log shorter than its header and one frame of the smallest page commits nothing, whatever it
/// holds: SQLite makes an empty one as it opens the store, even where it can write nothing more.
bool LogHoldsNothing(const Path& file) {
  constexpr std::uintmax_t kHeader = 32, kFrameHeader = 24, kSmallestPage = 512;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", unknown);
  return !unknown && size < kHeader + kFrameHeader + kSmallestPage;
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

  /// Waits for another program's lock for at most `patience`.
  Database(const Preferences& owner, Access access, std::chrono::milliseconds patience)
      : _owner(owner), _alone(access == Access::WriteAlone), _patience(patience) {
    const bool write = access == Access::Write || _alone;
    const bool mainFile = access == Access::ReadMainFile;
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                            : SQLITE_OPEN_READONLY | (mainFile ? SQLITE_OPEN_URI : 0);
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(mainFile ? MainFileOnly(_owner._file).c_str() : _owner._file.c_str(),
                        &connection, flags, InterceptedFileSystem());
    _connection.reset(connection);
    Check(status);
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_handler(connection, OnBusy, this);
    if (!write) return;
    if (_alone) Check(Exec("PRAGMA locking_mode = EXCLUSIVE"));
    Check(
        Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
             "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
  }

  /// Whether it keeps the log's index in its own memory, and so holds the file for itself.
  bool alone() const { return _alone; }

  void SetPatience(std::chrono::milliseconds patience) { _patience = patience; }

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
      // A count of a day first, since it looks at its day as the store held it.
      for (const auto& [key, change] : changes) {
        if (change.day.empty()) continue;
        if (auto value = AddOfDay(key, change)) held[key] = std::move(*value);
        Write(change.dayKey, change.day);
        held[change.dayKey] = change.day;
      }
      for (const auto& [key, change] : changes) {
        if (!change.day.empty()) continue;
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

  /// Adds a count of a day where its day is stored as that day, and else begins it again.
  std::optional<Value> AddOfDay(std::string_view key, const Change& change) {
    const Statement& statement = Reused(
        "INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value ="
        " iif(typeof(value) = 'integer' AND"
        " (SELECT value FROM preferences WHERE key = ?3) IS ?4,"
        " max(-2147483648, min(2147483647, value + ?2)), ?2) RETURNING value");
    Bind(statement, 1, key);
    Bind(statement, 2, std::get<int>(*change.value));
    Bind(statement, 3, std::string_view(change.dayKey));
    Bind(statement, 4, std::string_view(change.day));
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

  /// Waits a little more, while the patience lasts, and counts a wait on another thread than the
  /// store's own.
  static int OnBusy(void* database, int attempt) {
    auto& self = *static_cast<Database*>(database);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) self._busySince = now;
    const auto left = self._patience - (now - self._busySince);
    if (left <= std::chrono::steady_clock::duration::zero()) return 0;
    if (std::this_thread::get_id() != self._owner._storeThread.load())
      ++self._owner._waitsElsewhere;
    constexpr int kLongestStep = 4;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        left, std::chrono::milliseconds(1 << std::min(attempt, kLongestStep))));
    return 1;
  }

  void Check(int status) const {
    if (status == SQLITE_OK) return;
    const std::string message = fmt::format("Cannot use the preferences {}: {}",
                                            _owner._file.string(), sqlite3_errstr(status));
    const int primary = status & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedStore(message);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw BusyStore(message);
    if (status == SQLITE_IOERR_SHMOPEN || status == SQLITE_IOERR_SHMSIZE ||
        status == SQLITE_IOERR_SHMMAP) {
      throw SharedMemoryFailure(message);
    }
    if (primary == SQLITE_FULL) {
      throw FileError(message, std::make_error_code(std::errc::no_space_on_device));
    }
    throw FileError(message);
  }

  const Preferences& _owner;
  bool _alone;
  std::chrono::milliseconds _patience;
  std::chrono::steady_clock::time_point _busySince;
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

/// A change of one key followed by a later one, as one change.
template <class Change>
Change Composed(const Change& earlier, Change later) {
  if (!later.added) return later;
  if (!later.day.empty()) {
    // A count of a day begins again on another day; on the same one, it adds.
    if (earlier.day != later.day) return later;
    later.value = Counted(&*earlier.value, *later.value, *later.value);
    return later;
  }
  if (earlier.added) {
    // One amount, which the store adds to what it holds then.
    later.start = Counted(&*earlier.start, *later.value, *later.value);
    later.value = Counted(&*earlier.value, *later.value, *later.value);
    return later;
  }
  // A value set since the store last wrote: the count is that value now.
  return {.value = Counted(earlier.value ? &*earlier.value : nullptr, *later.value, *later.start),
          .kind = earlier.kind};
}

}  // namespace

Preferences::Preferences(const Path& file, PreferenceTiming timing) : _file(file), _timing(timing) {
  std::unique_lock lock(_mutex);
  Connect(lock);
  if (_database) StorePending(Patience());
  // Read as it begins is not read late: there is nothing that read it before.
  _readLate = false;
  _tryAtOnce = !_read;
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
  // The game has gone: this last try may wait as the store's thread would.
  StorePending(_timing.busyTimeout);
  if (_pending.empty()) return;
  std::string keys;
  for (const auto& [key, change] : _pending) keys += (keys.empty() ? "" : ", ") + key;
  Log::Warning("{}. These preferences are lost as the game quits: {}", _failure, keys);
}

std::chrono::milliseconds Preferences::Patience() const {
  return std::this_thread::get_id() == _storeThread.load() ? _timing.busyTimeout
                                                           : std::chrono::milliseconds(0);
}

Preferences::Opened Preferences::Open(std::chrono::milliseconds patience) const {
  const auto open = [&](Database::Access access) {
    auto database = std::make_unique<Database>(*this, access, patience);
    Values stored = database->ReadAll();
    return Opened{std::move(database), std::move(stored)};
  };
  try {
    return open(Database::Access::Write);
  } catch (const DamagedStore&) {
    throw;
  } catch (const BusyStore&) {
    throw;
  } catch (const SharedMemoryFailure&) {
    // A full disk may let SQLite make the file, but not give it its size: it is there, and of no
    // use to anyone. The store is still read with its log, as only this connection can then.
  } catch (const FileError&) {
    std::error_code unknown;
    if (std::filesystem::exists(_file.string() + "-shm", unknown) || unknown) throw;
  }
  return open(Database::Access::WriteAlone);
}

void Preferences::Connect(std::unique_lock<std::mutex>& lock) {
  const std::chrono::milliseconds patience = Patience();
  // Whoever waits for a lock does so without the mutex, so that the game reads and writes on.
  const bool unlocked = patience > std::chrono::milliseconds(0);
  std::optional<Opened> opened;
  std::optional<Values> beside;
  std::exception_ptr failure;
  const bool read = _read;
  if (unlocked) lock.unlock();
  try {
    opened = Open(patience);
  } catch (const BusyStore&) {
    failure = std::current_exception();
    if (!read) beside = ReadBesideHolder(patience);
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
  if ((std::filesystem::exists(_file.string() + "-wal", unknown) || unknown) &&
      !LogHoldsNothing(_file)) {
    Log::Warning("The preferences {} are read once they can be written", _file.string());
    return;
  }
  try {
    Merge(Database(*this, Database::Access::ReadMainFile, Patience()).ReadAll());
  } catch (const DamagedStore& damage) {
    SetAside(damage);
  } catch (const FileError& error) {
    Log::Warning("{}. They are read once they can be written", error.what());
  }
}

std::optional<Preferences::Values> Preferences::ReadBesideHolder(
    std::chrono::milliseconds patience) const {
  try {
    return Database(*this, Database::Access::ReadShared, patience).ReadAll();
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

void Preferences::StorePending(std::chrono::milliseconds patience) {
  Attempt([&] { TryToStore(patience); });
}

void Preferences::Attempt(const std::function<void()>& write) {
  try {
    write();
  } catch (const DamagedStore& damage) {
    SetAside(damage);
    // The store's thread writes the new store on its next step, without the lock.
    if (Patience() > std::chrono::milliseconds(0)) return;
    try {
      TryToStore(Patience());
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

void Preferences::TryToStore(std::chrono::milliseconds patience) {
  if (!_database) Adopt(Open(patience));
  _database->SetPatience(patience);
  if (!_pending.empty()) {
    Changes written = std::exchange(_pending, {});
    try {
      TakeHeld(_database->Store(written));
    } catch (const FileError&) {
      _pending = std::move(written);
      throw;
    }
  }
  if (!_failure.empty()) {
    _failure.clear();
    Log::Info("The preferences are written again");
  }
  _changed.notify_all();
}

void Preferences::StoreBeside(std::unique_lock<std::mutex>& lock) {
  if (_pending.empty()) return;
  _writing = std::exchange(_pending, {});
  Database& database = *_database;
  database.SetPatience(_timing.busyTimeout);
  std::optional<Values> held;
  std::exception_ptr failure;
  lock.unlock();
  try {
    held = database.Store(_writing);
  } catch (const FileError&) {
    failure = std::current_exception();
  }
  lock.lock();
  Changes written = std::exchange(_writing, {});
  if (held) {
    TakeHeld(*held);
    if (!_failure.empty()) {
      _failure.clear();
      Log::Info("The preferences are written again");
    }
    _changed.notify_all();
    return;
  }
  // What failed comes before whatever the game changed meanwhile.
  for (auto& [key, change] : _pending) {
    const auto earlier = written.find(key);
    if (earlier == written.end()) {
      written.insert_or_assign(key, std::move(change));
    } else {
      earlier->second = Composed(earlier->second, std::move(change));
    }
  }
  _pending = std::move(written);
  Attempt([&] { std::rethrow_exception(failure); });
}

void Preferences::TakeHeld(const Values& held) {
  for (const auto& [key, value] : held) {
    const auto waiting = _pending.find(key);
    if (waiting == _pending.end()) {
      _values.insert_or_assign(key, value);
      continue;
    }
    // Changed again since: the run reads what the store holds and what waits, as the store will.
    const Change& change = waiting->second;
    if (!change.day.empty()) {
      const auto day = held.find(change.dayKey);
      const bool sameDay = day != held.end() && day->second == Value(change.day);
      _values.insert_or_assign(
          key, sameDay ? Counted(&value, *change.value, *change.value) : *change.value);
    } else if (change.added) {
      _values.insert_or_assign(key, Counted(&value, *change.value, *change.start));
    }
  }
}

void Preferences::Adopt(Opened opened) {
  Merge(std::move(opened.stored));
  _database = std::move(opened.database);
}

void Preferences::Merge(Values stored) {
  // A count of a day first, since it looks at its day as the store held it.
  for (const auto& [key, change] : _pending) {
    if (change.day.empty()) continue;
    const auto day = stored.find(change.dayKey);
    const bool sameDay = day != stored.end() && day->second == Value(change.day);
    const auto held = stored.find(key);
    stored.insert_or_assign(key, sameDay && held != stored.end()
                                     ? Counted(&held->second, *change.value, *change.value)
                                     : *change.value);
    stored.insert_or_assign(change.dayKey, change.day);
  }
  for (const auto& [key, change] : _pending) {
    if (!change.day.empty()) continue;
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
  _storeThread = std::this_thread::get_id();
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return _quitting || Unsettled(); });
    if (!(_readLate && _onRead) && !std::exchange(_tryAtOnce, false) &&
        _changed.wait_for(lock, _timing.retryInterval, [&] { return _quitting; })) {
      return;
    }
    if (_quitting) return;
    try {
      Step(lock);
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

void Preferences::Step(std::unique_lock<std::mutex>& lock) {
  // No other thread writes while this one holds it, and none waits for it: they leave their
  // changes to this thread. It is taken before the mutex, as it always is where both are held and
  // one of them is waited for.
  lock.unlock();
  const std::lock_guard inUse(_using);
  lock.lock();
  if (_database && _database->alone()) {
    // Shares the store again as soon as the shared-memory file can be made, which needs a
    // connection of its own: this one can never change its mode, and holds the file.
    _database.reset();
  }
  if (!_database) Connect(lock);
  if (_database) StoreBeside(lock);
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
  if (value) {
    _values.insert_or_assign(std::string(key), *value);
  } else {
    _values.erase(std::string(key));
  }
  Queue(key, Change{.value = std::move(value), .kind = kind});
}

template <class T>
T Preferences::Add(std::string_view key, T amount, T absent) {
  const std::lock_guard lock(_mutex);
  const auto seen = _values.find(key);
  const Value counted = Counted(seen == _values.end() ? nullptr : &seen->second, Value(amount),
                                Value(Plus(absent, amount)));
  _values.insert_or_assign(std::string(key), counted);
  Queue(key, Change{.value = amount, .added = true, .start = Value(Plus(absent, amount))});
  return std::get<T>(counted);
}

int Preferences::AddIntOfDay(std::string_view key, int amount, std::string_view dayKey,
                             std::string_view day) {
  const std::lock_guard lock(_mutex);
  const auto seen = _values.find(key);
  const auto stored = _values.find(dayKey);
  const bool sameDay = stored != _values.end() && stored->second == Value(std::string(day));
  const Value counted = sameDay && seen != _values.end()
                            ? Counted(&seen->second, Value(amount), Value(amount))
                            : Value(amount);
  _values.insert_or_assign(std::string(key), counted);
  _values.insert_or_assign(std::string(dayKey), std::string(day));
  Queue(key, Change{.value = amount,
                    .added = true,
                    .start = amount,
                    .dayKey = std::string(dayKey),
                    .day = std::string(day)});
  return std::get<int>(counted);
}

void Preferences::Queue(std::string_view key, Change change) {
  const auto waiting = _pending.find(key);
  if (waiting == _pending.end()) {
    _pending.emplace(std::string(key), std::move(change));
  } else {
    waiting->second = Composed(waiting->second, std::move(change));
  }
  // A write on this thread tries once, where the store's thread is not writing now; whatever
  // meets a lock, or finds it writing, is left to it.
  if (_database) {
    if (const std::unique_lock inUse(_using, std::try_to_lock); inUse.owns_lock()) {
      StorePending(Patience());
    }
  }
  Changed();
}

}  // namespace tessaly::platform
