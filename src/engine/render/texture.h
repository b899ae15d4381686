#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace tessaly::inline engine {

enum class TextureFormat {
  Rgba8,      ///< A picture. Shaders read it premultiplied by alpha, so that edges filter cleanly.
  Rgba8Data,  ///< Four channels that are numbers, not colours: kept exactly as given.
  Rgb565,     ///< An opaque picture in half the memory. It cannot be drawn into.
  R8,         ///< One channel, a bitmap's red. Shaders read (r, 0, 0, 1).
  R16Float,   ///< One signed channel, for distance fields. It cannot be drawn into or read back.
};
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureOptions {
  static constexpr int kAllMips = 32;

  TextureFormat format = TextureFormat::Rgba8;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  int mipCount = 1;   ///< Levels, the full-size one included; cut to what the size allows.
  float mipBias = 0;  ///< Below zero picks sharper levels.
};

/// A bitmap converted to the form in which a texture takes it. Conversion touches every pixel and
/// may be done on any thread, which spares the main thread that work for a large picture.
class Texels {
 public:
  /// Converts in place, so a bitmap that is moved in costs no more memory.
  explicit Texels(Bitmap bitmap, TextureFormat format = TextureFormat::Rgba8);

  /// For R16Float: rows of `width` values, the bottom row first.
  Texels(int width, int height, std::span<const float> values);

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  std::span<const std::uint8_t> bytes() const { return _bytes; }

 private:
  int _width;
  int _height;
  TextureFormat _format;
  std::vector<std::uint8_t> _bytes;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image on the graphics card, freed with its last handle. The uv (0, 0) and the pixel (0, 0)
/// are its bottom left, whether it was uploaded or drawn. Main thread only, except for dropping a
/// handle.
class Texture {
 public:
  /// Each throws std::invalid_argument for a size that is empty or more than the driver takes.
  /// The first leaves the content undefined; the others fill the mip levels too.
  static TexturePtr Create(int width, int height, const TextureOptions& options = {});
  static TexturePtr Create(const Bitmap& bitmap, const TextureOptions& options = {});
  static TexturePtr Create(const Texels& texels, TextureOptions options = {});

  /// The longest side that a texture can have.
  static int MaxSide();

  Texture(int width, int height, const TextureOptions& options);
  virtual ~Texture() = default;

  int width() const { return _width; }
  int height() const { return _height; }
  Vec2 size() const { return Vec2(_width, _height); }
  const TextureOptions& options() const { return _options; }
  unsigned id() const { return _object.id(); }

  void SetFilter(FilterMode filter);
  void SetWrap(WrapMode wrap);
  void SetMipBias(float bias) { _options.mipBias = bias; }

  /// Replaces the pixels from (x, y) rightwards and upwards; the mip levels stay as they were.
  /// Throws std::invalid_argument when they do not fit.
  void Upload(const Bitmap& bitmap, int x = 0, int y = 0);
  void Upload(const Texels& texels, int x = 0, int y = 0);

  void GenerateMips();

  /// The picture as an ordinary bitmap: top row first, not premultiplied. R8 comes back as grey.
  Bitmap ReadBack() const;

 private:
  void ApplySampling();

  GpuObject _object{GpuObject::Kind::Texture};
  int _width;
  int _height;
  TextureOptions _options;
};

}  // namespace tessaly::inline engine
