// Thumbnails, banners and the images of a package.

#include <numeric>

#include "platform/codecs/image_codecs.h"
#include "platform/formats/format_error.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {

std::vector<Bytes> Seeds() {
  Bitmap image(9, 5);
  // Counting up gives neighbouring pixels different values, so the encoders have more than one
  // flat colour to store.
  std::iota(image.pixels.begin(), image.pixels.end(), 0);
  return {platform::EncodePng(image), platform::EncodeJpeg(image), platform::EncodeWebP(image)};
}

void Read(ByteView input) {
  Bitmap image;
  if (!Accepts<platform::FormatError>([&] { image = platform::DecodeImage(input); })) return;
  // This stands outside Accepts, so an error here leaves Read as a finding: the decoder may not
  // return a size that this refuses.
  platform::CheckImageSize(image.width, image.height);
  Check(std::ssize(image.pixels) == image.width * image.height * Bitmap::kChannels);
}

}  // namespace tessaly::fuzz
