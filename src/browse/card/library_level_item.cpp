/*
 * Keeps one picture bound to a `PictureCard` and turns clicks on it into events. `SetData` moves
 * the change listener to the new picture and rewrites the whole card. Later changes arrive through
 * `OnPictureChanged`, which rewrites all but the heart and compares that first, so that only a
 * real switch is animated. The cell owns its thumbnail handler: `LoadThumbnail` replaces it, and
 * `DropThumbnail` ends the wait for it and disposes of it.
 */
#include "browse/card/library_level_item.h"

#include <utility>

#include "content/pictures/picture_play_record.h"
#include "content/player/player_model.h"
#include "economy/guides/engagement.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"
#include "shell/root/root_messages.h"

namespace tessaly::browse {
namespace {

// `year_month_day` is built from whole days, so the time of day is floored away first: 17:30 on
// the 5th gives 5.
int DayOfMonth(content::PictureData::Date date) {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(date));
  return static_cast<int>(static_cast<unsigned>(day.day()));
}

bool IsFavourite(const content::PictureData& picture) {
  return picture.progressData && picture.progressData->isFavorite;
}

}  // namespace

LibraryLevelItem::LibraryLevelItem(Node& node)
    : EntityComponent(node), _item(node.AddChild("Card").Add<PictureCard>()) {
  Handle<ClickEvent>(&LibraryLevelItem::OnClickEvent);
}

void LibraryLevelItem::Init() {
  _item.node().SetScale(node().size() / PictureCardLayout::kSize);
  _item.Init();
}

void LibraryLevelItem::SetData(PicturePtr picture) {
  // Null passes even when no picture is held, because a new cell starts with null and still needs
  // its placeholder drawn.
  if (picture && picture == _data) return;

  if (_data) _data->RemoveValueChangedListener(*this);
  DropThumbnail();
  _data = std::move(picture);
  if (_data) _data->AddValueChangedListener(*this, [this](auto&) { OnPictureChanged(); });
  node().SetName(_data ? "Picture-" + _data->id : "EmptyPicture");
  RefreshPresentation();
}

void LibraryLevelItem::SetVisable(bool visable) {
  if (std::exchange(_visible, visable) == visable) return;

  node().SetDrawn(_visible && !_preloading);
  _item.SetShowLoading(_visible && !thumbnailReady());
}

void LibraryLevelItem::SetPreloading(bool preloading) {
  _preloading = preloading;
  node().SetDrawn(_visible && !_preloading);
}

void LibraryLevelItem::SetShowReleaseDate(bool show) {
  if (std::exchange(_showReleaseDate, show) != show) RefreshPresentation();
}

void LibraryLevelItem::RefreshPresentation() {
  if (_data) {
    PresentPicture();
  } else {
    PresentPlaceholder();
  }
  _item.SetFavouriteState(FavouriteState());
}

void LibraryLevelItem::Open() {
  if (!_data) return;

  economy::Engagement::ADDEnterSumToday();
  Report(PictureInteraction::InteractionType::Click);

  shell::EnterGame enterGame;
  enterGame.level = _data;
  enterGame.category = category;
  enterGame.index = index;
  enterGame.location = location;
  enterGame.tab = tab;
  enterGame.isThemeListView = isThemeListView;
  // `untouched` is asked first, so that `progressData` is read only for a picture with a play
  // record. A picture that was begun but not completed goes into the game like an untouched one; a
  // completed one gets the finish popup.
  if (_data->untouched() ||
      _data->progressData->progress != content::PicturePlayRecord::kCompleted) {
    Bubble(enterGame);
  } else {
    Framework::Service<shell::PopupManager>().PushType(PopupType::GameFinish, enterGame);
  }
}

void LibraryLevelItem::Report(PictureInteraction::InteractionType interactionType) const {
  Fire(PictureInteraction{.level = _data,
                          .index = index,
                          .category = category,
                          .interactionType = interactionType,
                          .location = location,
                          .isThemeListView = isThemeListView,
                          .galleryTab = tab});
}

void LibraryLevelItem::OnClickEvent(const ClickEvent& click) {
  if (!_data) return;

  if (Framework::globalConfig().CloudCtrl_PicFavorite &&
      InFavouriteCorner(click.pointerData.position)) {
    ToggleFavourite().Detach();
  } else {
    Open();
  }
}

