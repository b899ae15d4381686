#include "gameplay/rendering/outline_material.h"

#include <string>

namespace tessaly::gameplay {
namespace {

constexpr Color kInkColor = Color::FromRgb(0x2B2730);

/// How wide the edge of a line is in the texture, and how wide it may come out.
struct Edge {
  float texels;
  float pixels;
};

Edge EdgeOf(OutlineSource source) {
  switch (source) {
    case OutlineSource::SoftInk:
      return {3, 1.75f};
    case OutlineSource::MagnifiedSoftInk:
      return {3, 1.25f};
    default:
      return {1.5f, 1.5f};
  }
}

}  // namespace

MaterialPtr MakeOutlineMaterial(OutlineSource source, const TexturePtr& filled) {
  std::string defines;
  if (source == OutlineSource::Image) defines += "#define IMAGE\n";
  if (filled) defines += "#define TINTED\n";

  auto material = std::make_shared<Material>("outline", BlendMode::Alpha, defines);
  material->SetColor("_InkColor", kInkColor);
  material->SetTexture("_FilledTex", filled);
  material->SetFloat("_EdgeTexels", EdgeOf(source).texels);
  material->SetFloat("_EdgePixels", EdgeOf(source).pixels);
  return material;
}

}  // namespace tessaly::gameplay
