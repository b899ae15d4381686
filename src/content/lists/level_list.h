#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/pictures/picture_data.h"
#include "frame/model/immutable_list.h"

namespace tessaly::content {

class LevelListApi;
struct PicturePage;

/// The pictures of one list on the server, as far as the player has scrolled: a category or the
/// daily feed. Its change handlers are called after every page.
class LevelList : public ImmutableList<PicturePtr> {
 public:
  /// The library's page size, by which a refreshed first page is judged to be short.
  static constexpr int kLibraryPageSize = 60;

  LevelList(std::string fieldName, std::shared_ptr<LevelListApi> remoteApi);
  ~LevelList() override { EndWork(); }

  /// An empty list whose end is reached, for a screen that has no real one yet.
  static std::shared_ptr<LevelList> Dummy();

  /// Fetches the next page, or joins the fetch that is under way. Gives the number of pictures
  /// received: 0 at the end of the list, -1 if the request failed. Never completes at once.
  ///
  /// A first page that came from the cache is replaced when the fresh one arrives. The list then
  /// holds that page alone, and `ItemRefresh_Callback` is called: let it check what it captures.
  Task<int> Expand(int expandRange, std::function<void()> ItemRefresh_Callback = {});

  bool endReached() const { return _endReached; }
  void ClearList();

  /// Pins a registered picture to a position, now or as soon as the list is long enough. Throws
  /// std::invalid_argument if it is pinned already.
  void InsertLevelAt(const std::string& id, int index);

  std::string dbID;  ///< The category's id on the server; empty for the daily feed.
  std::string uuid;
  std::string name;            ///< For reports. The library sets it.
  std::string eventParameter;  ///< Goes to the list API with the next page, once.

 private:
  struct Pin {
    std::string id;
    int index;
  };

  Task<int> Retrieve(int expandRange);
  Task<> Refresh(PicturePage page);
  void Append(const PicturePage& page, int expectedCount);
  std::string GetEventParameter();
  bool IsPinned(const std::string& id) const;
  void DoInsert(const std::string& id, int index);

  std::shared_ptr<LevelListApi> _remoteApi;
  std::optional<Task<int>> _retrieveTask;
  std::function<void()> _itemRefreshAction;
  std::vector<Pin> _insertion;
  int _dropped = 0;
  bool _endReached = false;
};

}  // namespace tessaly::content
