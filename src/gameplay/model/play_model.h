#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/pictures/picture_play_record.h"
#include "engine/core/math.h"
#include "frame/model/state_change_notifier.h"
#include "gameplay/model/stencil.h"

namespace tessaly::gameplay {

using RegionConfig = content::PicturePlayRecord::RegionConfig;
using GroupConfig = content::PicturePlayRecord::GroupConfig;

class Group;

/// One area of the picture that a tap fills. It tells its listeners when `filled` changes.
class Region : public IStateChangeNotifier {
 public:
  explicit Region(const RegionConfig& data) : data(data) {}

  Color stencilColor() const { return Stencil::ColorOf(data.index); }

  /// Where its number stands, from (0, 0) at the picture's bottom left to (1, 1) at its top right.
  Vec2 NormalizedCenter(Vec2 stencilSize) const {
    return {data.centerX / stencilSize.x, 1 - data.centerY / stencilSize.y};
  }

  bool filled() const { return _filled; }
  void SetFilled(bool filled);

  const RegionConfig data;
  /// Null for a region that no group lists.
  Group* plan = nullptr;

 private:
  bool _filled = false;
};

/// The regions that share a number and a colour. It tells its listeners when `fillCount` changes.
class Group : public IStateChangeNotifier {
 public:
  /// Throws if the record's colour is not six hexadecimal digits.
  explicit Group(const GroupConfig& data);

  int fillCount() const { return _fillCount; }
  void SetFillCount(int fillCount);
  bool complete() const { return _fillCount == std::ssize(regions); }

  /// The number that the picture shows, from 1.
  int index;
  Color color;
  /// In the order of the group's record.
  std::vector<Region*> regions;

 private:
  int _fillCount = 0;
};

/// By region index.
using RegionMap = std::map<int, Region>;

/// The regions and colour groups of one open picture, linked both ways. Moving the model moves none
/// of them, so it can be built on the pool and handed over.
struct PlayModel {
  PlayModel() = default;
  PlayModel(PlayModel&&) = default;
  PlayModel& operator=(PlayModel&&) = default;
  /// Any thread. Throws for a faulty colour, and for a group that lists an unknown region or one
  /// that is listed already: such a picture could never be finished. Absent records are skipped.
  PlayModel(const content::PicturePlayRecord::RegionConfigs& regionConfigs,
            const content::PicturePlayRecord::GroupConfigs& groupConfigs);

  RegionMap regions;
  /// In the order of their records.
  std::vector<std::unique_ptr<Group>> groups;
};

}  // namespace tessaly::gameplay
