/*
 * Paints scenery objects out of a few primitives: shaded boxes, flat polygons, and the kit's
 * blobs, trunks and branches. Proportions mostly come from the size arguments as fractions, and
 * coordinates stay fractional until they are rounded for a pixel. Shades are ramp indices from 0,
 * the darkest, to 3, the lightest, with light coming from the left. Nothing is kept between calls,
 * so the picture is the only output, and parts go in back to front because later ones cover
 * earlier ones. Seeds drive the noise, which makes a repeated call paint the same texture.
 */
#include "datagen/backdrop_props.h"

#include <algorithm>
#include <cmath>

namespace datagen::bd {

namespace {
constexpr double tau = 6.283185307179586;
int iround(double v) { return static_cast<int>(std::lround(v)); }

// Right and bottom edges are exclusive after rounding: x from 10.4 to 12.6 fills columns 10, 11
// and 12. Two shapes given the same edge value therefore meet without a gap or an overlap, and a
// span that rounds to nothing draws nothing.
void rectf(Pic& p, double x0, double y0, double x1, double y1, Rgb c) {
  for (int y = iround(y0); y < iround(y1); ++y)
    for (int x = iround(x0); x < iround(x1); ++x) p.px(x, y, c);
}

// A box lit from the left: left edge light, body mid, right edge dark.
void box(Pic& p, double x0, double y0, double x1, double y1, const Ramp& r) {
  const int xa = iround(x0), xb = iround(x1) - 1;
  for (int y = iround(y0); y < iround(y1); ++y)
    for (int x = xa; x <= xb; ++x) {
      int s = 2;
      // The light edge wins when the box is a single column wide. The dark edge grows to two
      // columns only from a width of 8, so that narrow posts keep some mid tone.
      if (x == xa) s = 3;
      else if (x == xb || (xb - xa > 6 && x >= xb - 1)) s = 1;
      // The cap also darkens the lit left column, so the bottom row reads as a contact shadow.
      if (y == iround(y1) - 1) s = std::min(s, 1);
      p.px(x, y, r.c[s]);
    }
}
}  // namespace

// Starts from a copy, so a material added to Mats but not faded here would keep its full colour at
// every distance.
Mats fade(const Mats& m, Rgb haze, int t) {
  Mats o = m;
  o.leaf = fade(m.leaf, haze, t);
  o.bark = fade(m.bark, haze, t);
  o.stone = fade(m.stone, haze, t);
  o.wood = fade(m.wood, haze, t);
  o.roof = fade(m.roof, haze, t);
  o.wall = fade(m.wall, haze, t);
  o.straw = fade(m.straw, haze, t);
  o.water = fade(m.water, haze, t);
  o.accent = fade(m.accent, haze, t);
  o.line = fade(m.line, haze, t);
  // Lamp light takes half the haze, so windows and lanterns still stand out on distant layers.
  o.glow = fade(m.glow, haze, t / 2);
  return o;
}

// The crown centre sits 0.9 r below the nominal top and its vertical radius is 0.85 r, so h covers
// trunk and crown together. With base 100, h 60 and r 20 the centre is at y 58 and the leaves
// reach up to about y 41. Wood is painted first so that the crown hides its upper ends.
void round_tree(Pic& p, double cx, double base, double h, double r, const Mats& m, int seed) {
  const double ccy = base - h + r * 0.9;
  trunk(p, cx, iround(ccy), iround(base), std::max(2.0, r * 0.16), std::max(3.0, r * 0.28), m.bark, seed);
  if (r > 10) {
    branch(p, cx, ccy + r * 0.5, cx - r * 0.5, ccy + r * 0.1, std::max(2.0, r * 0.1), m.bark);
    branch(p, cx, ccy + r * 0.35, cx + r * 0.55, ccy, std::max(2.0, r * 0.1), m.bark);
  }
  crown(p, cx, ccy, r, r * 0.85, m.leaf, seed, r > 14 ? 8 : 5);
}

void pine(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed) {
  // A gently S-curved trunk with flat needle clumps on the branch tips.
  const int n = 12;
  double px0 = cx, py0 = base;
  const double top = base - h;
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n;
    // The seed is the phase of the sway in radians, so each seed bends the trunk differently. The
    // trunk stops at 92% of h, and the last clump, centred near 96%, covers its end.
    const double x = cx + std::sin(t * 3.3 + seed) * w * 0.12, y = base - (base - top) * t * 0.92;
    branch(p, px0, py0, x, y, std::max(2.0, w * 0.1 * (1.2 - t)), m.bark);
    px0 = x;
    py0 = y;
  }
  struct C {
    double t, dx, rx, ry;
  };
  // t is the height as a fraction of h; dx, rx and ry are fractions of w. The clumps run from
  // bottom to top on alternating sides, so each higher one overlaps those below it.
  const C clumps[] = {{0.40, -0.30, 0.26, 0.09}, {0.50, 0.28, 0.28, 0.09}, {0.60, -0.26, 0.32, 0.10},
                      {0.69, 0.24, 0.30, 0.10},  {0.78, -0.18, 0.34, 0.11}, {0.87, 0.16, 0.32, 0.11},
                      {0.96, 0.0, 0.36, 0.12}};
  for (const C& c : clumps) {
    const double y = base - h * c.t;
    // Uses the trunk's sway formula so that the branch starts on or near the trunk; change both
    // together.
    const double x = cx + std::sin(c.t * 3.3 + seed) * w * 0.12;
    branch(p, x, y + 2, x + c.dx * w, y, std::max(1.5, w * 0.05), m.bark);
    blob(p, x + c.dx * w, y - c.ry * w * 0.3, c.rx * w, c.ry * w, m.leaf, seed + iround(c.t * 100), 0.4, -0.05);
    // A smaller clump up and to the left gives the needles a second, lit tier. The seed offsets
    // differ from clump to clump, so no two share a noise pattern.
    blob(p, x + c.dx * w - c.rx * w * 0.3, y - c.ry * w * 0.8, c.rx * w * 0.55, c.ry * w * 0.6, m.leaf,
         seed + 7 + iround(c.t * 100), 0.3, 0.3);
  }
}

