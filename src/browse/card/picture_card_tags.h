#pragma once

// The pieces of a picture card. Each tag turns one value into the alphas and sprites of its
// replicators, and does nothing when it is given the value that it holds.

#include <array>

#include "content/pictures/picture_data.h"
#include "engine/tween/tween.h"
#include "images/atlas/thumbnail_texture_manager.h"
#include "shell/mesh/sprite_image_replicator.h"

namespace tessaly::browse {

using DigitSprites = std::array<Sprite, 10>;

/// The picture itself. Its coordinates address the whole atlas, so no uv scale applies to them.
class PictureCardThumbnailTag final : public shell::RawImageReplicator {
 public:
  using RawImageReplicator::RawImageReplicator;

  const images::ThumbnailHandlerPtr& data() const { return _data; }
  /// Null shows nothing.
  void SetData(images::ThumbnailHandlerPtr handler);

  void SetUvScale(Vec2) override {}

 private:
  images::ThumbnailHandlerPtr _data;
};

/// The "new" badge. `Speical` and `Wallpaper` have no drawing, and leave it as it is.
class PictureCardTypeTag final : public shell::SpriteImageReplicator {
 public:
  using SpriteImageReplicator::SpriteImageReplicator;

  PictureSuperscriptType data() const { return _data; }
  void SetData(PictureSuperscriptType type);

 private:
  PictureSuperscriptType _data = PictureSuperscriptType::Unknown;
};

/// The badge of a picture that needs a video or VIP. Both look the same.
class PictureCardUnlockTag final : public shell::SpriteImageReplicator {
 public:
  using SpriteImageReplicator::SpriteImageReplicator;

  content::PictureUnlockType data() const { return _data; }
  void SetData(content::PictureUnlockType type);

 private:
  content::PictureUnlockType _data{};
};

/// The day of the month, always in two digits.
class PictureCardDateTag final : public Component {
 public:
  struct Parts {
    shell::RawImageReplicator& backgroundWhite;
    shell::SpriteImageReplicator& tens;
    shell::SpriteImageReplicator& units;
    DigitSprites digitSprites;
  };

  PictureCardDateTag(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

  int data() const { return _data; }
  /// At most 99. A negative day hides the tag.
  void SetData(int day);

 private:
  Parts _parts;
  int _data = 0;
};

/// How far a picture is coloured: a percentage, or at 100 a tick.
class PictureCardProgressTag final : public Component {
 public:
  /// The ones digit and the sign are laid out for a number below ten.
  struct Parts {
    shell::RawImageReplicator& bg;
    shell::SpriteImageReplicator& percent10;
    shell::SpriteImageReplicator& percent1;
    shell::SpriteImageReplicator& percent;
    shell::RawImageReplicator& complete;
    DigitSprites PercentFonts;
  };

  /// How far the ones digit and the sign move aside for a tens digit.
  static constexpr float kTensShift = 7;

  PictureCardProgressTag(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

  int data() const { return _data; }
  /// A negative value hides the tag.
  void SetData(int progress);

 private:
  void SetOffset(float offset);

  Parts _parts;
  int _data = 0;
};

/// A grey heart, and over it the pink one of a favourite.
class PictureCardFavoriteTag final : public Component {
 public:
  enum class DisplayState { Unknown = 0, On = 1, Off = 2, Hide = 3 };

  struct Parts {
    /// Opaque, to keep the picture's lines from showing through the grey heart.
    shell::RawImageReplicator& disc;
    shell::RawImageReplicator& greyHeart;
    shell::RawImageReplicator& heart;
  };

  PictureCardFavoriteTag(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

  DisplayState displayState() const { return _displayState; }
  /// Shows the state at rest.
  void SetDisplayState(DisplayState state);
  /// Plays the way into the state that was just set.
  void PlayStateChangeAnimation();

 private:
  Tween FadeHeart(float from, float to, float seconds);
  Tween ScaleHeart(float from, float to, float seconds);

  Parts _parts;
  Tween _stateChangeTween;
  DisplayState _displayState = DisplayState::On;
};

}  // namespace tessaly::browse
