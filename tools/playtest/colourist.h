#pragma once

#include <optional>

#include "engine/loop/driver.h"
#include "gameplay/flow/picture_gameplay_view.h"

namespace tessaly::playtest {

/// Colours the open picture as a player would: by real taps, one a frame, dragging the picture
/// whenever all that is left of the selected colour lies off the screen or under the HUD.
class Colourist {
 public:
  /// Throws if no picture is being played.
  explicit Colourist(Driver& driver);

  /// Fills `count` regions, or without it all. It follows the palette from colour to colour, and
  /// stops early when nothing is selected any more. Throws if something covers the picture.
  void Paint(std::optional<int> count);

  /// Where on the screen a region's number stands.
  Vec2 ScreenPointOf(const gameplay::Region& region) const;

 private:
  void FillOne(const gameplay::OpenPicture& picture);
  const gameplay::Region* FindInReach(const gameplay::Group& group) const;
  bool InReach(Vec2 point) const;
  void DragTowardMiddle(Vec2 point);

  Driver& _driver;
  const gameplay::PictureGameplayView& _view;
};

}  // namespace tessaly::playtest
