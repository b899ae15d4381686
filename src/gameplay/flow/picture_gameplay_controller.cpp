/*
 * Takes one picture at a time through a `Session`, whose phase goes from Starting to Playing, on
 * to Finishing when the last region is filled, and to Ended once play is stopped. Messages from
 * the view and global events arrive here and, after a check of that phase where play is required,
 * go on to the painter, the items or the idle prompts. A finished picture and a player who leaves
 * both go through `Exit`, which only bubbles a message; the closing save belongs to `EndGame` and
 * the release to `Dispose`.
 */
#include "gameplay/flow/picture_gameplay_controller.h"

#include "economy/guides/engagement.h"
#include "economy/privileges/privilege_service.h"
#include "engine/async/wait.h"
#include "engine/tween/tweens.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "gameplay/flow/autosave.h"
#include "gameplay/flow/painter.h"
#include "gameplay/flow/picture_loader.h"
#include "gameplay/items/item_desk.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "shell/popups/touch_block.h"

namespace tessaly::gameplay {
namespace {

using economy::Engagement;

constexpr int kMillisecondsPerSecond = 1000;

/// The last fill is given a moment, and then the picture steps back to be admired.
constexpr float kLastFillSeconds = 0.3f;
constexpr float kAdmireSeconds = 0.8f;
constexpr float kAdmireScale = 0.9f;
// Longer than the admiring, so a quick save lets `Exit` run before the fade is over; `Dispose`
// kills the tween for that reason.
constexpr float kHudFadeSeconds = 0.9f;

void CountFinishedPicture() {
  Engagement::AddUser_PaintToday_Count(1);
  Engagement::AddUser_PaintSum_Count(1);
  Engagement::TryShowPurchaseGuide();
  Engagement::TryShowScoreGuide(Engagement::kFinish);
}

// The pointers are borrowed from the model, so the list must not outlive the picture's session.
std::vector<Group*> UnfinishedGroups(const PlayModel& model) {
  std::vector<Group*> groups;
  for (const auto& group : model.groups) {
    if (!group->complete()) groups.push_back(group.get());
  }
  return groups;
}

// Compares the record's progress, not the live `percent()`. With a rate of 80, a record at 80 is
// worth staying for and one at 79 is not, and none is unless `open` is 1.
bool WorthStayingFor(const OpenPicture& picture) {
  const Remote_RetainShow& retain = Framework::globalConfig().remote_Retain;
  return retain.open == 1 && picture.playRecord->progress >= retain.rate;
}

void UrgeToStay(const OpenPicture& picture) {
  const content::PicturePlayRecord& record = *picture.playRecord;
  Fire(PushNotification{.notificationType = NotificationType::UrgeToStay,
                        .Content = std::to_string(record.progress)});
  Fire(ShowNotificationPopup{});
  Fire(UrgeToCompletePopupShown{
      .id = picture.id(),
      .all_name = picture.level->categories.value_or(""),
      .name = picture.category,
      .rate = record.progress,
      .type = picture.level->unlockType == content::PictureUnlockType::None ? "1" : "2",
      .page = Utils::GetLocationString(picture.location),
      .time = record.playTime});
}

UrgeToCompletePopupClicked Answer(const OpenPicture& picture, std::string action) {
  return {.action = std::move(action), .id = picture.id(), .rate = picture.playRecord->progress};
}

}  // namespace

/// One picture and all that works on it. Each of those owns its tasks, so none outlives it.
struct PictureGameplayController::Session : Owner {
  // Only Playing accepts taps, items and a player's wish to leave. `StopPlay` sets Ended whatever
  // the phase was.
  enum class Phase { Starting, Playing, Finishing, Ended };

