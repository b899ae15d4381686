/*
 * Decodes PNG through libpng's row reader and encodes it through the simplified writer. When
 * decoding, errors jump out through an `ErrorTrap`, and `Feed` supplies the input from a view that
 * shrinks as it is read. The header is read and its size checked before the bitmap is allocated,
 * and the rows follow in a second trapped run.
 */
#include <algorithm>
#include <memory>

#include <png.h>

#include "engine/core/scope_guard.h"
#include "platform/codecs/error_trap.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::platform {
namespace {

void OnError(png_structp png, const char* reason) {
  static_cast<ErrorTrap*>(png_get_error_ptr(png))->Spring(reason);
}

void IgnoreWarning(png_structp, const char*) {}

void Feed(png_structp png, png_bytep into, std::size_t count) {
  ByteView& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
  // `png_error` does not return, so a short file never reaches the copy.
  if (count > rest.size()) png_error(png, "it is cut short");
  std::copy_n(rest.begin(), count, into);
  rest = rest.subspan(count);
}

}  // namespace

// libpng's simpler reader is of no use here: it corrects gamma, which would renumber a stencil.
Bitmap DecodePng(ByteView bytes) {
  ErrorTrap trap("PNG");
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &trap, OnError, IgnoreWarning);
  png_infop info = png_create_info_struct(png);
  const ScopeGuard release([&] { png_destroy_read_struct(&png, &info, nullptr); });
  // If the read struct could not be made, the info struct is null too, so one test covers both.
  if (!info) throw std::bad_alloc();

  png_set_read_fn(png, &bytes, Feed);
  trap.Run([&] { png_read_info(png, info); });
  const auto width = png_get_image_width(png, info);
  const auto height = png_get_image_height(png, info);
  CheckImageSize(width, height);

  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  trap.Run([&] {
    // These steps bring palette, grey, 16-bit and alpha-less images to four bytes a pixel, the
    // layout of a bitmap row. They must be set before `png_read_update_info`.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // An interlaced file takes 7 passes over the same rows, each filling in more pixels, and a
    // plain one takes 1.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < bitmap.height; ++y) png_read_row(png, bitmap.At(0, y), nullptr);
    }
  });
  return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
  CheckImageSize(bitmap.width, bitmap.height);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  // `size` goes in as the worst-case capacity and comes out as the length written. The zero stride
  // means tightly packed rows.
  if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0,
                                 nullptr)) {
    throw FormatError(std::string("Cannot encode a PNG image: ") + image.message);
  }
  return Bytes(buffer.get(), buffer.get() + size);
}

}  // namespace tessaly::platform
