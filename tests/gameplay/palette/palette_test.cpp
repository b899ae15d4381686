/*
 * Drives the palette of colour swatches with taps, long presses, removals and passing time, and
 * compares the selections it reports with the places where the swatches end up. The fixture puts a
 * palette under the root, listens there for focus messages and waits for the item pool; a test
 * then calls `Show` to hand over its groups. Showing groups selects the first, so `reports` begins
 * with that group's number.
 */
#include <gmock/gmock.h>

#include "engine/render/render_stats.h"
#include "frame/entity/node_component.h"
#include "gameplay/hud/hud_messages.h"
#include "gameplay/model/play_model.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "shell/theme/theme.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::gameplay {
namespace {

using ::testing::ElementsAre;

class PaletteTest : public test::EconomyTest {
 protected:
  PaletteTest() {
    OpenCanvas();
    NodeComponent::Of(root()).AddHandler<GameViewPlanItemFocused>(
        root(), [this](GameViewPlanItemFocused& message) { reports.push_back(message.itemIndex); });
    palette = &AddPalette(root());
    Await(palette->poolReady());
  }

  /// Shows red groups of four regions each, numbered from `first`.
  void Show(int count, int first = 1) {
    groups.clear();
    std::vector<Group*> plans;
    for (int index = first; index < first + count; ++index) {
      groups.push_back(std::make_unique<Group>(GroupConfig{index, "#FF0000", {}}));
      // Four null entries are enough, since progress is a share of the region count: a fill count
      // of 1 gives 0.25.
      groups.back()->regions.resize(4);
      plans.push_back(groups.back().get());
    }
    palette->SetPlans(plans);
  }

  void TapAt(float x) { driver().Tap(Vec2(x, palette->node().worldRect().center().y)); }

  /// Each swatch's number and where its middle is.
  using Slot = std::pair<int, float>;
  std::vector<Slot> slots() const {
    std::vector<Slot> slots;
    for (const auto* item : palette->items()) {
      slots.emplace_back(item->index(), item->node().anchoredPosition().x);
    }
    return slots;
  }

