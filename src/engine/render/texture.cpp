/*
 * Converts bitmaps and float grids to the byte layout that GL expects, uploads them, and turns
 * textures back into bitmaps. Texels does the conversion without touching GL; Texture owns the
 * fixed-size storage and takes only Texels of its own format. The options kept on the CPU drive
 * the sampling state, the upload format and the conversion on the way back.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/gl/gpu.h"

namespace tessaly::inline engine {
namespace {

// `stored` is how the texture is kept; `channels` and `type` describe the bytes handed over in an
// upload.
struct GlFormat {
  GLenum stored;
  GLenum channels;
  GLenum type;
};

GlFormat GlFormatOf(TextureFormat format) {
  // Uploads carry 8 bits per channel, and the driver reduces them to 565.
  if (format == TextureFormat::Rgb565) return {GL_RGB565, GL_RGB, GL_UNSIGNED_BYTE};
  if (format == TextureFormat::R8) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
  if (format == TextureFormat::R16Float) return {GL_R16F, GL_RED, GL_FLOAT};
  // Rgba8 and Rgba8Data share this format; they differ only in whether alpha is multiplied in and
  // divided out.
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

GLint MinFilterOf(const TextureOptions& options) {
  if (options.filter == FilterMode::Point) return GL_NEAREST;
  if (options.mipCount == 1) return GL_LINEAR;
  return options.filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                 : GL_LINEAR_MIPMAP_NEAREST;
}

/// Calls `change(channel, alpha)` for the colour channels of every pixel that is not opaque.
template <class Change>
void ChangeTranslucent(std::span<std::uint8_t> pixels, Change change) {
  for (std::size_t i = 0; i < pixels.size(); i += Bitmap::kChannels) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (std::uint8_t& channel : pixels.subspan(i, 3)) channel = change(channel, alpha);
  }
}

void Premultiply(std::span<std::uint8_t> pixels) {
  // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
  ChangeTranslucent(pixels, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
}

void Unpremultiply(std::span<std::uint8_t> pixels) {
  ChangeTranslucent(pixels, [](int channel, int alpha) {
    // Rounding makes the round trip inexact: that 100 at alpha 128 comes back as 199. Alpha 0 has
    // lost its colour and would divide by zero, and the cap handles a channel larger than its
    // alpha.
    return alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha);
  });
}

/// Cuts every pixel down to its first `count` channels.
void KeepChannels(std::vector<std::uint8_t>& pixels, std::size_t count) {
  // Compacting in place works because `kept` never overtakes `i`. With a count of 3, bytes 0, 1,
  // 2, 4, 5 and 6 of two pixels survive.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (i % Bitmap::kChannels < count) pixels[kept++] = pixels[i];
  }
  pixels.resize(kept);
}

void SpreadRed(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += Bitmap::kChannels) {
    pixels[i + 1] = pixels[i + 2] = pixels[i];
  }
}

}  // namespace

Texels::Texels(Bitmap bitmap, TextureFormat format)
    : _width(bitmap.width), _height(bitmap.height), _format(format) {
  if (format == TextureFormat::R16Float) throw std::invalid_argument("A bitmap holds no floats");

  // A bitmap starts with its top row, but a texture's row 0 is the bottom one.
  bitmap.FlipRows();
  _bytes = std::move(bitmap.pixels);
  if (format == TextureFormat::Rgba8) Premultiply(_bytes);
  if (format == TextureFormat::Rgb565) KeepChannels(_bytes, 3);
  if (format == TextureFormat::R8) KeepChannels(_bytes, 1);
}

Texels::Texels(int width, int height, std::span<const float> values)
    : _width(width),
      _height(height),
      _format(TextureFormat::R16Float),
      _bytes(values.size_bytes()) {
  // Widening to ptrdiff_t before multiplying keeps a large width times height from overflowing
  // int.
  if (values.empty() || std::ssize(values) != std::ptrdiff_t{width} * height) {
    throw std::invalid_argument("The values do not fill the given size");
  }
  // The bytes stay 32-bit floats here; the driver narrows them to 16 bits on upload.
  std::memcpy(_bytes.data(), values.data(), values.size_bytes());
}

TexturePtr Texture::Create(int width, int height, const TextureOptions& options) {
  return std::make_shared<Texture>(width, height, options);
}

TexturePtr Texture::Create(const Bitmap& bitmap, const TextureOptions& options) {
  return Create(Texels(bitmap, options.format), options);
}

TexturePtr Texture::Create(const Texels& texels, TextureOptions options) {
  // The texels' format overrides the requested one, as Upload rejects a mismatch.
  options.format = texels.format();
  TexturePtr texture = Create(texels.width(), texels.height(), options);
  texture->Upload(texels);
  texture->GenerateMips();
  return texture;
}

// Stays 0 when the query writes nothing, which the constructor takes to mean that no window is
// open.
int Texture::MaxSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

Texture::Texture(int width, int height, const TextureOptions& options)
    : _width(width), _height(height), _options(options) {
  if (MaxSide() == 0) throw std::logic_error("A texture needs an open window");
  const int longest = std::max(width, height);
  if (std::min(width, height) < 1 || longest > MaxSide()) {
    throw std::invalid_argument(fmt::format("A texture cannot be {} x {}", width, height));
  }
  // A full chain halves the longest side down to 1, so 256 gives 9 levels, and so does 300. A
  // request for kAllMips is cut to that number.
  const auto allLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(longest)));
  _options.mipCount = std::clamp(options.mipCount, 1, allLevels);

  const GlSection section;
  glBindTexture(GL_TEXTURE_2D, id());
  // This storage is immutable: size, format and level count are fixed from here on, and only the
  // content can change.
  glTexStorage2D(GL_TEXTURE_2D, _options.mipCount, GlFormatOf(options.format).stored, width,
                 height);
  ApplySampling();
}

void Texture::SetFilter(FilterMode filter) {
  _options.filter = filter;
  ApplySampling();
}

void Texture::SetWrap(WrapMode wrap) {
  _options.wrap = wrap;
  ApplySampling();
}

void Texture::ApplySampling() {
  // Magnification never uses mip levels, so Bilinear and Trilinear are the same here.
  const GLint magFilter = _options.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = _options.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GlSection section;
  glBindTexture(GL_TEXTURE_2D, id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilterOf(_options));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Upload(const Bitmap& bitmap, int x, int y) {
  Upload(Texels(bitmap, _options.format), x, y);
}

void Texture::Upload(const Texels& texels, int x, int y) {
  // Negative offsets are ruled out first, and subtracting from the texture's size avoids the
  // overflow that `x + width` could cause. In a texture 100 wide, x = 90 leaves room for 10
  // columns.
  if (texels.format() != _options.format || x < 0 || y < 0 || texels.width() > _width - x ||
      texels.height() > _height - y) {
    throw std::invalid_argument("The pixels do not fit the texture");
  }
  const GlFormat format = GlFormatOf(_options.format);
  const GlSection section;
  glBindTexture(GL_TEXTURE_2D, id());
  // Rows are packed without padding. Under GL's default alignment of 4, an R8 row 5 pixels wide
  // would be read as 8 bytes and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, texels.width(), texels.height(), format.channels,
                  format.type, texels.bytes().data());
}

void Texture::GenerateMips() {
  if (_options.mipCount == 1) return;
  const GlSection section;
  glBindTexture(GL_TEXTURE_2D, id());
  glGenerateMipmap(GL_TEXTURE_2D);
}

Bitmap Texture::ReadBack() const {
  Gpu& gpu = Gpu::Get();
  gpu.BindTarget(this, {_width, _height});
  Bitmap bitmap = gpu.ReadPixels({_width, _height});
  // Undoes what Texels did on the way in; Rgba8Data was never premultiplied and is returned as
  // read.
  if (_options.format == TextureFormat::Rgba8) Unpremultiply(bitmap.pixels);
  // A one-channel texture reads as (r, 0, 0, 1), so red is copied to the other two channels to
  // give grey.
  if (_options.format == TextureFormat::R8) SpreadRed(bitmap.pixels);
  return bitmap;
}

}  // namespace tessaly::inline engine