void cedar(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed) {
  conifer(p, cx, base, h, w, m.leaf, m.bark, seed);
}

namespace {
// Draws one segment, then forks into two shorter and thinner ones until depth reaches 0; depth 3
// gives 1 + 2 + 4 + 8 = 15 segments. Depth must not start negative, since only an exact 0 ends the
// recursion. Angles are in radians with y pointing down, so -tau / 4 is straight up and
// subtracting spread turns an upright limb left.
void limb(Pic& p, double x, double y, double a, double len, double w, int depth, const Ramp& r, int seed) {
  const double x1 = x + std::cos(a) * len, y1 = y + std::sin(a) * len;
  branch(p, x, y, x1, y1, w, r);
  if (depth == 0) return;
  const double spread = 0.38 + 0.2 * (noise(depth, iround(len), seed) / 255.0);
  limb(p, x1, y1, a - spread, len * 0.72, std::max(1.0, w * 0.62), depth - 1, r, seed + 1);
  limb(p, x1, y1, a + spread * 0.9, len * 0.66, std::max(1.0, w * 0.6), depth - 1, r, seed + 2);
}
}  // namespace

void bare_tree(Pic& p, double cx, double base, double h, const Mats& m, int seed) {
  // The trunk fills only the lower 45% of the height; the limbs make up the rest.
  const double split = base - h * 0.45;
  trunk(p, cx, iround(split), iround(base), h * 0.05, h * 0.08, m.bark, seed);
  // Starts 2 pixels below the trunk's top so that no gap shows at the fork.
  limb(p, cx, split + 2, -tau / 4 - 0.25, h * 0.26, h * 0.045, 3, m.bark, seed);
  limb(p, cx, split + 2, -tau / 4 + 0.35, h * 0.24, h * 0.04, 3, m.bark, seed + 5);
  // A lower side limb with one fork level less, which leaves it sparser than the two main ones.
  limb(p, cx - 1, split + h * 0.12, -tau / 4 - 0.9, h * 0.16, h * 0.03, 2, m.bark, seed + 9);
}

