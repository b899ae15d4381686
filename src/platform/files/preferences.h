#pragma once

#include <atomic>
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

/// How a value that the run set meets what the store holds, when the run could not read the store
/// first, or another program changed it in between. Counts are never set: they are added to, with
/// `AddInt` and `AddFloat`, and the store adds each amount to what it holds.
enum class KeyKind {
  /// The run's value wins: a switch the player set, a mark, a date. Where no kind is named.
  Choice,
  /// The stored value wins wherever there is one, and the run reads it from then on.
  Identifier,
};

/// How long the store waits for another program, and how often it tries again.
struct PreferenceTiming {
  /// Longest wait for a lock that another connection holds. Only the store's own thread waits.
  std::chrono::milliseconds busyTimeout{100};
  /// Between two attempts to open the store, to write what waits, or to share the store again.
  std::chrono::milliseconds retryInterval{1000};
};

/// Small values by key. Reads come from memory; a write is on disk when it returns, so there is
/// nothing to save and a kill loses nothing, unless another program holds the store or the disk is
/// full: then it waits in memory, as below. A key holds one value of one type: asked for as another
/// type, it gives the fallback. Any thread.
///
/// The store is one SQLite file with its write-ahead log, opened with SQLite's usual locks and the
/// shared-memory file beside the log, so that another program (a database browser) can read it,
/// and even write to it, while the game plays: a connection that is idle or reads never stops the
/// game's writes. Where the shared-memory file cannot be made, or made but not given its size (a
/// full disk), the connection locks the file for itself and keeps the log's index in its own
/// memory; it shares the store again as soon as that file can be sized. A store that another
/// program has put in rollback mode is put back in write-ahead-log mode as soon as no other
/// program reads it. The data folder's lock already keeps a second game away.
///
/// A count changes by an amount, which the store adds to what it holds whenever it writes. No copy
/// of a count that a caller keeps can therefore write a smaller one over the sum, whatever the run
/// read before: the amounts are what is stored, never the count.
///
/// Only the store's own small thread ever waits for another program's lock, and it waits without
/// the store's mutex held, so no read or write waits for it: a write on any other thread tries
/// once, and what meets a lock is left to that thread, which stores it, in order with everything
/// after it, as soon as the other program lets go, whether or not the game writes again. A hook
/// called each frame would tie the store to a game loop that tests and tools do not have. The
/// thread begins only when something waits. Another program may also hold the store, or lock it
/// for itself, as this begins; then the store is read beside it where SQLite allows, and the game
/// plays on from memory. Busy is never damage. Once a store that could not be read at first is
/// read, the `OnRead` listener is told, so that whoever read a value before can read it again.
///
/// A full disk never stops the game. A write that the disk refuses is logged, the value holds for
/// the rest of the run, and the store's thread stores it with every other that is still waiting
/// once the disk takes it, as does the next write. Failures are logged when their reason changes. A
/// store whose log cannot be opened at the start, because it cannot be made, is read from its main
/// file alone, as it is where its log holds nothing; one with a log that holds something and cannot
/// be opened is read as empty.
///
/// When a store is read late, each key that the run has not changed takes what it holds; a choice
/// that the run made keeps the run's value, an identifier the stored one, and a count is what the
/// store holds plus what the run added. What still waits when this dies is tried once more, and
/// the keys of what is lost (never their values) are logged.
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

  /// Adds `amount` to the count that `key` holds, or to `absent` where it holds no count of this
  /// type, and returns the count as the run reads it now. The store adds the same amount to what it
  /// holds, also where it held more than the run had read. An int stays within the range of int.
  int AddInt(std::string_view key, int amount, int absent = 0);
  float AddFloat(std::string_view key, float amount, float absent = 0);
  /// A count of one day, whose day is kept under `dayKey`: adds `amount` where `dayKey` holds
  /// `day`, and otherwise begins the count again at `amount` and stores `day`. The store does the
  /// same with what it holds, in the same transaction, so a count and its day never part, also
  /// where the run could not read them first. Returns the count as the run reads it now. Such a
  /// count is changed only through this.
  int AddIntOfDay(std::string_view key, int amount, std::string_view dayKey, std::string_view day);

  /// Whether what the run reads is what the store held when it was read, but for the run's own
  /// changes. False only while a store that is there cannot be read; a missing one reads as empty.
  bool IsRead() const;
  /// Called once a store that could not be read at first has been read late, on the store's own
  /// thread and without its lock, so that it may read and write; also soon after it is given, if
  /// the store was read late before and no listener has been told. One listener; a new one
  /// replaces it, and an empty one removes it.
  void OnRead(std::function<void()> listener);

  /// Waits until everything is stored, for at most `limit`. Returns whether it is.
  bool AwaitStored(std::chrono::milliseconds limit) const;

  /// How often a call on a thread other than the store's own has waited for another program's
  /// lock: never, by design, but for the last try as the store ends. For tests and tools.
  long LockWaitsOffItsThread() const { return _waitsElsewhere; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// A change that the store does not hold yet.
  struct Change {
    /// For a value set, as the store is to hold it, or none to delete the key. For a count, the
    /// amount that is added.
    std::optional<Value> value;
    KeyKind kind = KeyKind::Choice;
    /// Whether it is a count. Then `start` is what the key takes where it holds no such count.
    bool added = false;
    std::optional<Value> start;
    /// For a count of a day: the key of its day, and the day, for which the amount is added.
    std::string dayKey;
    std::string day;
  };
  using Changes = std::map<std::string, Change, std::less<>>;
  class Database;
  struct Opened;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, std::optional<Value> value, KeyKind kind);
  template <class T>
  T Add(std::string_view key, T amount, T absent);
  /// Puts a change after what waits for its key. With the lock held, as are those below.
  void Queue(std::string_view key, Change change);
  /// Has the store's thread retry, and wakes whoever waits.
  void Changed();
  /// How long a lock is waited for on the calling thread: only on the store's own.
  std::chrono::milliseconds Patience() const;
  /// Opens the store, where it can be opened; first normally, and with the log's index in memory
  /// only where the shared-memory file cannot be made or sized. Throws `FileError`.
  Opened Open(std::chrono::milliseconds patience) const;
  /// Opens the store, without the lock where it waits, and takes what it holds; where another
  /// program holds it, reads it beside that program if it is still unread.
  void Connect(std::unique_lock<std::mutex>& lock);
  /// Reads what it can without writing anything, as a full disk allows.
  void ReadAsItStands();
  /// Reads as the program that holds the store reads it, where it can. Takes no lock.
  std::optional<Values> ReadBesideHolder(std::chrono::milliseconds patience) const;
  /// Opens the store if it is not open, and writes what waits, on this thread, where no other
  /// thread writes now.
  void StorePending(std::chrono::milliseconds patience);
  /// Throws `FileError`.
  void TryToStore(std::chrono::milliseconds patience);
  /// On the store's thread: writes what waits without the lock held, so that the game reads and
  /// writes on meanwhile, and puts what failed back before what came since.
  void StoreBeside(std::unique_lock<std::mutex>& lock);
  /// Takes what the store holds now for the keys that it has just written.
  void TakeHeld(const Values& held);
  /// One step of the store's thread.
  void Step(std::unique_lock<std::mutex>& lock);
  /// Runs `write`, which may throw `FileError`. Damage that it finds sets the store aside, and the
  /// new one is written once; another program's lock or any other failure is logged, and a store
  /// that is still unread is read as far as it can be.
  void Attempt(const std::function<void()>& write);
  /// Takes a store that has just been opened: takes what it holds, and writes what waits.
  void Adopt(Opened opened);
  /// Takes what the store holds for each key that the run has not changed, and what it holds as
  /// the base of each count that the run added to.
  void Merge(Values stored);
  /// Closes the store, moves its files away, and has every value in memory wait for the new one.
  void SetAside(const FileError& damage);
  /// Logs a failure unless it is the one logged last.
  void Failed(const FileError& error, std::string_view consequence);
  bool AllStored() const { return _database && _pending.empty() && _writing.empty(); }
  /// Whether the store's thread has something to do.
  bool Unsettled() const;
  /// Begins the thread that retries, unless it runs.
  void KeepTrying();
  void Retry();

  const Path _file;
  const PreferenceTiming _timing;
  mutable std::mutex _mutex;
  /// Null while the store cannot be opened. Used by one thread at a time, which holds `_using`,
  /// and set or reset only with both held.
  std::unique_ptr<Database> _database;
  std::mutex _using;
  /// As the run reads them.
  Values _values;
  /// What the store does not hold yet, but for what the store's thread is writing now.
  Changes _pending;
  /// What the store's thread is writing, without the lock, which is put back if it fails.
  Changes _writing;
  /// Whether `_values`, but for what waits, are what the store held when it was last read.
  bool _read = false;
  /// Whether the store has been read since the listener was last told, having been unread.
  bool _readLate = false;
  std::function<void()> _onRead;
  /// Why the last write failed, or empty if it succeeded.
  std::string _failure;
  bool _quitting = false;
  /// The first try of the store's thread comes at once, for a store that could not be read.
  bool _tryAtOnce = false;
  /// Wakes the retrying thread, and whoever awaits the store.
  mutable std::condition_variable _changed;
  std::thread _retrying;
  std::atomic<std::thread::id> _storeThread;
  mutable std::atomic<long> _waitsElsewhere = 0;
};

}  // namespace tessaly::platform