  PictureGroupListView* palette = nullptr;
  std::vector<std::unique_ptr<Group>> groups;
  std::vector<int> reports;
};

TEST_F(PaletteTest, TapsSelectBySlotAndOnlyChangesAreReported) {
  Show(3, 5);
  EXPECT_THAT(slots(), ElementsAre(Slot(5, 80), Slot(6, 200), Slot(7, 320)));

  // The slots are 120 wide, so 140 is the first point of the second and 139 still belongs to the
  // first. The taps at 200 and 139 hit the swatch already selected, and 600 lies past the last
  // slot, which leaves three reports including the opening one.
  for (const float x : {140, 200, 10, 139, 600}) TapAt(x);
  EXPECT_THAT(reports, ElementsAre(5, 6, 5));
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(palette->items()[0]->node().scale().x, 1.05f);
  EXPECT_FLOAT_EQ(palette->items()[1]->node().scale().x, 0.85f);

  palette->SetAnimated(true);
  TapAt(320);
  EXPECT_EQ(palette->selectedIndex(), 0);
}

TEST_F(PaletteTest, ALongPressVibratesOnAChangeAndScrollsTheSwatchIntoViewEvenAfterATap) {
  Show(20);
  TapAt(80);
  palette->SelectGroupByLongPress(*groups[0]);
  EXPECT_EQ(events.Count<ViberatePhone>(), 0);

  palette->SelectGroupByLongPress(*groups[14]);
  RunSeconds(4);
  EXPECT_EQ(events.Count<ViberatePhone>(), 1);
  EXPECT_THAT(reports, ElementsAre(1, 15));
  // Unscrolled, the fifteenth swatch would sit at 80 + 14 * 120 = 1760.
  EXPECT_NEAR(palette->selectedItem()->node().worldPosition().x, 750 - 60, 1.5f);
}

TEST_F(PaletteTest, GroupsFinishedInQuickSuccessionLeaveEverySwatchInItsOwnSlot) {
  for (const int brush : {1, 0}) {
    Framework::globalConfig().remote_ColoringEffect.brush_open = brush;
    reports.clear();
    Show(6);
    // Group 1 is selected at first; 4 is picked and removed, so 5 follows; then 1 gives way to 2,
    // and 5 to 6. With 0.2 seconds between them, the removals overlap.
    for (const int position : {3, 0, 2}) {
      palette->SetSelectedIndex(position);
      palette->RemoveSelectedItem(true);
      RunSeconds(0.2f);
    }
    RunSeconds(3);
    EXPECT_THAT(slots(), ElementsAre(Slot(2, 80), Slot(3, 200), Slot(6, 320)));
    EXPECT_THAT(reports, ElementsAre(1, 4, 5, 1, 2, 5, 6));

    // Group 6 is in the last slot, so the selection falls back to 3 and then to 2. Removing that
    // one leaves nothing to select and adds no report.
    for (int i = 0; i < 3; ++i) palette->RemoveSelectedItem(true);
    EXPECT_THAT(std::span(reports).last(2), ElementsAre(3, 2));
    EXPECT_EQ(palette->selectedIndex(), -1);
  }
}

TEST_F(PaletteTest, WithoutAutoSwitchATapDuringTheRemovalSelectsTheSwatchUnderTheFinger) {
  Show(4);
  palette->RemoveSelectedItem(false);
  EXPECT_EQ(palette->selectedItem(), nullptr);

  // The gap has not closed yet, so group 3 is at 320; later group 4 would be there.
  TapAt(320);
  RunSeconds(3);
  EXPECT_THAT(reports, ElementsAre(1, 3));
  ASSERT_NE(palette->selectedItem(), nullptr);
  EXPECT_EQ(palette->selectedItem()->index(), 3);

  // The first call keeps the selection there is; the second finds none and takes 2 from the
  // remaining 2 and 4.
  palette->autoSelectNextItem();
  palette->RemoveSelectedItem(false);
  palette->autoSelectNextItem();
  EXPECT_THAT(reports, ElementsAre(1, 3, 2));
}

TEST_F(PaletteTest, ARemovalUnderWayDoesNotReachIntoTheNextPicture) {
  Show(3);
  palette->RemoveSelectedItem(true);
  RunSeconds(0.6f);
  // The groups are destroyed with the removal still under way, so nothing left over from it may
  // reach them, or the swatches shown next, after `Reset`.
  groups.clear();
  palette->Reset();

  Show(3);
  RunSeconds(3);
  EXPECT_THAT(slots(), ElementsAre(Slot(1, 80), Slot(2, 200), Slot(3, 320)));
  const Vec2 onDisc = palette->items()[0]->node().ToWorld({-32, 0});
  EXPECT_TRUE(test::LooksLike(test::PixelAt(Driver::Screenshot(), onDisc), {1, 0, 0}));
}

TEST_F(PaletteTest, TheRingGrowsSmoothlyWithTheGroupAndShrinksAtOnce) {
  Show(1);
  const PictureGroupItem& item = *palette->selectedItem();
  groups[0]->SetFillCount(2);
  RunFrames(3);
  EXPECT_GT(item.animatedProgress(), 0.01f);
  EXPECT_LT(item.animatedProgress(), 0.4f);

  RunSeconds(2);
  const Bitmap screen = Driver::Screenshot();
  const auto ringAt = [&](float x) { return test::PixelAt(screen, item.node().ToWorld({x, 0})); };
  // At 2 of 4 the right half of the ring is filled, which shows as less green there than on the
  // left.
  EXPECT_LT(ringAt(53).g, ringAt(-53).g - 0.2f);

  groups[0]->SetFillCount(1);
  EXPECT_EQ(item.animatedProgress(), 0.25f);
}

TEST_F(PaletteTest, TwoHundredSwatchesAreOneDrawAndThereAreNoMore) {
  Show(200);
  RunFrames();
  const RenderStats before = RenderStats::Total();
  RunFrames();
  EXPECT_EQ((RenderStats::Total() - before).drawCalls, 1);

  // Two groups are enough, since the limit is on the group number and the second one is 201.
  EXPECT_THAT([&] { Show(2, 200); },
              ::testing::ThrowsMessage<std::out_of_range>("Cached plan items out of range:201"));
}

TEST_F(PaletteTest, ABannerLiftsItUntilThePlayerIsVip) {
  Show(3);
  Fire(BannerADRectRefresh{100});
  EXPECT_EQ(palette->bar().anchoredPosition().y, 127);
  EXPECT_FLOAT_EQ(palette->BucketFillAnimation().anchoredPosition().y, 413.7f);

  GrantVip();
  palette->RemoveSelectedItem(true);
  EXPECT_EQ(palette->bar().anchoredPosition().y, 7);
}

TEST(SwatchLabelTest, IsDarkOnLightColours) {
  for (const std::uint32_t light : {0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFFFF, 0xA0E0A0}) {
    EXPECT_EQ(PictureGroupItem::LabelColorOn(Color::FromRgb(light)), theme::kInk) << light;
  }
  // A plain average of the channels would not do: 0xFFA0C0 sums to 607 and gets white, while
  // 0x00FF00 sums to 255 and gets ink.
  for (const std::uint32_t deep : {0xFF0000, 0x0000FF, 0x808080, 0x20E020, 0xFFA0C0}) {
    EXPECT_EQ(PictureGroupItem::LabelColorOn(Color::FromRgb(deep)), theme::kWhite) << deep;
  }
}

}  // namespace
}  // namespace tessaly::gameplay
