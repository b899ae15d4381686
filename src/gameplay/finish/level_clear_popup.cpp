/*
 * Runs the level-clear screen from opening to closing. SetVisable checks the message and calls
 * Show, which keeps the message and its record, picks a frame, sets up the counters and plays the
 * entrance; part-way through that, the picture is restored and its replay loaded. This work hangs
 * on one owner, so Hide can end it before it clears the frame and gives back the result texture.
 * Save and share go to the exporter, restart goes through a confirmation, and a watched video
 * removes the watermark for the record.
 */
#include "gameplay/finish/level_clear_popup.h"

#include "content/player/player_model.h"
#include "economy/ads/advertisement_service.h"
#include "economy/guides/engagement.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/finish/author_names.h"
#include "gameplay/finish/level_clear_picture_frame.h"
#include "gameplay/finish/watermark.h"
#include "gameplay/hud/hud_messages.h"
#include "shell/popups/touch_block.h"

namespace tessaly::gameplay {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kEntranceSeconds = 0.5f;
constexpr Vec2 kContentPosition{0, 40};
constexpr float kEntranceDrop = 150;
constexpr float kEntranceScale = 0.9f;
constexpr std::size_t kLongCaption = 40;
constexpr char kRewardSource[] = "RemoveWatermark";

auto& Popups() { return Framework::Service<shell::PopupManager>(); }

}  // namespace

// The exporter takes a part of the layout and the restorer, so these members must be declared
// before it.
LevelClearPopup::LevelClearPopup(Node& node)
    : PopupBase(node, PopupType::GameFinish),
      _parts(BuildLevelClear(node)),
      _restorer(node.AddChild("Restorer", /*active=*/false).Add<PictureRestorer>()),
      _exporter(_parts.watermarkStamp, _restorer) {
  Handle<GameViewSaveButtonClickEvent>(&LevelClearPopup::OnGameViewSaveButtonClickEvent);
  Handle<GameViewShareButtonClickEvent>(&LevelClearPopup::OnGameViewShareButtonClickEvent);
  Handle<GameViewReplayButtonClickEvent>(&LevelClearPopup::OnGameViewReplayButtonClickEvent);
}

void LevelClearPopup::AfterAwake() { ListenWhenReady(*this); }

EventHandlerBindings LevelClearPopup::GetHandlerBindings() {
  // The premium offer may come up over this screen, and be taken.
  return {Bind<PurchaseWatermarkRemoval>([this] { OnRemoveConfirmed().Detach(); }),
          Bind<PrivilegeStateChanged>(&LevelClearPopup::UpdateWatermark)};
}

void LevelClearPopup::SetVisable(bool visable) {
  const auto* message = dataAs<shell::EnterGame>();
  // The check comes before anything changes, so a bad message leaves the popup as it was. Hiding
  // needs no message.
  if (visable && !(message && message->level && message->level->progressData)) {
    throw std::invalid_argument("The level-clear screen needs a picture that has been played");
  }
  PopupBase::SetVisable(visable);
  visable ? Show(*message) : Hide();
}

// Opening.

void LevelClearPopup::Show(const shell::EnterGame& message) {
  _enterGameEvent = message;
  content::PictureData& picture = *message.level;
  _currentLevel = picture.progressData;

  _parts.title.SetTerm(justFinished() ? "Popups/LevelClear/Title/JustFinished"
                                      : "Popups/LevelClear/Title/Revisited");
  _parts.continueButton.SetActive(justFinished());
  _parts.doneButton.SetActive(!justFinished());
  ShowPicture(picture);
  // StartCounters animates only the numbers that are active, so the counters are arranged first.
  ArrangeCounters(picture);
  StartCounters(picture);
  PlayEntrance();
}

