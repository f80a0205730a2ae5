// "map5.bmp" (100 x 100 tiles, 10 per row):
//   12       goal gate, its left post's foot at x 40..47 on the bottom edge
//   13       goal banner; its pole lines up with that post, idle over the
//            gate and raised 100 px above it
//   14..17   one cloud in four gently changing shapes (changed at random,
//            always to the next shape, so 0 -> 1 -> 2 -> 3 -> 0 must flow)
//   b + k    the generic parallax sets (see backdrop_generic.h) of themes
//            1 (b 0), 4 (100), 6 (200), 3 (250), 7 (300) and 8 (350)
#include <cmath>

#include "datagen/backdrop_generic.h"
#include "datagen/painters.h"
#include "datagen/palette.h"

namespace datagen {

namespace {

using bd::Pic;
using bd::Ramp;
using bd::ramp;

// The goal and the clouds appear in every theme, on a bright sky as well as
// on near-black, so they keep the shared palette with full outlines.
const Ramp vermilion = ramp({150, 40, 30}, {204, 64, 40}, {232, 100, 58}, {250, 156, 110});
const Ramp cap_black = ramp({40, 34, 44}, {64, 58, 70}, {96, 90, 104}, {140, 136, 150});

void box(Pic& p, int x0, int y0, int x1, int y1, const Ramp& r) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int s = 2;
      if (x == x0) s = 3;
      else if (x >= x1 - 1) s = 1;
      if (y == y1 && y1 - y0 > 2) s = std::min(s, 1);
      p.px(x, y, r.c[s]);
    }
}

// Tile 12: a shrine gate. Left post x 40..47 (the foot probe), right post
// x 84..91; the feet sink 4 px into the ground row that starts at y 96.
void paint_goal(SheetImage& s) {
  Pic p(100, 100);
  const Ramp stone = ramp(pal::stone);
  box(p, 40, 16, 47, 99, vermilion);
  box(p, 84, 16, 91, 99, vermilion);
  box(p, 37, 90, 50, 99, stone);
  box(p, 81, 90, 94, 99, stone);
  // Tie beam through both posts.
  box(p, 33, 30, 98, 35, vermilion);
  // Upper beam and the top lintel whose ends turn up.
  box(p, 34, 12, 97, 15, vermilion);
  for (int x = 27; x <= 99; ++x) {
    const int d = std::max(0, std::max(34 - x, x - 93));
    const int lift = (d * d) / 12;
    for (int y = 5; y <= 10; ++y) p.px(x, y - lift, vermilion.c[y == 5 ? 3 : (y == 10 ? 1 : 2)]);
    p.px(x, 3 - lift, cap_black.c[2]);
    p.px(x, 4 - lift, cap_black.c[1]);
  }
  // Plaque between the beams, with a gold crest.
  box(p, 61, 15, 70, 29, cap_black);
  bd::blob(p, 65.5, 22, 2.6, 3.2, ramp(pal::gold), 12, 0.0, 0.2);
  // A socket on the left post's top that the raised banner pole stands in.
  box(p, 42, 0, 45, 2, cap_black);
  // A sacred rope with paper streamers across the opening.
  for (int x = 48; x <= 83; ++x) {
    const double t = (x - 48) / 35.0;
    const int y = 40 + static_cast<int>(std::lround(5 * std::sin(t * 3.14159)));
    p.px(x, y, pal::straw[2]);
    p.px(x, y + 1, pal::straw[1]);
    if ((x - 50) % 11 == 0)
      for (int k = 0; k < 9; ++k) {
        const int zig = (k / 3) % 2;
        p.px(x + zig, y + 2 + k, k % 3 == 0 ? pal::paper[2] : pal::white);
      }
  }
  p.outline(pal::outline);
  p.to_tile(s, 12);
}

