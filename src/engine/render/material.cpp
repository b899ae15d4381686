/*
 * Stores uniform values and textures by name; floats, pairs and colours all end up as a Vec4 in
 * `_values`.
 */
#include "engine/render/material.h"

namespace tessaly::inline engine {

Material::Material(std::string_view shader, BlendMode blend, std::string_view defines)
    : _shader(Shader::Find(shader, defines)), _blend(blend) {}

void Material::SetFloat(std::string_view name, float value) {
  SetVector(name, Vec4(value, 0, 0, 0));
}

void Material::SetVector(std::string_view name, Vec2 value) { SetVector(name, Vec4(value, 0, 0)); }

// A value set to zero still makes the material unequal to one that never had it, though GetVector
// returns zero for both.
void Material::SetVector(std::string_view name, Vec4 value) { _values[std::string(name)] = value; }

void Material::SetColor(std::string_view name, Color color) {
  SetVector(name, Vec4(color.r, color.g, color.b, color.a));
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  _textures[std::string(name)] = std::move(texture);
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto found = _values.find(name);
  return found == _values.end() ? Vec4(0) : found->second;
}

// A texture that was set to null reads the same as one never set.
TexturePtr Material::GetTexture(std::string_view name) const {
  const auto found = _textures.find(name);
  return found == _textures.end() ? nullptr : found->second;
}

}  // namespace tessaly::inline engine
