#pragma once

#include "gameplay/flow/game_view_layout.h"
#include "gameplay/flow/open_picture.h"
#include "gameplay/flow/play_options.h"
#include "gameplay/items/gift_in_game.h"
#include "gameplay/model/color_sampler.h"

namespace tessaly::gameplay {

/// Puts paint on the open picture, for a finger and for the bucket alike, and keeps the highlights,
/// the palette and the progress bar in step with it. Positions run from (0, 0) at the picture's
/// bottom left to (1, 1).
class Painter {
 public:
  Painter(OpenPicture& picture, const GameViewLayout& view, const PlayOptions& options,
          GiftInGame& gift);

  /// Follows the palette: the group of that number is the one to paint.
  void SelectGroup(int index);
  /// Has the palette select the colour of the unfilled region at or near the position, if any.
  void PickColorAt(Vec2 position);
  /// Fills the unfilled region of the selected colour at or near the position. False if none is.
  bool TryFillAt(Vec2 position);

  /// Fills an unfilled region with a splatter that spreads from `origin`.
  void Fill(Region& region, Vec2 origin);
  /// What follows every fill: a burst, and if it was the last of its colour, that swatch goes.
  void Celebrate(const Region& region, Vec2 origin, bool autoSwitch);

 private:
  Region* Sample(Vec2 position, bool onlyInCurrentGroup);

  OpenPicture& _picture;
  const GameViewLayout& _view;
  const PlayOptions& _options;
  GiftInGame& _gift;
  ColorSampler _colorSampler;
};

}  // namespace tessaly::gameplay
