#pragma once

// Events of navigation, popups and the browsing screens.

#include <string>

#include "engine/core/math.h"
#include "frame/enums.h"
#include "frame/events/event_types.h"
#include "frame/events/payloads.h"

namespace tessaly::inline frame {

struct ShowToastMessage {
  static constexpr EventTypes enumType = EventTypes::ShowToastMessage;

  enum class MessageType {
    PurchaseSucceeded = 4,
    PurchaseFailed = 5,
    PleaseWait = 6,
    NetworkError = 7,
    PermissionDenied = 8,
    ImageSaveFailed = 9,
    PictureSaved = 10,
    PictureShared = 11,
    GameStartFailed = 12,
    NoAdFill = 13,
    ExitAppConfirm = 14,
  };

  MessageType type{};
  float offset = 60;
  /// Seconds that the toast stays fully shown.
  float duration = 1;

  /// In the current language; empty for a value that is no message type.
  std::string toastText() const;
};

/// The canvas has been scaled to the screen.
struct CanvasAdapted {
  static constexpr EventTypes enumType = EventTypes::CanvasAdapted;
};

/// The thumbnail atlas has a new texture.
struct UIAtlasTextureCreated {
  static constexpr EventTypes enumType = EventTypes::UIAtlasTextureCreated;
};

struct Status_LaunchToHomeMenu {
  static constexpr EventTypes enumType = EventTypes::Status_LaunchToHomeMenu;
};

struct Status_MainPageShow {
  static constexpr EventTypes enumType = EventTypes::Status_MainPageShow;
  frame::ViewType ViewType = frame::ViewType::None;
};

/// Asks for a main page.
struct ChangeTab {
  static constexpr EventTypes enumType = EventTypes::ChangeTab;
  ViewType viewType = ViewType::None;
  /// The link of a theme banner.
  std::string param;
};

struct ShowCollectionPictures {
  static constexpr EventTypes enumType = EventTypes::ShowCollectionPictures;
};

struct PopupPush {
  static constexpr EventTypes enumType = EventTypes::PushPopup;
  PopupType type = PopupType::Shop;
};

struct PopupPop {
  static constexpr EventTypes enumType = EventTypes::PopPopup;
  PopupType type = PopupType::Shop;
};

/// The first hold on touches was taken, or the last one released.
struct ToggleTouchEventIntercptor {
  static constexpr EventTypes enumType = EventTypes::ToggleTouchEventIntercptor;
  bool visible = false;
  bool withAnimation = false;
};

struct SettingPopupShown {
  static constexpr EventTypes enumType = EventTypes::SettingPopupShown;
};

struct SettingItemChanged {
  static constexpr EventTypes enumType = EventTypes::SettingItemChanged;
  std::string source;
  std::string action;
};

struct PictureInteraction {
  static constexpr EventTypes enumType = EventTypes::PictureInteraction;

  enum class InteractionType { Click = 0, Present = 1, Exit = 2 };

  PicturePtr level;
  int index = 0;
  std::string category;
  InteractionType interactionType = InteractionType::Click;
  ViewType location = ViewType::None;
  int isThemeListView = 0;
  GalleryTab galleryTab = GalleryTab::None;
};

struct PictureGroupPresented {
  static constexpr EventTypes enumType = EventTypes::PictureGroupPresented;
  /// Milliseconds that the last visible card waited for its thumbnail.
  int time = 0;
  std::string category;
};

struct PictureGroupPageLoaded {
  static constexpr EventTypes enumType = EventTypes::PictureGroupPageLoaded;
  std::string categoryName;
  /// Seconds.
  float timeConsumed = 0;
};

struct FirstPageLoaded {
  static constexpr EventTypes enumType = EventTypes::FirstPageLoaded;
  /// Seconds until the first six thumbnails were ready.
  float time = 0;
  std::string name;
};

/// A card was shown without a picture.
struct EmptyFramePresented {
  static constexpr EventTypes enumType = EventTypes::EmptyFramePresented;
  int position = 0;
  std::string name;
};

struct BannerShown {
  static constexpr EventTypes enumType = EventTypes::BannerShown;
  BannerLinkType linkType{};
  std::string source;
  int position = 0;
};

struct BannerClicked {
  static constexpr EventTypes enumType = EventTypes::BannerClicked;
  BannerLinkType linkType{};
  std::string source;
  int position = 0;
};

struct CollectionShown {
  static constexpr EventTypes enumType = EventTypes::CollectionShown;
};

struct CollectionPicturesShown {
  static constexpr EventTypes enumType = EventTypes::CollectionPicturesShown;
  std::string title;
};

struct CollectionCardCliked {
  static constexpr EventTypes enumType = EventTypes::CollectionCardCliked;
  std::string title;
};

struct DailyUpdateViewShown {
  static constexpr EventTypes enumType = EventTypes::DailyUpdateViewShown;
};

/// Fired when the gallery is hidden, too.
struct GalleryTabShown {
  static constexpr EventTypes enumType = EventTypes::GalleryTabShown;
};

struct AddToFav {
  static constexpr EventTypes enumType = EventTypes::AddToFav;
  PicturePtr level;
  Vec3 itemWorldPosition{0};
};

struct PictureFavouriteStateChanged {
  static constexpr EventTypes enumType = EventTypes::PictureFavouriteStateChanged;
  PicturePtr level;
  int index = 0;
  std::string category;
  ViewType location = ViewType::None;
  bool isFavourite = false;
};

}  // namespace tessaly::inline frame
