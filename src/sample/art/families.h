#pragma once

#include "sample/art/scene.h"

// Each function fills a scene, square or tall, with one picture of its family.

namespace tessaly::sample {

// ornaments.cpp
void DrawMandala(Scene& scene);
void DrawTiles(Scene& scene);
void DrawStainedGlass(Scene& scene);
void DrawMosaic(Scene& scene);  ///< Of about `scene.number` pieces.

// garden.cpp
void DrawStarter(Scene& scene);
void DrawFlowers(Scene& scene);
void DrawButterfly(Scene& scene);

// landscapes.cpp
void DrawLandscape(Scene& scene);
void DrawBalloons(Scene& scene);

// animals.cpp
void DrawAnimal(Scene& scene);

// sea_life.cpp
void DrawSeaLife(Scene& scene);

// still_lifes.cpp
void DrawStillLife(Scene& scene);

// Subjects that appear outside their own family too, with radius about 1.
void Mandala(Scene& scene, const Pen& pen, int tiers);
void Butterfly(Scene& scene, const Pen& pen, int hue);
void Balloon(Scene& scene, const Pen& pen, int hue);
void Fish(Scene& scene, const Pen& pen, int hue);
void Pine(const Pen& pen, const Hue& needles, Rgb trunk);

}  // namespace tessaly::sample
