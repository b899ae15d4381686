#pragma once

#include <string>

#include "content/pictures/picture_data.h"
#include "content/player/id_file.h"
#include "frame/model/immutable_list.h"
#include "frame/model/state_change_notifier.h"

namespace tessaly::content {

/// One tab of the gallery: a saved list of picture ids, newest first. `Length` and the indexer give
/// only the pictures that `Expand` has loaded so far, and every change of the ids drops those. Its
/// state change listeners hear of every operation on the ids, also of one that changed nothing.
class PlayerPlayRecordList : public ImmutableList<PicturePtr>, public IStateChangeNotifier {
 public:
  /// The file is named after the list. Needs the file service.
  explicit PlayerPlayRecordList(const std::string& name);

  StorageJob BuildLoadTask() override;
  StorageJob BuildSaveTask() override;

  const PictureIds& ids() const { return _idList; }
  /// Every id's picture is loaded.
  bool endReached() const { return _idList.size() == _list.size(); }

  /// At the front, unless it is in the list.
  void AddLevel(const PictureData& level);
  void RemoveLevel(const PictureData& level);
  /// At the front, wherever it was.
  void ReInsertLevel(const PictureData& level);

  /// Makes the list hold exactly these. Those that it has keep their order, and the others go to
  /// the front. Saves and notifies only if that is a change.
  void Reconcile(const PictureIds& members);

  /// Loads up to that many more pictures, or joins the load that is under way. A page that fails
  /// adds nothing. One that a change overtakes is discarded, and the new first page loaded instead.
  Task<> Expand(int expandRange);

 private:
  Task<> Load();
  Task<> SaveInBackground();
  Task<int> LoadFromDisk(int expandRange);
  void DropPictures();
  void SaveAndNotify();

  IdFile _file;
  PictureIds _idList;
  Task<int> _expandTask;
  int _revision = 0;
};

}  // namespace tessaly::content