  Session(PictureGameplayController& controller, OpenPicture opened)
      : picture(std::move(opened)),
        loader(picture, controller._view),
        autosave(picture, controller._view),
        gift(picture, controller._view.progress),
        painter(picture, controller._view, controller._options, gift),
        idlePrompts(controller._view.hintButton),
        bucket(picture, controller._view, controller._options, painter),
        items(picture, controller._view, bucket, idlePrompts) {
    // The bucket paints through the painter, which does not check for a finished picture, so that
    // is done once the bucket has emptied.
    bucket.emptied.Connect(*this, [this, &controller] {
      idlePrompts.ResetNoPaintTime(IdlePrompts::Trigger::NoOperation);
      controller.FinishIfComplete();
    });
  }

  /// Ends all but the saving.
  void StopPlay() {
    // The autosave is left out here so that `EndGame` can still wait for its `Close`.
    phase = Phase::Ended;
    EndWork();
    loader.EndWork();
    items.EndWork();
    bucket.Stop();
  }

  Phase phase = Phase::Starting;
  // Members are built in this order and destroyed in reverse. The picture stands before all that
  // refer to it, the painter before the bucket, and the bucket before the items.
  OpenPicture picture;
  PictureLoader loader;
  Autosave autosave;
  GiftInGame gift;
  Painter painter;
  IdlePrompts idlePrompts;
  Bucket bucket;
  ItemDesk items;
};

PictureGameplayController::PictureGameplayController(Node& node, const GameViewLayout& view)
    : EntityComponent(node), _view(view) {
  using Self = PictureGameplayController;
  Handle<GameViewRendererClick>(&Self::OnGameViewRendererClick);
  Handle<GameViewRendererLongTouch>(&Self::OnGameViewRendererLongTouch);
  Handle<GameViewRendererZoomChanged>(&Self::OnGameViewRendererZoomChanged);
  Handle<GameViewPlanItemFocused>(&Self::OnGameViewPlanItemFocused);
  Handle<GameViewUseItemClickEvent>(&Self::OnGameViewUseItemClickEvent);
  Handle<GameViewBackButtonClickEvent>(&Self::OnGameViewBackButtonClickEvent);
  Handle<GameViewTryBackButtonClickEvent>(&Self::GameViewTryBackButton_Event);
  Handle<GameViewResetButtonClickEvent>(&Self::OnGameViewResetButtonClickEvent);
  ListenWhenReady(*this);
}

PictureGameplayController::~PictureGameplayController() = default;

bool PictureGameplayController::IsListenerActive() const {
  return _session && _session->phase != Session::Phase::Ended;
}

EventHandlerBindings PictureGameplayController::GetHandlerBindings() {
  using Self = PictureGameplayController;
  return {Bind<HideRewardedAdPromoteButton>(&Self::OnCloseWatchButton),
          Bind<PrivilegeStateChanged>(&Self::OnPrivilegeChanged),
          Bind<PictureExitCanceled>(&Self::OnCancelExitGame),
          Bind<PictureExitConfirmed>(&Self::OnConfirmExitGame)};
}

bool PictureGameplayController::playing() const {
  return _session && _session->phase == Session::Phase::Playing;
}

const OpenPicture* PictureGameplayController::picture() const {
  return playing() ? &_session->picture : nullptr;
}

Task<> PictureGameplayController::StartGame(PicturePtr level, ViewType location,
                                            std::string category) {
  // `Dispose` does not save, so `EndGame` must have been awaited first if the last changes to the
  // picture before are to be kept.
  Dispose();
  _session = std::make_unique<Session>(
      *this, OpenPicture{
                 .level = std::move(level), .location = location, .category = std::move(category)});
  return Start(*_session);
}

Task<> PictureGameplayController::Start(Session& session) {
  const OpenPicture& picture = session.picture;
  _view.scrollViewController.ResetState();
  _view.hudGroup.SetAlpha(1);
  Fire(PicturePrepareStarted{.id = picture.id(), .location = picture.location});

  co_await session.loader.Load();
  session.gift.InitGiftInGame();
  co_await _view.planItemView.poolReady();
  _view.planItemView.SetPlans(UnfinishedGroups(picture.model));
  UpdateNumberAlpha(_view.scrollViewController.GetNormalizedScale());
  Fire(PicturePrepareProgressed{.progress = 100});

  // Taps are refused until the phase changes below, so no fill can be made before the autosave has
  // started.
  co_await session.autosave.Start();
  session.phase = Session::Phase::Playing;
  // A player who already has the privilege may cause no change event, so the check is made once by
  // hand.
  OnPrivilegeChanged();
  ItemDesk::PresentVideoOffers();
}

Task<bool> PictureGameplayController::EndGame() {
  Fire(ResetRewardedAdPromoteButton{});
  if (!_session) co_return true;
  _session->StopPlay();
  co_await _session->autosave.Close();
  co_return true;
}

void PictureGameplayController::Dispose() {
  if (!_session) return;
  _session->StopPlay();
  // The palette was given pointers to the model's groups, so it is emptied while they still exist.
  _view.planItemView.Reset();
  _session->loader.Unload();
  _session.reset();
  // A fade from the finish may still be running and would overwrite the alpha set below.
  KillTweens(_view.hudGroup);
  _view.hudGroup.SetAlpha(0);
}

void PictureGameplayController::Update() {
  if (!playing()) return;
  _session->idlePrompts.Update();
  // Asked again on each update, so the buttons swap once the record's progress reaches the rate.
  // Exactly one of the two is set active.
  const bool asks = WorthStayingFor(_session->picture);
  _view.tryBackButton.SetActive(asks);
  _view.backButton.SetActive(!asks);
}

void PictureGameplayController::OnGameViewRendererClick(GameViewRendererClick& message) {
  Capture(message);
  if (!playing() || _session->bucket.pouring()) return;
  Session& session = *_session;
  if (!session.painter.TryFillAt(message.normalizedTouchPosition)) return;
  FinishIfComplete();

  // The count starts from the restored fills. A picture opened with 12 reports 13 here on its
  // first tap, so only one opened without fills reaches 1.
  const int fills = ++session.picture.user_PaintColor_count;
  Fire(Status_FilledArea{.id = session.picture.id(), .times = fills});
  // With its first fill a picture enters the gallery.
  if (fills == 1) session.autosave.SaveGame_ProgressOnly(/*updateGallery=*/true).Detach();
  session.idlePrompts.ResetNoPaintTime(IdlePrompts::Trigger::NoOperation);
  session.idlePrompts.ResetNoPaintTime(IdlePrompts::Trigger::NoSelect);
}

void PictureGameplayController::OnGameViewRendererLongTouch(GameViewRendererLongTouch& message) {
  Capture(message);
  if (playing()) _session->painter.PickColorAt(message.normalizedTouchPosition);
}

void PictureGameplayController::OnGameViewRendererZoomChanged(
    const GameViewRendererZoomChanged& message) {
  UpdateNumberAlpha(message.normalizedScale);
  _view.gameViewOutlineRenderer.UpdateSmoothState(message.absoluteScale);
}

/// The largest numbers always show, and all of them well before the zoom is at its end.
void PictureGameplayController::UpdateNumberAlpha(float normalizedScale) const {
  const float eased = Evaluate(Ease::OutQuad, normalizedScale);
  // An eased zoom of 0.36 gives 0.36 * 1.4 + 0.15 = 0.654. The cap makes the sum 1 from an eased
  // 0.61 on, and at 0 the alpha is 0.15.
  _view.numberRenderer.UpdateNumberAlpha(std::min(eased * 1.4f, 0.85f) + 0.15f);
}

void PictureGameplayController::OnGameViewPlanItemFocused(const GameViewPlanItemFocused& message) {
  // Tests for a session rather than for play, so a colour that the palette selects during the
  // start is taken too.
  if (!_session) return;
  _session->painter.SelectGroup(message.itemIndex);
  _session->idlePrompts.ResetNoPaintTime(IdlePrompts::Trigger::NoSelect);
}

void PictureGameplayController::OnGameViewUseItemClickEvent(
    const GameViewUseItemClickEvent& message) {
  if (playing()) _session->items.Use(message.itemType).Detach();
}

void PictureGameplayController::OnGameViewResetButtonClickEvent() {
  _view.scrollViewController.Reset(/*immediate=*/false, 1);
}

void PictureGameplayController::OnCloseWatchButton() { _session->idlePrompts.OnCloseWatchButton(); }

void PictureGameplayController::OnPrivilegeChanged() {
  if (economy::IsVip()) _session->gift.Withdraw();
}

void PictureGameplayController::FinishIfComplete() {
  // The phase leaves Playing when the finish begins, so a later call cannot begin another.
  if (playing() && _session->picture.complete()) ShowGameFinish(*_session).Detach();
}

Task<> PictureGameplayController::ShowGameFinish(Session& session) {
  session.phase = Session::Phase::Finishing;
  CountFinishedPicture();
  const Autosave::Result result = session.autosave.SaveResult();

  // The last fills may have brought the gift, which needs this view and the player's answer.
  auto& popups = Framework::Service<shell::PopupManager>();
  while (popups.IsOpen(PopupType::GiftInGame)) co_await NextFrame();

  shell::TouchBlock block(popups);
  co_await Delay(kLastFillSeconds);
  _view.scrollViewController.Reset(/*immediate=*/false, kAdmireScale);
  TweenAlpha(_view.hudGroup, 0, kHudFadeSeconds);
  // Whichever takes longer decides. A save of 0.5 seconds is hidden by the delays; one of 1.5,
  // with no gift popup, holds the exit back 0.4 seconds beyond the 0.3 + 0.8 of the delays.
  co_await WhenAll({result.saved, Delay(kAdmireSeconds)});

  // Released by hand, as `Exit` may end the session and this task with it.
  block.Release();
  Fire(PictureReleaseViewShown{
      .level = session.picture.level,
      .finish_total = Engagement::user_PaintSum_Count(),
      .total_time = session.picture.playRecord->playTime * kMillisecondsPerSecond});
  Exit(result.texture);
}

void PictureGameplayController::OnGameViewBackButtonClickEvent() {
  if (playing()) Exit();
}

void PictureGameplayController::GameViewTryBackButton_Event() {
  if (!playing() || _session->bucket.pouring()) return;
  if (WorthStayingFor(_session->picture)) {
    UrgeToStay(_session->picture);
  } else {
    Exit();
  }
}

void PictureGameplayController::OnCancelExitGame() {
  if (playing()) Fire(Answer(_session->picture, "cancel"));
}

void PictureGameplayController::OnConfirmExitGame() {
  if (!playing()) return;
  // Built before `Exit`, because the record it reads may be gone afterwards.
  const UrgeToCompletePopupClicked answer = Answer(_session->picture, "exit");
  Exit();
  Fire(answer);
}

/// The session may be gone when this returns.
void PictureGameplayController::Exit(shell::ResultTexture result) {
  // Needs a session. The values are read into the message before it bubbles, since whoever hears
  // it may dispose of the session. For a picture opened at 40 and left at 65 the difference is 25.
  // The total time stays 0 unless the picture was finished.
  const OpenPicture& picture = _session->picture;
  const bool finished = _session->phase == Session::Phase::Finishing;
  Bubble(shell::ExitGame{
      .levelProgress = picture.playRecord,
      .resultTextureWrapper = std::move(result),
      .playTime = picture.playTime * kMillisecondsPerSecond,
      .progressDiff = picture.playRecord->progress - picture.lastProgress,
      .autoFindUsed = picture.autoFindUsed,
      .autoFillUsed = picture.autoFillUsed,
      .totalTime = finished ? picture.playRecord->playTime * kMillisecondsPerSecond : 0});
}

}  // namespace tessaly::gameplay