void willow(Pic& p, double cx, double base, double h, double r, const Mats& m, int seed) {
  const double ccy = base - h + r * 0.7;
  trunk(p, cx, iround(ccy), iround(base), r * 0.14, r * 0.26, m.bark, seed);
  crown(p, cx, ccy, r, r * 0.6, m.leaf, seed, 6);
  // Hanging strands: long in the middle, shorter at the sides.
  for (int i = 0; i < iround(r * 1.6); ++i) {
    // r cancels out of the step, so strands are always 1.1875 pixels apart and a larger tree
    // simply gets more of them: 32 for r 20.
    const double x = cx - r * 0.95 + i * (r * 1.9 / (r * 1.6));
    const double f = 1.0 - std::abs(x - cx) / r;
    // f is 1 at the middle and 0.05 at the far left. For r 20 a middle strand is 22 to 32 pixels
    // long, and one at the left edge 8 to 11.
    const int len = iround(r * (0.5 + 1.1 * f) * (0.7 + 0.3 * noise(i, 0, seed) / 255.0));
    // Strands begin inside the crown, so their upper ends merge with the leaves.
    const int y0 = iround(ccy + r * 0.3 * f);
    for (int k = 0; k < len; ++k) {
      const int xx = iround(x + std::sin(k * 0.15 + i) * 1.2);
      const int s = k < len / 3 ? 2 : (noise(i, k, seed) < 80 ? 0 : 1);
      p.px(xx, y0 + k, m.leaf.c[s]);
    }
  }
}

// The first blob sets most of the silhouette, and the three smaller ones add lumps within it. For
// base 50 and ry 10 it spans about y 31 to 51, so the foot sinks slightly into the ground, while
// the top lump covers about 32 to 42.
void bush(Pic& p, double cx, double base, double rx, double ry, const Ramp& r, int seed) {
  blob(p, cx, base - ry * 0.9, rx, ry, r, seed, 0.35, -0.2);
  blob(p, cx - rx * 0.45, base - ry * 0.8, rx * 0.55, ry * 0.7, r, seed + 1, 0.35, 0.0);
  blob(p, cx + rx * 0.4, base - ry * 0.75, rx * 0.5, ry * 0.65, r, seed + 2, 0.35, -0.15);
  blob(p, cx - rx * 0.1, base - ry * 1.25, rx * 0.5, ry * 0.5, r, seed + 3, 0.3, 0.25);
}

void fern(Pic& p, double cx, double base, double r, const Ramp& leaf) {
  const int fronds = 7;
  for (int f = 0; f < fronds; ++f) {
    const double a = -tau / 2 + tau / 2 * (f + 0.5) / fronds;  // fan over the upper half
    // The middle frond gets the full r and the outermost about 0.73 r: 40 and 29 pixels for r 40.
    const double len = r * (0.65 + 0.35 * std::sin((f + 0.5) / fronds * tau / 2));
    for (int k = 0; k < iround(len); ++k) {
      const double t = k / len;
      // Droop grows with the square of the distance and reaches 0.35 of the length at the tip. The
      // middle frond thus rises only about 0.65 of its length, and the outermost tips end a little
      // below base.
      const double droop = t * t * len * 0.35;
      const double x = cx + std::cos(a) * k, y = base + std::sin(a) * k + droop;
      const int s = std::cos(a) < 0 ? 2 : 1;
      p.px(iround(x), iround(y), leaf.c[s]);
      // Leaflets sit on every third step and shrink from 3 pixels a side near the root to 1 near
      // the tip; the last tenth stays bare. Upper ones are a shade lighter than the frond, lower
      // ones a shade darker.
      if (k % 3 == 1 && t < 0.9) {
        const int side = iround(2.5 * (1 - t)) + 1;
        for (int q = 1; q <= side; ++q) {
          p.px(iround(x), iround(y) - q, leaf.c[s == 2 ? 3 : 2]);
          p.px(iround(x), iround(y) + q, leaf.c[std::max(0, s - 1)]);
        }
      }
    }
  }
}

