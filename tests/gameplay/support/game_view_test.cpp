/*
 * Opens a picture in the game view and plays it by tapping the screen points of its regions. The
 * painting helpers ask the open picture what comes next, so they need `Start` to have run and
 * throw otherwise.
 */
#include "tests/gameplay/support/game_view_test.h"

#include <filesystem>

#include "gameplay/highlight/highlight_pattern_service.h"

namespace tessaly::test {

GameViewTest::GameViewTest() {
  OpenCanvas();
  StartService<gameplay::HighlightPatternService>();
  view = &root().AddChild("GameView").Add<gameplay::PictureGameplayView>();
  NodeComponent::Of(root()).AddHandler<shell::ExitGame>(
      root(), [this](shell::ExitGame& exit) { exits.push_back(exit); });
}

// The messages would otherwise live until the fixture is destroyed, which is after the base class
// has taken the run down.
void GameViewTest::TearDown() {
  exits.clear();
  EconomyTest::TearDown();
}

void GameViewTest::End() {
  Await(controller().EndGame());
  controller().Dispose();
}

Vec2 GameViewTest::ScreenPointOf(const gameplay::Region& region) const {
  const Node& paper = view->layout().imageRenderer;
  return paper.ToWorld(paper.rect().At(picture().CenterOf(region)));
}

void GameViewTest::Tap(const gameplay::Region& region) { driver().Tap(ScreenPointOf(region)); }

// The next region is asked for before each tap, because the tap before it has changed the answer.
void GameViewTest::Paint(int count) {
  for (int i = 0; i < count; ++i) Tap(*picture().NextRegion());
}

// The count is fixed before the first tap: a colour with 8 regions, 3 of them filled, gets 5 taps.
void GameViewTest::CompleteColor() {
  const gameplay::Group& group = *picture().currentPlan;
  Paint(static_cast<int>(group.regions.size()) - group.fillCount());
}

const gameplay::OpenPicture& GameViewTest::picture() const {
  if (!controller().picture()) throw std::logic_error("No picture is being played");
  return *controller().picture();
}

// A store of its own reads the file, so nothing that the player model holds in memory can hide a
// missing write.
content::PicturePlayRecord GameViewTest::OnDisk() const {
  const std::filesystem::path file = player().ProgressFilePath(level->id);
  return *content::PlayRecordStore(file.parent_path().string() + "/").Read(level->id)->progressData;
}

}  // namespace tessaly::test
