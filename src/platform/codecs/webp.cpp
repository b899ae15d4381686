/*
 * Converts between WebP data and RGBA bitmaps through libwebp. Both directions pass the size to
 * `CheckImageSize` first, and turn the library's failure returns into `FormatError`.
 */
#include <webp/decode.h>
#include <webp/encode.h>

#include "engine/core/scope_guard.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::platform {

Bitmap DecodeWebP(ByteView bytes) {
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) {
    throw FormatError("Not a WebP image");
  }
  // The size comes from the header alone, so it is checked before memory is allocated for it.
  CheckImageSize(width, height);

  Bitmap bitmap(width, height);
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), bitmap.pixels.data(), bitmap.pixels.size(),
                          width * Bitmap::kChannels)) {
    throw FormatError("Bad WebP image: it is damaged or cut short");
  }
  return bitmap;
}

Bytes EncodeWebP(const Bitmap& bitmap) {
  CheckImageSize(bitmap.width, bitmap.height);
  std::uint8_t* buffer = nullptr;
  // libwebp allocates the output, which must go back through `WebPFree` on every way out, even if
  // the copy into `Bytes` throws.
  const ScopeGuard release([&buffer] { WebPFree(buffer); });
  const std::size_t size = WebPEncodeLosslessRGBA(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                  bitmap.width * Bitmap::kChannels, &buffer);
  if (size == 0) throw FormatError("Cannot encode a WebP image");
  return Bytes(buffer, buffer + size);
}

}  // namespace tessaly::platform
