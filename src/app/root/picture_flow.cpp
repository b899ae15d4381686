/*
 * Turns the messages for opening, leaving, finishing and restarting a picture into ordered steps
 * on the main pages, the loading screen, the game view and the popups. Three members hold the
 * state between steps: the cached enter message, the cached exit message and the busy flag
 * _notDeepLinkJump. An entry runs through DoEnterGame, PrepareBehindLoadingScreen, LoadLevel and
 * StartPicture. A way out ends the game, swaps the screens and closes with PresentMainUIView, with
 * the level-clear screen in between for a finished picture. Forget empties all three members, so a
 * step that reads the enter message has to run before it.
 */
#include "app/root/picture_flow.h"

#include "browse/library/library_view.h"
#include "content/api/level_list_api.h"
#include "content/api/remote_api_service.h"
#include "content/pictures/picture_data.h"
#include "content/player/player_model.h"
#include "economy/ads/advertisement_service.h"
#include "economy/ads/placements.h"
#include "economy/guides/engagement.h"
#include "economy/notifications/notification_popup.h"
#include "economy/privileges/privilege_service.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "frame/events/events.h"
#include "frame/exceptions.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "gameplay/flow/picture_gameplay_controller.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "shell/loading/loading_failed_popup.h"
#include "shell/loading/loading_view_new.h"
#include "shell/mesh/loading_image_replicator.h"
#include "shell/popups/touch_block.h"

