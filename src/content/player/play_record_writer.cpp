/*
 * Passes records to the store and holds on to those that the disk refused, trying them again until
 * they land. Each attempt takes a number from _begun; a success goes to Landed, and a save's
 * FileError to Failed. Both compare numbers, since background writes can finish in another order
 * than they began. One retry loop at a time runs while _kept has entries.
 */
#include "content/player/play_record_writer.h"

#include <algorithm>
#include <vector>

#include "engine/async/wait.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/files/files.h"

namespace tessaly::content {
namespace {

/// As often as the preference store tries again: a kill soon after room came back loses little.
constexpr float kRetrySeconds = 1;

}  // namespace

PlayRecordWriter::PlayRecordWriter(PlayRecordStore store, OnWritten onWritten)
    : _store(std::move(store)), _onWritten(std::move(onWritten)) {
  Application::Get().pauseChanged.Connect(*this, [this](bool paused) {
    if (paused) WriteKept(/*lastChance=*/false).Detach();
  });
  Application::Get().quitting.Connect(*this, [this] { WriteKept(/*lastChance=*/true).Detach(); });
}

void PlayRecordWriter::Write(const PlayRecordPtr& record, Owed owed) {
  const std::uint64_t write = ++_begun;
  try {
    _store.Write(*record);
  } catch (const platform::FileError&) {
    Failed(record, write, owed);
    throw;
  }
  Landed(record, write);
}

Task<> PlayRecordWriter::WriteInBackground(PlayRecordPtr record, Owed owed) {
  const std::uint64_t write = ++_begun;
  try {
    co_await _store.WriteInBackground(*record);
  } catch (const platform::FileError&) {
    Failed(record, write, owed);
    throw;
  }
  Landed(record, write);
}

void PlayRecordWriter::Landed(const PlayRecordPtr& record, std::uint64_t write) {
  const std::string id = record->data()->id;
  std::uint64_t& landed = _landed[id];
  landed = std::max(landed, write);
  const auto kept = _kept.find(id);
  // Save 9 may fail while retry 8 is still running. When 8 lands, the entry holds 9 and stays, as
  // the disk may lack what 9 was to write.
  if (kept == _kept.end() || kept->second.write > write) return;

  const Owed owed = kept->second.owed;
  // Erased before the listener is called, so that a save made from there meets no stale entry.
  _kept.erase(kept);
  Log::Info("The play record of {} is written at last", id);
  _onWritten(record, owed);
}

void PlayRecordWriter::Failed(const PlayRecordPtr& record, std::uint64_t write, Owed owed) {
  PicturePtr picture = record->data();
  const std::string& id = picture->id;
  if (const auto landed = _landed.find(id); landed != _landed.end() && landed->second > write) {
    // A later write has put the record on the disk, as it was after this one began.
    if (owed.any()) _onWritten(record, owed);
    return;
  }
  const auto [kept, isNew] = _kept.try_emplace(id);
  Kept& entry = kept->second;
  entry.record = record;
  // The id refers into this picture, which the entry now keeps alive for the log line below.
  entry.picture = std::move(picture);
  entry.write = std::max(entry.write, write);
  // Debts add up: a failed gallery save and then a failed favourite leave both to be done.
  entry.owed.lists |= owed.lists;
  entry.owed.favourite |= owed.favourite;
  if (isNew) Log::Warning("The play record of {} is kept in memory until it can be written", id);
  if (_retrying.done()) _retrying = RetryEverySecond();
}

Task<> PlayRecordWriter::RetryEverySecond() {
  while (!_kept.empty()) {
    co_await Delay(kRetrySeconds);
    co_await WriteKept(/*lastChance=*/false);
  }
}

Task<> PlayRecordWriter::WriteKept(bool lastChance) {
  std::vector<Task<>> writes;
  for (const auto& [id, kept] : _kept) {
    writes.push_back(WriteAgain(kept.record, kept.picture, lastChance));
  }
  co_await WhenAll(std::move(writes));
}

// Takes both by value, since Landed erases the kept entry, which may hold the last reference to
// the picture that the record needs. A failed try leaves the entry for the next one.
Task<> PlayRecordWriter::WriteAgain(PlayRecordPtr record, PicturePtr picture, bool lastChance) {
  const std::uint64_t write = ++_begun;
  try {
    co_await _store.WriteInBackground(*record);
  } catch (const platform::FileError& error) {
    // Each try is logged by the write itself; only the last one says what it costs.
    if (lastChance) {
      Log::Warning("The play record of {} is lost as the game quits. {}", picture->id,
                   error.what());
    }
    co_return;
  }
  Landed(record, write);
}

}  // namespace tessaly::content
