#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::content {

class PictureData;

/// The player's work on one picture: its colour groups and numbered regions as the package
/// describes them, how far the colouring has got, and in which order.
///
/// The picture owns its record and the player model owns the picture, for the whole run. The record
/// only points back, so whoever makes a picture by hand must keep hold of it.
class PicturePlayRecord {
 public:
  struct GroupConfig {
    int index = 0;      ///< From 1: the number in its regions and on its palette button.
    std::string color;  ///< "#" and hexadecimal digits.
    std::vector<int> regionIndices;

    bool operator==(const GroupConfig&) const = default;
  };

  /// Measured in stencil pixels. The number's position counts rows from the top, the box from the
  /// bottom.
  struct RegionConfig {
    int index = 0;  ///< What the stencil holds in every pixel of the region.
    float fontSize = 0;
    float centerX = 0;
    float centerY = 0;
    int x_min = 0;
    int x_max = 0;
    int y_min = 0;
    int y_max = 0;

    bool operator==(const RegionConfig&) const = default;
  };

  /// An element may be absent: a file can hold nil in its place, and another writer leaves one
  /// where a package numbers no such group. Whoever reads the elements skips the absent ones.
  using RegionConfigs = std::vector<std::optional<RegionConfig>>;
  using GroupConfigs = std::vector<std::optional<GroupConfig>>;

  /// The progress of a record that only holds the favourite flag of a picture never coloured.
  static constexpr int kFavouriteOnly = -1;
  static constexpr int kCompleted = 100;

  explicit PicturePlayRecord(const std::shared_ptr<PictureData>& picture) : _data(picture) {}

  /// Throws std::bad_weak_ptr if the picture is gone.
  std::shared_ptr<PictureData> data() const { return std::shared_ptr(_data); }

  /// Takes over the other's work. Its picture's fields come along if `overwriteData` is set, and
  /// its `localZipVersion` in any case.
  void Copy(const PicturePlayRecord& source, bool overwriteData);

  RegionConfigs regionConfigs;
  GroupConfigs groupConfigs;  ///< Element k is the group numbered k + 1.
  int progress = 0;           ///< In percent, or `kFavouriteOnly`.
  std::vector<int> playback;  ///< Region indices, in the order they were filled.
  int playTime = 0;           ///< Seconds.
  bool watermarkRemoved = false;
  bool isFavorite = false;

 private:
  std::weak_ptr<PictureData> _data;
};

}  // namespace tessaly::content
