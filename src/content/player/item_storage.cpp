#include "content/player/item_storage.h"

#include <algorithm>
#include <climits>

#include "engine/async/wait.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "platform/platform.h"

namespace tessaly::content {
namespace {

constexpr std::pair<ItemType, std::string_view> kKeys[] = {
    {ItemType::AutoFind, "AUTO_FIND"},
    {ItemType::AutoFill, "AUTO_FILL"},
};

}  // namespace

bool ItemStorage::ItemProxy::Use(int itemCount) {
  if (_count < itemCount) return false;
  _storage.ConsumeItem(_type, itemCount);
  return true;
}

void ItemStorage::ItemProxy::SetCount(int count) {
  _count = count;
  NotifyValueChange();
}

ItemStorage::ItemStorage() : ModelBase("ItemStorage") {
  for (const auto& [type, key] : kKeys) _items.try_emplace(type, *this, type);
  Framework::Service<GlobalEventService>().AddListener(*this);
}

void ItemStorage::ReplenishItem(ItemType type, int replenishCount) { Change(type, replenishCount); }

void ItemStorage::ConsumeItem(ItemType type, int useCount) {
  Change(type, -std::int64_t{useCount});
}

FieldBase::StorageJob ItemStorage::BuildLoadTask() {
  return [this] {
    Load();
    return Task<>();
  };
}

// Each change is stored as it happens, as an amount, so the job has nothing left to write; a count
// written as it stands could put back one that the store had gone beyond.
FieldBase::StorageJob ItemStorage::BuildSaveTask() {
  return [] { return NextFrame(); };
}

EventHandlerBindings ItemStorage::GetHandlerBindings() {
  return {Bind<IncreaseItem>(&ItemStorage::OnAddItem),
          Bind<PreferencesRead>(&ItemStorage::OnPreferencesRead)};
}

void ItemStorage::OnAddItem(const IncreaseItem& message) {
  ReplenishItem(message.itemType, message.itemCount);
}

/// The counts as the store holds them now, with what this run added.
void ItemStorage::OnPreferencesRead() { Load(); }

/// Amounts can come from remote configuration, so the sum must not wrap around. The store adds the
/// amount to what it holds, so that a count read before the store could be read never writes a
/// smaller one over what it held.
void ItemStorage::Change(ItemType type, std::int64_t by) {
  ItemProxy& item = GetProxy(type);
  const int count = static_cast<int>(std::clamp<std::int64_t>(item.count() + by, INT_MIN, INT_MAX));
  const auto key = std::ranges::find(kKeys, type, &std::pair<ItemType, std::string_view>::first);
  item.SetCount(platform::Prefs().AddInt(key->second, count - item.count()));
}

void ItemStorage::Load() {
  for (const auto& [type, key] : kKeys) GetProxy(type).SetCount(platform::Prefs().GetInt(key));
}

}  // namespace tessaly::content
