#pragma once

// Events of one picture, from its download through its play to the level-clear screen.

#include <string>

#include "frame/enums.h"
#include "frame/events/event_types.h"
#include "frame/events/payloads.h"

namespace tessaly::inline frame {

struct PictureResourceDownlodaded {
  static constexpr EventTypes enumType = EventTypes::PictureResourceDownlodaded;
  /// Megabytes.
  float downloadedSize = 0;
  /// Whole seconds.
  float downloadTime = 0;
  float downloadSpeed = 0;
};

struct PictureMetaParsed {
  static constexpr EventTypes enumType = EventTypes::PictureMetaParsed;
  /// Whole seconds.
  int time = 0;
  std::string id;
};

/// The player enters a picture. The fields tell which list it was opened from.
struct PictureBegan {
  static constexpr EventTypes enumType = EventTypes::PictureBegan;
  PicturePtr level;
  int index = 0;
  std::string category;
  ViewType location = ViewType::None;
  GalleryTab tab = GalleryTab::None;
  int isThemeListView = 0;
};

struct Status_LoadingPageShow {
  static constexpr EventTypes enumType = EventTypes::Status_LoadingPageShow;
};

struct PicturePrepareStarted {
  static constexpr EventTypes enumType = EventTypes::PicturePrepareStarted;
  std::string id;
  ViewType location = ViewType::None;
};

struct PicturePrepareProgressed {
  static constexpr EventTypes enumType = EventTypes::PicturePrepareProgressed;
  /// Percent.
  int progress = 0;
};

struct PictureTextureLoaded {
  static constexpr EventTypes enumType = EventTypes::PictureTextureLoaded;
  /// Milliseconds.
  int time = 0;
  std::string id;
};

struct PicturePaintViewShow {
  static constexpr EventTypes enumType = EventTypes::PicturePaintViewShow;
  std::string id;
};

/// The picture is playable. The times are milliseconds, 0 for a step that did not run.
struct PicturePrepareFinished {
  static constexpr EventTypes enumType = EventTypes::PicturePrepareFinished;
  int loadTime_total = 0;
  int loadTime_download = 0;
  int loadTime_unzip = 0;
  int loadTime_parse = 0;
  std::string id;
  PicturePtr level;
  ViewType location = ViewType::None;
  int position = 0;
  std::string category;
  /// Pictures opened so far, this one included.
  int finish_total = 0;
  int progress = 0;
};

struct State_InTheLevel {
  static constexpr EventTypes enumType = EventTypes::State_PicturePaint;
  PictureSuperscriptType LevelInfoSuperscriptTypeEnum = PictureSuperscriptType::None;
};

struct PicturePrepareRetry {
  static constexpr EventTypes enumType = EventTypes::PicturePrepareRetry;
};

struct PicturePrepareCancel {
  static constexpr EventTypes enumType = EventTypes::PicturePrepareCancel;
};

struct Status_FilledArea {
  static constexpr EventTypes enumType = EventTypes::Status_FillArea;
  std::string id;
  /// Fills in this picture so far.
  int times = 0;
};

struct ViberatePhone {
  static constexpr EventTypes enumType = EventTypes::ViberatePhone;
};

struct ChangeGroup {
  static constexpr EventTypes enumType = EventTypes::ChangeGroup;
  std::string id;
  /// The newly selected colour group, or -1.
  int planid = 0;
  std::string page;
  /// The category that the picture was opened from.
  std::string name;
};

struct UseAutoFind {
  static constexpr EventTypes enumType = EventTypes::UseAutoFind;
  std::string id;
};

struct UseAutoFill {
  static constexpr EventTypes enumType = EventTypes::UseAutoFill;
  std::string id;
};

struct ShowRewardedAdPromoteButton {
  static constexpr EventTypes enumType = EventTypes::ShowRewardedAdPromoteButton;
  /// Seconds that the offer stays.
  float time = 0;
};

struct ResetRewardedAdPromoteButton {
  static constexpr EventTypes enumType = EventTypes::ResetRewardedAdPromoteButton;
};

/// The offer's countdown has run out.
struct HideRewardedAdPromoteButton {
  static constexpr EventTypes enumType = EventTypes::HideRewardedAdPromoteButton;
};

struct PictureFocusChanged {
  static constexpr EventTypes enumType = EventTypes::PictureFocusChanged;
};

struct PictureFocusReset {
  static constexpr EventTypes enumType = EventTypes::PictureFocusReset;
};

struct HighlightPatternSet {
  static constexpr EventTypes enumType = EventTypes::HighlightPatternSet;
  int pattern = 0;
};

struct HighlightPatternConfigPopupShow {
  static constexpr EventTypes enumType = EventTypes::HighlightPatternConfigPopupShow;
  int style = 0;
  std::string color;
  std::string backcolor;
  int size = 0;
};

struct PictureExitClicked {
  static constexpr EventTypes enumType = EventTypes::PictureExitClicked;
};

struct PictureExitCanceled {
  static constexpr EventTypes enumType = EventTypes::PictureExitCanceled;
};

struct PictureExitConfirmed {
  static constexpr EventTypes enumType = EventTypes::PictureExitConfirmed;
};

struct UrgeToCompletePopupShown {
  static constexpr EventTypes enumType = EventTypes::UrgeToCompletePopupShown;
  std::string id;
  /// The picture's categories.
  std::string all_name;
  /// The category that it was opened from.
  std::string name;
  /// Its progress.
  int rate = 0;
  /// "1" for a free picture, else "2".
  std::string type;
  std::string page;
  /// Seconds of play so far.
  int time = 0;
};

struct UrgeToCompletePopupClicked {
  static constexpr EventTypes enumType = EventTypes::UrgeToCompletePopupClicked;
  /// "cancel" or "exit".
  std::string action;
  std::string id;
  int rate = 0;
};

/// The finished picture is about to be shown.
struct PictureReleaseViewShown {
  static constexpr EventTypes enumType = EventTypes::PictureReleaseViewShown;
  PicturePtr level;
  /// Pictures finished so far, this one included.
  int finish_total = 0;
  /// Milliseconds of play.
  int total_time = 0;
};

/// What happened since the picture was opened. The times are milliseconds.
struct PictureGameplayEnded {
  static constexpr EventTypes enumType = EventTypes::PictureGameplayEnded;
  PlayRecordPtr playRecord;
  int autoFindUsed = 0;
  int autoFillUsed = 0;
  int playTime = 0;
  int progressDiff = 0;
  /// All play of a completed picture, and 0 for an unfinished one.
  int totalTime = 0;
};

struct PictureFinished {
  static constexpr EventTypes enumType = EventTypes::PictureFinished;
  PicturePtr levelInfo;
};

struct State_BackToMenu {
  static constexpr EventTypes enumType = EventTypes::State_BackToMain;
};

struct FinishPicContinue {
  static constexpr EventTypes enumType = EventTypes::FinishPicContinue;
  std::string id;
  std::string all_category;
};

struct PictureProgressReset {
  static constexpr EventTypes enumType = EventTypes::PictureProgressReset;
  std::string id;
  std::string location;
};

struct PictureSaved {
  static constexpr EventTypes enumType = EventTypes::PictureSaved;
  std::string id;
  ViewType location = ViewType::None;
  /// False when the gallery denied permission.
  bool succeeded = false;
};

struct PictureShared {
  static constexpr EventTypes enumType = EventTypes::PictureShared;
  std::string id;
  ViewType location = ViewType::None;
};

/// A running replay was stopped.
struct PictureRecordPlayback {
  static constexpr EventTypes enumType = EventTypes::PictureRecordPlayback;
  /// Seconds.
  float duration = 0;
  /// Percent.
  float progress = 0;
  std::string id;
  std::string name;
  std::string page;
  /// Replays started on this screen.
  int count = 0;
};

struct PictureRecordPlaybackClicked {
  static constexpr EventTypes enumType = EventTypes::PictureRecordPlaybackClicked;
  std::string action;
};

struct PurchaseWatermarkRemoval {
  static constexpr EventTypes enumType = EventTypes::PurchaseWatermarkRemoval;
};

}  // namespace tessaly::inline frame
