#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

enum class ImageType {
  Simple,  ///< Stretched over the rectangle.
  Sliced,  ///< The sprite's border keeps its size, and the rest stretches.
  Filled,  ///< A part of it, by `fillAmount`.
};

/// The edge that a fill grows from, or where on the dial a radial fill starts.
enum class FillOrigin { Left, Top, Right, Bottom };
enum class FillMethod { Linear, Clockwise, Anticlockwise };

/// A sprite, tinted by the colour; without one, a rectangle of that colour. A filled image has the
/// same number of vertices for every amount.
class Image : public Graphic {
 public:
  /// Sliced if the sprite has a border, else simple.
  explicit Image(Node& node, Sprite sprite = {}, Color color = {});

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { Change(_sprite, sprite); }

  ImageType type() const { return _type; }
  void SetType(ImageType type) { Change(_type, type); }

  /// Simple and filled: the largest centred rectangle that has the sprite's proportions.
  void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

  /// Sliced: multiplies the border, so one rounded sprite gives any radius. Where the rectangle is
  /// too small for that, the corners shrink and stay round.
  float borderScale() const { return _borderScale; }
  void SetBorderScale(float scale) { Change(_borderScale, scale); }

  /// Sliced: without the centre, a frame or a shadow does not pay for pixels that nobody sees.
  void SetFillCenter(bool fill) { Change(_fillCenter, fill); }

  /// Makes it a filled image.
  void SetFill(FillMethod method, FillOrigin origin);
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

  /// Gives the node the sprite's design size.
  void SetNativeSize() { node().SetSize(_sprite.size); }

  const Texture* texture() const override { return _sprite.texture.get(); }

 protected:
  void Populate(std::vector<Vertex>& vertices) override;

 private:
  Rect DrawnRect() const;
  Vertex VertexAt(const Rect& rect, Vec2 fraction) const;
  void AppendPart(std::vector<Vertex>& vertices, const Rect& fraction) const;
  void AppendSlices(std::vector<Vertex>& vertices) const;
  void AppendRadialFill(std::vector<Vertex>& vertices) const;

  Sprite _sprite;
  ImageType _type;
  bool _preserveAspect = false;
  float _borderScale = 1;
  bool _fillCenter = true;
  FillMethod _fillMethod = FillMethod::Linear;
  FillOrigin _fillOrigin = FillOrigin::Left;
  float _fillAmount = 1;
};

}  // namespace tessaly::inline engine