void reeds(Pic& p, double cx, double base, double h, int n, const Mats& m, int seed) {
  for (int i = 0; i < n; ++i) {
    // Stems are centred on cx: five of them start at -6.4, -3.2, 0, 3.2 and 6.4, each shifted by
    // up to one pixel.
    const double x = cx + (i - (n - 1) / 2.0) * 3.2 + (noise(i, 0, seed) % 3) - 1;
    const double hh = h * (0.65 + 0.35 * noise(i, 1, seed) / 255.0);
    const double lean = ((noise(i, 2, seed) % 7) - 3) * 0.04;
    for (int k = 0; k < iround(hh); ++k) p.px(iround(x + lean * k), iround(base - k), m.leaf.c[k < hh * 0.5 ? 1 : 2]);
    // Even stems carry a cattail and odd ones a leaf, which bends right for i 1, 5, 9 and left for
    // 3, 7, 11.
    if (i % 2 == 0) {
      // Cattail head.
      const double tx = x + lean * hh * 0.8, ty = base - hh * 0.8;
      // The head is 2 by 6 pixels whatever the value of h.
      for (int k = 0; k < 6; ++k) {
        p.px(iround(tx), iround(ty - k), m.bark.c[k < 2 ? 1 : 2]);
        p.px(iround(tx) + 1, iround(ty - k), m.bark.c[1]);
      }
    } else {
      // A long leaf bending away.
      for (int k = 0; k < iround(hh * 0.6); ++k)
        p.px(iround(x + (i % 4 == 1 ? 1 : -1) * k * 0.45), iround(base - hh * 0.3 - k * 0.8), m.leaf.c[2]);
    }
  }
}

void pampas(Pic& p, double cx, double base, double h, int n, const Mats& m, int seed) {
  for (int i = 0; i < n; ++i) {
    // Lean grows with the distance from the middle stem, so the clump opens like a fan.
    const double lean = (i - (n - 1) / 2.0) * 0.18 + ((noise(i, 3, seed) % 5) - 2) * 0.03;
    const double hh = h * (0.7 + 0.3 * noise(i, 4, seed) / 255.0);
    double x = cx + (i - (n - 1) / 2.0) * 2, y = base;
    for (int k = 0; k < iround(hh); ++k) {
      const double t = k / hh;
      // x accumulates and the step widens with height, so stems curve instead of slanting. A lean
      // of 0.36 over 40 rows moves the tip about 11 pixels sideways.
      x += lean * (0.3 + t);
      y -= 1;
      p.px(iround(x), iround(y), t > 0.62 ? m.straw.c[(k + i) % 3 == 0 ? 3 : 2] : m.leaf.c[1]);
      if (t > 0.62) {
        // Above 62% of the height the plume thickens downwards on the side it leans to, as if
        // hanging from the stem.
        p.px(iround(x) + (lean > 0 ? 1 : -1), iround(y) + 1, m.straw.c[2]);
        if (k % 2 == 0) p.px(iround(x) + (lean > 0 ? 2 : -2), iround(y) + 2, m.straw.c[1]);
      }
    }
  }
}

void mushroom(Pic& p, double cx, double base, double h, const Ramp& cap, const Ramp& stem) {
  box(p, cx - h * 0.14, base - h * 0.6, cx + h * 0.14, base, stem);
  blob(p, cx, base - h * 0.62, h * 0.45, h * 0.32, cap, 3, 0.0, 0.1);
  // A dark row across the lower cap marks the brim. For base 100 and h 20 the cap spans about y 81
  // to 94 and this row is y 91.
  for (int x = iround(cx - h * 0.45); x <= iround(cx + h * 0.45); ++x) p.px(x, iround(base - h * 0.45), cap.c[0]);
}

