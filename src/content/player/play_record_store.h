#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/pictures/picture_data.h"
#include "engine/async/task.h"

namespace tessaly::content {

/// What decides a picture's place in the gallery.
struct Standing {
  explicit Standing(const PicturePlayRecord& record);

  std::string id;
  bool completed;
  bool inProgress;
  bool favourite;
};

/// The play records in the save folder, one file to a picture. These files are the truth about the
/// player's work: the registry and the gallery's lists only index them. Copies stand for the same
/// store, and any thread may use one.
class PlayRecordStore {
 public:
  explicit PlayRecordStore(std::string folder) : _folder(std::move(folder)) {}

  /// Throws std::invalid_argument for an id that is not valid.
  std::string PathOf(std::string_view id) const;

  /// A new picture with the stored fields and its record, or null if there is none. A record that
  /// does not decode is set aside, and then there is none. One that cannot be read at the moment is
  /// left alone, and throws.
  PicturePtr Read(const std::string& id) const;
  /// The same, but logs the error and gives null.
  PicturePtr TryRead(const std::string& id) const;

  void Write(const PicturePlayRecord& record) const;
  /// Writes the record as it is now, from the pool, unless a later write gets there first. Main
  /// thread only.
  Task<> WriteInBackground(const PicturePlayRecord& record) const;

  /// Of every record that can be read, the most recently saved first.
  std::vector<Standing> Survey() const;

 private:
  struct Writes {
    std::atomic<std::uint64_t> begun = 0;
    /// Also keeps a good record from being written, and then set aside in place of the damaged one.
    std::mutex replacing;
    /// By picture id, the number of the write that is on disk.
    std::map<std::string, std::uint64_t> latest;
  };

  void WriteUnlessOvertaken(const PicturePlayRecord& record, std::uint64_t number) const;

  std::string _folder;
  std::shared_ptr<Writes> _writes = std::make_shared<Writes>();
};

}  // namespace tessaly::content
