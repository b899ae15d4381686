/*
 * Checks the rules of the play model: how records become linked regions and groups, how operations
 * add up to progress, how a stencil's pixels name regions, and how bounding boxes come from pixels
 * or from records. The tests build their input in memory and need no window. Stencils are written
 * as rows with the top one first, while lookups count rows from the bottom, so the two must not be
 * mixed up.
 */
#include "gameplay/model/play_model.h"

#include <gmock/gmock.h>

#include "gameplay/model/operation_record.h"
#include "gameplay/rendering/bounding_box_data.h"

namespace tessaly::gameplay {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

const content::PicturePlayRecord::RegionConfigs kRegions = {
    RegionConfig{.index = 1}, RegionConfig{.index = 2}, RegionConfig{.index = 3}};

/// One row of pixels for each list, the top row first.
Stencil StencilOf(const std::vector<std::vector<int>>& rows) {
  Bitmap pixels(rows[0].size(), rows.size());
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const int key = rows[y][x];
      // Green holds the key's high byte and blue the low one, so 256 becomes green 1 and blue 0.
      // Red is filler that lookups must ignore, and zero alpha marks a pixel of no region.
      const int bytes[] = {77, key >> 8, key, key == Stencil::kNoRegion ? 0 : 255};
      std::ranges::copy(bytes, pixels.At(x, y));
    }
  }
  return Stencil(pixels);
}

TEST(PlayModel, LinksGroupsAndRegionsInRecordOrderAndAnnouncesOnlyChanges) {
  PlayModel model;
  // The model is filled by assignment so that the pointers between groups and regions are checked
  // afterwards: they must lead to the objects that `model` itself holds.
  model = PlayModel(kRegions, {GroupConfig{1, "#ff8000", {3, 1}}});
  Group& group = *model.groups[0];
  Region& region = model.regions.at(1);
  EXPECT_THAT(group.regions, ElementsAre(&model.regions.at(3), &region));
  EXPECT_EQ(group.color, Color::FromRgb(0xff8000));
  EXPECT_EQ(region.plan, &group);
  EXPECT_EQ(model.regions.at(2).plan, nullptr);

  const Owner listener;
  std::vector<IStateChangeNotifier*> heard;
  const auto hear = [&](IStateChangeNotifier& notifier) { heard.push_back(&notifier); };
  region.stateChangeListeners.Connect(listener, hear);
  group.stateChangeListeners.Connect(listener, hear);
  // A region starts unfilled, so of these three calls only the first `true` is a change. The
  // counts behave alike, and 2 completes the group because it has two regions.
  for (const bool filled : {false, true, true}) region.SetFilled(filled);
  for (const int count : {0, 2, 2}) group.SetFillCount(count);
  EXPECT_THAT(heard, ElementsAre(&region, &group));
  EXPECT_TRUE(group.complete());
}

TEST(PlayModel, RefusesGroupsThatCouldNeverBeFinished) {
  EXPECT_ANY_THROW(PlayModel(kRegions, {GroupConfig{1, "#fff", {1}}}));
  EXPECT_THROW(PlayModel(kRegions, {GroupConfig{1, "#ffffff", {4}}}), std::invalid_argument);
  EXPECT_THROW(
      PlayModel(kRegions, {GroupConfig{1, "#ffffff", {1}}, GroupConfig{2, "#000000", {1}}}),
      std::invalid_argument);
}

TEST(PlayModel, PassesOverAbsentRegionsAndGroups) {
  const PlayModel model({std::nullopt, RegionConfig{.index = 2}, std::nullopt},
                        {std::nullopt, GroupConfig{2, "#000000", {2}}, std::nullopt});
  ASSERT_EQ(model.groups.size(), 1);
  EXPECT_EQ(model.groups[0]->index, 2);
  EXPECT_THAT(model.groups[0]->regions, ElementsAre(&model.regions.at(2)));
  EXPECT_EQ(model.regions.size(), 1);
}

TEST(OperationRecord, GoesOnFromTheSavedOrder) {
  OperationRecord record(4, {7, 2});
  EXPECT_EQ(record.gameProgress(), 0.5f);
  record.AddOperation(5);
  EXPECT_FALSE(record.gameComplete());
  record.AddOperation(1);
  EXPECT_TRUE(record.gameComplete());
  EXPECT_THAT(record.currentHistory(), ElementsAre(7, 2, 5, 1));
}

int RegionAt(const Stencil& stencil, int x, int y) {
  return Stencil::KeyOf(stencil.GetStencilColor(x, y));
}

TEST(Stencil, NamesRegionsByGreenAndBlueWithRowsFromTheBottom) {
  const Stencil stencil = StencilOf({{0, 65535}, {256, -1}});
  EXPECT_EQ(RegionAt(stencil, 0, 1), 0);
  EXPECT_EQ(RegionAt(stencil, 1, 1), 65535);
  EXPECT_EQ(RegionAt(stencil, 0, 0), 256);
  for (const Int2& none : {Int2(1, 0), Int2(-1, 0), Int2(2, 0), Int2(0, 2)}) {
    EXPECT_EQ(RegionAt(stencil, none.x, none.y), Stencil::kNoRegion);
  }
}

TEST(Stencil, RegionsMeetUnderALineButDoNotFloodABlankArea) {
  // Keys of 0 count as blank here. The regions grow into the four blanks between them and meet
  // halfway, while region 2 takes just three pixels on its open side and leaves the last at -1.
  const Stencil closed(StencilOf({{1, 0, -1, -1, 0, 2, -1, -1, -1, -1}}).WithGapsClosed(1).value());
  std::vector<int> row;
  for (int x = 0; x < 10; ++x) row.push_back(RegionAt(closed, x, 0));
  EXPECT_THAT(row, ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 2, -1));
}

TEST(BoundingBoxes, AreMeasuredFromThePixelsTightestFirst) {
  const Stencil stencil = StencilOf({{1, 0, 0, 0}, {0, 3, 3, -1}, {0, 3, 3, 1}});
  // Region 3 fills its 2 by 2 box with 4 pixels; region 1 has 2 pixels in a box of 4 by 3. The
  // rows in the result count from the top.
  EXPECT_THAT(BoxesFromStencil(stencil, 3),
              ElementsAre(FieldsAre(1, 2, 1, 2, 4, 3), FieldsAre(0, 3, 0, 2, 2, 1)));
  EXPECT_THROW(BoxesFromStencil(stencil, 2), std::out_of_range);
}

TEST(BoundingBoxes, RecordedRowsInEitherOrderGetTheirMarginOutsideWithinTheStencil) {
  const Int2 wallpaper(1080, 2180);
  const RegionConfig records[] = {{.index = 0, .x_min = 2, .x_max = 50, .y_min = 0, .y_max = 300},
                                  {.index = 1, .x_min = 2, .x_max = 50, .y_min = 300, .y_max = 0},
                                  {.index = 10000}};
  const auto boxes = BoxesFromRecords(records, wallpaper);
  ASSERT_EQ(boxes.size(), 2u);
  for (const BoundingBoxData& box : boxes) {
    // The margin is 5: the right side is 50 + 5 = 55, while the left, 2 - 5 = -3, stops at 0. The
    // lower side is 2180 - 1 - 305 = 1874.
    EXPECT_THAT(box.Corners(wallpaper),
                ElementsAre(Vec2(0, 2180), Vec2(0, 1874), Vec2(55, 1874), Vec2(55, 2180)));
  }
}

}  // namespace
}  // namespace tessaly::gameplay
