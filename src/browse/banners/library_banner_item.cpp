/*
 * Puts one banner at a time on a card and takes a click on it to the banner's link. `SetData` asks
 * the texture manager for the picture and shows it at once if it is there; otherwise the card
 * stays blank until `AwaitPicture` has seen the load end. `FollowDistance` is separate from this
 * and changes only the card's scale and the picture's alpha.
 */
#include "browse/banners/library_banner_item.h"

#include "browse/banners/banner_layout.h"
#include "engine/core/log.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"
#include "platform/desktop/desktop_services.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::browse {
namespace {

// The use of `uri` depends on the type: it is the address for Web and the tab's parameter for
// Theme, and the other types follow their link without it.
void FollowLink(const content::Banner& banner) {
  auto& popups = Framework::Service<shell::PopupManager>();
  switch (banner.linkType) {
    case BannerLinkType::Shop:
      popups.PushType(PopupType::Shop, ViewType::BannerSlider);
      break;
    case BannerLinkType::Web:
      // The address is the server's word. This opens nothing but a web page.
      platform::OpenBrowser(banner.uri);
      break;
    case BannerLinkType::Subscribe:
      popups.PushType(PopupType::Subscribe, ViewType::BannerSlider);
      break;
    case BannerLinkType::Theme:
      Log::Info("{}", banner.uri);
      Fire(ChangeTab{.viewType = ViewType::CollectionView, .param = banner.uri});
      break;
    case BannerLinkType::Daily:
      Fire(ChangeTab{.viewType = ViewType::DailyView});
      break;
    case BannerLinkType::Christmas:
      popups.PushType(PopupType::ChristmasWish);
      break;
  }
}

}  // namespace

LibraryBannerItem::LibraryBannerItem(Node& node, RawImage& image)
    : EntityComponent(node), _image(image) {
  Handle<ClickEvent>(&LibraryBannerItem::OnClickEvent);
}

void LibraryBannerItem::SetData(std::optional<content::Banner> banner) {
  // The old wait must end before `_imageHandler` is replaced, since `AwaitPicture` reads that
  // member again once its wait is over.
  _pictureWait.EndWork();
  _data = std::move(banner);
  _imageHandler = _data ? Framework::Service<images::TextureManager>().LoadTexture(
                              content::RemoteUrl(_data->languageImageAddress()))
                        : nullptr;

  ShowPicture(_imageHandler ? _imageHandler->texture() : nullptr);
  if (_imageHandler && !_image.texture()) AwaitPicture(_pictureWait).Detach();
}

Task<> LibraryBannerItem::AwaitPicture(const Owner&) {
  co_await _imageHandler->loadTask();
  ShowPicture(_imageHandler->texture());
}

void LibraryBannerItem::ShowPicture(TexturePtr texture) {
  _image.SetEnabled(texture != nullptr);
  _image.SetTexture(std::move(texture));
  // This comes last because it measures the texture that has just been set. With a null one it
  // does nothing, and the image is disabled.
  FitBannerPicture(_image);
}

// At 300 from the middle the farness is 0.5, which gives an alpha of 0.85 and a scale of 0.91.
// From 600 on they stay at 0.7 and 0.82.
void LibraryBannerItem::FollowDistance() {
  constexpr float kReach = 600;
  const float distance = Framework::Service<ResolutionManager>().ScreenCenterInRect(node()).x;
  const float farness = std::min(std::abs(distance) / kReach, 1.0f);
  _image.SetAlpha(1 - 0.3f * farness);
  node().SetScale(1 - 0.18f * farness);
}

void LibraryBannerItem::OnClickEvent() {
  if (!_data) return;

  // Whoever hears of the click may hide the carousel, which takes the banner away.
  const content::Banner banner = *_data;
  Fire(BannerClicked{.linkType = banner.linkType, .source = banner.uri, .position = banner.index});
  FollowLink(banner);
}

}  // namespace tessaly::browse