// Tile 13: the banner. Pole x 42..45 over the whole height (it continues
// the gate's post when raised), a cloth hanging from a cross bar.
void paint_flag(SheetImage& s) {
  Pic p(100, 100);
  const Ramp pole = ramp(pal::bark);
  for (int y = 3; y < 100; ++y)
    for (int x = 42; x <= 45; ++x) p.px(x, y, pole.c[x == 42 ? 3 : (x == 45 ? 0 : (x == 43 ? 2 : 1))]);
  bd::blob(p, 44, 2.5, 2.6, 2.6, ramp(pal::gold), 13, 0.0, 0.2);
  for (int x = 46; x <= 72; ++x) {
    p.px(x, 6, pal::bark[2]);
    p.px(x, 7, pal::bark[1]);
  }
  // The cloth ripples on its free edge; a red border and a fox-fire mark.
  for (int y = 8; y <= 60; ++y) {
    const int ripple = static_cast<int>(std::lround(2 * std::sin(y * 0.28)));
    const int xr = 70 + ripple;
    for (int x = 47; x <= xr; ++x) {
      Rgb c = pal::white;
      if (x <= 49 || x >= xr - 2 || y >= 57) c = pal::hero_accent[1];
      else if ((x + y) % 9 == 0) c = pal::paper[2];
      p.px(x, y, c);
    }
  }
  bd::blob(p, 59, 28, 7, 7, ramp(pal::hero_accent), 14, 0.0, 0.3);
  for (int y = 15; y <= 22; ++y) p.px(59 + (y % 3 == 0 ? 1 : 0), y, pal::hero_accent[2]);
  for (int y = 36; y <= 50; y += 3)
    for (int x = 53; x <= 65; ++x) p.px(x, y, pal::paper[1]);
  p.outline(pal::outline);
  p.to_tile(s, 13);
}

// Tiles 14..17: each puff breathes by a pixel, a quarter turn apart from its
// neighbours, so any step to the next frame is a small change. The clouds
// drift over a bright day sky and over near-black night skies alike, so they
// are neutral silver-grey rather than white: a thin lit crest over a body in
// the middle shades, a long flat underside in the dark ones, like clouds lit
// by the moon at night and like soft grey ones by day.
void paint_clouds(SheetImage& s) {
  const Ramp cloud = ramp({104, 112, 138}, {138, 146, 168}, {172, 178, 196}, {206, 210, 222});
  const Rgb rim{70, 76, 104};
  struct Puff {
    double x, y, r;
  };
  constexpr Puff puffs[] = {{16, 58, 6}, {27, 54, 9}, {42, 48, 12}, {59, 46, 11},
                            {74, 51, 9}, {87, 57, 6}, {52, 55, 10}, {34, 57, 8}};
  for (int f = 0; f < 4; ++f) {
    Pic p(100, 100);
    int i = 0;
    for (const Puff& q : puffs) {
      const double r = q.r + std::round(std::sin((f + i) * 3.14159 / 2));
      // Wide, low puffs: strands of cloud rather than heaps.
      bd::blob(p, q.x, q.y, r * 1.35, r * 0.7, cloud, 140 + i, 0.0, -0.15);
      ++i;
    }
    // A long flat underside trailing off into wisps at both ends.
    for (int y = 57; y <= 62; ++y)
      for (int x = 8; x <= 96; ++x) {
        const bool wisp = x < 14 || x > 90;
        if (wisp && (y < 59 || y > 60)) continue;
        if (p.key_at(x, y) && y > 60 && (x < 12 || x > 92)) continue;
        p.px(x, y, cloud.c[y >= 60 ? 0 : 1]);
      }
    for (int y = 63; y < 100; ++y)
      for (int x = 0; x < 100; ++x) p.px(x, y, key);
    p.outline(rim);
    p.to_tile(s, 14 + f);
  }
}

}  // namespace

void paint_map5(SheetImage& sheet) {
  bd::generic::paint_meadow(sheet, 0);
  bd::generic::paint_forest(sheet, 100);
  bd::generic::paint_lakeside(sheet, 200);
  bd::generic::paint_dusk(sheet, 250);
  bd::generic::paint_night(sheet, 300);
  bd::generic::paint_cave(sheet, 350);
  paint_goal(sheet);
  paint_flag(sheet);
  paint_clouds(sheet);
}

}  // namespace datagen
