#include "sample/packages/encoding.h"

#include <stdexcept>

#include <webp/encode.h>
#include <zip.h>

#include "engine/core/scope_guard.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::sample {
namespace {

void Require(bool succeeded, const char* format) {
  if (!succeeded) throw std::runtime_error(std::string("Cannot encode ") + format);
}

}  // namespace

std::string EncodePng(const Raster& raster) {
  Bitmap bitmap(raster.width, raster.height);
  std::uint8_t* channel = bitmap.pixels.data();
  for (const std::uint32_t pixel : raster.pixels) {
    for (const int shift : {16, 8, 0, 24}) *channel++ = std::uint8_t(pixel >> shift);
  }
  return std::string(platform::AsText(platform::EncodePng(bitmap)));
}

std::string EncodeWebP(const Raster& raster, Fidelity fidelity) {
  WebPConfig config;
  WebPPicture picture;
  Require(WebPConfigInit(&config) && WebPPictureInit(&picture), "WebP");
  const ScopeGuard release([&] { WebPPictureFree(&picture); });
  config.lossless = fidelity == Fidelity::Exact;
  config.quality = config.lossless ? 0 : 92;
  config.method = 0;
  config.exact = true;  // Then the encoder only reads the pixels.

  std::string file;
  picture.use_argb = true;
  picture.width = picture.argb_stride = raster.width;
  picture.height = raster.height;
  picture.argb = const_cast<std::uint32_t*>(raster.pixels.data());
  picture.custom_ptr = &file;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
    return 1;
  };
  Require(WebPEncode(&config, &picture), "WebP");
  return file;
}

std::string EncodeZip(const std::map<std::string, std::string>& files,
                      const std::string& password) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  const ScopeGuard release([&] { zip_source_free(memory); });
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  Require(archive, "ZIP");
  zip_source_keep(memory);  // The archive took the first reference.

  ScopeGuard discard([&] { zip_discard(archive); });
  for (const auto& [name, bytes] : files) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    if (index < 0) zip_source_free(source);
    Require(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()) == 0,
            "ZIP");
  }
  Require(zip_close(archive) == 0, "ZIP");
  discard.Dismiss();

  zip_stat_t stat;
  Require(zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0, "ZIP");
  std::string file(stat.size, 0);
  Require(zip_source_read(memory, file.data(), file.size()) == std::ssize(file), "ZIP");
  return file;
}

}  // namespace tessaly::sample
