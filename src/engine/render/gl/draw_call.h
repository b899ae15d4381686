#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tessaly::inline engine {

/// Everything that one draw into the bound target depends on. It sets all the driver state that it
/// needs, so no draw depends on the one before it.
struct DrawCall {
  const Mesh& mesh;
  const Shader& shader;
  const Material& material;
  const Texture* mainTexture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  Affine toClip;
  float alpha = 1;
  std::optional<Rect> scissor;

  void Submit() const;
};

}  // namespace tessaly::inline engine
