#pragma once

#include <string>

#include "content/pictures/picture_data.h"
#include "frame/enums.h"
#include "gameplay/model/operation_record.h"
#include "gameplay/model/play_model.h"

namespace tessaly::gameplay {

/// The state of the picture that is being coloured, shared by the controller's collaborators. The
/// first three members are there from the start; the `PictureLoader` brings the rest.
struct OpenPicture {
  const std::string& id() const { return level->id; }
  const content::RenderSpecification& specific() const { return *level->imageRenderSpecific(); }

  /// 100 only when every region is filled.
  int percent() const { return static_cast<int>(operationRecord.gameProgress() * 100); }
  bool complete() const { return operationRecord.gameComplete(); }

  Vec2 CenterOf(const Region& region) const {
    return region.NormalizedCenter(specific().stencilTextureSize);
  }
  /// The first unfilled region of the selected colour, or null.
  Region* NextRegion() const {
    if (!currentPlan) return nullptr;
    const auto next = std::ranges::find(currentPlan->regions, false, &Region::filled);
    return next == currentPlan->regions.end() ? nullptr : *next;
  }

  /// Enters a fill into the model. The region must be unfilled and have a colour.
  void MarkFilled(Region& region) {
    region.SetFilled(true);
    region.plan->SetFillCount(region.plan->fillCount() + 1);
    operationRecord.AddOperation(region.data.index);
  }

  PicturePtr level;
  /// Where it was opened from, for the reports.
  ViewType location = ViewType::None;
  std::string category;

  PlayRecordPtr playRecord;
  PlayModel model;
  OperationRecord operationRecord{1, {}};
  /// Its size on the canvas at zoom 1.
  Vec2 rendererSize{0};
  /// The colour that was selected last, which may have been completed since.
  Group* currentPlan = nullptr;

  /// The record's progress when it was opened, and what has been spent since.
  int lastProgress = 0;
  int playTime = 0;
  int autoFindUsed = 0;
  int autoFillUsed = 0;
  /// The fills that it was opened with, and the taps since. A bucket's fills do not count.
  int user_PaintColor_count = 0;
};

}  // namespace tessaly::gameplay
