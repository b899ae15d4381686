#pragma once

#include "engine/core/signal.h"
#include "gameplay/flow/painter.h"

namespace tessaly::gameplay {

/// Fills up to ten regions for the player: those of the selected colour first, and then on through
/// the palette. It does so one by one under its overlay, with touches blocked, or all at once if
/// the player or a slow device prefers that.
class Bucket : public Owner {
 public:
  static constexpr int kCapacity = 10;

  Bucket(const OpenPicture& picture, const GameViewLayout& view, const PlayOptions& options,
         Painter& painter)
      : _picture(picture), _view(view), _options(options), _painter(painter) {}

  void playBucketFillAnimation();
  bool pouring() const { return _pouring; }
  /// Breaks off. What has been filled stays so.
  void Stop();

  /// After the last fill of a use that was not broken off.
  Signal<> emptied;

 private:
  Task<> Pour();
  Task<> BucketFillOneByOne();
  Task<> BucketFillTenOneTime();
  /// Null when there is nothing left to fill.
  Region* FillNext();

  const OpenPicture& _picture;
  const GameViewLayout& _view;
  const PlayOptions& _options;
  Painter& _painter;
  bool _pouring = false;
};

}  // namespace tessaly::gameplay
