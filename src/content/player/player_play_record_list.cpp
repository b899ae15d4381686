/*
 * Keeps a gallery list in two parts: _idList, the full order of ids, which is saved, and _list,
 * the pictures loaded so far for the first of them. A change of the ids empties _list and raises
 * _revision, so that a load already under way can tell that its page is out of date. Expand fills
 * _list again, page by page, through PlayerModel.
 */
#include "content/player/player_play_record_list.h"

#include <algorithm>
#include <unordered_set>

#include "content/player/player_model.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/framework.h"

namespace tessaly::content {

PlayerPlayRecordList::PlayerPlayRecordList(const std::string& name)
    : ImmutableList(name), _file(name, IdFile::Format::List) {}

FieldBase::StorageJob PlayerPlayRecordList::BuildLoadTask() {
  return [this] { return Load(); };
}

FieldBase::StorageJob PlayerPlayRecordList::BuildSaveTask() {
  return [this] { return _file.Save(_idList); };
}

void PlayerPlayRecordList::AddLevel(const PictureData& level) {
  if (std::ranges::find(_idList, level.id) == _idList.end()) {
    ReInsertLevel(level);
  } else {
    SaveAndNotify();
  }
}

void PlayerPlayRecordList::RemoveLevel(const PictureData& level) {
  if (std::erase(_idList, level.id) > 0) DropPictures();
  SaveAndNotify();
}

void PlayerPlayRecordList::ReInsertLevel(const PictureData& level) {
  std::erase(_idList, level.id);
  _idList.insert(_idList.begin(), level.id);
  DropPictures();
  SaveAndNotify();
}

// Ids new to the list go first, in the order of members, and the rest keep their order: [a, b, c]
// with members [d, c, a] becomes [d, a, c]. If nothing changes, the loaded pictures stay and
// nobody is notified.
void PlayerPlayRecordList::Reconcile(const PictureIds& members) {
  std::unordered_set unplaced(members.begin(), members.end());
  PictureIds kept;
  for (const std::string& id : _idList) {
    if (unplaced.erase(id) > 0) kept.push_back(id);
  }
  PictureIds ids;
  for (const std::string& id : members) {
    if (unplaced.contains(id)) ids.push_back(id);
  }
  ids.insert(ids.end(), kept.begin(), kept.end());
  if (ids == _idList) return;

  _idList = std::move(ids);
  DropPictures();
  SaveAndNotify();
}

Task<> PlayerPlayRecordList::Expand(int expandRange) {
  if (endReached()) return {};
  // A call during a load joins it, and its own expandRange is then ignored.
  if (_expandTask.done()) _expandTask = LoadFromDisk(expandRange);
  return _expandTask;
}

Task<> PlayerPlayRecordList::Load() {
  _idList = co_await RunOnPool([file = _file] { return file.Load(); });
  DropPictures();
}

Task<> PlayerPlayRecordList::SaveInBackground() {
  try {
    co_await _file.Save(_idList);
  } catch (const std::exception& error) {
    Log::Exception(error);  // The next save, or else the next start, makes up for it.
  }
}

Task<int> PlayerPlayRecordList::LoadFromDisk(int expandRange) {
  // With 25 ids, 20 of them loaded, and a range of 10, the page has 5.
  const int count = std::min(expandRange, static_cast<int>(_idList.size()) - Length());
  if (count <= 0) co_return 0;

  const auto first = _idList.begin() + Length();
  const int revision = _revision;
  try {
    const Pictures page = co_await Framework::Model<PlayerModel>().LoadPlayRecordsFromLocalStorage(
        PictureIds(first, first + count));
    if (revision == _revision) {
      _list.insert(_list.end(), page.begin(), page.end());
      co_return count;
    }
  } catch (const std::exception& error) {
    Log::Exception(error);
    // A missing record makes the model take its id out of this list, which raises the revision,
    // and the load is tried again with the ids left. With no such change it ends here, rather than
    // trying for ever.
    if (revision == _revision) co_return 0;
  }
  // Whoever heard of the change may have joined this load, and waits for the new order.
  co_return co_await LoadFromDisk(expandRange);
}

void PlayerPlayRecordList::DropPictures() {
  _list.clear();
  ++_revision;
}

void PlayerPlayRecordList::SaveAndNotify() {
  SaveInBackground().Detach();
  NotifyValueChange();
}

}  // namespace tessaly::content
