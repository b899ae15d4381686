/*
 * Checks how highlight patterns are chosen, replaced by stored settings, drawn and offered in the
 * popup. Preferences feed the pattern service when it starts or is initialised again, and a choice
 * made in the popup goes back into storage through it. Tests that depend on stored values must
 * therefore write them before Start or Init.
 */
#include <gmock/gmock.h>

#include "gameplay/highlight/highlight_pattern_service.h"
#include "gameplay/highlight/highlight_view.h"
#include "platform/platform.h"
#include "tests/shell/support/shell_test.h"

namespace tessaly::gameplay {
namespace {

using test::LooksLike;
using test::PixelAt;
using ::testing::ElementsAre;

// A default Color is white, matching the "#FFF" background of the drawn tiles.
constexpr Color kRed{1, 0, 0}, kWhite{};

class HighlightTest : public test::ShellTest {
 protected:
  HighlightTest() { OpenCanvas(); }

  // Called by each test and not by the constructor, so that a test can set preferences before the
  // service reads them.
  static HighlightPatternService& Start() { return StartService<HighlightPatternService>(); }
};

TEST_F(HighlightTest, AnIndexWithoutAPatternIsResetAtLoadAndIgnoredAfterwards) {
  platform::Prefs().SetInt("CURRENT_PATTERN_INDEX", 99);
  auto& patterns = Start();
  EXPECT_EQ(patterns.currentPatternIndex(), 0);

  // The two nearest invalid values, one below the first index and one past the last.
  for (const int index : {-1, patterns.patternCount()}) {
    patterns.SetCurrentPatternIndex(index);
    EXPECT_EQ(patterns.GetPattern(index), nullptr);
  }
  // One event in the whole test, so the two rejected calls cannot have reported a change each.
  EXPECT_EQ(events.Count<SettingItemChanged>(), 1);
  // The same pointer, which means that index 0 is not drawn a second time.
  EXPECT_EQ(patterns.currentPattern(), patterns.GeneratePattern(0));
}

TEST_F(HighlightTest, AStoredReplacementIsAppliedOnlyIfItIsSound) {
  constexpr char kSound[] = R"({"style":2,"color":"red","background":"#fff","size":100})";
  const struct {
    int index;
    const char* json;
    // Broken JSON, valid JSON that is no object, and a sound pattern for an index that does not
    // exist must all be refused. The sound row comes last because the check after the loop reads
    // the entry it replaced.
    bool applied;
  } cases[] = {{0, "{", false}, {0, "null", false}, {99, kSound, false}, {0, kSound, true}};

  auto& patterns = Start();
  for (const auto& [index, json, applied] : cases) {
    platform::Prefs().SetInt("HIGHLIGHT_PATTERN_CONFIG_REPLACEMENT_INDEX", index);
    platform::Prefs().SetString("HIGHLIGHT_PATTERN_CONFIG_REPLACEMENT", json);
    patterns.Init();
    // The replacement carries no name whereas the built-in pattern has one, so an empty name shows
    // that it took effect.
    EXPECT_EQ(patterns.currentConfig().name.empty(), applied) << json;
  }
  patterns.SetCurrentPatternIndex(0);
  EXPECT_EQ(events.Last<SettingItemChanged>().action, "2&red&#fff&100");
}

TEST_F(HighlightTest, EachStyleLaysOutItsShapesInItsOwnWay) {
  const struct {
    int style;
    std::vector<Vec2> shapes, gaps;
  } cases[] = {
      {1, {{16, 16}, {48, 48}, {112, 112}}, {{48, 16}, {16, 48}}},
      {2, {{21, 21}, {63, 106}, {106, 63}}, {{42, 42}, {85, 21}}},
      {3, {{32, 1}, {32, 126}, {1, 64}, {126, 64}}, {{32, 64}, {64, 1}}},
      {9, {}, {{32, 1}, {64, 64}}},
  };
  // Style 1 is red at (16, 16) and (48, 48) but white at (48, 16), as in a chequerboard of
  // 32-pixel squares. Style 3 is sampled in pairs at opposite edges, where a repeating tile has to
  // match. The unknown style 9 leaves both sampled points as background.
  for (const auto& [style, shapes, gaps] : cases) {
    const Bitmap tile = DrawPattern({"", style, "Red", "#FFF", 100, 1})->ReadBack();
    for (const Vec2& at : shapes) EXPECT_TRUE(LooksLike(PixelAt(tile, at), kRed)) << style;
    for (const Vec2& at : gaps) EXPECT_TRUE(LooksLike(PixelAt(tile, at), kWhite)) << style;
  }
}

TEST_F(HighlightTest, ThePopupListsTheCurrentPatternFirstAndATapChoosesAnotherForGood) {
  Start().SetCurrentPatternIndex(3);
  Node& popup = root().AddChild("Highlight").Add<HighlightView>().node();
  popups().PushType(PopupType::HighlightSetting);
  RunSeconds(0.5f);
  EXPECT_EQ(events.Last<HighlightPatternConfigPopupShow>().style, 3);

  std::vector<int> order;
  for (auto* button : popup.GetAllInChildren<HighlightOptionButton>()) {
    order.push_back(button->patternIndex());
  }
  // The current pattern 3 moves to the front and the others keep their order. Only the first five
  // are compared, and there must be at least that many.
  EXPECT_THAT(std::span(order).first(5), ElementsAre(3, 0, 1, 2, 4));

  events.Clear();
  driver().Tap("Pattern1");
  EXPECT_THAT(events.names(),
              ElementsAre("SettingItemChanged", "SettingItemChanged", "HighlightPatternSet"));
  EXPECT_TRUE(Driver::FindVisible("Selected")->IsWithin(*popup.Find("Pattern1")));
  EXPECT_FALSE(popup.Find("Pattern3")->Find("Selected")->active());

  // After the restart the choice can come only from what the tap stored.
  RestartShell();
  EXPECT_EQ(Start().currentPatternIndex(), 1);
}

}  // namespace
}  // namespace tessaly::gameplay
