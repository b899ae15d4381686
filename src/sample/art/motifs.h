#pragma once

#include "sample/art/scene.h"

// Small things that many pictures share. Each is drawn about the pen's origin at size 1: round
// ones have radius 1, and those that grow reach from the origin up to (0, -1).

namespace tessaly::sample {

enum class Tip { Pointed, Flame, Round, Notched };

/// `width` is half the petal's width.
Path Petal(Tip tip, double width);
Path Heart();

void Leaf(const Pen& pen, const Hue& hue, double width = 0.27);
void Sprig(const Pen& pen, const Hue& hue);
void Berries(const Pen& pen, const Hue& hue);

enum class Species { Blossom, Daisy, Dahlia, Rose, Sunflower, Anemone };
inline constexpr int kSpeciesCount = 6;

void Flower(const Pen& pen, Species species, const Hue& petals, const Hue& heart);

/// A flower of any species with leaves around it, in the scene's `hue`-th colour.
void Posy(Scene& scene, const Pen& pen, int hue);

struct Spot {
  Point centre;
  double radius;
};

/// Flowers of a few species and colours, the first on top.
void Blooms(Scene& scene, const std::vector<Spot>& spots, const Pen& pen);
void Lotus(const Pen& pen, const Hue& petals);
void Tulip(const Pen& pen, const Hue& petals, const Hue& leaves);

void Eye(const Pen& pen, Rgb iris);
void Cloud(const Pen& pen, Rgb color);
void Sun(const Pen& pen, const Hue& face, const Hue& rays);

/// Backgrounds that cover the whole canvas.
void Rays(const Scene& scene, Point centre, int count, Rgb even, Rgb odd);
void Halo(const Scene& scene, Point centre, const Hue& hue);

/// One of several such backgrounds, which leaves a calm middle for the subject.
void Backdrop(Scene& scene, const Hue& hue, int kind);
void Tablecloth(const Scene& scene, double top, const Hue& hue);

/// Flowers and trailing leaves in the two corners that are at the top for this pen.
void Bower(Scene& scene, const Pen& pen);

/// A stripe with a wavy top edge at height y, which covers everything below it.
Path Wave(const Scene& scene, double y, double height, double length, double phase);

/// Irregular cells, about `spacing` across, that cover the canvas.
struct Cell {
  Point centre;
  Path outline;
};
std::vector<Cell> Cells(Scene& scene, double spacing);

/// Rows of overlapping round scales, `size` in radius, hanging downward over the bounds.
void Scales(const Pen& pen, Bounds bounds, double size, const std::vector<Rgb>& rowColors);

}  // namespace tessaly::sample
