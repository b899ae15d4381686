#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/files/files.h"

namespace tessaly::platform {

/// How a value that the run changed meets what the store holds when the run could not read it
/// first, or when another program changed it in between. The caller that writes the key names it.
enum class KeyKind {
  /// The run's value wins: a switch the player set, a mark, a date. Where no kind is named.
  Choice,
  /// The stored number gains what the run added to it. For the rest of the run the key reads as
  /// the run counted it, and each later write stores that plus what was stored besides, so that a
  /// caller that keeps its own copy of the count never writes a smaller one over the sum.
  Counter,
  /// The stored value wins wherever there is one, and the run reads it from then on.
  Identifier,
};

/// How long the store waits for another program, and how often it tries again.
struct PreferenceTiming {
  /// Longest wait for a lock that another connection holds, on whichever thread tries.
  std::chrono::milliseconds busyTimeout{100};
  /// Between two attempts to open the store, or to write what waits.
  std::chrono::milliseconds retryInterval{1000};
};

/// Small values by key. Reads come from memory; a write is on disk when it returns, so there is
/// nothing to save and a kill loses nothing. A key holds one value of one type: asked for as
/// another type, it gives the fallback. Any thread.
///
/// The store is one SQLite file with its write-ahead log, and only this object opens it while it
/// lives: its connection holds the file's lock, and keeps the log's index in its own memory, so
/// that reading never needs the shared-memory file beside the log, which a full disk could not
/// make. The data folder's lock already keeps a second game away.
///
/// Another program (a database browser) may hold the store as this begins. Then the store is read
/// beside it, as that program reads it, and the game plays on from memory. Busy is never damage.
/// Whatever is not yet stored is retried by a small thread of the store's own, every
/// `retryInterval`, so that it lands as soon as the other program lets go, whether or not the game
/// writes again; a hook called each frame would tie the store to a game loop that tests and tools
/// do not have, and would wait for locks on the main thread. The thread begins only when something
/// waits, and waits for a lock without the store's mutex held, so no read or write waits for it.
///
/// A full disk never stops the game. A write that the disk refuses is logged, the value holds for
/// the rest of the run, and the store's thread stores it with every other that is still waiting
/// once the disk takes it, as does the next write. Failures are logged when their reason changes. A
/// store that cannot be opened at the start, because its log cannot be made, has none, and is read
/// from its main file alone; one with a log that cannot be opened is read as empty.
///
/// When a store opens late, each key that has not changed since takes what it holds, and each that
/// the run changed without having seen what it holds now is reconciled by its `KeyKind`. What still
/// waits when this dies is tried once more, and the keys of what is lost (never their values) are
/// logged.
class Preferences {
 public:
  /// A damaged store is set aside as `file` + ".damaged", and a new one begun. Damaged means that
  /// SQLite finds it so, reading it with its log, or writing to it; then the new store receives
  /// every value held in memory.
  explicit Preferences(const Path& file, PreferenceTiming timing = {});
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value, KeyKind kind = KeyKind::Choice);
  void SetFloat(std::string_view key, float value, KeyKind kind = KeyKind::Choice);
  void SetString(std::string_view key, std::string_view value, KeyKind kind = KeyKind::Choice);
  void DeleteKey(std::string_view key);

  /// Waits until everything is stored, for at most `limit`. Returns whether it is.
  bool AwaitStored(std::chrono::milliseconds limit) const;

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// A change that the store does not hold yet.
  struct Change {
    /// As the store is to hold it; none to delete the key.
    std::optional<Value> value;
    KeyKind kind = KeyKind::Choice;
    /// Whether the run knew what the store held before this change: `base`, or none.
    bool baseKnown = false;
    std::optional<Value> base;
  };
  using Changes = std::map<std::string, Change, std::less<>>;
  class Database;
  struct Opened;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, std::optional<Value> value, KeyKind kind);
  /// What the store is to hold for the run's `value` of `key`.
  std::optional<Value> ToStore(std::string_view key, const std::optional<Value>& value) const;
  /// Reads what it can without writing anything, as a full disk allows.
  void ReadAsItStands();
  /// Reads as the program that holds the store reads it.
  void ReadBesideHolder();
  /// Opens the store if it is not open, and writes what waits, on this thread. With the lock
  /// held, as are those below.
  void StorePending();
  /// Throws `FileError`.
  void TryToStore();
  /// Runs `write`, which may throw `FileError`. Damage that it finds sets the store aside, and the
  /// new one is written once; any other failure is logged.
  void Attempt(const std::function<void()>& write);
  /// Takes a store that has just been opened: reconciles what waits with it, and writes it.
  void Adopt(Opened opened);
  /// Closes the store, moves its files away, and has every value in memory wait for the new one.
  void SetAside(const FileError& damage);
  /// Logs a failure unless it is the one logged last.
  void Failed(const FileError& error, std::string_view consequence);
  bool AllStored() const { return _database && _pending.empty(); }
  /// Begins the thread that retries, unless it runs.
  void KeepTrying();
  void Retry();

  const Path _file;
  const PreferenceTiming _timing;
  mutable std::mutex _mutex;
  /// Null while the store cannot be opened.
  std::unique_ptr<Database> _database;
  /// As the run reads them.
  Values _values;
  /// What the store does not hold yet.
  Changes _pending;
  /// By counter, what the store holds beyond the run's count.
  std::map<std::string, double, std::less<>> _offsets;
  /// Whether `_values`, but for what waits, are what the store held when it was last read.
  bool _read = false;
  /// The fallbacks given for keys that were asked for before the store could be read.
  mutable Values _fallbacksRead;
  /// Why the last write failed, or empty if it succeeded.
  std::string _failure;
  bool _quitting = false;
  /// Wakes the retrying thread, and whoever awaits the store.
  mutable std::condition_variable _changed;
  std::thread _retrying;
};

}  // namespace tessaly::platform
