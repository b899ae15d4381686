#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "content/player/play_record_store.h"
#include "engine/async/owner.h"
#include "engine/async/task.h"

namespace tessaly::content {

/// What a save was to do besides writing its record. After a failed write, that is done once the
/// record is written.
struct OwedAfterWrite {
  /// Move the picture between the completed and in-progress lists.
  bool lists = false;
  /// Add it to or take it from the favourites, and tell its cards.
  bool favourite = false;

  bool any() const { return lists || favourite; }
};

/// Writes the play records, and keeps each one whose write failed (a full disk, one that has turned
/// read-only) until the disk takes it. The record in memory is the truth meanwhile: it reaches the
/// disk as it is by then, without waiting for the player to save anything else. That is tried
/// every second, as the game goes to the background, and once more as it quits, so that a finish
/// made on a full disk survives a run in which room came back.
///
/// Writes are numbered as they begin. A failure never brings back a record that a later write has
/// put on the disk since, and a late success of an earlier write never hides a later failure.
///
/// Main thread only. The writes of the records that it keeps go to the pool, as the autosave's do.
class PlayRecordWriter : public Owner {
 public:
  using Owed = OwedAfterWrite;
  /// Hears of each kept record once it has been written, with what its failed saves owed, and of
  /// a failed save whose record a later write has put on the disk, if it owed anything.
  using OnWritten = std::function<void(const PlayRecordPtr& record, Owed owed)>;

  /// The listener must outlive this.
  PlayRecordWriter(PlayRecordStore store, OnWritten onWritten);

  /// Writes at once, on this thread. Throws what the store throws; after a `FileError` the record
  /// is kept.
  void Write(const PlayRecordPtr& record, Owed owed = {});
  /// The same, from the pool (`PlayRecordStore::WriteInBackground`).
  Task<> WriteInBackground(PlayRecordPtr record, Owed owed = {});

 private:
  struct Kept {
    PlayRecordPtr record;
    /// The record does not keep its picture alive.
    PicturePtr picture;
    /// The number of the last write that failed.
    std::uint64_t write = 0;
    Owed owed;
  };

  void Landed(const PlayRecordPtr& record, std::uint64_t write);
  void Failed(const PlayRecordPtr& record, std::uint64_t write, Owed owed);
  Task<> RetryEverySecond();
  Task<> WriteKept(bool lastChance);
  Task<> WriteAgain(PlayRecordPtr record, PicturePtr picture, bool lastChance);

  PlayRecordStore _store;
  OnWritten _onWritten;
  std::uint64_t _begun = 0;
  /// By picture id, the number of the last write that reached the disk.
  std::map<std::string, std::uint64_t> _landed;
  std::map<std::string, Kept> _kept;
  Task<> _retrying;
};

}  // namespace tessaly::content
