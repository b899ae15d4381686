/*
 * Builds the linked regions and groups of a picture from its records, and reports changes of their
 * state. All regions are stored before the first group is read, because groups refer to them by
 * index.
 */
#include "gameplay/model/play_model.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "frame/util/utils.h"

namespace tessaly::gameplay {

void Region::SetFilled(bool filled) {
  // The exchange returns the old value, so setting the same state again notifies nobody.
  if (std::exchange(_filled, filled) != filled) NotifyValueChange();
}

Group::Group(const GroupConfig& data)
    : index(data.index), color(Utils::ColorFromHexString(data.color)) {}

void Group::SetFillCount(int fillCount) {
  if (std::exchange(_fillCount, fillCount) != fillCount) NotifyValueChange();
}

PlayModel::PlayModel(const content::PicturePlayRecord::RegionConfigs& regionConfigs,
                     const content::PicturePlayRecord::GroupConfigs& groupConfigs) {
  for (const std::optional<RegionConfig>& config : regionConfigs) {
    // If an index occurs twice, the first record stays.
    if (config) regions.try_emplace(config->index, *config);
  }

  for (const std::optional<GroupConfig>& config : groupConfigs) {
    if (!config) continue;
    Group& group = *groups.emplace_back(std::make_unique<Group>(*config));
    for (const int index : config->regionIndices) {
      const auto found = regions.find(index);
      // A region whose plan is set was already listed, by an earlier group or by this one.
      if (found == regions.end() || found->second.plan) {
        throw std::invalid_argument(
            fmt::format("Group {} lists the unknown or repeated region {}", group.index, index));
      }
      found->second.plan = &group;
      // Map nodes keep their address, so these pointers stay valid.
      group.regions.push_back(&found->second);
    }
  }
}

}  // namespace tessaly::gameplay
