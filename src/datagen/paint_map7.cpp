// "map7.bmp" (200 x 300 tiles, 5 per row): the large background props.
//   0, 2, 4      meadow landmarks (castle, pagoda, old camphor tree)
//   3            forest shrine on its hill
//   5..10        night trunks, nearest to farthest; they stack at a 300-px
//                pitch (7 and 8 also at 200 px), so the bark repeats every 100
//   11, 12, 15   dusk plain: twin rock pillars and a ruined gate
//   13, 14, 17|18  open sky: far peak, green hills, a great distant volcano
//   16, 19..24   seaside: lantern on the rocks, beach, pines, boat, rocks,
//                island, far sea
//   25, 27, 28   night ruins: hanging canopy, near ruins, far towers
//   29, 30, 32   starry night: bamboo, near to middle (300-px stacks)
//   31, 41..47   the spirit arena: lantern, fox guardian, banners, drum,
//                crags, far mountain, and 45, the gallery over both ends
// Tiles 1, 26, 33..40, 44, 48 and 49 are never drawn and stay transparent.
#include <algorithm>
#include <cmath>

#include "datagen/backdrop_kit.h"
#include "datagen/backdrop_props.h"
#include "datagen/painters.h"
#include "datagen/palette.h"

namespace datagen {

namespace {

using namespace bd;

// One full turn in radians. Half of it (tau / 2) spreads a single sine hump over a span, which is
// how the sagging ropes below are shaped.
constexpr double tau = 6.283185307179586;
// Rounds to the nearest pixel with halves away from zero, so 0.5 gives 1 and -0.5 gives -1. A
// plain cast would pull negative offsets towards zero and make ripples lopsided.
int iround(double v) { return static_cast<int>(std::lround(v)); }

// Theme hazes, matching the generic sets where a theme has both.
constexpr Rgb meadow_haze{172, 208, 234};
constexpr Rgb forest_haze{70, 112, 104};
constexpr Rgb night_haze{40, 58, 96};
constexpr Rgb dusk_haze{176, 164, 168};
constexpr Rgb sea_haze{184, 228, 218};
constexpr Rgb ruin_haze{30, 54, 62};
constexpr Rgb star_haze{30, 34, 62};
constexpr Rgb arena_haze{34, 50, 62};

// Outlines get half the haze of the surfaces they enclose, so distant props keep a readable
// contour. The division is on integers: a strength of 45 fades the line by 22.
Rgb line_for(Rgb haze, int t) { return fade(pal::outline, haze, t / 2); }

// What the feet of the props fade into, matching the fog or murk that the
// theme's lowest bands show below the floor line.
constexpr Rgb meadow_fog{186, 214, 236};
constexpr Rgb meadow_near_fog{206, 226, 244};
constexpr Rgb forest_murk{28, 64, 54};
constexpr Rgb dusk_fog{194, 180, 176};
constexpr Rgb ruin_dark{8, 16, 20};

// Builds the material set at its own strength first and hazes it in one go. A painter that later
// swaps in another ramp has to fade that ramp itself, because the returned set is already faded.
Mats daylight(Rgb haze, int t) {
  Mats m;
  m.leaf = ramp(pal::leaf);
  m.bark = ramp(pal::bark);
  m.stone = ramp(pal::stone);
  m.wood = ramp(pal::wood);
  m.roof = ramp({46, 52, 66}, {70, 78, 96}, {100, 110, 128}, {146, 156, 172});
  m.wall = ramp(pal::paper);
  m.straw = ramp(pal::straw);
  m.water = ramp({52, 110, 170}, {78, 146, 202}, {130, 190, 228}, {210, 236, 250});
  m.accent = ramp(pal::lacquer);
  m.line = pal::outline;
  m.glow = pal::gold[3];
  Mats f = fade(m, haze, t);
  // The line colour is set again after the fade, so whatever the fade made of it, contours end up
  // with the half-strength haze of line_for.
  f.line = line_for(haze, t);
  return f;
}

// A rounded hill from `top` down to the bottom of the picture.
void mound(Pic& p, double cx, double top, double half_w, const Ramp& r, Tex tex, int seed) {
  Ground g{r, r.c[0], true, 7, tex, seed};
  // How far the hill's flanks fall from its top. For a top of 196 in a 300 px picture this is 104
  // * 0.9 = 93.6, so the surface reaches about 289.6 at the rim, still inside the picture.
  const double depth_px = (p.h() - top) * 0.9;
  Pic hill(p.w(), p.h());
  // Gives the surface height for a column: a half ellipse, flat at cx and steepest at the rim.
  // Columns at or past half_w return 1e9, far below the picture, which also keeps the square
  // root's argument from going negative.
  ground(hill, [cx, top, half_w, depth_px](int x) {
    const double u = (x - cx) / half_w;
    if (std::abs(u) >= 1) return 1e9;
    return top + (1 - std::sqrt(1 - u * u)) * depth_px;
  }, g);
  p.put(hill, 0, 0);
}

// Vertical bark that repeats every 100 px: grooves from hash noise on y mod 100.
void bark_column(Pic& p, double cx, double w, const Ramp& r, int seed, bool moss) {
  for (int y = 0; y < p.h(); ++y) {
    // Everything vertical below uses yy rather than y. Using y in any noise or sway term would
    // break the 100 px repeat that lets trunk tiles stack.
    const int yy = y % 100;
    // Exactly one sine cycle per 100 rows, so row 99 runs on into row 0 without a jog. The seed
    // only shifts the phase.
    const double sway = 1.2 * std::sin(yy * tau / 100 + seed);
    const int xa = iround(cx - w / 2 + sway), xb = iround(cx + w / 2 + sway) - 1;
    for (int x = xa; x <= xb; ++x) {
      // Position across the trunk from 0 at the left edge to 1 at the right. The max avoids a
      // division by zero when a trunk is a single pixel wide.
      const double u = double(x - xa) / std::max(1, xb - xa);
      // Ramp index 3 is the lightest and 0 the darkest, so light falls from the left. The same
      // banding is used by the rock pillars and bamboo.
      int s = u < 0.12 ? 3 : u < 0.4 ? 2 : u < 0.8 ? 1 : 0;
      // Groove columns scale with the trunk: on one 74 px wide, 37 px in gives column 3, and a
      // thin trunk has the same six or so grooves, only narrower.
      const int col = iround((x - xa) * 6.0 / std::max(1.0, w));
      // Broad grooves darken just the two middle tones, which leaves the lit edge and the shadow
      // side unbroken. The finer cracks on the next line may cut into the lit edge as well.
      if (noise(col, yy / 6, seed) < 70 && s > 0 && s < 3) s -= 1;
      if (noise(x - xa, yy / 3, seed + 1) < 18) s = std::max(0, s - 1);
      // Moss has no colour of its own. It is patches of the bark's lightest tone, kept to the lit
      // half of the trunk.
      if (moss && u > 0.15 && u < 0.5 && noise(col, yy / 10, seed + 2) > 226) s = 3;
      p.px(x, y, r.c[s]);
    }
  }
}

// ---- 0, 2, 4: meadow landmarks --------------------------------------------

void castle(Pic& p) {
  const int t = 60;
  Mats m = daylight(meadow_haze, t);
  mound(p, 100, 196, 104, fade(ramp(pal::grass), meadow_haze, t), Tex::grass, 700);
  // Sloped stone base.
  poly(p, {{62, 200}, {138, 200}, {128, 170}, {72, 170}}, m.stone.c[2]);
  for (int y = 170; y < 200; y += 5)
    for (int x = 64; x < 136; ++x)
      if (!p.key_at(x, y)) p.px(x, y, m.stone.c[1]);
  // Keep: three storeys of white walls under dark roofs.
  struct S {
    double half, bottom, height;
  };
  const S storeys[] = {{26, 170, 20}, {20, 144, 17}, {14, 121, 15}};
  for (const S& s : storeys) {
    for (int y = iround(s.bottom - s.height); y < iround(s.bottom); ++y)
      for (int x = iround(100 - s.half); x < iround(100 + s.half); ++x)
        p.px(x, y, m.wall.c[x < 100 - s.half + 3 ? 3 : (x > 100 + s.half - 4 ? 1 : 2)]);
    for (int x = iround(100 - s.half + 6); x < iround(100 + s.half - 6); x += 9)
      for (int y = iround(s.bottom - s.height + 6); y < iround(s.bottom - s.height + 12); ++y) p.px(x, y, m.roof.c[0]);
    roof(p, 100 - s.half - 2, 100 + s.half + 2, s.bottom - s.height + 2, 14, m.roof, false, iround(s.half));
  }
  // Gold fish finials on the top ridge.
  p.px(90, 93, fade(pal::gold[2], meadow_haze, t));
  p.px(110, 93, fade(pal::gold[2], meadow_haze, t));
  p.outline(m.line);
  sink_rows(p, meadow_fog, 226, 280);
}

void hill_pagoda(Pic& p) {
  const int t = 60;
  Mats m = daylight(meadow_haze, t);
  m.wall = fade(ramp(pal::lacquer), meadow_haze, t);
  m.accent = fade(ramp(pal::brass), meadow_haze, t);
  mound(p, 100, 214, 104, fade(ramp(pal::grass), meadow_haze, t), Tex::grass, 702);
  for (int x : {46, 154}) round_tree(p, x, 224, 44, 16, m, 720 + x);
  pagoda(p, 100, 222, 5, 100, 190, m);
  p.outline(m.line);
  sink_rows(p, meadow_fog, 236, 290);
}

void camphor(Pic& p) {
  const int t = 30;
  Mats m = daylight(meadow_haze, t);
  trunk(p, 100, 90, 250, 26, 44, m.bark, 740);
  branch(p, 96, 130, 48, 84, 10, m.bark);
  branch(p, 104, 120, 158, 78, 10, m.bark);
  crown(p, 56, 72, 46, 36, m.leaf, 741, 7);
  crown(p, 146, 68, 48, 38, m.leaf, 742, 7);
  crown(p, 100, 48, 62, 44, m.leaf, 743, 9);
  // A sacred rope around the trunk with paper streamers.
  for (int x = 80; x < 122; ++x) {
    const int y = 168 + iround(3 * std::sin((x - 80) / 42.0 * tau / 2));
    for (int k = 0; k < 4; ++k) p.px(x, y + k, m.straw.c[k == 0 ? 3 : (k == 3 ? 1 : 2)]);
  }
  for (int x : {88, 100, 112})
    for (int k = 0; k < 12; ++k) p.px(x + ((k / 3) % 2), 173 + k, fade(pal::white, meadow_haze, t));
  // A small shrine at its foot.
  Mats small = m;
  small.wall = m.wood;
  house(p, 130, 164, 250, 18, 14, small, false, 744);
  p.outline(m.line);
  sink_rows(p, meadow_near_fog, 236, 282);
}

// ---- 3: forest shrine -------------------------------------------------------

void forest_shrine(Pic& p) {
  const int t = 58;
  Mats m = daylight(forest_haze, t);
  m.leaf = fade(ramp({16, 52, 40}, {26, 78, 52}, {44, 110, 62}, {92, 152, 86}), forest_haze, t);
  m.wall = m.wood;
  for (int x : {34, 166}) conifer(p, x, 230, 200, 58, m.leaf, m.bark, 760 + x);
  mound(p, 100, 206, 106, fade(ramp({26, 64, 38}, {40, 92, 46}, {68, 128, 56}, {120, 170, 84}), forest_haze, t),
        Tex::moss, 761);
  // Stone steps up the mound.
  for (int i = 0; i < 6; ++i)
    for (int x = 84 - i; x < 116 + i; ++x) p.px(x, 214 + i * 5, m.stone.c[2]), p.px(x, 215 + i * 5, m.stone.c[1]);
  house(p, 58, 142, 208, 34, 44, m, false, 762);
  torii(p, 100, 262, 74, 60, fade(ramp(pal::lacquer), forest_haze, t), m.stone);
  p.outline(m.line);
  sink_rows(p, forest_murk, 226, 284);
}

// ---- 5..10: night trunks ----------------------------------------------------

void night_trunks(Pic& p, std::initializer_list<std::pair<double, double>> trunks, int t, int seed) {
  // The bark is nearly black to begin with, so t does most of the work of setting depth. The
  // higher it is, the closer a trunk comes to the night haze colour.
  const Ramp bark = fade(ramp({16, 16, 26}, {28, 28, 40}, {44, 46, 62}, {84, 96, 124}), night_haze, t);
  int i = 0;
  // Each trunk takes the next seed, otherwise trunks in one tile would share grooves and sway.
  // Moss is left off from a strength of 60 upwards, where such detail would only be noise in the
  // haze.
  for (auto [cx, w] : trunks) bark_column(p, cx, w, bark, seed + i++, t < 60);
  // A broken branch stub on the widest trunk, once per 100 px.
  auto [cx, w] = *trunks.begin();
  // The stub belongs to the first trunk in the list, whatever the others measure, so the list must
  // not be empty and a thick trunk has to come first. Stubs at y 40, 140 and 240 keep the 100 px
  // repeat, and their 14 px length rises only 6 px, well clear of the tile's ends.
  if (w > 30)
    for (int y0 = 40; y0 < p.h(); y0 += 100)
      for (int k = 0; k < 14; ++k)
        for (int q = 0; q < 5 - k / 4; ++q) p.px(iround(cx + w / 2) + k, y0 - k / 2 + q, bark.c[q == 0 ? 2 : 1]);
}

// ---- 11, 12, 15: dusk plain ---------------------------------------------

Ramp dusk_rock(int t) { return fade(ramp({86, 64, 84}, {120, 90, 108}, {160, 122, 130}, {214, 168, 150}), dusk_haze, t); }

// A free-standing column that widens downwards. The caller must pass a top above the picture's
// bottom edge, as the height between them is the divisor for the taper.
void rock_pillar(Pic& p, double cx, double top, double w, int seed, int t) {
  const Ramp r = dusk_rock(t);
  for (int y = iround(top); y < p.h(); ++y) {
    const double f = (y - top) / (p.h() - top);
    // The half width grows from 0.8 to 1.3 times w / 2, slowly at first because f is squared. For
    // w = 68 that is about 27 px at the top and 44 at the foot, plus a wobble of up to 3 px.
    const double hw = w / 2 * (0.8 + 0.5 * f * f) + 3 * std::sin(y * 0.09 + seed);
    for (int x = iround(cx - hw); x <= iround(cx + hw); ++x) {
      const double u = (x - (cx - hw)) / (2 * hw);
      int s = u < 0.25 ? 3 : u < 0.55 ? 2 : u < 0.85 ? 1 : 0;
      if (noise(x / 4, y / 7, seed) < 50) s = std::max(0, s - 1);
      // Set after the noise, so the lit rim along the top three rows is never broken by dark
      // patches.
      if (y < top + 3) s = 3;
      p.px(x, y, r.c[s]);
    }
  }
}

void twin_rock_left(Pic& p) {
  const int t = 80;
  Mats m = daylight(dusk_haze, t);
  m.leaf = fade(ramp({70, 72, 40}, {100, 100, 52}, {136, 132, 70}, {180, 172, 104}), dusk_haze, t);
  rock_pillar(p, 104, 64, 68, 781, t);
  pine(p, 100, 70, 62, 70, m, 782);
  p.outline(line_for(dusk_haze, t));
  sink_rows(p, dusk_fog, 200, 290);
}

void twin_rock_right(Pic& p) {
  const int t = 80;
  Mats m = daylight(dusk_haze, t);
  rock_pillar(p, 92, 118, 96, 791, t);
  Mats s = m;
  s.wall = m.wood;
  house(p, 80, 104, 120, 12, 12, s, false, 792);
  torii(p, 122, 120, 22, 18, m.accent, m.stone);
  p.outline(line_for(dusk_haze, t));
  sink_rows(p, dusk_fog, 200, 290);
}

void ruined_gate(Pic& p) {
  const int t = 58;
  Mats m = daylight(dusk_haze, t);
  m.wood = fade(ramp({70, 52, 40}, {106, 80, 58}, {144, 112, 80}, {184, 150, 108}), dusk_haze, t);
  mound(p, 100, 226, 100, fade(ramp({96, 78, 44}, {136, 110, 56}, {176, 146, 74}, {214, 186, 110}), dusk_haze, t),
        Tex::grass, 801);
  // Two heavy posts, a lintel with one end fallen, a roof half stripped.
  for (int x : {52, 140})
    for (int y = 96; y < 236; ++y)
      for (int k = 0; k < 10; ++k) p.px(x + k, y, m.wood.c[k == 0 ? 3 : (k > 7 ? 0 : (noise(k, y / 5, x) < 60 ? 1 : 2))]);
  for (int x = 40; x < 164; ++x)
    for (int y = 104; y < 112; ++y) p.px(x, y + (x > 150 ? (x - 150) / 2 : 0), m.wood.c[y == 104 ? 3 : 1]);
  roof(p, 44, 160, 98, 30, m.roof, false, 802);
  for (int x = 112; x < 176; ++x)
    for (int y = 62; y < 96; ++y)
      if (!p.key_at(x, y) && noise(x / 5, y / 4, 803) < 120) p.px(x, y, key);
  // The fallen beam lies at the foot.
  for (int k = 0; k < 60; ++k)
    for (int q = 0; q < 6; ++q) p.px(118 + k, 228 + k / 10 + q, m.wood.c[q == 0 ? 3 : (q == 5 ? 0 : 2)]);
  p.outline(line_for(dusk_haze, t));
  sink_rows(p, dusk_fog, 240, 292);
}

// ---- 13, 14, 17|18: open sky ---------------------------------------------

void far_peak(Pic& p) {
  const int t = 140;
  const Ramp rock = fade(ramp({62, 84, 128}, {92, 116, 158}, {128, 152, 190}, {186, 204, 228}), meadow_haze, t);
  const Ramp snow = fade(ramp(pal::snow), meadow_haze, t);
  Pic m(200, 300);
  // Slopes meet the tile edges at the same height so copies join.
  ground(m, [](int x) {
    const double u = (x - 99.5) / 100.0;
    return 24 + 130 * std::pow(std::abs(u), 1.3) + 6 * std::sin(x * 0.2) * std::abs(u) * (1 - std::abs(u));
  }, {rock, rock.c[0], true, 10, Tex::rock, 813});
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 200; ++x) {
      if (m.key_at(x, y)) continue;
      const double top = 24 + 130 * std::pow(std::abs((x - 99.5) / 100.0), 1.3);
      if (y < 70 + 10 * std::sin(x * 0.3) && y - top < 30) m.px(x, y, snow.c[x < 100 ? 3 : 2]);
    }
  p.put(m, 0, 0);
  p.outline(fade(pal::outline, meadow_haze, 120));
  // High hills under an open sky: their feet lie in the haze far below.
  sink_rows(p, meadow_haze, 150, 230);
}

void green_hills(Pic& p) {
  const int t = 90;
  const Ramp g = fade(ramp(pal::grass), meadow_haze, t);
  Pic h(200, 300, true);
  Profile surf = [](int x) { return 70 + wave(x, 200, {{1, 20, 0.5}, {2, 10, 2.0}, {3, 5, 1.0}}); };
  ground(h, surf, {g, fade(pal::outline, meadow_haze, 110), true, 10, Tex::grass, 814});
  // Field strips and hedges follow the slopes.
  for (int x = 0; x < 200; ++x)
    for (int y = iround(surf(x)) + 20; y < 300; ++y)
      if (((y - iround(surf(x) * 0.5) + x / 11) / 9) % 4 == 0) h.px(x, y, g.c[1]);
  Mats m = daylight(meadow_haze, t);
  for (int i = 0; i < 7; ++i) {
    const int x = 10 + i * 28 + noise(i, 0, 814) % 12;
    round_tree(h, x, surf(x) + 8, 20, 8, m, 8140 + i);
  }
  h.outline(fade(pal::outline, meadow_haze, 110));
  sink_rows(h, meadow_haze, 110, 190);
  p.put(h, 0, 0);
}

void volcano(Pic& p, int half) {
  const int t = 190;
  const Ramp rock = fade(ramp({70, 90, 130}, {98, 120, 160}, {132, 156, 192}, {190, 208, 230}), meadow_haze, t);
  const Ramp snow = fade(ramp(pal::snow), meadow_haze, t - 40);
  // One cone across both tiles: x runs 0..399 over the pair.
  for (int y = 0; y < 300; ++y)
    for (int i = 0; i < 200; ++i) {
      const int x = i + 200 * half;
      const double u = (x - 200) / 200.0;
      // A cone with its tip cut flat into a crater rim.
      const double top = std::max(40.0, 30 + 250 * std::pow(std::abs(u), 1.6));
      if (y < top) continue;
      const bool cap = y < 92 + 8 * std::sin(x * 0.17) + (noise(x / 3, 0, 820) % 5);
      const bool lit = x < 200;
      int s = lit ? 2 : 1;
      if (noise(x / 3 + y / 6, y / 9, 821) < 40) s = std::max(0, s - 1);
      if (y < top + 1.5) s = 3;
      p.px(i, y, cap ? snow.c[lit ? 3 : 2] : rock.c[s]);
    }
  sink_rows(p, meadow_haze, 190, 270);
}

// ---- 16, 19..24: seaside ------------------------------------------------------

Ramp sea(int t) { return fade(ramp({40, 110, 150}, {60, 146, 180}, {110, 190, 206}, {220, 246, 240}), sea_haze, t); }

void sea_lantern(Pic& p) {
  const int t = 50;
  Mats m = daylight(sea_haze, t);
  for (int i = 0; i < 5; ++i) rock(p, 40 + i * 30, 262 + (i % 2) * 8, 30, 24, m.stone, 830 + i);
  // A tall lantern tower on a stepped stone base.
  for (int s = 0; s < 3; ++s)
    for (int y = 222 - s * 10; y < 232 - s * 10; ++y)
      for (int x = 70 + s * 6; x < 130 - s * 6; ++x) p.px(x, y, m.stone.c[y == 222 - s * 10 ? 3 : (x > 126 - s * 6 ? 1 : 2)]);
  // The shaft ends at y 201, right on the top step, which begins at 202. Each step up is 6 px
  // narrower on both sides, so the top one is 48 px wide under a shaft of 24.
  for (int y = 96; y < 202; ++y)
    for (int x = 88; x < 112; ++x) p.px(x, y, m.stone.c[x < 91 ? 3 : (x > 108 ? 1 : 2)]);
  for (int y = 60; y < 96; ++y)
    for (int x = 80; x < 120; ++x) {
      // The bounds are exclusive, giving a lit opening of x 86..114 and y 67..91. Bars fall where
      // x - 85 divides by 7, at 92, 99, 106 and 113.
      const bool window = x > 85 && x < 115 && y > 66 && y < 92;
      p.px(x, y, window ? ((x - 85) % 7 == 0 ? m.wood.c[0] : m.glow) : m.stone.c[x < 83 ? 3 : (x > 116 ? 1 : 2)]);
    }
  for (int x = 76; x < 124; ++x) p.px(x, 96, m.stone.c[3]), p.px(x, 97, m.stone.c[1]);
  roof(p, 74, 126, 60, 26, m.stone, false, 836);
  blob(p, 100, 30, 5, 5, m.stone, 837, 0.0, 0.2);
  p.outline(m.line);
}

// Tile 19 lies lowest on screen of the seaside layers, under every pit of
// the stage: no beach to land on, but the open sea far below, its swell
// lines spreading wider the nearer they come.
void beach(Pic& p) {
  const Ramp w = sea(120);
  Pic b(200, 300, true);
  ground(b, [](int) { return 0.0; }, {w, w.c[3], false, 0, Tex::water, 840});
  int gap = 12;
  for (int y = 10; y < 300; y += gap, gap += gap / 3) {
    for (int x = 0; x < 200; ++x) {
      const int yy = y + iround(2 * std::sin(x * 0.0628 * 3 + y));
      if (noise(x / 6, y, 843) > 150) b.px(x, yy, w.c[3]);
      else if (noise(x / 4, y, 844) > 170) b.px(x, yy, w.c[2]);
      if (y > 60 && noise(x / 9, y, 845) < 60) b.px(x, yy + 1, w.c[0]);
    }
  }
  // No bright rim where it meets the far sea; lower down the water deepens.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 200; ++x) b.px(x, y, w.c[1]);
  sink_rows(b, fade(ramp({40, 110, 150}, {60, 146, 180}, {110, 190, 206}, {220, 246, 240}), sea_haze, 60).c[0], 110, 270);
  p.put(b, 0, 0);
}

void sea_pine(Pic& p) {
  // The crown sits high in the tile: the select screen shows four copies,
  // two of them only by their top 60 px.
  const int t = 45;
  Mats m = daylight(sea_haze, t);
  m.leaf = fade(ramp({22, 66, 54}, {36, 98, 70}, {64, 136, 86}, {124, 180, 120}), sea_haze, t);
  rock(p, 84, 272, 60, 30, m.stone, 850);
  // The trunk starts at the rock and climbs in 20 short pieces of 11 px, ending at y 42 near x
  // 153. Each piece begins where the last one ended, and the width shrinks from 11 to 3.4.
  double x = 80, y = 262;
  for (int i = 0; i < 20; ++i) {
    const double nx = x + 3.2 + std::sin(i * 0.45) * 2.2, ny = y - 11;
    branch(p, x, y, nx, ny, 11 - i * 0.4, m.bark);
    x = nx;
    y = ny;
  }
  struct C {
    double x, y, rx, ry;
  };
  const C clumps[] = {{96, 58, 34, 12}, {150, 44, 30, 11}, {118, 26, 34, 12}, {74, 86, 26, 10}, {160, 78, 24, 9}};
  int i = 0;
  for (const C& c : clumps) {
    // Here x and y are the trunk's tip, so the limbs all fork from one point 20 px below it. Each
    // is drawn before its own clump, which hides the limb's end.
    branch(p, x, y + 20, c.x, c.y + 4, 4, m.bark);
    blob(p, c.x, c.y, c.rx, c.ry, m.leaf, 851 + i, 0.4, -0.05);
    // A second, smaller blob up and to the left of the first gives each clump a lit top. It is
    // sized from the clump's own radii, so new clumps need no tuning.
    blob(p, c.x - c.rx * 0.25, c.y - c.ry * 0.45, c.rx * 0.55, c.ry * 0.55, m.leaf, 860 + i, 0.3, 0.3);
    ++i;
  }
  p.outline(m.line);
}

void sail_boat(Pic& p) {
  const int t = 80;
  Mats m = daylight(sea_haze, t);
  // The waterline the boat is built around: the hull spans 10 px above to 2 px below it, the mast
  // and sail stand over it, and the foam lies one row under the hull.
  const double wl = 62;
  poly(p, {{52, wl - 10}, {150, wl - 10}, {138, wl + 2}, {64, wl + 2}}, m.wood.c[1]);
  for (int x = 56; x < 146; ++x) p.px(x, iround(wl - 10), m.wood.c[3]);
  for (int y = 8; y < iround(wl - 10); ++y) p.px(100, y, m.wood.c[0]);
  for (int y = 10; y < 46; ++y)
    for (int x = 76; x < 126; ++x) {
      // Seams every 10 px in the sail's own columns. The whole row is then shifted by up to 2 px,
      // so the seams bend with the cloth.
      const bool seam = (x - 76) % 10 == 0;
      p.px(x + iround(2 * std::sin(y * 0.12)), y, seam ? m.wall.c[1] : m.wall.c[y < 14 ? 3 : 2]);
    }
  p.outline(m.line);
  // Drawn after the outline on purpose: the bright water line would otherwise get a dark edge of
  // its own.
  for (int x = 40; x < 162; ++x) p.px(x, iround(wl + 3), sea(t).c[3]);
}

void wedded_rocks(Pic& p) {
  const int t = 80;
  Mats m = daylight(sea_haze, t);
  const double wl = 60;
  rock(p, 70, wl - 10, 30, 34, m.stone, 860);
  rock(p, 134, wl - 2, 22, 22, m.stone, 861);
  // Cuts both rocks off flat at the waterline by clearing everything below it. This has to precede
  // the outline, so the cut edge is closed by a contour.
  for (int y = iround(wl); y < 300; ++y)
    for (int x = 0; x < 200; ++x) p.px(x, y, key);
  torii(p, 70, wl - 40, 22, 18, m.accent, m.stone);
  for (int x = 96; x < 116; ++x) {
    const int y = iround(wl - 28 + 5 * std::sin((x - 96) / 20.0 * tau / 2));
    p.px(x, y, m.straw.c[3]);
    p.px(x, y + 1, m.straw.c[1]);
  }
  p.outline(m.line);
  // Broken foam along the first cleared row. It follows the outline so that it replaces the
  // contour there in places and gets none itself.
  for (int x = 34; x < 160; ++x)
    if (noise(x / 3, 0, 862) > 70) p.px(x, iround(wl), sea(t).c[3]);
}

void far_island(Pic& p) {
  const int t = 110;
  Mats m = daylight(sea_haze, t);
  m.leaf = fade(ramp({22, 66, 54}, {36, 98, 70}, {64, 136, 86}, {124, 180, 120}), sea_haze, t);
  const double wl = 62;
  Pic isl(200, 300);
  // A low dome 160 px wide that rises about 36 px above the waterline at its middle, with a small
  // ripple. At 80 px or more from the centre there is no land.
  ground(isl, [=](int x) {
    const double u = (x - 100) / 80.0;
    return std::abs(u) >= 1 ? 1e9 : wl - 36 * (1 - u * u) - 4 * std::sin(x * 0.2);
  }, {m.leaf, m.leaf.c[0], true, 6, Tex::grass, 870});
  for (int y = iround(wl) + 1; y < 300; ++y)
    for (int x = 0; x < 200; ++x) isl.px(x, y, key);
  // The pines come after the lower part is cleared and before the outline, so they share the
  // island's contour.
  for (int x : {84, 104, 120}) pine(isl, x, wl - 30, 26, 24, m, 871 + x);
  isl.outline(m.line);
  // The finished island is copied first. The shadow then goes straight onto p, one pixel in three,
  // and stays a loose dither with no contour round it.
  p.put(isl, 0, 0);
  // Its shadow on the water.
  for (int y = iround(wl) + 1; y < iround(wl) + 8; ++y)
    for (int x = 32; x < 168; ++x)
      if ((x + y) % 3 == 0) p.px(x, y, sea(t).c[0]);
}

void far_sea(Pic& p) {
  // The strength has to stay equal to the one the beach uses for its water, or a colour step
  // appears where the two tiles meet.
  const int t = 120;
  const Ramp w = sea(t);
  Pic s(200, 300, true);
  // A level horizon at y 60. The rows above it are left transparent for whatever lies behind.
  ground(s, [](int) { return 60.0; }, {w, w.c[3], true, 4, Tex::water, 880});
  p.put(s, 0, 0);
}

// ---- 25, 27, 28: night ruins --------------------------------------------

void canopy(Pic& p) {
  const int t = 60;
  const Ramp leaf = fade(ramp({8, 26, 26}, {14, 42, 38}, {24, 62, 52}, {50, 96, 80}), ruin_haze, t);
  Pic c(200, 300, true);
  // Solid from the top down to 96 so a lower copy's straight edge stays hidden.
  for (int x = 0; x < 200; ++x) {
    const double hem = 112 + wave(x, 200, {{2, 10, 0.3}, {5, 6, 1.2}, {11, 3, 0.0}});
    for (int y = 0; y < iround(hem); ++y) c.px(x, y, noise(x, y, 890) < 60 ? leaf.c[0] : leaf.c[1]);
  }
  for (int i = 0; i < 16; ++i) {
    // Sixteen clumps 12.5 px apart make exactly 200, so the average spacing carries on across the
    // tile edge. The random shift only breaks the regular rhythm.
    const double x = i * 12.5 + noise(i, 0, 891) % 6;
    blob(c, x, 104 + noise(i, 1, 891) % 14, 10, 8, leaf, 892 + i, 0.35, 0.0);
  }
  // Hanging vines of different lengths.
  for (int i = 0; i < 28; ++i) {
    const int x = i * 7 + noise(i, 2, 893) % 5;
    // Lengths run from 20 to 79 px. Starting at y 110, the longest vine ends at y 188, so the
    // lower third of the tile stays clear of them.
    const int len = 20 + noise(i, 3, 893) % 60;
    for (int k = 0; k < len; ++k) c.px(x + iround(std::sin(k * 0.2 + i) * 1.2), 110 + k, leaf.c[k % 9 < 2 ? 3 : 2]);
  }
  c.outline(fade(pal::black, ruin_haze, 40));
  p.put(c, 0, 0);
}

void ruin_band(Pic& p, int t, int seed, bool far) {
  const Ramp st = fade(ramp({28, 38, 44}, {44, 58, 64}, {66, 84, 88}, {104, 124, 124}), ruin_haze, t);
  Pic r(200, 300, true);
  if (far) {
    // Distant towers over a ridge.
    ground(r, [](int x) { return 150 + wave(x, 200, {{1, 14, 0.2}, {3, 6, 1.0}}); }, {st, st.c[3], true, 6, Tex::rock, seed});
    for (int i = 0; i < 3; ++i) {
      const int cx = 30 + i * 66, top = 80 + i * 17;
      for (int y = top; y < 170; ++y)
        for (int x = cx - 9; x < cx + 9; ++x)
          if (!(y < top + 20 && (x - cx + 9) % 6 < 2 && y < top + 6)) r.px(x, y, st.c[x < cx - 6 ? 3 : 1]);
      roof(r, cx - 10, cx + 10, top, 10, st, false, seed + i);
    }
  } else {
    // One broken arch and a lone column per 200 px on overgrown ground; the
    // band is seen at two depths, so it stays sparse.
    const Ramp turf = fade(ramp({10, 24, 24}, {16, 36, 34}, {26, 54, 48}, {50, 84, 70}), ruin_haze, t);
    Profile surf = [](int x) { return 150 + wave(x, 200, {{1, 6, 2.0}, {4, 3, 0.6}}); };
    const int x0 = 24;
    for (int y = 70; y < 170; ++y)
      for (int x = x0; x < x0 + 64; ++x) {
        const double ax = (x - (x0 + 32)) / 18.0, ay = (y - 120.0) / 30.0;
        if (y > 120 && std::abs(ax) < 1) continue;
        if (y <= 120 && ax * ax + ay * ay < 1) continue;
        const int crumble = iround(30 * noise(x / 7, 0, seed) / 255.0) + (x > x0 + 40 ? 14 : 0);
        if (y < 70 + crumble) continue;
        int s = (x % 16 == 0 || y % 8 == 0) ? 0 : 1;
        if (x < x0 + 2) s = 2;
        r.px(x, y, st.c[s]);
      }
    for (int y = 96; y < 170; ++y)
      for (int x = 132; x < 144; ++x) r.px(x, y, st.c[x < 135 ? 2 : (x > 141 ? 0 : 1)]);
    for (int x = 128; x < 148; ++x) r.px(x, 94, st.c[2]), r.px(x, 95, st.c[1]);
    for (int k = 0; k < 30; ++k)
      for (int q = 0; q < 8; ++q) r.px(150 + k, 150 - k / 6 + q, st.c[q == 0 ? 2 : 0]);
    ground(r, surf, {turf, turf.c[0], true, 6, Tex::moss, seed});
  }
  r.outline(fade(pal::black, ruin_haze, 40));
  // Under the turf the ground drops away into the dark.
  sink_rows(r, ruin_dark, 148, 186);
  p.put(r, 0, 0);
}

// ---- 29, 30, 32: bamboo at night -------------------------------------------

void bamboo(Pic& out, std::initializer_list<std::pair<double, double>> stalks, int node_gap, int t) {
  // The cane is built in a picture of its own and outlined there, because out is an ordinary
  // picture without the stacking flag.
  Pic p(200, 300, false, true);  // stacked every 300 px
  const Ramp cane = fade(ramp({18, 40, 34}, {28, 62, 48}, {44, 92, 64}, {90, 140, 104}), star_haze, t);
  const Ramp leaf = fade(ramp({14, 34, 30}, {22, 54, 42}, {36, 80, 56}, {70, 120, 86}), star_haze, t);
  int i = 0;
  for (auto [cx, w] : stalks) {
    // Shifts each stalk's nodes by a third of the gap: with a gap of 60 they start at 0, 20 and
    // 40. Without it the nodes would line up in rows across the tile.
    const int offset = (i * node_gap) / 3;
    for (int y = 0; y < 300; ++y) {
      // Distance below the nearest node above, always counted within one gap. The gaps in use (50,
      // 60 and 75) all divide 300, so the nodes keep their spacing across stacked tiles; a new gap
      // should do the same.
      const int ny = wrap(y - offset, node_gap);
      for (int x = iround(cx - w / 2); x < iround(cx + w / 2); ++x) {
        const double u = (x - (cx - w / 2)) / w;
        int s = u < 0.2 ? 3 : u < 0.55 ? 2 : u < 0.85 ? 1 : 0;
        if (ny == 0) s = 0;
        // A light row on each side of the dark one makes the node look like a raised ring.
        if (ny == 1 || ny == node_gap - 1) s = std::min(3, s + 1);
        p.px(x, y, cane.c[s]);
      }
      // Leaf sprays from alternate nodes.
      if (ny == 0 && (wrap(y - offset, node_gap * 2) == 0)) {
        // The side depends on the stalk, not on the node, so all sprays of one stalk point the
        // same way and its neighbour's point the other.
        const int side = (i % 2 == 0) ? 1 : -1;
        for (int k = 0; k < 3; ++k) {
          const double a = -0.4 + k * 0.35;
          for (int q = 0; q < iround(w * 1.6 + 10); ++q) {
            const int lx = iround(cx + side * (w / 2 + q * std::cos(a)));
            // The squared term bends the leaf down more the further it reaches: 1 px at q = 10, 16
            // px at q = 40.
            const int ly = y + iround(q * std::sin(a) + q * q * 0.01);
            // One pixel thick at the stem and towards the tip, two in between, which tapers the
            // leaf at both ends.
            const int thick = q < 4 ? 1 : (q > w * 1.2 ? 1 : 2);
            for (int d = 0; d < thick; ++d) p.px(lx, ly + d, leaf.c[d == 0 ? 3 : 1]);
          }
        }
      }
    }
    ++i;
  }
  p.outline(fade(pal::outline, star_haze, t / 2));
  out.put(p, 0, 0);
}

// ---- 31, 41..47: the spirit arena -----------------------------------------

Mats arena(int t) {
  // Asks for no haze here because the whole set is faded once at the end. Passing t would haze the
  // roof, accent and other untouched ramps twice.
  Mats m = daylight(arena_haze, 0);
  m.stone = ramp({52, 60, 70}, {80, 90, 100}, {116, 126, 134}, {164, 172, 176});
  m.wood = ramp({52, 36, 34}, {80, 54, 46}, {112, 78, 62}, {150, 110, 86});
  m.leaf = ramp({20, 48, 44}, {32, 72, 60}, {52, 104, 80}, {100, 150, 116});
  m.glow = pal::gold[2];
  Mats f = fade(m, arena_haze, t);
  f.line = line_for(arena_haze, t);
  return f;
}

void arena_lantern(Pic& p) {
  Mats m = arena(24);
  stone_lantern(p, 100, 296, 240, m, true);
  p.outline(m.line);
}

void fox_guardian(Pic& p) {
  Mats m = arena(24);
  const Ramp& s = m.stone;
  // Pedestal.
  for (int y = 200; y < 300; ++y)
    for (int x = 56; x < 144; ++x) {
      int sh = x < 60 ? 3 : (x > 139 ? 1 : 2);
      // A light row directly above a dark one reads as a ledge, at the top of the pedestal and
      // again at y 240.
      if (y == 200 || y == 240) sh = 3;
      if (y == 201 || y == 241) sh = 0;
      p.px(x, y, s.c[sh]);
    }
  // A sitting fox facing left: bushy tail raised behind, tall ears, a bib.
  for (int k = 0; k <= 80; ++k) {
    const double u = k / 80.0, v = 1 - u;
    // Cubic curve from the haunch up behind the back, the tip curling forwards.
    const double x = v * v * v * 136 + 3 * v * v * u * 186 + 3 * v * u * u * 168 + u * u * u * 132;
    const double y = v * v * v * 192 + 3 * v * v * u * 160 + 3 * v * u * u * 84 + u * u * u * 76;
    // The tail is 6 px in radius at the root, swells to 19 about halfway and narrows to under 8 at
    // the tip. With 81 steps the discs overlap into one solid shape.
    const double r = 6 + 13 * std::sin(u * 3.0);
    blob(p, x, y, r, r, s, 903, 0.0, u > 0.85 ? 0.8 : 0.0);
  }
  // The body follows the tail so that it hides the tail's root. Chest, legs, head and ears are
  // then layered from back to front.
  blob(p, 114, 178, 30, 23, s, 900, 0.05, 0.0);
  poly(p, {{78, 198}, {86, 124}, {110, 132}, {122, 198}}, s.c[2]);
  // Follows the sloping front of the chest, moving left by a pixel every 9 rows, from x 86 at y
  // 130 to x 79 at the bottom.
  for (int y = 130; y < 198; ++y) p.px(79 + (198 - y) / 9, y, s.c[3]);
  for (int x0 : {80, 94})
    for (int y = 168; y < 199; ++y)
      for (int x = x0; x < x0 + 9; ++x) p.px(x, y, s.c[x == x0 ? 3 : (x == x0 + 8 ? 0 : 2)]);
  blob(p, 90, 106, 16, 14, s, 902, 0.05, 0.2);
  poly(p, {{78, 100}, {50, 110}, {54, 114}, {80, 116}}, s.c[2]);
  poly(p, {{78, 96}, {82, 66}, {92, 92}}, s.c[3]);
  poly(p, {{94, 94}, {104, 68}, {106, 98}}, s.c[2]);
  poly(p, {{84, 90}, {83, 76}, {88, 88}}, s.c[1]);
  // A red bib and a jewel held in the mouth.
  poly(p, {{80, 124}, {112, 126}, {96, 144}}, m.accent.c[2]);
  for (int x = 81; x < 112; ++x) p.px(x, 124, m.accent.c[1]);
  // Painted after the snout so that it sits on the snout's tip, between the points 50, 110 and 54,
  // 114.
  blob(p, 52, 113, 4, 4, ramp(pal::gold), 904, 0.0, 0.3);
  p.px(84, 102, s.c[0]);
  p.px(85, 102, s.c[0]);
  p.outline(m.line);
}

void banners(Pic& p) {
  Mats m = arena(50);
  const Ramp cloth = fade(ramp(pal::lacquer), arena_haze, 50);
  const Ramp white = fade(ramp(pal::bone), arena_haze, 70);
  for (int i = 0; i < 2; ++i) {
    const int x0 = 50 + i * 80;
    for (int y = 10; y < 300; ++y) p.px(x0, y, m.wood.c[2]), p.px(x0 + 1, y, m.wood.c[1]);
    for (int x = x0 + 2; x < x0 + 30; ++x) p.px(x, 16, m.wood.c[2]);
    for (int y = 18; y < 200; ++y)
      for (int x = x0 + 3; x < x0 + 28 + iround(2 * std::sin(y * 0.08 + i)); ++x) {
        // The first banner is red with a pale ring, the second the reverse. Cloth and mark draw on
        // the same two ramps.
        const Ramp& c = (i == 0) ? cloth : white;
        int s = x < x0 + 6 ? 3 : 2;
        if ((y - 18) % 40 < 2) s = 1;
        p.px(x, y, c.c[s]);
      }
    // A mark: a ring on each banner.
    const Ramp& mark = (i == 0) ? white : cloth;
    // At radius 7 a step of 0.08 moves about half a pixel, so the ring has no gaps. A larger ring
    // would need a smaller step.
    for (double a = 0; a < tau; a += 0.08)
      p.px(x0 + 15 + iround(std::cos(a) * 7), 60 + iround(std::sin(a) * 7), mark.c[2]);
  }
  p.outline(m.line);
}

void drum_frame(Pic& p) {
  Mats m = arena(50);
  for (int x : {30, 164})
    for (int y = 40; y < 300; ++y)
      for (int k = 0; k < 6; ++k) p.px(x + k, y, m.wood.c[k == 0 ? 3 : (k == 5 ? 0 : 2)]);
  for (int x = 20; x < 180; ++x)
    for (int y = 34; y < 44; ++y) p.px(x, y, m.wood.c[y == 34 ? 3 : (y == 43 ? 0 : 1)]);
  roof(p, 20, 180, 34, 24, m.roof, false, 910);
  // The big drum on its cradle.
  blob(p, 100, 150, 56, 56, fade(ramp(pal::wood), arena_haze, 50), 911, 0.1, 0.0);
  // The skin's radius of 44 against 56 for the body leaves a 12 px wooden rim showing.
  blob(p, 100, 150, 44, 44, fade(ramp(pal::paper), arena_haze, 60), 912, 0.05, 0.1);
  // One stud every 15 degrees at radius 50, the middle of that rim.
  for (double a = 0; a < tau; a += tau / 24) p.px(100 + iround(std::cos(a) * 50), 150 + iround(std::sin(a) * 50), m.accent.c[3]);
  blob(p, 100, 150, 12, 12, m.accent, 913, 0.0, 0.1);
  // The stand begins at y 206, exactly where the drum ends (150 + 56).
  for (int y = 206; y < 300; ++y) p.px(100, y, m.wood.c[1]), p.px(101, y, m.wood.c[0]);
  p.outline(m.line);
}

void crag(Pic& p) {
  Mats m = arena(130);
  Pic c(200, 300);
  ground(c, [](int x) {
    // A steep rock 140 px wide. The power of 2.2 keeps its top broad before the sides fall away,
    // from about y 60 down to 220 at the rim.
    const double u = (x - 100) / 70.0;
    return std::abs(u) >= 1 ? 1e9 : 60 + 160 * std::pow(std::abs(u), 2.2) + 8 * std::sin(x * 0.3);
  }, {m.stone, m.stone.c[0], true, 8, Tex::rock, 920});
  pine(c, 100, 66, 56, 60, m, 921);
  c.outline(m.line);
  p.put(c, 0, 0);
}

void holy_mountain(Pic& p) {
  Mats m = arena(165);
  const Ramp rock = m.stone;
  Pic h(200, 300);
  ground(h, [](int x) {
    // Spans almost the whole tile. The lower power of 1.5 gives a sharper peak than the crag's,
    // and the little shrine sits at y 62 on its summit.
    const double u = (x - 100) / 100.0;
    return std::abs(u) >= 1 ? 1e9 : 60 + 200 * std::pow(std::abs(u), 1.5) + 4 * std::sin(x * 0.17);
  }, {rock, rock.c[0], true, 10, Tex::rock, 930});
  Mats s = m;
  s.wall = m.wood;
  house(h, 88, 112, 62, 10, 10, s, false, 931);
  h.outline(m.line);
  p.put(h, 0, 0);
}

// Tile 45 is drawn over the play field at both ends of the arena, so it is a
// frame: a roofed beam, a rope with streamers, a hanging lantern, and posts
// on the tile edges that pair up where copies meet. The middle stays open.
void arena_gallery(Pic& p) {
  // These ramps are not hazed, unlike the other arena props, because this tile belongs to the
  // foreground.
  const Ramp wood = ramp({52, 36, 34}, {82, 56, 46}, {118, 82, 64}, {158, 118, 90});
  const Ramp tiles = ramp({30, 34, 44}, {48, 54, 68}, {72, 80, 96}, {108, 118, 134});
  // Short posts with curved brackets under the beam: the frame hangs from
  // above and never stands in the play field below y 100.
  for (int y = 36; y < 74; ++y)
    for (int k = 0; k < 7; ++k) {
      p.px(k, y, wood.c[k == 0 ? 3 : (k == 6 ? 0 : 2)]);
      // The right post mirrors the left one at x 193..199. Where two copies meet, the two 7 px
      // halves form one post 14 px wide.
      p.px(193 + k, y, wood.c[k == 0 ? 3 : (k == 6 ? 0 : 1)]);
    }
  for (int k = 0; k < 22; ++k) {
    // A quarter circle of radius 22: at the post the bracket hangs 22 px below the beam, and by
    // the last column it has risen to meet it.
    const int dy = iround(22 - std::sqrt(std::max(0.0, 22.0 * 22 - (22.0 - k) * (22.0 - k))));
    for (int q = 0; q < 4; ++q) {
      p.px(7 + k, 36 + dy + q, wood.c[q == 0 ? 2 : 1]);
      p.px(192 - k, 36 + dy + q, wood.c[q == 0 ? 2 : 1]);
    }
  }
  for (int k = 0; k < 9; ++k)
    for (int x = 0; x < 7; ++x) {
      p.px(x, 74 + k, wood.c[k < 2 ? 3 : 1]);
      p.px(193 + x, 74 + k, wood.c[k < 2 ? 3 : 1]);
    }
  // Roof of dark tiles with ribs.
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 200; ++x) p.px(x, y, tiles.c[(x % 10 == 0) ? 0 : (y < 3 ? 3 : (y > 22 ? 1 : 2))]);
  for (int x = 0; x < 200; ++x)
    for (int y = 26; y < 36; ++y) p.px(x, y, wood.c[y == 26 ? 3 : (y == 35 ? 0 : (x % 25 == 0 ? 1 : 2))]);
  // Rope and paper streamers.
  for (int x = 7; x < 193; ++x) {
    // The rope hangs from y 46 at the posts to 56 in the middle.
    const int y = 46 + iround(10 * std::sin((x - 7) / 186.0 * tau / 2));
    p.px(x, y, pal::straw[3]);
    p.px(x, y + 1, pal::straw[2]);
    p.px(x, y + 2, pal::straw[1]);
    // The rope's 186 columns hold six groups of 31, and the streamer takes the middle of each: x
    // 22, 53, 84, 115, 146 and 177, symmetric about the tile.
    if ((x - 7) % 31 == 15)
      for (int k = 0; k < 14; ++k) p.px(x + ((k / 4) % 2), y + 3 + k, k % 4 == 0 ? pal::paper[2] : pal::white);
  }
  // A hanging paper lantern.
  for (int y = 36; y < 66; ++y) p.px(100, y, wood.c[0]);
  blob(p, 100, 78, 11, 13, ramp(pal::lacquer), 940, 0.0, 0.3);
  // Dark ribs every 5 rows. The key test clips them to the round lantern, which is narrower than
  // this range of columns near its top and bottom.
  for (int y = 68; y < 90; y += 5)
    for (int x = 91; x < 110; ++x)
      if (!p.key_at(x, y)) p.px(x, y, pal::lacquer[0]);
  for (int x = 95; x < 106; ++x) p.px(x, 65, wood.c[1]), p.px(x, 91, wood.c[1]);
  p.outline(pal::outline);
}

}  // namespace