void LevelClearPopup::ShowPicture(content::PictureData& picture) {
  // A wallpaper wins over the size type. If neither fits, the frame stays null from the last Hide,
  // both frames are switched off, and the watermark and the replay are passed over.
  if (picture.sizeType == "normal") _currentFrame = &_parts.frameNormal;
  if (picture.isWallpaper()) _currentFrame = &_parts.frameWallpaper;
  for (LevelClearPictureFrame* frame : {&_parts.frameNormal, &_parts.frameWallpaper}) {
    frame->node().SetActive(frame == _currentFrame);
  }
  if (!_currentFrame) return;

  if (const shell::ResultTexture& result = _enterGameEvent.resultTextureWrapper) {
    _currentFrame->SetThumbnailTexture(result->value());
  } else {
    picture.ValidateThumbnail(/*forceRefresh=*/false);
    _currentFrame->LoadThumbnailTexture(*picture.thumbnailUrl());
  }
  UpdateWatermark();
  if (_currentFrame->watermarkEnabled()) Fire(RewardedVideoEntryPresented{"removewatermark"});
}

void LevelClearPopup::ArrangeCounters(const content::PictureData& picture) {
  const bool signedByAuthor = picture.isIP;
  _parts.picInfoContainer.SetActive(!picture.isWallpaper());
  // With isIP set, the author's name replaces the second counter, and the first one stays only if
  // the picture was just finished. Otherwise both counters show.
  _parts.pictures.container.SetActive(!signedByAuthor || justFinished());
  _parts.pictures.caption.SetFontSize(_parts.pictures.caption.text().size() <= kLongCaption ? 22
                                                                                            : 16);
  _parts.areas.number.node().SetActive(!signedByAuthor);
  _parts.areas.caption.node().SetActive(!signedByAuthor);
  const std::optional<std::string> author = AuthorNames::Get_RandomName(picture.id);
  _parts.authorText.node().SetActive(signedByAuthor && author);
  _parts.authorText.node().SetSizeDelta({595, justFinished() ? 66 : 1});
  _parts.authorText.SetText(author ? "From " + *author : "");
}

float LevelClearPopup::CountingDuration(int regions) {
  constexpr float kSecondsPerRegion = 0.016f;
  constexpr float kLongest = 6;
  // Each region adds 0.016 seconds: 100 regions give 1.7, and from 375 on the result stays at 6.1.
  // The added 0.1 keeps the time above zero when there are no regions.
  return std::min(regions * kSecondsPerRegion, kLongest) + 0.1f;
}

void LevelClearPopup::StartCounters(const content::PictureData& picture) {
  const int regions = static_cast<int>(picture.progressData->playback.size());
  const auto count = [regions](shell::AnimatedNumber& number, int target) {
    number.Reset();
    number.Change(0, target, CountingDuration(regions));
    if (number.node().activeInHierarchy()) number.StartAnimation();
  };
  count(_parts.areas.number, regions);
  count(_parts.pictures.number, economy::Engagement::user_PaintSum_Count());
}

void LevelClearPopup::PlayEntrance() {
  Node& content = _parts.contentContainerRect;
  _parts.group.SetAlpha(0);
  // The content starts 150 below its place, at y = -110, and at 0.9 of its size.
  content.SetAnchoredPosition(kContentPosition - Vec2(0, kEntranceDrop));
  content.SetScale(kEntranceScale);
  // The fade and the movement start together. The replay is called at 0.3 seconds, when the screen
  // is opaque, though the content moves until 0.5.
  Sequence(_showing)
      .Append(TweenAlpha(_parts.group, 1, kFadeSeconds))
      .Join(
          TweenAnchoredPosition(content, kContentPosition, kEntranceSeconds).SetEase(Ease::OutBack))
      .Join(TweenScale(content, 1, kEntranceSeconds).SetEase(Ease::OutBack))
      .InsertCallback(kFadeSeconds, [this] { PlayReplay(_showing).Detach(); });

  if (!justFinished() || Framework::runningOnLowEndHardware()) return;
  for (ParticleSystem* cannon : _parts.confetti) cannon->Play();
}

