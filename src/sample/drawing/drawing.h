#pragma once

#include <array>
#include <cstdint>
#include <list>

#include "sample/drawing/geometry.h"

namespace tessaly::sample {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

Rgb Blend(Rgb from, Rgb to, double t);

/// A shadow of the colour, from 0 (none) to about 1, that is richer rather than greyer.
Rgb Darken(Rgb color, double amount);

/// One mark of a drawing. Later marks cover earlier ones, like paper cut-outs.
struct Mark {
  enum class Kind {
    Shape,  ///< Outlined, and coloured by the player wherever it stays visible.
    Line,   ///< An open stroke of ink. It does not divide the shape below it.
    Ink,    ///< A patch of solid ink, such as a pupil.
    Paint,  ///< Colour with no outline. Only for banners, which nobody colours.
  };

  Kind kind = Kind::Shape;
  Path path;
  Rgb color = 0;
  Point lit, shaded;       ///< The two ends of the shape's shading.
  std::list<Mark> inside;  ///< Marks cut off at this shape's edge.
};

/// A picture as vector shapes. It is always kWidth units wide.
struct Drawing {
  static constexpr double kWidth = 1000;

  double height = kWidth;
  double lineWidth = 2.6;
  std::list<Mark> marks;
};

/// Adds marks to a drawing, in coordinates of its own. Pens are small values: a motif is drawn
/// about the origin at size 1, by a pen that was moved, turned and scaled to where it belongs.
class Pen {
 public:
  /// The drawing must outlive this pen and all that come from it.
  explicit Pen(Drawing& drawing) : _marks(&drawing.marks) {}

  [[nodiscard]] Pen At(Point origin, double scale = 1, double angle = 0) const;
  [[nodiscard]] Pen Turned(double angle) const { return At({}, 1, angle); }
  [[nodiscard]] Pen Mirrored(bool mirror = true) const;

  /// This pen and its mirror image, for whatever has a left and a right.
  [[nodiscard]] std::array<Pen, 2> BothSides() const { return {*this, Mirrored()}; }

  /// Pens turned evenly about the origin, the first by `offset` of one step.
  [[nodiscard]] std::vector<Pen> Around(int count, double offset = 0) const;

  /// Returns a pen that draws only inside the new shape.
  Pen Shape(const Path& path, Rgb color) const;
  void Line(const Path& path) const;
  void Ink(const Path& path) const;
  void Paint(const Path& path, Rgb color) const;

  /// How many of the drawing's units one of this pen's is. Small motifs leave out details.
  double scale() const { return std::abs(_axis); }

 private:
  Point Place(Point point) const;
  Mark& Add(Mark::Kind kind, const Path& path) const;

  std::list<Mark>* _marks;
  Point _origin;
  Point _axis = 1;
  bool _mirrored = false;
};

}  // namespace tessaly::sample
