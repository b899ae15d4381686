#include "content/player/player_model.h"

#include <unordered_set>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"

namespace tessaly::content {
namespace {

/// Gives the picture the stored record. What the server says of the picture wins.
void AttachRecord(const PicturePtr& picture, const PictureData& stored) {
  picture->progressData = std::make_shared<PicturePlayRecord>(picture);
  picture->progressData->Copy(*stored.progressData, /*overwriteData=*/false);
}

/// The little that a later answer may change about a known picture.
void TakeNews(PictureData& known, const PictureData& latest) {
  if (!known.categories) known.categories = latest.categories;
  if (!known.test || known.test == "0") known.test = latest.test;
  known.superscriptType = latest.superscriptType;
}

/// A record can decode and yet be damaged. Its package then restores the groups and regions.
bool IsPlayable(const PicturePlayRecord& record) {
  try {
    CheckPlayable(record.groupConfigs, record.regionConfigs);
    return true;
  } catch (const DecodeError& error) {
    Log::Exception(error, LogLevel::Warning);
    return false;
  }
}

void TakeMeta(PicturePlayRecord& record, PictureMeta meta) {
  // A game may be using the record, and holds references into its groups and regions.
  if (record.groupConfigs == meta.groupConfigs && record.regionConfigs == meta.regionConfigs) {
    return;
  }
  record.groupConfigs = std::move(meta.groupConfigs);
  record.regionConfigs = std::move(meta.regionConfigs);

  // The package may have been redrawn since the picture was started.
  std::unordered_set<int> regions;
  for (const auto& region : record.regionConfigs) {
    if (region) regions.insert(region->index);
  }
  std::erase_if(record.playback, [&regions](int filled) { return !regions.contains(filled); });
}

PictureIds IdsOf(const std::vector<Standing>& standings, bool Standing::* belongs) {
  PictureIds ids;
  for (const Standing& standing : standings) {
    if (standing.*belongs) ids.push_back(standing.id);
  }
  return ids;
}

}  // namespace

PlayerModel::PlayerModel()
    : _records(Framework::Service<FileService>().saveRoot()),
      _writer(_records, [this](const PlayRecordPtr& record, PlayRecordWriter::Owed owed) {
        OnWrittenAtLast(record, owed);
      }) {}

void PlayerModel::Init() {
  LoadRegistry();
  AddField(completedList);
  AddField(inProgressList);
  AddField(galleryFavouriteList);
}

FieldBase::StorageJob PlayerModel::BuildLoadTask() {
  return [this, loadLists = ModelBase::BuildLoadTask()] { return Load(loadLists); };
}

PicturePtr PlayerModel::GetPictureData(const std::string& id) const {
  const auto found = _levels.find(id);
  return found == _levels.end() ? nullptr : found->second;
}

Task<Pictures> PlayerModel::RegisterLevels(Pictures infos) {
  PictureIds ids;
  for (const PicturePtr& picture : infos) ids.push_back(picture->id);
  const PictureTable stored = co_await ReadUnknownRecords(ids);

  for (PicturePtr& picture : infos) {
    const auto [entry, isNew] = _levels.try_emplace(picture->id, picture);
    if (!isNew) {
      TakeNews(*entry->second, *picture);
      picture = entry->second;
    } else if (stored.contains(picture->id)) {
      AttachRecord(picture, *stored.at(picture->id));
    }
  }
  co_return infos;
}

Task<Pictures> PlayerModel::LoadPlayRecordsFromLocalStorage(PictureIds ids) {
  _levels.merge(co_await ReadUnknownRecords(ids));

  Pictures pictures;
  for (const std::string& id : ids) {
    const PicturePtr picture = GetPictureData(id);
    if (picture && picture->progressData) {
      pictures.push_back(picture);
    } else {
      Forget(id);
    }
  }
  if (pictures.size() < ids.size()) throw std::runtime_error("Play record not found !!");
  co_return pictures;
}

Task<PlayRecordPtr> PlayerModel::BuildPlayRecord(PicturePtr data) {
  LoadProgressDataFromLocal(data);
  const bool ready = !data->untouched_forLoading() && IsPlayable(*data->progressData) &&
                     PackageLoader::IsUnpacked(*data);
  if (ready || !data->hasV2Url()) co_return data->progressData;
  co_return co_await LoadPictureResourceFromRemote(data);
}

Task<> PlayerModel::SavePlayRecord(PlayRecordPtr record, bool updateGallery) {
  _writer.Write(record, {.lists = updateGallery});
  // The lists do not wait for the registry: that it cannot be written is no reason to skip them.
  const Task<> registered = UpdatePlayRecordRegistry(record);
  if (updateGallery) UpdatePlayedPictureLists(*record);
  co_await registered;
}

Task<> PlayerModel::SavePlayRecordInBackground(PlayRecordPtr record) {
  co_await _writer.WriteInBackground(record);
  co_await UpdatePlayRecordRegistry(record);
}

Task<> PlayerModel::ToggleFavourite(PicturePtr target) {
  const bool isFavourite = target->progressData && target->progressData->isFavorite;
  return isFavourite ? RemoveFromFavourite(target) : AddToFavourite(target);
}

Task<> PlayerModel::AddToFavourite(PicturePtr level) {
  LoadProgressDataFromLocal(level);
  PlayRecordPtr record = level->progressData;
  if (!record) {
    record = std::make_shared<PicturePlayRecord>(level);
    record->progress = PicturePlayRecord::kFavouriteOnly;
  }
  record->isFavorite = true;
  _writer.Write(record, {.favourite = true});

  const Task<> registered = UpdatePlayRecordRegistry(record);
  level->NotifyValueChange();
  galleryFavouriteList.AddLevel(*level);
  co_await registered;
}

Task<> PlayerModel::RemoveFromFavourite(PicturePtr level) {
  if (!level->progressData) co_return;
  level->progressData->isFavorite = false;
  _writer.Write(level->progressData, {.favourite = true});
  level->NotifyValueChange();
  galleryFavouriteList.RemoveLevel(*level);
}

void PlayerModel::LoadRegistry() {
  const PictureIds ids = _registryFile.Load();
  _playedPictures = {ids.begin(), ids.end()};
}

Task<> PlayerModel::Load(StorageJob loadLists) {
  co_await loadLists();
  const auto standings = co_await RunOnPool([records = _records] { return records.Survey(); });

  completedList.Reconcile(IdsOf(standings, &Standing::completed));
  inProgressList.Reconcile(IdsOf(standings, &Standing::inProgress));
  galleryFavouriteList.Reconcile(IdsOf(standings, &Standing::favourite));

  std::set<std::string> saved;
  for (const Standing& standing : standings) saved.insert(standing.id);
  if (saved == _playedPictures) co_return;
  _playedPictures = std::move(saved);
  try {
    co_await SavePlayRecordRegistry();
  } catch (const std::exception& error) {
    Log::Exception(error);  // The game can start without it.
  }
}

/// The stored pictures among those ids that are not in the table yet.
Task<PlayerModel::PictureTable> PlayerModel::ReadUnknownRecords(PictureIds ids) const {
  std::erase_if(ids, [this](const std::string& id) {
    return _levels.contains(id) || !_playedPictures.contains(id);
  });
  return RunOnPool([records = _records, ids = std::move(ids)] {
    PictureTable stored;
    for (const std::string& id : ids) {
      if (PicturePtr picture = records.TryRead(id)) stored.emplace(id, std::move(picture));
    }
    return stored;
  });
}

/// Comes before every new record, so that a saved one which could not be read earlier is never
/// overwritten: it is attached now, or the error stops the caller.
void PlayerModel::LoadProgressDataFromLocal(const PicturePtr& picture) {
  if (picture->progressData) return;
  if (const PicturePtr stored = _records.Read(picture->id)) AttachRecord(picture, *stored);
}

/// One lost record must not keep a gallery page from ever loading.
void PlayerModel::Forget(const std::string& id) {
  for (auto* list : {&completedList, &inProgressList, &galleryFavouriteList}) {
    PictureIds others = list->ids();
    std::erase(others, id);
    list->Reconcile(others);
  }
}

Task<PlayRecordPtr> PlayerModel::LoadPictureResourceFromRemote(PicturePtr data) {
  data->localZipVersion = 2;
  PictureMeta meta = co_await _packages.Load(data);
  // Only now, since the picture may have got a record during the download.
  const auto record =
      data->progressData ? data->progressData : std::make_shared<PicturePlayRecord>(data);
  TakeMeta(*record, std::move(meta));
  co_return record;
}

Task<> PlayerModel::UpdatePlayRecordRegistry(const PlayRecordPtr& record) {
  const PicturePtr picture = record->data();
  picture->progressData = record;
  _levels.try_emplace(picture->id, picture);
  return _playedPictures.insert(picture->id).second ? SavePlayRecordRegistry() : Task<>();
}

Task<> PlayerModel::SavePlayRecordRegistry() const {
  return _registryFile.Save({_playedPictures.begin(), _playedPictures.end()});
}

/// Does what the saves that failed would have done after the write. The registration may have
/// been done already, and then does nothing.
void PlayerModel::OnWrittenAtLast(const PlayRecordPtr& record, PlayRecordWriter::Owed owed) {
  RegisterQuietly(record).Detach();
  if (owed.lists) UpdatePlayedPictureLists(*record);
  if (!owed.favourite) return;
  const PicturePtr picture = record->data();
  if (record->isFavorite) {
    galleryFavouriteList.AddLevel(*picture);
  } else {
    galleryFavouriteList.RemoveLevel(*picture);
  }
  picture->NotifyValueChange();
}

/// Nobody waits for this registration: the load job rebuilds a registry that could not be written.
Task<> PlayerModel::RegisterQuietly(PlayRecordPtr record) {
  try {
    co_await UpdatePlayRecordRegistry(record);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void PlayerModel::UpdatePlayedPictureLists(const PicturePlayRecord& record) {
  const PictureData& picture = *record.data();
  const Standing standing(record);
  if (standing.completed) {
    completedList.AddLevel(picture);
  } else {
    completedList.RemoveLevel(picture);
  }
  if (standing.inProgress) {
    inProgressList.ReInsertLevel(picture);
  } else {
    inProgressList.RemoveLevel(picture);
  }
}

}  // namespace tessaly::content
