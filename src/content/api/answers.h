#pragma once

// From the server's records to the game's own. These run on any thread, and throw `DecodeError`
// when an array or one of its elements is null, or a date is out of range.

#include "content/api/api_records.h"
#include "content/api/launch_data.h"
#include "content/pictures/picture_data.h"

namespace tessaly::content {

/// The pictures of one answer. They are new objects until `PlayerModel::RegisterLevels` has seen
/// them.
struct PicturePage {
  Pictures pictures;
  /// Entries left out because their id is refused. They still count when paging.
  int dropped = 0;

  int entryCount() const { return static_cast<int>(pictures.size()) + dropped; }
};

LaunchData ConvertLaunchAnswer(const LaunchAnswer& answer);
PicturePage ConverElements(const JsonArray<PictureElementType>& elements);

PictureSuperscriptType convertSuperscriptType(int cornerMarker);
PictureUnlockType convertUnlockType(int unlockType);

}  // namespace tessaly::content
