#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/bitmap.h"
#include "platform/files/files.h"
#include "platform/formats/format_error.h"

// All of these are slow enough to belong on the thread pool, and may be called from any thread.
// Decoders throw `FormatError`. They give the stored values, with no colour management: in a
// stencil, a pixel is a region's number.

namespace tessaly::platform {

enum class ImageFormat { Png, Jpeg, WebP, Pdf };

/// Judges by the first bytes.
std::optional<ImageFormat> DetectImageFormat(ByteView bytes);

inline constexpr int kMaxImageSide = 8192;

/// Throws unless both sides are from 1 to `kMaxImageSide`. Decoders ask before they allocate.
void CheckImageSize(std::int64_t width, std::int64_t height);

/// PNG, JPEG or WebP, whichever it is.
Bitmap DecodeImage(ByteView bytes);
Bitmap DecodePng(ByteView bytes);
Bitmap DecodeJpeg(ByteView bytes);
Bitmap DecodeWebP(ByteView bytes);

Bytes EncodePng(const Bitmap& bitmap);
/// Drops the alpha channel.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality = 90);
/// Without loss.
Bytes EncodeWebP(const Bitmap& bitmap);

/// Stretches smoothly to the size; clear pixels lend their neighbours no colour. A bitmap that has
/// that size already comes back untouched.
Bitmap Scale(Bitmap bitmap, int width, int height);

}  // namespace tessaly::platform
