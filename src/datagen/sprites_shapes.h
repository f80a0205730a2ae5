// Procedural shapes for the small sprites and display icons: lit balls,
// flames, puffs, stars, hearts and the comma-shaped spirit jewel. Everything
// is evaluated at pixel centres and banded into at most four shades, so the
// results stay crisp pixel art rather than gradients.
//
// Ramps are passed darkest first, the way the palette stores them.
#pragma once

#include <cmath>

#include "datagen/image.h"

namespace datagen::shapes {

inline constexpr double kTau = 6.283185307179586;

using Ramp = Rgb[4];

// Calls plot(x, y) for every pixel of the view for which inside(x, y) holds.
template <typename Inside, typename Plot>
void for_each_pixel(Canvas& c, Inside inside, Plot plot) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (inside(static_cast<double>(x), static_cast<double>(y))) plot(x, y);
}

// A ball lit from the upper left: four bands from the ramp, brightest where
// the surface faces the light. The centre may sit between pixels (7.5 is the
// middle of a 16-pixel tile).
void lit_ball(Canvas& c, double cx, double cy, double r, const Ramp& ramp);

// The same lighting on an ellipse of radii rx, ry (a coin seen at an angle).
void lit_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp);

// A flame: a round base around (cx, cy) of radius r with a tongue rising
// `tongue` times r above it, swaying and licking with `phase` (0..1, one
// full cycle, so frames f / n loop seamlessly). Core brightest, rim darkest.
void flame(Canvas& c, double cx, double cy, double r, double tongue, double phase, const Ramp& ramp);

// A round blaze: a ball whose rim licks outward in `licks` tongues that
// travel round as `phase` runs 0..1. Works at any orientation.
void blaze(Canvas& c, double cx, double cy, double r, int licks, double phase, const Ramp& ramp);

// A four-pointed twinkle with arms `arm` pixels long; tips in `tip`, the
// inner half of the arms in `mid`, the centre pixel(s) in `core`. The centre
// may be a pixel (7, 7) or between pixels (7.5, 7.5) for an even cross.
void twinkle(Canvas& c, double cx, double cy, int arm, Rgb tip, Rgb mid, Rgb core);

// A smoke puff: `lobes` round billows of radius lobe_r on a ring of radius
// `spread` round (cx, cy), turned by `turn` radians, each lit from the upper
// left. It is `lobes`-fold symmetric, so turning it by one billow spacing
// comes back to the same picture.
void puff(Canvas& c, double cx, double cy, double lobe_r, double spread, int lobes, double turn,
          const Ramp& ramp);

// True inside a heart of half-width `half_w` centred on (cx, cy).
bool in_heart(double x, double y, double cx, double cy, double half_w);

// True inside the comma-shaped spirit jewel (a magatama) of radius r around
// (cx, cy), head up and to the right, tilted by `tilt` radians.
bool in_jewel(double x, double y, double cx, double cy, double r, double tilt);
// True inside the little hole through the jewel's head.
bool in_jewel_hole(double x, double y, double cx, double cy, double r, double tilt);

// Fills every transparent pixel that cannot be reached from the view's
// border through other transparent pixels (the counter of an "8", a gap
// between rays) with `c`, so no see-through speck sits inside the art.
void seal_holes(Canvas& c, Rgb fill);

// Lights an arbitrary filled shape from the upper left: pixels near its
// upper-left edge get ramp[3], the body ramp[2], those near the lower-right
// edge ramp[1]. `inside` decides the shape; depth is how far (in pixels)
// the light and shadow reach in from the edge.
template <typename Inside>
void lit_shape(Canvas& c, Inside inside, const Ramp& ramp, int depth = 2) {
  for_each_pixel(c, inside, [&](int x, int y) {
    auto in = [&](int dx, int dy) {
      return inside(static_cast<double>(x + dx), static_cast<double>(y + dy));
    };
    bool lit = false, dark = false;
    for (int d = 1; d <= depth; ++d) {
      if (!in(-d, -d) || (d == 1 && (!in(-1, 0) || !in(0, -1)))) lit = true;
      if (!in(d, d) || (d == 1 && (!in(1, 0) || !in(0, 1)))) dark = true;
    }
    Rgb col = ramp[2];
    if (dark && !lit) col = ramp[1];
    if (lit && !dark) col = ramp[3];
    c.px(x, y, col);
  });
}

}  // namespace datagen::shapes