void stone_lantern(Pic& p, double cx, double base, double h, const Mats& m, bool lit) {
  const Ramp& s = m.stone;
  // The lantern is laid out on a grid 40 units high. Stacked boxes use the same edge value where
  // they touch, so they round to the same row at any scale; the finial ends at 38 units.
  const double u = h / 40.0;
  box(p, cx - 7 * u, base - 3 * u, cx + 7 * u, base, s);           // foot
  box(p, cx - 3 * u, base - 16 * u, cx + 3 * u, base - 3 * u, s);  // post
  box(p, cx - 7 * u, base - 19 * u, cx + 7 * u, base - 16 * u, s); // platform
  box(p, cx - 5 * u, base - 27 * u, cx + 5 * u, base - 19 * u, s); // fire box
  // Light window.
  rectf(p, cx - 2 * u, base - 25 * u, cx + 2 * u, base - 21 * u, lit ? m.glow : s.c[0]);
  // Roof with curled tips.
  poly(p, {{cx - 10 * u, base - 27 * u}, {cx + 10 * u, base - 27 * u}, {cx + 4 * u, base - 33 * u},
           {cx - 4 * u, base - 33 * u}},
       s.c[2]);
  for (int x = iround(cx - 10 * u); x <= iround(cx + 10 * u); ++x) p.px(x, iround(base - 27 * u), s.c[1]);
  p.px(iround(cx - 10 * u), iround(base - 28 * u), s.c[3]);
  p.px(iround(cx + 10 * u) - 1, iround(base - 28 * u), s.c[2]);
  poly(p, {{cx - 5 * u, base - 33 * u}, {cx - 2 * u, base - 33 * u}, {cx - 3 * u, base - 30 * u}}, s.c[3]);
  blob(p, cx, base - 35.5 * u, 2.2 * u, 2.5 * u, s, 11, 0.0, 0.1);  // jewel finial
}

void jizo(Pic& p, double cx, double base, double h, const Mats& m) {
  // The figure is laid out on a grid 24 units high. Plinth, body and head overlap by 1 to 1.5
  // units, so they stay joined when scaled down; the bib goes on last, over the neck.
  const double u = h / 24.0;
  box(p, cx - 6 * u, base - 3 * u, cx + 6 * u, base, m.stone);           // plinth
  blob(p, cx, base - 9 * u, 5 * u, 7 * u, m.stone, 5, 0.05, 0.0);         // body
  blob(p, cx, base - 18.5 * u, 3.6 * u, 4 * u, m.stone, 6, 0.05, 0.1);    // head
  // Red bib.
  poly(p, {{cx - 4.5 * u, base - 14.5 * u}, {cx + 4.5 * u, base - 14.5 * u}, {cx, base - 8 * u}}, m.accent.c[2]);
  for (int x = iround(cx - 4.5 * u); x <= iround(cx + 4.5 * u); ++x) p.px(x, iround(base - 14.5 * u), m.accent.c[1]);
  for (int y = iround(base - 13 * u); y < iround(base - 10 * u); ++y) p.px(iround(cx - 2 * u), y, m.accent.c[3]);
}

void haystack(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed) {
  const double top = base - h;
  for (int y = iround(top); y < iround(base); ++y) {
    const double t = (y - top) / h;
    // A rounded dome: a quarter of the full width at the top, full width from about 78% of the way
    // down. For w 40 the half width is 5 at the top, 13.5 a quarter of the way down, then 20.
    const double hw = w / 2 * std::min(1.0, 0.25 + std::sqrt(t) * 0.85);
    for (int x = iround(cx - hw); x <= iround(cx + hw); ++x) {
      const double nx = (x - cx) / std::max(1.0, hw);
      int s = nx < -0.45 ? 3 : nx < 0.3 ? 2 : 1;
      // Dividing y by 3 holds the noise for three rows, which gives short upright straw streaks.
      if (noise(x, y / 3, seed) < 50) s = std::max(0, s - 1);
      if (t > 0.9) s = std::min(s, 1);
      p.px(x, y, m.straw.c[s]);
    }
  }
  // A binding band and a top knot.
  const double by = top + h * 0.35;
  // The band is slightly wider than the stack at this height, 16 against 15 pixels each side for w
  // 40, so it shows in the outline.
  for (int x = iround(cx - w * 0.4); x <= iround(cx + w * 0.4); ++x) p.px(x, iround(by), m.straw.c[0]);
  // The knot has a fixed size and rises 4 pixels above h.
  box(p, cx - 1.5, top - 4, cx + 1.5, top + 2, m.wood);
}

