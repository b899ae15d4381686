/*
 * Recognises an image by its signature, picks the matching decoder, and holds the size check that
 * the codecs share.
 */
#include "platform/codecs/image_codecs.h"

#include <fmt/core.h>

namespace tessaly::platform {

std::optional<ImageFormat> DetectImageFormat(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  if (text.starts_with("\x89PNG")) return ImageFormat::Png;
  if (text.starts_with("\xff\xd8\xff")) return ImageFormat::Jpeg;
  if (text.starts_with("%PDF")) return ImageFormat::Pdf;
  // Bytes 4 to 7 hold the RIFF length, so the kind is at 8. The length test comes first because
  // `substr` throws past the end.
  if (text.size() >= 12 && text.starts_with("RIFF") && text.substr(8, 4) == "WEBP") {
    return ImageFormat::WebP;
  }
  return std::nullopt;
}

void CheckImageSize(std::int64_t width, std::int64_t height) {
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    throw FormatError(fmt::format("An image cannot be {} x {} pixels", width, height));
  }
}

Bitmap DecodeImage(ByteView bytes) {
  const auto format = DetectImageFormat(bytes);
  if (format == ImageFormat::Png) return DecodePng(bytes);
  if (format == ImageFormat::Jpeg) return DecodeJpeg(bytes);
  if (format == ImageFormat::WebP) return DecodeWebP(bytes);
  // Empty or unknown bytes end here, and so does a PDF.
  throw FormatError("Not a PNG, JPEG or WebP image");
}

}  // namespace tessaly::platform