bool LibraryLevelItem::InFavouriteCorner(Vec2 screenPoint) const {
  constexpr float kSquare = 300;
  // The pivot in the middle puts the local origin there, so adding 0.5 gives shares that start
  // from 0 at the left and bottom of a 300 square. The corner is x above 60 and y below -105: a
  // click at (100, -120) gives (0.83, 0.1) and hits it. There is no outer limit.
  const Vec2 share = node().ToLocal(screenPoint) / kSquare + 0.5f;
  return share.x > 0.7f && share.y < 0.15f;
}

Task<> LibraryLevelItem::ToggleFavourite() {
  // The cell may show another picture by the time that this one is saved.
  PictureFavouriteStateChanged change{
      .level = _data, .index = index, .category = category, .location = location};
  const Vec3 position(node().worldPosition(), 0);

  co_await Framework::Model<content::PlayerModel>().ToggleFavourite(change.level);
  // The new state is read from the picture after the save, not assumed to be the opposite of the
  // old one.
  change.isFavourite = IsFavourite(*change.level);
  if (change.isFavourite) Fire(AddToFav{.level = change.level, .itemWorldPosition = position});
  Fire(change);
}

void LibraryLevelItem::OnPictureChanged() {
  PresentPicture();
  // `PresentPicture` leaves the heart alone, so the card still holds the old state to compare
  // with.
  if (_item.favouriteState() == FavouriteState()) return;
  _item.SetFavouriteState(FavouriteState());
  _item.PlayToggleFavouriteAnimation();
}

void LibraryLevelItem::PresentPicture() {
  const bool untouched = _data->untouched();
  _item.SetUnlockType(untouched ? _data->unlockType : content::PictureUnlockType::None);
  _item.SetSuperscriptType(_data->superscriptType);
  _item.SetLevelProgress(untouched ? -1 : _data->progressData->progress);
  // This must follow the superscript, since a date removes the badge that was just set.
  _item.SetDayInMonth(_showReleaseDate ? DayOfMonth(_data->onlineDate) : -1);
  _item.SetShowWallpaper(_data->isWallpaper());
  LoadThumbnail();
}

void LibraryLevelItem::PresentPlaceholder() {
  _item.SetUnlockType(content::PictureUnlockType::None);
  _item.SetSuperscriptType(PictureSuperscriptType::None);
  _item.SetLevelProgress(-1);
  _item.SetDayInMonth(-1);
  _item.SetShowWallpaper(false);
  ShowThumbnail(/*loading=*/true);
}

PictureCard::FavouriteState LibraryLevelItem::FavouriteState() const {
  using enum PictureCard::FavouriteState;
  if (!_data || !Framework::globalConfig().CloudCtrl_PicFavorite) return Hide;
  return IsFavourite(*_data) ? On : Off;
}

void LibraryLevelItem::LoadThumbnail() {
  DropThumbnail();
  _thumbnailImage = images::GetThumbnailHandler(*_data);
  ShowThumbnail(/*loading=*/!thumbnailReady());
  if (!thumbnailReady()) AwaitThumbnail(_thumbnailWait).Detach();
}

void LibraryLevelItem::DropThumbnail() {
  // The wait ends before the handler goes, so that the waiting task does not resume on a disposed
  // one. The member is emptied too, so a second call does nothing.
  _thumbnailWait.EndWork();
  if (_thumbnailImage) std::exchange(_thumbnailImage, nullptr)->Dispose();
}

Task<> LibraryLevelItem::AwaitThumbnail(const Owner&) {
  co_await _thumbnailImage->loadTask();
  // If the load ends without an image that is ready, this still stops the spinner, and the card
  // gets null.
  ShowThumbnail(/*loading=*/false);
}

void LibraryLevelItem::ShowThumbnail(bool loading) {
  // A spinner is updated in every frame, which the idle cells in a grid's cache can do without.
  _item.SetShowLoading(loading && _visible);
  _item.SetThumbnailImage(thumbnailReady() ? _thumbnailImage : nullptr);
}

}  // namespace tessaly::browse
