/*
 * Grows a list page by page and keeps pinned pictures in place. `Expand` starts `Retrieve` or
 * joins the one under way; `Retrieve` asks the API, registers the pictures with the player model
 * and lets `Append` add them. When a fresh first page follows a cached one, `Refresh` registers
 * it, waits for running retrievals and replaces the content.
 */
#include "content/lists/level_list.h"

#include <algorithm>

#include "content/api/level_list_api.h"
#include "content/player/player_model.h"
#include "engine/async/wait.h"
#include "engine/core/scope_guard.h"
#include "frame/boot/installation.h"
#include "frame/framework.h"

namespace tessaly::content {
namespace {

Task<int> NothingMore() {
  co_await NextFrame();
  co_return 0;
}

}  // namespace

LevelList::LevelList(std::string fieldName, std::shared_ptr<LevelListApi> remoteApi)
    : ImmutableList(std::move(fieldName)), _remoteApi(std::move(remoteApi)) {}

std::shared_ptr<LevelList> LevelList::Dummy() {
  auto list = std::make_shared<LevelList>("", nullptr);
  list->_endReached = true;
  return list;
}

Task<int> LevelList::Expand(int expandRange, std::function<void()> ItemRefresh_Callback) {
  if (_endReached || !_remoteApi) return NothingMore();
  // A joining caller's range and callback are dropped; those of the first call stand.
  if (_retrieveTask) return *_retrieveTask;

  _itemRefreshAction = std::move(ItemRefresh_Callback);
  Task<int> retrieval = Retrieve(expandRange);
  // A retrieval that ended at once has cleared the field already. Stored now, it would be handed
  // out to each later call, and no page would follow.
  if (!retrieval.done()) _retrieveTask = retrieval;
  return retrieval;
}

// Pins stay, and the next `Append` applies them again.
void LevelList::ClearList() {
  _list.clear();
  _dropped = 0;
  _endReached = false;
}

void LevelList::InsertLevelAt(const std::string& id, int index) {
  if (IsPinned(id)) throw std::invalid_argument("The picture " + id + " is pinned already");
  // Kept even if the list is still too short, since `Append` tries every pin again after each
  // page. No change handler is called here.
  _insertion.push_back({id, index});
  DoInsert(id, index);
}

Task<int> LevelList::Retrieve(int expandRange) {
  const auto onFreshPage = [list = Weak(this)](const PicturePage& page) {
    if (list) list->Refresh(page).Detach();
  };
  std::optional<PicturePage> page;
  {
    // Ends before the handlers are called, which may well ask for the next page.
    const ScopeGuard endRetrieval([this] { _retrieveTask.reset(); });
    // The offset counts what the server sent, not just what the list holds: 57 pictures and 3
    // dropped ones ask from 60.
    page = co_await _remoteApi->GetRequestData(dbID, Length() + _dropped, expandRange,
                                               Installation::GetAbsoluteDay() + 1,
                                               GetEventParameter(), onFreshPage);
    // The end is not marked here, so a later call can try again.
    if (!page) co_return -1;
    page->pictures = co_await Framework::Model<PlayerModel>().RegisterLevels(page->pictures);
    Append(*page, expandRange);
  }
  _fieldChangeHandler.Emit(*this);
  co_return page->entryCount();
}

/// The old pictures go only when the new ones are ready. Were the list empty in between, a grid
/// would ask for the first page once more and end up with it twice.
Task<> LevelList::Refresh(PicturePage page) {
  page.pictures = co_await Framework::Model<PlayerModel>().RegisterLevels(page.pictures);
  while (_retrieveTask) co_await *_retrieveTask;

  ClearList();
  Append(page, kLibraryPageSize);
  _fieldChangeHandler.Emit(*this);
  // Copied, because the callback may call `Expand`, which overwrites the member.
  if (const auto onRefreshed = _itemRefreshAction) onRefreshed();
}

void LevelList::Append(const PicturePage& page, int expectedCount) {
  for (const PicturePtr& picture : page.pictures) {
    if (!IsPinned(picture->id)) _list.push_back(picture);
  }
  for (const Pin& pin : _insertion) DoInsert(pin.id, pin.index);
  _dropped += page.dropped;
  if (page.entryCount() < expectedCount) _endReached = true;
}

std::string LevelList::GetEventParameter() { return std::exchange(eventParameter, {}); }

bool LevelList::IsPinned(const std::string& id) const {
  return std::ranges::find(_insertion, id, &Pin::id) != _insertion.end();
}

// In [a, b, c], pinning c to 0 swaps it with a and gives [c, b, a]; pinning an absent x to 1 gives
// [a, x, b, c]. An index equal to the length is still too far, and the pin waits for a later page.
void LevelList::DoInsert(const std::string& id, int index) {
  if (index < 0 || index >= Length() || _list[index]->id == id) return;
  const PicturePtr picture = Framework::Model<PlayerModel>().GetPictureData(id);
  if (!picture) return;

  const auto place = _list.begin() + index;
  const auto found = std::ranges::find(_list, id, &PictureData::id);
  if (found == _list.end()) {
    _list.insert(place, picture);
  } else {
    *found = std::exchange(*place, picture);
  }
}

}  // namespace tessaly::content
