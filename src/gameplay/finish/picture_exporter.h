#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "frame/enums.h"
#include "frame/events/payloads.h"
#include "gameplay/finish/picture_restorer.h"

namespace tessaly::gameplay {

/// Takes a finished picture out of the game, into the device's gallery or to the share sheet, and
/// tells the player how that went. Both go by way of one file in the cache, which is composed anew
/// each time from the image that was stored when the picture was finished.
class PictureExporter : public Owner {
 public:
  /// `watermarkStamp` comes from `BuildWatermark`. Both must outlive the exporter's work.
  PictureExporter(Node& watermarkStamp, PictureRestorer& restorer)
      : _watermarkStamp(watermarkStamp), _restorer(restorer) {}

  /// The gallery's album that saved pictures go into. The start clears it of what a killed save
  /// left there.
  static constexpr char kAlbum[] = "Tessaly";

  static std::string tempResultPath();

  /// `location` is only reported.
  Task<> Save(PlayRecordPtr record, ViewType location);
  Task<> Share(PlayRecordPtr record, ViewType location);

 private:
  /// False, after a toast, if the file was not written: it then holds another picture, or none.
  Task<bool> SaveResult(PlayRecordPtr record);

  Node& _watermarkStamp;
  PictureRestorer& _restorer;
};

}  // namespace tessaly::gameplay