// Thatched roofs overhang less than tiled ones. Only the thatched branch reads the seed.
void roof(Pic& p, double x0, double x1, double y, double h, const Ramp& r, bool thatched, int seed) {
  const double ov = thatched ? h * 0.25 : h * 0.45;
  if (thatched) {
    // Thick straw: steep hip with a rounded ridge.
    poly(p, {{x0 - ov, y}, {x1 + ov, y}, {x1 - (x1 - x0) * 0.18, y - h}, {x0 + (x1 - x0) * 0.18, y - h}}, r.c[2]);
    for (int yy = iround(y - h); yy < iround(y); ++yy)
      for (int x = iround(x0 - ov); x <= iround(x1 + ov); ++x) {
        // The polygon has set the outline, and this loop textures whatever is not transparent. It
        // can't tell the roof from earlier drawing, so anything already painted inside this box
        // turns to straw as well.
        if (p.key_at(x, yy)) continue;
        const double t = (yy - (y - h)) / h;
        // The lit area narrows towards the eaves: for x0 20 and x1 80 it ends at x 41 at the ridge
        // and near x 26 at the bottom.
        int s = x < x0 + (x1 - x0) * (0.35 - 0.25 * t) ? 3 : 2;
        if (noise(x, yy / 2, seed) < 45) s = 1;
        if (yy >= iround(y) - 2) s = 0;
        p.px(x, yy, r.c[s]);
      }
    // Ridge cap.
    for (int x = iround(x0 + (x1 - x0) * 0.18); x < iround(x1 - (x1 - x0) * 0.18); ++x) {
      p.px(x, iround(y - h), r.c[0]);
      p.px(x, iround(y - h) + 1, r.c[1]);
    }
    return;
  }
  // Tiled roof: concave sweep with eave tips turned up.
  const int ya = iround(y - h), yb = iround(y);
  for (int yy = ya; yy <= yb; ++yy) {
    // The divisor is at least 1, so a roof whose height rounds to zero still draws one row.
    const double t = double(yy - ya) / std::max(1, yb - ya);
    // The squared term makes the slope flare near the eaves. For a span of 60 and h 30 the half
    // width is 18 at the ridge, about 29 halfway down and 52.5 at the eaves, where a straight
    // slope would be at 35 halfway.
    const double spread = (x1 - x0) * 0.15 + ((x1 - x0) * 0.35 + ov) * (t * t * 0.7 + t * 0.3);
    const double mid = (x0 + x1) / 2;
    const double half = (x1 - x0) * 0.5 - (x1 - x0) * 0.35 + spread;
    for (int x = iround(mid - half); x <= iround(mid + half); ++x) {
      // Every third row is a shade darker to suggest tile courses, also in the lit left part,
      // which is one shade lighter throughout.
      int s = (yy - ya) % 3 == 0 ? 1 : 2;
      if (x < mid - half * 0.55) s = (yy - ya) % 3 == 0 ? 2 : 3;
      if (yy == yb) s = 0;
      p.px(x, yy, r.c[s]);
    }
  }
  // Upturned tips.
  const double mid = (x0 + x1) / 2, half = (x1 - x0) * 0.15 + (x1 - x0) * 0.35 + ov;
  p.px(iround(mid - half) - 1, yb - 1, r.c[3]);
  p.px(iround(mid + half) + 1, yb - 1, r.c[1]);
  for (int x = iround(mid - (x1 - x0) * 0.15); x <= iround(mid + (x1 - x0) * 0.15); ++x) p.px(x, ya - 1, r.c[0]);
}

