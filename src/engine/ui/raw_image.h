#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

/// A texture, or a part of one, stretched over the node; without one, a rectangle of the colour.
class RawImage : public Graphic {
 public:
  explicit RawImage(Node& node, TexturePtr texture = nullptr)
      : Graphic(node), _texture(std::move(texture)) {}

  const Texture* texture() const override { return _texture.get(); }
  const TexturePtr& sharedTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

  const Rect& uvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uv) { Change(_uvRect, uv); }

 protected:
  void Populate(std::vector<Vertex>& vertices) override {
    AppendQuad(vertices, node().rect(), _uvRect, color());
  }

 private:
  TexturePtr _texture;
  Rect _uvRect = kWholeUv;
};

}  // namespace tessaly::inline engine
