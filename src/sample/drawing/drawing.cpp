/*
 * Mixes colours and turns a pen's calls into marks placed in drawing units. A pen's position is an
 * origin and a complex axis, whose length is the scale and whose argument is the angle. Derived
 * pens copy that state and append to the same list, except that the pen from Shape appends inside
 * the new mark.
 */
#include "sample/drawing/drawing.h"

#include <cmath>

namespace tessaly::sample {

Rgb Blend(Rgb from, Rgb to, double t) {
  Rgb result = 0;
  for (const int shift : {0, 8, 16}) {
    result |= Rgb(std::lround(std::lerp(from >> shift & 255, to >> shift & 255, t))) << shift;
  }
  return result;
}

Rgb Darken(Rgb color, double amount) {
  // Losing more green than red or blue keeps yellows from turning muddy.
  const auto channel = [&](int shift, double loss) {
    // The fraction is cut off, not rounded: white darkened by 0.22 has green 255 * (1 - 0.22 *
    // 0.44) = 230.3, so 230.
    return Rgb(255 * std::pow((color >> shift & 255) / 255.0, 1 + amount) * (1 - amount * loss))
           << shift;
  };
  return channel(16, 0.3) | channel(8, 0.44) | channel(0, 0.34);
}

Pen Pen::At(Point origin, double scale, double angle) const {
  Pen pen = *this;
  pen._origin = Place(origin);
  // Place mirrors before it turns, so a mirrored pen must turn the other way to stay a true mirror
  // image.
  pen._axis *= std::polar(scale, _mirrored ? -angle : angle);
  return pen;
}

Pen Pen::Mirrored(bool mirror) const {
  Pen pen = *this;
  pen._mirrored ^= mirror;
  return pen;
}

std::vector<Pen> Pen::Around(int count, double offset) const {
  std::vector<Pen> pens;
  pens.reserve(count);
  for (int i = 0; i < count; ++i) pens.push_back(Turned((i + offset) * kTurn / count));
  return pens;
}

Pen Pen::Shape(const Path& path, Rgb color) const {
  Mark& mark = Add(Mark::Kind::Shape, path);
  const Bounds bounds = BoundsOf(path);
  mark.color = color;
  mark.lit = Place({0, bounds.min.imag()});
  mark.shaded = Place({0, bounds.max.imag()});

  Pen inside = *this;
  // Marks live in a list, so this address holds while more are added around it.
  inside._marks = &mark.inside;
  return inside;
}

void Pen::Line(const Path& path) const { Add(Mark::Kind::Line, path); }

void Pen::Ink(const Path& path) const { Add(Mark::Kind::Ink, path); }

void Pen::Paint(const Path& path, Rgb color) const { Add(Mark::Kind::Paint, path).color = color; }

Point Pen::Place(Point point) const {
  return _origin + _axis * (_mirrored ? -std::conj(point) : point);
}

Mark& Pen::Add(Mark::Kind kind, const Path& path) const {
  return _marks->emplace_back(
      Mark{.kind = kind, .path = Mapped(path, [this](Point point) { return Place(point); })});
}

}  // namespace tessaly::sample
