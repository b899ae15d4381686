#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tessaly::inline engine {

enum class BlendMode {
  Alpha,     ///< Over what is there.
  Additive,  ///< Lightens it.
  Multiply,  ///< Darkens it.
  Replace,   ///< Overwrites it, alpha included.
};

/// A shader, the values of its uniforms, and a way to blend. A copy is independent of its original.
/// Names that the shader does not use are ignored; uniforms never set are zero, and textures never
/// set are white. "_MainTex", unless set here, is the texture of whatever is being drawn.
class Material {
 public:
  /// The standard shader: texture or glyph, times the vertex colour.
  explicit Material(BlendMode blend = BlendMode::Alpha) : _blend(blend) {}
  /// `defines` picks a variant of the shader, as for Shader::Find.
  explicit Material(std::string_view shader, BlendMode blend = BlendMode::Alpha,
                    std::string_view defines = {});

  /// Null for the standard shader.
  const Shader* shader() const { return _shader.get(); }

  BlendMode blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec2 value);
  void SetVector(std::string_view name, Vec4 value);
  /// The shader gets the colour as it is, not premultiplied.
  void SetColor(std::string_view name, Color color);
  void SetTexture(std::string_view name, TexturePtr texture);

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  bool operator==(const Material&) const = default;

 private:
  std::shared_ptr<const Shader> _shader;
  BlendMode _blend;
  std::map<std::string, Vec4, std::less<>> _values;
  std::map<std::string, TexturePtr, std::less<>> _textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tessaly::inline engine
