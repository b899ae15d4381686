#pragma once

#include <vector>

#include "browse/card/picture_card_layout.h"
#include "frame/events/event_listener.h"
#include "shell/mesh/vertices_renderer.h"

namespace tessaly::browse {

/// A thumbnail with its badges, as one mesh that samples only the thumbnail atlas, so that a screen
/// full of cards is one draw. Showing or hiding a piece changes vertices and never the scene. The
/// card knows nothing of pictures: `LibraryLevelItem` writes their state into it.
class PictureCard final : public shell::VerticesRenderer, public IGlobalEventListener {
 public:
  using FavouriteState = PictureCardFavoriteTag::DisplayState;

  explicit PictureCard(Node& node);

  /// Builds the mesh, with every tag but the hearts empty. Once, before anything is set.
  void Init();

  content::PictureUnlockType unlockType() const { return _tags.unlock.data(); }
  /// A VIP sees no locks.
  void SetUnlockType(content::PictureUnlockType type);

  PictureSuperscriptType superscriptType() const { return _superscriptType; }
  void SetSuperscriptType(PictureSuperscriptType type);

  bool showWallpaper() const { return _showWallpaper; }
  /// On a wallpaper's card the lock takes the badge's place.
  void SetShowWallpaper(bool wallpaper);

  /// In percent; -1 for none.
  void SetLevelProgress(int progress) { _tags.progress.SetData(progress); }
  /// -1 for none. A dated card loses its badge.
  void SetDayInMonth(int day);
  void SetShowLoading(bool loading) { _tags.loading.SetVisible(loading); }
  void SetThumbnailImage(images::ThumbnailHandlerPtr handler);

  FavouriteState favouriteState() const { return _tags.favourite.displayState(); }
  void SetFavouriteState(FavouriteState state) { _tags.favourite.SetDisplayState(state); }
  void PlayToggleFavouriteAnimation() { _tags.favourite.PlayStateChangeAnimation(); }

  const PictureCardLayout& tags() const { return _tags; }

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnSharedTextureCreated();
  void OnPrivilegeChanged() { SetUnlockType(unlockType()); }

  PictureCardLayout _tags;
  std::vector<shell::VerticesBuilder*> _elements;
  PictureSuperscriptType _superscriptType = PictureSuperscriptType::None;
  bool _showWallpaper = true;
};

}  // namespace tessaly::browse
