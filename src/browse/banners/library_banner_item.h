#pragma once

#include <optional>

#include "content/api/launch_data.h"
#include "engine/ui/raw_image.h"
#include "frame/entity/entity_component.h"
#include "images/cache/texture_manager.h"

namespace tessaly::browse {

/// One place on the carousel's strip. It shows a banner's picture, or a blank card while there is
/// none, and follows the banner's link on a click.
class LibraryBannerItem final : public EntityComponent {
 public:
  LibraryBannerItem(Node& node, RawImage& image);

  const std::optional<content::Banner>& data() const { return _data; }
  /// Without a banner it lets go of its picture.
  void SetData(std::optional<content::Banner> banner);

  const RawImage& image() const { return _image; }

  /// Makes it smaller and paler the further it is from the middle of the screen.
  void FollowDistance();

 private:
  Task<> AwaitPicture(const Owner& wait);
  void ShowPicture(TexturePtr texture);
  void OnClickEvent();

  RawImage& _image;
  std::optional<content::Banner> _data;
  images::TextureHandlerPtr _imageHandler;
  /// Ended by the next banner, so that a late picture never shows in its place.
  Owner _pictureWait;
};

}  // namespace tessaly::browse
