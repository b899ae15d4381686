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

FieldBase::StorageJob ItemStorage::BuildSaveTask() {
  return [this] {
    Save();
    return NextFrame();
  };
}

EventHandlerBindings ItemStorage::GetHandlerBindings() {
  return {Bind<IncreaseItem>(&ItemStorage::OnAddItem)};
}

void ItemStorage::OnAddItem(const IncreaseItem& message) {
  ReplenishItem(message.itemType, message.itemCount);
}

/// Amounts can come from remote configuration, so the sum must not wrap around.
void ItemStorage::Change(ItemType type, std::int64_t by) {
  ItemProxy& item = GetProxy(type);
  item.SetCount(static_cast<int>(std::clamp<std::int64_t>(item.count() + by, INT_MIN, INT_MAX)));
  Save();
}

void ItemStorage::Load() {
  for (const auto& [type, key] : kKeys) GetProxy(type).SetCount(platform::Prefs().GetInt(key));
}

void ItemStorage::Save() {
  for (const auto& [type, key] : kKeys) {
    platform::Prefs().SetInt(key, GetProxy(type).count(), platform::KeyKind::Counter);
  }
}

}  // namespace tessaly::content