// The unnamed owner ties the coroutine to this showing. If the restore fails, the still image
// stays.
Task<> LevelClearPopup::PlayReplay(Owner&) {
  if (!_currentFrame) co_return;
  try {
    co_await _restorer.Restore(_enterGameEvent.level);
  } catch (const std::exception& error) {
    co_return Log::Exception(error, LogLevel::Info);
  }
  // LoadReplay comes first: it clears the ready flag, so the request to present waits for this
  // picture's replay and can't start an older one.
  _currentFrame->LoadReplay(_currentLevel, _enterGameEvent.location);
  _currentFrame->SetWillPresentRenderer(true);
}

// Closing.

void LevelClearPopup::Hide() {
  // Work in progress ends first, or a picture still being restored could start a replay in a frame
  // that was just cleared.
  _showing.EndWork();
  _restorer.Stop();
  for (ParticleSystem* cannon : _parts.confetti) cannon->Clear();
  if (_currentFrame) std::exchange(_currentFrame, nullptr)->Clear();
  _currentLevel.reset();
  // Emptying the message in the same step means the texture's reference is given back once, even
  // if Hide runs again.
  if (const auto result = std::exchange(_enterGameEvent, {}).resultTextureWrapper) result->Unref();
}

void LevelClearPopup::OnCloseEvent(shell::CloseEvent& event) {
  Capture(event);
  ClosePopupFunc();
}

void LevelClearPopup::ClosePopupFunc() {
  // Read before Pop, because hiding empties the message that justFinished asks.
  const bool fromGame = justFinished();
  Popups().Pop();
  if (fromGame) {
    Bubble(shell::GameViewContinueButtonClickEvent{});
  } else {
    Popups().Pop();
    Bubble(GameViewBackButtonClickEvent{});
  }
}

// What the player can do.

void LevelClearPopup::OnGameViewSaveButtonClickEvent() {
  _exporter.Save(_currentLevel, _enterGameEvent.location).Detach();
}

void LevelClearPopup::OnGameViewShareButtonClickEvent() {
  _exporter.Share(_currentLevel, _enterGameEvent.location).Detach();
}

void LevelClearPopup::OnGameViewReplayButtonClickEvent() {
  // Copied now, since the screen may be closed by the time the player confirms. The result texture
  // is left out, so its reference stays with this screen.
  const shell::ResetGame reset{{.level = _enterGameEvent.level,
                                .index = _enterGameEvent.index,
                                .category = _enterGameEvent.category,
                                .location = _enterGameEvent.location,
                                .tab = _enterGameEvent.tab}};
  Fire(PushNotification{.notificationType = NotificationType::RestartConfirm,
                        .confirmCallback = [self = Weak(this), reset] {
                          if (self) self->Bubble(shell::ResetGame(reset));
                        }});
  Fire(ShowNotificationPopup{});
}

Task<> LevelClearPopup::OnRemoveConfirmed() {
  // The reward is for this picture, whatever the screen shows by the end of the video.
  const PlayRecordPtr record = _currentLevel;
  auto& ads = Framework::Service<economy::AdvertisementService>();
  if (!co_await ads.ShowVideo(economy::WatermarkRemoval())) co_return;

  record->watermarkRemoved = true;
  UpdateWatermark();
  shell::TouchBlock block(Popups(), shell::TouchBlock::Animated);
  co_await Framework::Model<content::PlayerModel>().SavePlayRecord(record, /*updateGallery=*/false);
  block.Release();

  // Sent after the save, so a save that throws reports no reward. Earned and consumed go out
  // together, as the reward is spent at once.
  Fire(RewardEarned{kRewardSource});
  Fire(RewardConsumed{.source = kRewardSource,
                      .id = record->data()->id,
                      .currentProgress = content::PicturePlayRecord::kCompleted});
}

void LevelClearPopup::UpdateWatermark() {
  // A frame implies a record: Show sets the record before the frame, and Hide lets go of the frame
  // before the record.
  if (_currentFrame) _currentFrame->SetWatermarkEnabled(NeedsWatermark(*_currentLevel));
}

}  // namespace tessaly::gameplay
