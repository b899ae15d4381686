#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/packages/package_loader.h"
#include "content/pictures/picture_data.h"
#include "content/player/play_record_store.h"
#include "content/player/play_record_writer.h"
#include "content/player/player_play_record_list.h"
#include "frame/model/model_base.h"

namespace tessaly::content {

/// The player's pictures: the one shared `PictureData` of every picture met in this run, their play
/// records, and the gallery's three lists.
///
/// A record is on disk when the call that saves it returns. The registry of saved pictures and the
/// lists follow in the background, and the load job squares them with the records, so neither a
/// kill nor a failed write in between can hide a picture. A record that the disk refuses fails its
/// save, keeps its new values in memory, and is written as soon as the disk takes it, with the
/// registry and the lists that its save would have changed (`PlayRecordWriter`).
///
/// Main thread only. The thread pool just reads files into new objects, which are merged here.
class PlayerModel : public ModelBase {
 public:
  /// Needs the file service.
  PlayerModel();

  /// Comes before the load job.
  void Init();
  StorageJob BuildLoadTask() override;

  /// Null for a picture that has not been registered or loaded.
  PicturePtr GetPictureData(const std::string& id) const;

  /// Makes pictures from the server known. Gives the shared instance of each, in the same order and
  /// with its play record: use those from now on.
  Task<Pictures> RegisterLevels(Pictures infos);

  /// One picture for each id. Fails if one of them has no record, which then leaves the lists.
  Task<Pictures> LoadPlayRecordsFromLocalStorage(PictureIds ids);

  /// The record to colour the picture with. Its package is fetched if the picture has never been
  /// opened, if its files have gone from the cache, or if the record's copy of the meta file is
  /// damaged; see `PackageLoader::Load` for the errors. A new record becomes the picture's
  /// `progressData` only when it is saved.
  ///
  /// Null for a picture with neither a record nor a package.
  Task<PlayRecordPtr> BuildPlayRecord(PicturePtr data);
  /// For the loading screen's progress bar. Null while no package is being downloaded.
  std::shared_ptr<const HttpRequest> runningDownload() const { return _packages.runningDownload(); }

  /// With `updateGallery`, also moves the picture to the list that it now belongs in.
  Task<> SavePlayRecord(PlayRecordPtr record, bool updateGallery);
  /// For the autosave, whose frames must not wait for the disk: this record is there only when the
  /// task completes. It never replaces one that was saved after the call.
  Task<> SavePlayRecordInBackground(PlayRecordPtr record);

  Task<> ToggleFavourite(PicturePtr target);
  Task<> AddToFavourite(PicturePtr level);
  Task<> RemoveFromFavourite(PicturePtr level);

  std::string ProgressFilePath(std::string_view levelId) const { return _records.PathOf(levelId); }
  const std::string& RegistryFilePath() const { return _registryFile.path(); }

  PlayerPlayRecordList completedList{"CompletedList"};
  PlayerPlayRecordList inProgressList{"InProgressList"};
  PlayerPlayRecordList galleryFavouriteList{"FavoriteList"};

 private:
  using PictureTable = std::map<std::string, PicturePtr>;

  void LoadRegistry();
  Task<> Load(StorageJob loadLists);
  Task<PictureTable> ReadUnknownRecords(PictureIds ids) const;
  void LoadProgressDataFromLocal(const PicturePtr& picture);
  void Forget(const std::string& id);

  Task<PlayRecordPtr> LoadPictureResourceFromRemote(PicturePtr data);
  Task<> UpdatePlayRecordRegistry(const PlayRecordPtr& record);
  Task<> SavePlayRecordRegistry() const;
  void UpdatePlayedPictureLists(const PicturePlayRecord& record);
  void OnWrittenAtLast(const PlayRecordPtr& record, PlayRecordWriter::Owed owed);
  Task<> RegisterQuietly(PlayRecordPtr record);

  PictureTable _levels;
  std::set<std::string> _playedPictures;
  IdFile _registryFile{"playedPictureRegistry", IdFile::Format::Set};
  PlayRecordStore _records;
  PlayRecordWriter _writer;
  PackageLoader _packages;
};

}  // namespace tessaly::content