namespace tessaly::app {
namespace {

using content::PictureUnlockType;
using economy::Engagement;
using shell::TouchBlock;

/// The loading screen stays this long after a failure, so that it does not just flash by.
constexpr float kFailureDelaySeconds = 1.1f;

auto& Ads() { return Framework::Service<economy::AdvertisementService>(); }
auto& Popups() { return Framework::Service<shell::PopupManager>(); }
auto& Player() { return Framework::Model<content::PlayerModel>(); }

bool IsComplete(const PlayRecordPtr& record) {
  return record && record->progress == content::PicturePlayRecord::kCompleted;
}

/// A picture that was new has no record of its own until a save of it works. When every save has
/// failed, the finished one is only in memory; the picture keeps it for the rest of the run, so
/// that its level-clear screen and its card show the finished work, and the next save that works
/// stores it.
void KeepFinishedRecord(const PlayRecordPtr& record) {
  // An unfinished record is left alone, and a record that the picture already has is not replaced.
  if (!IsComplete(record)) return;
  const PicturePtr picture = record->data();
  if (!picture->progressData) picture->progressData = record;
}

void CloseAllPopups() {
  while (!Popups().noVisiblePopup()) Popups().Pop();
}

/// An open popup stays on top until the loading screen is in, and its buttons could end the entry.
std::optional<TouchBlock> BlockOpenPopups() {
  if (Popups().noVisiblePopup()) return std::nullopt;
  return std::optional<TouchBlock>(std::in_place, Popups());
}

std::optional<content::Url> ThumbnailOf(content::PictureData& picture) {
  picture.ValidateThumbnail(/*forceRefresh=*/false);
  return picture.thumbnailUrl();
}

}  // namespace

gameplay::PictureGameplayController& PictureFlow::controller() const {
  return _gameView.controller();
}

// The way in.

void PictureFlow::OnEnterGame(const shell::EnterGame& message) {
  // An exit that led to a level-clear screen stays cached until that screen is left, so no other
  // picture can be opened from a card meanwhile. A second tap on a card finds the enter message of
  // the first and is dropped too.
  if (_cachedEnterGameMessage || _cachedExitGameMessage) return;
  _cachedEnterGameMessage = message;
  DoEnterGame(Entry::Resume).Detach();
}

void PictureFlow::OnResetGame(const shell::ResetGame& message) {
  // Unlike OnEnterGame this lets a cached exit message pass, because a restart may come from the
  // level-clear screen, whose exit is still cached.
  if (_cachedEnterGameMessage) return;
  _cachedEnterGameMessage = message;
  DoEnterGame(Entry::Restart).Detach();
}

// The check and the erasing happen before any screen changes, so a refusal or an exception leaves
// the player on the page where the request was made. From SetVisable on, the loading screen covers
// the rest of the work.
Task<> PictureFlow::DoEnterGame(Entry entry) {
  _notDeepLinkJump = true;
  const auto popupBlock = BlockOpenPopups();
  try {
    if (!co_await CheckEnterCondition(entry)) co_return OnEnterGameFailed();
    if (entry == Entry::Restart) co_await EraseProgress();
    // Dropped only once the check and the save have worked, since AbandonEntry reads it to tell
    // whether a failed restart goes back to an exit that is still open.
    _cachedExitGameMessage.reset();
  } catch (const std::exception& error) {
    Log::Exception(error);
    co_return AbandonEntry();
  }

  const shell::EnterGame& enter = *_cachedEnterGameMessage;
  content::PictureData& picture = *enter.level;
  const bool played = !picture.untouched_forLoading();
  _loadingView.SetData(picture.isIP, picture.id, ThumbnailOf(picture), played);
  _loadingView.SetVisable(true);
  _gameView.SetVisable(true);
  // Detached, so this coroutine ends, and with it popupBlock, while the loading goes on.
  PrepareBehindLoadingScreen().Detach();
  shell::LoadingImageReplicator::PauseTween(true);
  Fire(PictureBegan{.level = enter.level,
                    .index = enter.index,
                    .category = enter.category,
                    .location = enter.location,
                    .tab = enter.tab,
                    .isThemeListView = enter.isThemeListView});
}

// Only a start from nothing has to pay. A Video picture with some progress resumes at once, but
// restarting the same picture counts as starting from nothing and asks for the video again.
// Without VIP status, a picture locked as VIP is refused and other unlock types get in.
Task<bool> PictureFlow::CheckEnterCondition(Entry entry) {
  const content::PictureData& picture = *_cachedEnterGameMessage->level;
  const bool fromNothing = entry == Entry::Restart || picture.untouched();
  if (!fromNothing || economy::IsVip()) co_return true;
  if (picture.unlockType == PictureUnlockType::Video) {
    co_return co_await Ads().ShowVideo(economy::PictureUnlock());
  }
  co_return picture.unlockType != PictureUnlockType::VIP;
}

void PictureFlow::OnEnterGameFailed() {
  // Read before AbandonEntry, which clears the message that holds the level.
  const PictureUnlockType lock = _cachedEnterGameMessage->level->unlockType;
  AbandonEntry();
  if (lock == PictureUnlockType::VIP) {
    Fire(PushNotification{.notificationType = NotificationType::PremiumGuide});
    Fire(ShowNotificationPopup{});
  } else {
    Fire(ShowToastMessage{.type = ShowToastMessage::MessageType::NoAdFill});
  }
}

void PictureFlow::AbandonEntry() {
  _cachedEnterGameMessage.reset();
  // If this was a restart, the exit before it goes on until its level-clear screen is closed.
  _notDeepLinkJump = _cachedExitGameMessage.has_value();
}

// Clears the record in place and saves it, so the level must already have one. If the save fails,
// the old content is put back and the exception goes on to DoEnterGame, which gives up the restart
// with the progress intact. The reset is announced only after a save that worked.
Task<> PictureFlow::EraseProgress() {
  const shell::EnterGame& enter = *_cachedEnterGameMessage;
  const PlayRecordPtr record = enter.level->progressData;
  content::PicturePlayRecord before = *record;
  record->progress = 0;
  record->playTime = 0;
  record->playback.clear();
  try {
    // Holds back touches just for the save; the block ends with this scope, whether the save works
    // or throws.
    const TouchBlock block(Popups());
    co_await Player().SavePlayRecord(record, /*updateGallery=*/false);
  } catch (const std::exception&) {
    *record = std::move(before);
    throw;
  }
  Fire(PictureProgressReset{.id = enter.level->id,
                            .location = Utils::GetLocationString(enter.location)});
}

// Swaps the screens only after the loading screen has finished appearing, so that the player does
// not see the pages vanish. The ad comes next and the level is loaded after it.
Task<> PictureFlow::PrepareBehindLoadingScreen() {
  {
    // DoEnterGame does not wait for this coroutine, so its own block cannot be relied on to last
    // until the loading screen is in.
    const auto popupBlock = BlockOpenPopups();
    co_await _loadingView.visibilityAction();
  }
  Fire(Status_LoadingPageShow{});
  _screens.ClearDynamicAltas();
  _screens.SetCurrentPageVisable(false);
  _screens.SetVisable(false);
  // Noted for PresentLastCollection, which decides on the way back whether to open the collection
  // again.
  _fromCollection = _screens.currentMainPage() == ViewType::CollectionView;
  // The level-clear screen of a restarted picture, or whatever a push message found open.
  CloseAllPopups();

  const shell::EnterGame& enter = *_cachedEnterGameMessage;
  // The first picture of the daily page is let in without the ad unless the configuration asks for
  // one: index 0 gives disabled = true when the config flag is false, while index 1 always gives
  // false.
  const bool todaysGift = enter.location == ViewType::DailyView && enter.index == 0 &&
                          !Framework::globalConfig().dailyUnlockWillRequestInterstitial;
  co_await Ads().ShowVideo(economy::EnterPicture(enter.level, /*disabled=*/todaysGift));
  co_await LoadLevel();
}

// Used for the first try and for each retry, so it sets the busy flag itself. A failure counts as
// a connection problem unless unpacking reports a full disk, and is then shown in a popup over the
// loading screen, which stays up.
Task<> PictureFlow::LoadLevel() {
  _notDeepLinkJump = true;
  std::string reason;
  auto cause = shell::LoadingFailure::Cause::Connection;
  try {
    co_return co_await StartPicture();
  } catch (const ZipFileException& error) {
    Log::Exception(error);
    reason = error.what();
    if (error.cause == UnpackFailure::DiskFull) cause = shell::LoadingFailure::Cause::DiskFull;
  } catch (const std::exception& error) {
    Log::Exception(error);
    reason = error.what();
  }

  co_await Delay(kFailureDelaySeconds);
  content::PictureData& picture = *_cachedEnterGameMessage->level;
  Popups().PushType(PopupType::LoadingFailed,
                    shell::LoadingFailure{.thumbnail = ThumbnailOf(picture), .cause = cause});
  Fire(StartupFailed{.position = "start_pic", .reason = reason, .id = picture.id});
  // Cleared last: from here on loadHasFailed is true, and the buttons for retry and cancel are
  // obeyed.
  _notDeepLinkJump = false;
}

Task<> PictureFlow::StartPicture() {
  // A copy, so that the reports after the waits do not depend on the cached message.
  const shell::EnterGame enter = *_cachedEnterGameMessage;
  const content::PictureData& picture = *enter.level;
  Stopwatch loadTime;
  co_await controller().StartGame(enter.level, enter.location, enter.category);
  // Stopped before the loading screen goes away, so that its closing animation is not counted as
  // load time.
  loadTime.Stop();

  Ads().ShowBanner(economy::AdvertisementService::kColoringBanner);
  _loadingView.SetVisable(false);
  co_await _loadingView.visibilityAction();
  Fire(PicturePaintViewShow{.id = picture.id});

  Engagement::AddUser_EnterSum_Count(1);
  Engagement::TryShowScoreGuide(Engagement::kEnter);
  Fire(PicturePrepareFinished{
      .loadTime_total = loadTime.elapsedMilliseconds(),
      .loadTime_download = picture.Time_Download,
      .loadTime_unzip = picture.Time_UnZip,
      .loadTime_parse = picture.Time_parse,
      .id = picture.id,
      .level = enter.level,
      .location = enter.location,
      .position = enter.index,
      .category = enter.category,
      .finish_total = Engagement::user_EnterSum_Count(),
      .progress = picture.progressData ? picture.progressData->progress : 0});
  Fire(State_InTheLevel{.LevelInfoSuperscriptTypeEnum = picture.superscriptType});

  Ads().ResetState();
  Input::Get().SetMultiTouchEnabled(true);
  // Until this point OnExitGame turns exits away, so a picture cannot be left while it is still
  // being prepared.
  _notDeepLinkJump = false;
}

// Three facts together mean failure. During a load the flag is still true, and in a running game
// the loading screen is hidden, so both cases give false.
bool PictureFlow::loadHasFailed() const {
  return _cachedEnterGameMessage && _loadingView.visable() && !_notDeepLinkJump;
}

void PictureFlow::OnRetryLoading() {
  if (!loadHasFailed()) return;
  // Clears what the failed try left in the controller before StartGame is called on it again.
  controller().Dispose();
  LoadLevel().Detach();
}

// Goes back without EndGame, as no game has started. PresentMainUIView comes last because it also
// forgets the enter message, after which a new picture can be opened.
void PictureFlow::OnCancelLoading() {
  if (!loadHasFailed()) return;
  controller().Dispose();
  _screens.SwitchToMain();
  _screens.SetVisable(true);
  _gameView.SetVisable(false);
  _loadingView.ForceStopLoading();
  _loadingView.SetVisable(false);
  Ads().HideBanner();
  PresentMainUIView();
}

// The way out.

Task<> PictureFlow::OnExitGame(shell::ExitGame message) {
  // Ignored if an exit is already running, if there is no picture, or if the flag shows that an
  // entry is not finished.
  if (_cachedExitGameMessage || !_cachedEnterGameMessage || _notDeepLinkJump) co_return;
  _notDeepLinkJump = true;
  _cachedEnterGameMessage->resultTextureWrapper = message.resultTextureWrapper;
  // Has to come before the message is moved into the cache, as it reads the record from it.
  KeepFinishedRecord(message.levelProgress);
  _cachedExitGameMessage = std::move(message);
  try {
    co_await LeavePicture();
  } catch (const std::exception& error) {
    Log::Exception(error);
    // Without this the cached messages and the flag would stay set and block every later entry.
    Forget();
  }
}

Task<> PictureFlow::LeavePicture() {
  // Both messages are copied, since the later steps wait and may clear the cached ones.
  const shell::EnterGame enter = *_cachedEnterGameMessage;
  const shell::ExitGame exit = *_cachedExitGameMessage;
  Fire(PictureInteraction{.level = enter.level,
                          .index = enter.index,
                          .category = enter.category,
                          .interactionType = PictureInteraction::InteractionType::Exit,
                          .location = enter.location,
                          .isThemeListView = enter.isThemeListView,
                          .galleryTab = enter.tab});
  co_await EndGame(/*showWaiting=*/false);
  Fire(PictureGameplayEnded{.playRecord = exit.levelProgress,
                            .autoFindUsed = exit.autoFindUsed,
                            .autoFillUsed = exit.autoFillUsed,
                            .playTime = exit.playTime,
                            .progressDiff = exit.progressDiff,
                            .totalTime = exit.totalTime});

  TransitToMainIUView();
  // A finished picture stops here with the exit still cached; the continue button or a restart
  // takes it from there. An unfinished one shows the exit ad and goes straight to the main pages.
  if (IsComplete(exit.levelProgress)) co_return ShowLevelClear();
  co_await Ads().ShowVideo(economy::ExitPicture());
  Fire(State_BackToMenu{});
  PresentMainUIView();
}

// Leaves the picture to make way for a push message, with no exit ad and no level-clear screen.
// After a failed load there is no game to end, so that case is handled as a cancel.
Task<> PictureFlow::ForceExitGame() {
  if (loadHasFailed()) co_return OnCancelLoading();
  if (!_cachedEnterGameMessage) co_return;
  _notDeepLinkJump = true;
  // Marks the exit as running, so that an exit asked for by the player during the wait is refused.
  _cachedExitGameMessage = {.levelProgress = _cachedEnterGameMessage->level->progressData};
  try {
    co_await EndGame(/*showWaiting=*/true);
    TransitToMainIUView();
    Fire(State_BackToMenu{});
    PresentMainUIView();
  } catch (const std::exception& error) {
    Log::Exception(error);
    Forget();
  }
}

// Multi-touch, banner and ad state are put back before the wait. The block then keeps touches out
// until the controller is done, visibly only if showWaiting is set.
Task<> PictureFlow::EndGame(bool showWaiting) {
  Input::Get().SetMultiTouchEnabled(false);
  Ads().HideBanner();
  Ads().ResetState();
  const TouchBlock block(Popups(), showWaiting ? TouchBlock::Animated : TouchBlock::Invisible);
  co_await controller().EndGame();
}

void PictureFlow::OnGameFinishAnimationFullScreenEvent() {
  // The test matters because TransitToMainIUView reads the enter message, which is gone once the
  // level-clear screen has taken it.
  if (_cachedEnterGameMessage) TransitToMainIUView();
}

void PictureFlow::OnGameFinishAnimationCompleteEvent() {
  if (_cachedEnterGameMessage) ShowLevelClear();
}

void PictureFlow::ShowLevelClear() {
  // Moves the message out of the cache, so a late finish event does nothing and OnResetGame can
  // accept a restart.
  shell::EnterGame finished = *std::exchange(_cachedEnterGameMessage, std::nullopt);
  finished.location = ViewType::GameView;
  Popups().PushType(PopupType::GameFinish, finished);
  Fire(PictureFinished{.levelInfo = finished.level});
}

Task<> PictureFlow::OnGameViewContinueButtonClickEvent() {
  // Copied before the wait for the ad. It is empty when JumpToPicture opened the level-clear
  // screen directly, as no exit came before, and then only the report is left out.
  const auto exit = _cachedExitGameMessage;
  Popups().Pop();
  co_await Ads().ShowVideo(economy::ExitPicture());
  Fire(State_BackToMenu{});
  if (exit && exit->levelProgress) {
    const PicturePtr picture = exit->levelProgress->data();
    Fire(FinishPicContinue{.id = picture->id, .all_category = picture->categories.value_or("")});
  }
  PresentMainUIView();
}

// Swaps the game view for the main pages and refreshes the thumbnail of the picture's card. It
// needs the cached enter message, so it must run before ShowLevelClear or Forget.
void PictureFlow::TransitToMainIUView() {
  controller().Dispose();
  _screens.SwitchToMain();
  _gameView.SetVisable(false);
  _screens.SetVisable(true);
  Fire(CanApplySchemeParams{});

  content::PictureData& picture = *_cachedEnterGameMessage->level;
  picture.ValidateThumbnail(/*forceRefresh=*/true);
  picture.NotifyValueChange();
}

void PictureFlow::PresentMainUIView() {
  _screens.SetCurrentPageVisable(true);
  // Must come before Forget, because it reads the enter message.
  PresentLastCollection();
  shell::LoadingImageReplicator::PauseTween(false);
  Forget();
}

void PictureFlow::PresentLastCollection() const {
  if (_fromCollection && _cachedEnterGameMessage &&
      _cachedEnterGameMessage->willPresentLastCollection) {
    Fire(ShowCollectionPictures{});
  }
}

void PictureFlow::Forget() {
  _cachedEnterGameMessage.reset();
  _cachedExitGameMessage.reset();
  _notDeepLinkJump = false;
}

// Push messages.

Task<> PictureFlow::OnDeepLinkJump(DeepLinkJump jump) {
  // While an entry, an exit or the level-clear screen after an exit holds the flag, the push
  // message is dropped, not kept for later.
  if (_notDeepLinkJump) co_return;
  switch (jump.viewType) {
    case ViewType::CollectionView:
    case ViewType::LibraryView:
    case ViewType::DailyView:
    case ViewType::MyView:
      co_await ClearTheWay();
      _screens.ChangeView(jump.viewType);
      if (jump.viewType == ViewType::LibraryView) {
        _screens.libraryView().FocusOnCategoryByID(jump.parameter);
      }
      break;
    case ViewType::AchievementPopup:
      Popups().PushType(PopupType::Achievement, ViewType::None);
      break;
    case ViewType::GameView:
      co_await JumpToPicture(jump.parameter);
      break;
    default:
      break;
  }
}

// Returns at once if the main pages are showing. Otherwise it closes what lies over the picture
// and then leaves the picture itself, so that the caller finds the pages in front.
Task<> PictureFlow::ClearTheWay() {
  if (_screens.visable()) co_return;
  // What is open over a picture belongs to that picture.
  _prompts.TryClosePopup(false);
  CloseAllPopups();
  co_await ForceExitGame();
}

Task<> PictureFlow::JumpToPicture(std::string id) {
  const PicturePtr picture = co_await FindPicture(id);
  // The look-up takes time, in which another entry or exit may have begun.
  if (!picture || _notDeepLinkJump) co_return;
  co_await ClearTheWay();

  const shell::EnterGame enter{.level = picture};
  // A finished picture opens its level-clear screen without loading the game; any other goes
  // through the normal entry with its check.
  if (IsComplete(picture->progressData)) {
    Popups().PushType(PopupType::GameFinish, enter);
  } else {
    OnEnterGame(enter);
  }
}

// Asks the server only for an id that the player model does not know, and looks again after
// registering the answer. If the request fails or brings nothing, the result is null, which
// JumpToPicture takes as a reason to stop.
Task<PicturePtr> PictureFlow::FindPicture(std::string id) {
  if (!Player().GetPictureData(id)) {
    const TouchBlock block(Popups(), TouchBlock::Animated);
    try {
      const auto api = Framework::Service<content::RemoteApiService>().FixedIdInquireApi();
      const auto page = co_await api->Run({id});
      if (page) co_await Player().RegisterLevels(page->pictures);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  co_return Player().GetPictureData(id);
}

}  // namespace tessaly::app