void paint_map7(SheetImage& sheet) {
  // Every tile starts from an empty picture, so painters cannot leak into each other and their
  // order below does not matter. A painter is anything callable with a Pic, which is why those
  // needing extra arguments are wrapped in lambdas.
  auto make = [&](int n, auto&& painter) {
    Pic p(200, 300);
    painter(p);
    p.to_tile(sheet, n);
  };
  make(0, castle);
  make(2, hill_pagoda);
  make(3, forest_shrine);
  make(4, camphor);
  // From tile 5 to 10 the haze climbs from 10 to 175 while the trunks thin from 74 px to under 10.
  // Change the two together, or the sense of depth is lost.
  make(5, [](Pic& p) { night_trunks(p, {{100, 74}}, 10, 950); });
  make(6, [](Pic& p) { night_trunks(p, {{96, 46}}, 30, 960); });
  make(7, [](Pic& p) { night_trunks(p, {{50, 28}}, 60, 970); });
  make(8, [](Pic& p) { night_trunks(p, {{150, 18}}, 100, 980); });  // right half: the select screen shows it at x -100
  make(9, [](Pic& p) { night_trunks(p, {{30, 12}}, 140, 990); });
  make(10, [](Pic& p) { night_trunks(p, {{20, 8}, {70, 6}, {118, 9}, {164, 6}}, 175, 1000); });
  make(11, twin_rock_left);
  make(12, twin_rock_right);
  make(13, far_peak);
  make(14, green_hills);
  make(15, ruined_gate);
  make(16, sea_lantern);
  // The two calls must stay a pair on neighbouring tiles, each drawing its half of the same cone.
  make(17, [](Pic& p) { volcano(p, 0); });
  make(18, [](Pic& p) { volcano(p, 1); });
  make(19, beach);
  make(20, sea_pine);
  make(21, sail_boat);
  make(22, wedded_rocks);
  make(23, far_island);
  make(24, far_sea);
  make(25, canopy);
  make(27, [](Pic& p) { ruin_band(p, 45, 1027, false); });
  make(28, [](Pic& p) { ruin_band(p, 110, 1028, true); });
  make(29, [](Pic& p) { bamboo(p, {{60, 14}, {110, 12}, {150, 15}}, 60, 30); });
  // The nearest bamboo: thickest canes, widest node gap and least haze. Tiles 29 and 32 step back
  // from it in all three.
  make(30, [](Pic& p) { bamboo(p, {{70, 24}, {136, 20}}, 75, 12); });
  make(31, arena_lantern);
  make(32, [](Pic& p) { bamboo(p, {{40, 10}, {84, 9}, {120, 11}, {170, 8}}, 50, 60); });
  make(41, fox_guardian);
  make(42, banners);
  make(43, drum_frame);
  make(45, arena_gallery);
  make(46, crag);
  make(47, holy_mountain);
}

}  // namespace datagen
