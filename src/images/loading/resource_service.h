#pragma once

#include "content/pictures/url.h"
#include "engine/async/task.h"
#include "engine/render/texture.h"
#include "frame/services/game_service_base.h"

namespace tessaly::images {

/// Turns one image of a picture into a texture or into pixels, off the main thread. It caches
/// nothing: the result is the caller's. The descriptor says what kind of image it is.
class ResourceService : public GameServiceBase {
 public:
  struct PNG {
    bool nonReadable = true;  ///< No copy of the pixels stays in memory.
    bool createMipChain = false;
  };
  struct WEBP {
    int width = 0;
    int height = 0;
    bool useHalfPrecision = false;
    int mipCount = 1;
  };
  struct PDF {
    int width = 0;
    int height = 0;
    int mipCount = 1;
  };

  /// Of a `RemoteUrl` or a `LocalUrl`. Fails with `ResourceLoadException`.
  Task<TexturePtr> RawLoad(content::Url url, PNG descriptor);

  /// For these, the address is the plain path of a file, and the image is stretched to the size.
  Task<TexturePtr> RawLoad(content::Url url, WEBP descriptor);
  /// One at a time. Fails with `ResourceLoadException`.
  Task<TexturePtr> RawLoad(content::Url url, PDF descriptor);

  /// The exact pixels, of an image that must have the descriptor's size. Whoever wants a texture
  /// as well makes it from these, and so decodes the file once.
  Task<Bitmap> RawLoadData(content::Url url, WEBP descriptor);

  /// A one-channel copy of an outline at another size. The channel is the amount of ink: that of
  /// dark lines on white or on nothing, or the value itself of a texture that has one channel.
  TexturePtr ResizeTexture(const TexturePtr& texture, int width, int height) const;

 private:
  bool _pdfLoading = false;
};

}  // namespace tessaly::images
