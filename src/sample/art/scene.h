#pragma once

#include <array>
#include <cstdint>

#include "sample/drawing/drawing.h"

namespace tessaly::sample {

/// A repeatable stream of choices: one seed gives one picture, whatever the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  double Between(double low, double high);
  int Below(int count) { return int(Between(0, count)); }
  bool Chance(double probability) { return Between(0, 1) < probability; }

 private:
  std::uint64_t _state;
};

/// One hue in five shades.
struct Hue {
  Hue(Rgb base = 0);

  Rgb pale, light, mid, deep, dark;
};

inline constexpr Rgb kCream = 0xFFF8EC;

/// Six hues that go together. Every palette has the same six roles, so that leaves are always
/// some green and water some blue.
struct Palette {
  static Palette Numbered(int number);

  Hue rose, coral, gold, leaf, water, violet;
};

/// Everything that a family of pictures draws with. The pen's origin is the middle of the canvas.
struct Scene {
  /// Starts the drawing with a shape that covers all of it.
  void Background(Rgb color) const;

  /// One of the palette's hues but the green, in an order of this picture's own; wraps around.
  const Hue& hue(int index) const { return hues[index % hues.size()]; }

  /// A ground for bright things: a dark blue or violet.
  Rgb night() const { return (number % 2 ? palette.water : palette.violet).dark; }

  bool tall() const { return bottom > 1.5 * right; }

  Scene(Drawing& drawing, int number, std::uint64_t seed);

  Pen pen;
  double right;   ///< Half the canvas's width.
  double bottom;  ///< Half its height.
  int number;     ///< The picture's number in its family. Neighbours take different layouts.
  Random random;
  Palette palette;
  std::array<Hue, 5> hues;
};

}  // namespace tessaly::sample
