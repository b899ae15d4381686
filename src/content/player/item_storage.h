#pragma once

#include <map>

#include "frame/enums.h"
#include "frame/events/event_listener.h"
#include "frame/model/model_base.h"
#include "frame/model/state_change_notifier.h"

namespace tessaly::inline frame {
struct IncreaseItem;
}

namespace tessaly::content {

/// Counts the player's hints and buckets, and keeps the counts in the preference store. Whoever
/// grants items fires `IncreaseItem`; whoever spends or shows them holds a proxy. Any other type of
/// item throws std::out_of_range. Each change is added to the stored count as it happens, and the
/// counts are read again, and their listeners told, when a store that could not be read at first
/// is read: they then show what it holds plus what the run added.
class ItemStorage : public ModelBase, public IGlobalEventListener {
 public:
  /// One kind of item. Its listeners hear of every change and of the load.
  class ItemProxy : public IStateChangeNotifier {
   public:
    ItemProxy(ItemStorage& storage, ItemType type) : _storage(storage), _type(type) {}
    ItemProxy(const ItemProxy&) = delete;

    ItemType type() const { return _type; }
    int count() const { return _count; }

    /// False, with nothing spent, if there are not that many.
    bool Use(int itemCount);

   private:
    friend class ItemStorage;

    void SetCount(int count);

    ItemStorage& _storage;
    ItemType _type;
    int _count = 0;
  };

  /// Listens to the bus from here on.
  ItemStorage();

  ItemProxy& GetProxy(ItemType type) { return _items.at(type); }

  void ReplenishItem(ItemType type, int replenishCount);
  void ConsumeItem(ItemType type, int useCount);

  StorageJob BuildLoadTask() override;
  StorageJob BuildSaveTask() override;
  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnAddItem(const IncreaseItem& message);
  void OnPreferencesRead();
  void Change(ItemType type, std::int64_t by);
  void Load();

  std::map<ItemType, ItemProxy> _items;
};

}  // namespace tessaly::content
