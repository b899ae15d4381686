#pragma once

#include <string>

#include "browse/card/picture_card.h"
#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/visible.h"

namespace tessaly::browse {

/// One cell of a picture grid. It shows a picture and its play record on a card, follows their
/// changes, and acts on a click: the corner with the heart toggles the favourite, and the rest
/// opens the picture. It takes no pointers itself; a grid hands it those that hit it, and a cell
/// that stands alone needs `ui::Touchable`. Its pivot must stay in its middle.
class LibraryLevelItem final : public EntityComponent, public IVisible {
 public:
  explicit LibraryLevelItem(Node& node);

  /// Once, when the node has its size.
  void Init();

  const PicturePtr& data() const { return _data; }
  /// Null shows an empty card with a spinner. The node is named "Picture-" and the picture's id.
  void SetData(PicturePtr picture);

  bool visable() const { return _visible; }
  void SetVisable(bool visable) override;
  bool preloading() const { return _preloading; }
  /// A preloading cell fetches its thumbnail but is not drawn.
  void SetPreloading(bool preloading);
  bool showReleaseDate() const { return _showReleaseDate; }
  void SetShowReleaseDate(bool show);

  bool thumbnailReady() const { return _thumbnailImage && _thumbnailImage->ready(); }
  const PictureCard& item() const { return _item; }

  void RefreshPresentation();
  void SendNodeEvent(Envelope message) const { entity().SendEvent(message); }
  /// What a click beside the heart does. Nothing without a picture.
  void Open();
  /// Fires `PictureInteraction` for the picture and the place where it is shown.
  void Report(PictureInteraction::InteractionType interactionType) const;

  /// Where the picture is shown, for reports. The grid sets these.
  int index = 0;
  std::string category;
  ViewType location = ViewType::None;
  GalleryTab tab = GalleryTab::None;
  bool isThemeListView = false;

  /// Seconds on screen with and without the thumbnail. The grid keeps these.
  float presentationTime = 0;
  float loadingTime = 0;

 private:
  void OnClickEvent(const ClickEvent& click);
  bool InFavouriteCorner(Vec2 screenPoint) const;
  Task<> ToggleFavourite();

  void OnPictureChanged();
  void PresentPicture();
  void PresentPlaceholder();
  PictureCard::FavouriteState FavouriteState() const;

  void LoadThumbnail();
  void DropThumbnail();
  Task<> AwaitThumbnail(const Owner& wait);
  void ShowThumbnail(bool loading);

  PictureCard& _item;
  PicturePtr _data;
  images::ThumbnailHandlerPtr _thumbnailImage;
  /// Ended when the thumbnail is dropped, so that a late one never shows on another picture.
  Owner _thumbnailWait;
  bool _visible = true;
  bool _preloading = false;
  bool _showReleaseDate = false;
};

}  // namespace tessaly::browse
