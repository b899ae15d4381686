#pragma once

#include <vector>

#include "gameplay/flow/open_picture.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::test {

/// The game view alone on a phone's screen, and the starter picture (65 regions) to open in it.
/// Nobody answers `ExitGame`; the messages are kept in `exits`.
class GameViewTest : public EconomyTest {
 protected:
  static constexpr int kRegions = 65;

  GameViewTest();
  void TearDown() override;

  void Start() { Await(controller().StartGame(level, ViewType::LibraryView, "For You")); }
  /// As the root controller does.
  void End();

  /// A real tap on the region's number.
  void Tap(const gameplay::Region& region);
  Vec2 ScreenPointOf(const gameplay::Region& region) const;
  /// Taps that many regions, following the palette.
  void Paint(int count);
  /// Taps what is left of the selected colour.
  void CompleteColor();

  gameplay::PictureGameplayController& controller() const { return view->controller(); }
  gameplay::PictureGroupListView& palette() const { return view->layout().planItemView; }
  /// Throws unless a picture is being played.
  const gameplay::OpenPicture& picture() const;
  int fills() const { return picture().operationRecord.totalOperation(); }
  /// The record as the next run would find it.
  content::PicturePlayRecord OnDisk() const;

  PicturePtr level = FetchPicture();
  gameplay::PictureGameplayView* view = nullptr;
  std::vector<shell::ExitGame> exits;
};

}  // namespace tessaly::test