void house(Pic& p, double x0, double x1, double base, double wall_h, double roof_h, const Mats& m,
           bool thatched, int seed) {
  // Openings are fractions of the wall, so they scale with it. For x0 18, x1 82, base 118 and
  // wall_h 28 the window covers x 28 to 41 and the door x 55 to 69, on either side of the middle
  // post.
  const double wy = base - wall_h;
  box(p, x0, wy, x1, base, m.wall);
  // Timber frame: corner posts, a beam and a dark doorway.
  for (double x : {x0, x1 - 2, (x0 + x1) / 2 - 1})
    box(p, x, wy, x + 2, base, m.wood);
  rectf(p, x0, wy, x1, wy + 2, m.wood.c[1]);
  rectf(p, x0 + (x1 - x0) * 0.58, base - wall_h * 0.7, x0 + (x1 - x0) * 0.82, base, m.wood.c[0]);
  rectf(p, x0 + (x1 - x0) * 0.16, base - wall_h * 0.68, x0 + (x1 - x0) * 0.38, base - wall_h * 0.38, m.wood.c[1]);
  for (int x = iround(x0 + (x1 - x0) * 0.16); x < iround(x0 + (x1 - x0) * 0.38); x += 3)
    for (int y = iround(base - wall_h * 0.68); y < iround(base - wall_h * 0.38); ++y) p.px(x, y, m.wall.c[1]);
  // Drawn last and one pixel below the wall top, so the eaves cover the joint.
  roof(p, x0, x1, wy + 1, roof_h, thatched ? m.straw : m.roof, thatched, seed);
}

void torii(Pic& p, double cx, double base, double w, double h, const Ramp& paint, const Ramp& stone) {
  const double post_w = std::max(3.0, w * 0.09);
  const double px0 = cx - w * 0.32, px1 = cx + w * 0.32;
  for (double x : {px0, px1}) {
    box(p, x - post_w / 2, base - h * 0.86, x + post_w / 2, base - h * 0.06, paint);
    // The stone foot starts a little above the post's lower end, so rounding can't open a gap
    // between them.
    box(p, x - post_w / 2 - 1, base - h * 0.07, x + post_w / 2 + 1, base, stone);
  }
  // Lower tie beam.
  box(p, cx - w * 0.42, base - h * 0.7, cx + w * 0.42, base - h * 0.7 + std::max(2.0, h * 0.06), paint);
  // Top lintel, curving up at the ends, with a dark cap.
  const double ty = base - h * 0.86;
  for (int x = iround(cx - w / 2); x <= iround(cx + w / 2); ++x) {
    const double t = std::abs(x - cx) / (w / 2);
    // The cube keeps the middle nearly flat and bends only the ends: for h 100 the lift is 1 pixel
    // halfway out and 8 at the tip. With the two cap rows the tips then stand about 2 pixels above
    // h.
    const int lift = iround(t * t * t * h * 0.08);
    const int th = std::max(2, iround(h * 0.07));
    for (int k = 0; k < th; ++k) p.px(x, iround(ty) - lift - k, paint.c[k == th - 1 ? 3 : 2]);
    p.px(x, iround(ty) - lift - th, stone.c[0]);
    p.px(x, iround(ty) - lift - th - 1, stone.c[1]);
  }
  // Central plaque strut.
  box(p, cx - 1.5, ty, cx + 1.5, base - h * 0.7, paint);
}

void pagoda(Pic& p, double cx, double base, int storeys, double w, double h, const Mats& m) {
  const double spire = h * 0.18;
  // storeys must be at least 1. For h 100 and 5 storeys the spire takes 18 and each storey 16.4.
  const double sh = (h - spire) / storeys;
  box(p, cx - w * 0.45, base - sh * 0.2, cx + w * 0.45, base, m.stone);
  for (int s = 0; s < storeys; ++s) {
    // Each storey is narrower by a tenth of the ground floor's width, so the body would have no
    // width at an eleventh.
    const double f = 1.0 - 0.1 * s;
    const double yb = base - sh * 0.2 - s * sh * 0.95;
    const double bw = w * 0.28 * f;
    box(p, cx - bw, yb - sh * 0.55, cx + bw, yb, m.wall);
    for (int x = iround(cx - bw); x < iround(cx + bw); x += 4)
      for (int y = iround(yb - sh * 0.5); y < iround(yb - 1); ++y) p.px(x, y, m.wood.c[1]);
    // The eaves sit just below the top of the wall, hiding its upper edge.
    roof(p, cx - bw - 1, cx + bw + 1, yb - sh * 0.5, sh * 0.42, m.roof, false, s);
  }
  // Spire with rings.
  const double ty = base - sh * 0.2 - storeys * sh * 0.95 + sh * 0.1;
  box(p, cx - 1, ty - spire, cx + 2, ty, m.accent);
  for (int k = 1; k < 5; ++k) {
    // Dividing by 5.5 spaces four rings along the shaft and leaves its foot and tip clear.
    const int y = iround(ty - spire * k / 5.5);
    p.px(iround(cx) - 2, y, m.accent.c[2]);
    p.px(iround(cx) + 2, y, m.accent.c[1]);
  }
}

