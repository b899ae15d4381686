/*
 * Shows and hides the parts of a card through their alpha, so that a hidden part keeps its place
 * in the mesh. The tags remember their last value, and the progress tag also uses it to tell
 * whether its digits must move. For the heart, the new state is set first and the animation is
 * played after it.
 */
#include "browse/card/picture_card_tags.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace tessaly::browse {
namespace {

constexpr float kGreyHeartAlpha = 0.7f;

bool HasTensDigit(int progress) { return progress > 9 && progress < 100; }

void Show(shell::RawImageReplicator& piece, bool shown) { piece.SetAlpha(shown ? 1 : 0); }

void ShowDigit(shell::SpriteImageReplicator& piece, const DigitSprites& sprites, int digit,
               bool shown) {
  // The sprite is looked up only for a digit that is shown, because `at` throws outside 0 to 9. A
  // progress of 100 would ask for 100 / 10 = 10, and one of -1 for -1 % 10 = -1.
  if (shown) piece.SetSprite(sprites.at(digit));
  Show(piece, shown);
}

}  // namespace

void PictureCardThumbnailTag::SetData(images::ThumbnailHandlerPtr handler) {
  if (handler == _data) return;

  _data = std::move(handler);
  // The coordinates are read once, when the handler is set, and the same handler is ignored
  // afterwards. It must therefore be ready by then; `LibraryLevelItem::ShowThumbnail` passes null
  // until it is.
  SetQuadUv(_data ? _data->uv() : Rect{});
  SetProperty(_data ? 1 : 0, scale(), uvScale());
  Refresh(true);
}

void PictureCardTypeTag::SetData(PictureSuperscriptType type) {
  _data = type;
  if (type == PictureSuperscriptType::Speical || type == PictureSuperscriptType::Wallpaper) return;
  Show(*this, type == PictureSuperscriptType::New);
}

void PictureCardUnlockTag::SetData(content::PictureUnlockType type) {
  _data = type;
  Show(*this, type == content::PictureUnlockType::Video || type == content::PictureUnlockType::VIP);
}

void PictureCardDateTag::SetData(int day) {
  if (std::exchange(_data, day) == day) return;

  const bool shown = day >= 0;
  Show(_parts.backgroundWhite, shown);
  ShowDigit(_parts.tens, _parts.digitSprites, day / 10, shown);
  ShowDigit(_parts.units, _parts.digitSprites, day % 10, shown);
}

void PictureCardProgressTag::SetData(int progress) {
  const int previous = std::exchange(_data, progress);
  if (previous == progress) return;

  const bool complete = progress >= 100;
  const bool inDigits = progress >= 0 && !complete;
  const bool hasTens = HasTensDigit(progress);
  // The move is relative, so it may happen only when the tens digit comes or goes. From 9 to 10 it
  // adds 7, from 42 to 57 nothing moves, and from 99 to 100 it takes the 7 back.
  if (hasTens != HasTensDigit(previous)) SetOffset(hasTens ? kTensShift : -kTensShift);

  Show(_parts.bg, inDigits);
  Show(_parts.complete, complete);
  ShowDigit(_parts.percent10, _parts.PercentFonts, progress / 10, hasTens);
  ShowDigit(_parts.percent1, _parts.PercentFonts, progress % 10, inDigits);
  Show(_parts.percent, inDigits);
}

void PictureCardProgressTag::SetOffset(float offset) {
  for (shell::RawImageReplicator* piece : {&_parts.percent1, &_parts.percent}) {
    piece->node().SetAnchoredX(piece->node().anchoredPosition().x + offset);
    piece->FollowNode();
  }
}

void PictureCardFavoriteTag::SetDisplayState(DisplayState state) {
  if (std::exchange(_displayState, state) == state) return;

  // A running tween would go on writing its own alpha and scale over the state set here. The scale
  // is reset because a tween can leave it anywhere from 0 to 1.
  _stateChangeTween.Kill();
  _parts.heart.SetScale(1);
  Show(_parts.heart, state == DisplayState::On);
  Show(_parts.disc, state != DisplayState::Hide);
  _parts.greyHeart.SetAlpha(state == DisplayState::Hide ? 0 : kGreyHeartAlpha);
}

void PictureCardFavoriteTag::PlayStateChangeAnimation() {
  if (_displayState != DisplayState::On && _displayState != DisplayState::Off) return;

  _stateChangeTween.Kill();
  const bool appears = _displayState == DisplayState::On;
  // `SetDisplayState` has already put the heart in its final look, so it is first turned back to
  // the opposite one. The steps then run one after the other: 0.2 + 0.3 seconds to appear, 0.1 +
  // 0.1 to vanish.
  Show(_parts.heart, !appears);
  _parts.heart.SetScale(appears ? 0 : 1);

  const Sequence steps(*this);
  if (appears) {
    steps.Append(FadeHeart(0, 1, 0.2f)).Append(ScaleHeart(0, 1, 0.3f).SetEase(Ease::OutBounce));
  } else {
    steps.Append(FadeHeart(1, 0, 0.1f)).Append(ScaleHeart(1, 0, 0.1f));
  }
  _stateChangeTween = steps;
}

Tween PictureCardFavoriteTag::FadeHeart(float from, float to, float seconds) {
  return TweenValue(*this, from, to, seconds,
                    [this](float alpha) { _parts.heart.SetAlpha(alpha); });
}

Tween PictureCardFavoriteTag::ScaleHeart(float from, float to, float seconds) {
  return TweenValue(*this, from, to, seconds,
                    [this](float scale) { _parts.heart.SetScale(scale); });
}

}  // namespace tessaly::browse
