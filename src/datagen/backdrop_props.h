// Scenery objects shared by the generic background layers and the large
// props: trees, stones, small buildings and growth. Every function paints one
// object standing on (cx, base) into a picture; the caller outlines the
// finished picture so overlapping parts merge into one silhouette.
#pragma once

#include "datagen/backdrop_kit.h"

namespace datagen::bd {

// The materials of one theme at one distance.
struct Mats {
  Ramp leaf, bark, stone, wood, roof, wall, straw, water, accent;
  Rgb line;   // outline
  Rgb glow;   // lamp light
};
Mats fade(const Mats& m, Rgb haze, int t256);

void round_tree(Pic& p, double cx, double base, double h, double r, const Mats& m, int seed);
void pine(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed);
void cedar(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed);
void bare_tree(Pic& p, double cx, double base, double h, const Mats& m, int seed);
void willow(Pic& p, double cx, double base, double h, double r, const Mats& m, int seed);
void bush(Pic& p, double cx, double base, double rx, double ry, const Ramp& r, int seed);
void fern(Pic& p, double cx, double base, double r, const Ramp& leaf);
void reeds(Pic& p, double cx, double base, double h, int n, const Mats& m, int seed);
void pampas(Pic& p, double cx, double base, double h, int n, const Mats& m, int seed);
void mushroom(Pic& p, double cx, double base, double h, const Ramp& cap, const Ramp& stem);

void stone_lantern(Pic& p, double cx, double base, double h, const Mats& m, bool lit);
void jizo(Pic& p, double cx, double base, double h, const Mats& m);
void haystack(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed);
// A building: walls between x0..x1 up to base - wall_h, a roof of roof_h with
// overhanging eaves. Thatched roofs are thick straw, otherwise tiled.
void house(Pic& p, double x0, double x1, double base, double wall_h, double roof_h, const Mats& m,
           bool thatched, int seed);
void torii(Pic& p, double cx, double base, double w, double h, const Ramp& paint, const Ramp& stone);
void pagoda(Pic& p, double cx, double base, int storeys, double w, double h, const Mats& m);
void fence(Pic& p, double x0, double x1, double base, double h, double post_gap, const Ramp& wood);
void stalagmite(Pic& p, double cx, double base, double h, double w, const Ramp& r, int seed);
void crystal(Pic& p, double cx, double base, double h, const Ramp& r);
// A roof shape with upturned eave tips, spanning x0..x1 at eave line y, ridge at y - h.
void roof(Pic& p, double x0, double x1, double y, double h, const Ramp& r, bool thatched, int seed);

}  // namespace datagen::bd