void fence(Pic& p, double x0, double x1, double base, double h, double post_gap, const Ramp& wood) {
  // post_gap must be positive or the loop never ends. A post may start just before x1 and stick
  // out past it; from 0 to 100 with a gap of 30, posts stand at 0, 30, 60 and 90.
  for (double x = x0; x < x1; x += post_gap) box(p, x, base - h, x + 3, base, wood);
  // Rails follow the posts so that they run across the front of them.
  for (double f : {0.3, 0.7}) {
    const double y = base - h * f;
    for (int x = iround(x0); x < iround(x1); ++x) {
      p.px(x, iround(y), wood.c[2]);
      p.px(x, iround(y) + 1, wood.c[1]);
    }
  }
}

void stalagmite(Pic& p, double cx, double base, double h, double w, const Ramp& r, int seed) {
  for (int y = iround(base - h); y < iround(base); ++y) {
    const double t = (y - (base - h)) / h;
    // The added 0.6 keeps the tip from thinning to nothing.
    const double hw = w / 2 * std::pow(t, 0.8) + 0.6;
    // One offset for both edges over three rows shifts the whole slice sideways, giving an uneven
    // outline without changing its width much.
    const double wob = ((noise(0, y / 3, seed) % 3) - 1) * 0.7;
    for (int x = iround(cx - hw + wob); x <= iround(cx + hw + wob); ++x) {
      const double nx = (x - cx) / std::max(1.0, hw);
      int s = nx < -0.5 ? 3 : nx < 0.2 ? 2 : nx < 0.7 ? 1 : 0;
      // Ring ridges of dripped stone.
      if (noise(1, y / 2, seed) < 40) s = std::max(0, s - 1);
      p.px(x, y, r.c[s]);
    }
  }
}

void crystal(Pic& p, double cx, double base, double h, const Ramp& r) {
  struct S {
    double dx, a, len, w;
  };
  // dx and len are scaled by h, a is the tilt from vertical in radians with negative leaning left,
  // and w is the full width as a fraction of h. Order matters: the last two short shards stand in
  // front of the tall middle one.
  const S shards[] = {{-0.25, -0.45, 0.7, 0.22}, {0.3, 0.35, 0.75, 0.2}, {0.0, 0.0, 1.0, 0.28},
                      {-0.1, -0.15, 0.55, 0.18}, {0.15, 0.2, 0.5, 0.16}};
  for (const S& s : shards) {
    const double bx = cx + s.dx * h * 0.4, by = base;
    const double tx = bx + std::sin(s.a) * h * s.len, ty = by - std::cos(s.a) * h * s.len;
    const double hw = s.w * h * 0.5;
    // A vector at right angles to the shard's axis, so the width stays true when the shard tilts.
    const double nx = std::cos(s.a) * hw, ny = std::sin(s.a) * hw;
    // The sides run parallel up to 80% of the length, then close to the tip. For h 50 the middle
    // shard is 14 wide and starts to narrow 40 above base.
    const double mx = bx + (tx - bx) * 0.8, my = by + (ty - by) * 0.8;
    // The two faces share the line from root to tip, light on the left and dark on the right,
    // which forms the crystal's ridge.
    poly(p, {{bx - nx, by - ny}, {mx - nx, my - ny}, {tx, ty}, {bx, by}}, r.c[3]);
    poly(p, {{bx, by}, {tx, ty}, {mx + nx, my + ny}, {bx + nx, by + ny}}, r.c[1]);
    p.px(iround(tx), iround(ty) + 1, r.c[3]);
  }
}

}  // namespace datagen::bd
