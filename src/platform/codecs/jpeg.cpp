/*
 * Decodes and encodes JPEG through libjpeg, turning its errors into `FormatError`. The handlers
 * spring the trap in `ErrorManager`, which jumps back into the `Run` in progress, so calls that
 * can fail belong inside one. Bitmaps are allocated outside, and a scope guard releases the codec
 * on success and failure.
 */
#include <array>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/core/scope_guard.h"
#include "platform/codecs/error_trap.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::platform {
namespace {

struct ErrorManager : jpeg_error_mgr {
  ErrorManager() {
    jpeg_std_error(this);
    error_exit = OnError;
    emit_message = OnMessage;
  }

  static void OnError(j_common_ptr codec) {
    std::array<char, JMSG_LENGTH_MAX> reason{};
    codec->err->format_message(codec, reason.data());
    // The codec's `err` points at the base part of an `ErrorManager`, which makes the cast valid.
    // `Spring` copies the text before its jump abandons this array.
    static_cast<ErrorManager*>(codec->err)->trap.Spring(reason.data());
  }

  /// Left to itself, the library makes up the rest of a file that is cut short.
  static void OnMessage(j_common_ptr codec, int /*level*/) {
    if (codec->err->msg_code == JWRN_JPEG_EOF) OnError(codec);
  }

  ErrorTrap trap{"JPEG"};
};

}  // namespace

Bitmap DecodeJpeg(ByteView bytes) {
  ErrorManager errors;
  // The other fields start as zero, so the guard can destroy the codec even if creating it failed.
  jpeg_decompress_struct jpeg{.err = &errors};
  const ScopeGuard release([&] { jpeg_destroy_decompress(&jpeg); });
  errors.trap.Run([&] {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
  });
  CheckImageSize(jpeg.image_width, jpeg.image_height);

  Bitmap bitmap(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
  errors.trap.Run([&] {
    // Reading the header chooses a default output format, so this must come after it. Alpha comes
    // out opaque.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    for (int y = 0; y < bitmap.height; ++y) {
      JSAMPROW row = bitmap.At(0, y);
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
  });
  return bitmap;
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
  CheckImageSize(bitmap.width, bitmap.height);
  ErrorManager errors;
  jpeg_compress_struct jpeg{.err = &errors};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const ScopeGuard release([&] {
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
  });
  errors.trap.Run([&] {
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = Bitmap::kChannels;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, which is therefore set first. They also reset
    // the quality, so that follows.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
      auto* row = const_cast<JSAMPROW>(bitmap.At(0, y));
      jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
  });
  // The buffer and size are final once compression has finished. The copy is made before the guard
  // frees the buffer.
  return Bytes(buffer, buffer + size);
}

}  // namespace tessaly::platform
