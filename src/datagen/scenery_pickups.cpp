#include "datagen/scenery_pickups.h"

#include <algorithm>
#include <vector>

#include "datagen/palette.h"

namespace datagen::scenery {

namespace {

// A shape as a mask over the 32x32 tile.
struct Mask {
  bool at[32][32] = {};
  bool get(int x, int y) const { return x >= 0 && y >= 0 && x < 32 && y < 32 && at[y][x]; }
};

// Dark rim around the shape, then a dithered halo `glow` pixels beyond it
// (the pulse of the pickups grows and shrinks this halo).
void rim_and_halo(Canvas& c, const Mask& m, int glow, Rgb inner, Rgb outer) {
  Mask rim;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!m.get(x, y) && (m.get(x - 1, y) || m.get(x + 1, y) || m.get(x, y - 1) || m.get(x, y + 1))) {
        rim.at[y][x] = true;
        c.px(x, y, pal::outline);
      }
  if (glow <= 0) return;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (m.get(x, y) || rim.get(x, y)) continue;
      // Chebyshev distance to the rim, up to `glow`.
      int d = 99;
      for (int j = -glow; j <= glow; ++j)
        for (int i = -glow; i <= glow; ++i)
          if (rim.get(x + i, y + j)) d = std::min(d, std::max(std::abs(i), std::abs(j)));
      if (d > glow) continue;
      // Dense next to the rim, sparse further out.
      const bool dot = d == 1 ? true : (d == 2 ? ((x + y) & 1) == 0 : (x % 2 == 0 && y % 2 == 0));
      if (dot) c.px(x, y, d == 1 ? inner : outer);
    }
}

// Sparkle: a small four-pointed star.
void sparkle(Canvas& c, int x, int y, Rgb core, Rgb arm) {
  c.px(x, y, core);
  c.px(x - 1, y, arm);
  c.px(x + 1, y, arm);
  c.px(x, y - 1, arm);
  c.px(x, y + 1, arm);
}

}  // namespace

void heart_charm(Canvas c, int frame) {
  c.clear();
  // The charm bobs with the pulse: up by one pixel every second frame.
  const int bob = frame / 2;
  const int cx2 = 32, cy2 = 2 * (17 - bob);  // centre in half pixels
  Mask m;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Classic heart curve, scaled to about 17 px across.
      const double u = (2 * x + 1 - cx2) / 15.0, v = -(2 * y + 1 - cy2) / 15.0 + 0.1;
      const double a = u * u + v * v - 1;
      m.at[y][x] = a * a * a - u * u * v * v * v <= 0;
    }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!m.get(x, y)) continue;
      // Lit from the upper left: the top of each lobe is brightest.
      int s = 1;
      if (!m.get(x + 1, y + 1) || !m.get(x + 2, y + 2)) s = 0;
      else if (!m.get(x - 2, y - 2) || !m.get(x - 1, y - 3)) s = 2;
      c.px(x, y, pal::charm_red[s]);
    }
  // Highlight on the left lobe, brighter at the top of the pulse.
  const int hx = 11, hy = 13 - bob;
  c.px(hx, hy, frame >= 3 ? pal::white : pal::charm_red[3]);
  c.px(hx + 1, hy, pal::charm_red[3]);
  c.px(hx, hy + 1, pal::charm_red[3]);
  // A gold knot and cord loop at the top notch.
  const int kx = 16, ky = 11 - bob;
  c.stamp(kx - 2, ky - 5, {".gg.", "g..g", "g..g", ".gg.", "GkkG", ".kk."},
          {{'g', pal::gold[2]}, {'G', pal::gold[3]}, {'k', pal::gold[1]}});
  for (int y = ky - 5; y <= ky; ++y)
    for (int x = kx - 2; x <= kx + 1; ++x)
      if (!c.is_key(x, y)) m.at[y][x] = true;
  rim_and_halo(c, m, frame, pal::charm_red[3], pal::heart[3]);
}

void magatama(Canvas c, int frame) {
  c.clear();
  // Half of a yin-yang: the left half of a disc, plus a small disc on top
  // (the head), minus a small disc below (the curl of the tail).
  constexpr int ox = 16, oy = 16, r = 10;
  const int hy = oy - r / 2, ty = oy + r / 2;
  auto inside = [](int dx, int dy, int rr) { return dx * dx + dy * dy <= rr * rr + rr; };
  Mask m;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = x - ox, dy = y - oy;
      const bool big = inside(dx, dy, r) && x < ox;
      const bool head = inside(x - ox, y - hy, r / 2);
      const bool cut = inside(x - ox, y - ty, r / 2) && x >= ox - r / 2 + 1;
      // Shift the whole jewel right so it sits centred in the tile.
      m.at[y][std::min(31, x + 3)] = (big || head) && !cut;
    }
  // Shading: lit upper left, shadowed lower right, a moving shine.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!m.get(x, y)) continue;
      int s = 2;
      if (!m.get(x + 1, y + 1) || !m.get(x + 2, y + 1)) s = 0;
      else if (!m.get(x + 3, y + 3)) s = 1;
      else if (!m.get(x - 1, y - 1) || !m.get(x - 2, y - 1)) s = 3;
      c.px(x, y, pal::jade[s]);
    }
  // Cord hole in the head.
  const int hx = ox + 3;
  c.px(hx, hy, pal::outline);
  c.px(hx + 1, hy, pal::jade[0]);
  c.px(hx, hy + 1, pal::jade[0]);
  // The shine slides down the jewel's back as it pulses.
  const int sy = hy - 2 + frame;
  c.px(hx - 4, sy, pal::white);
  c.px(hx - 4, sy + 1, pal::jade[3]);
  rim_and_halo(c, m, frame, pal::jade[3], pal::foxfire[2]);
  if (frame >= 4) sparkle(c, 26, 6 + (frame - 4), pal::white, pal::jade[3]);
}

void talisman(Canvas c, int frame) {
  c.clear();
  // The paper slip drawn upright into a small buffer first, then swayed.
  constexpr int w = 10, h = 20;
  static constexpr const char* slip[h] = {
      "oooooooooo", "orrrrrrrro", "owwwwwwwwo", "owwwkkwwwo", "owkkkkkkwo", "owwwkkwwwo",
      "owwkwkkwwo", "owkwwkwkwo", "owwwkkwwwo", "owkkkkkkwo", "owwwkkwwwo", "owwkkkkwwo",
      "owkwwkwkwo", "owwwkwwwwo", "owwwwwwwwo", "owwrrrrwwo", "owwrwwrwwo", "owwrrrrwwo",
      "opwwwwwwpo", "oooooooooo",
  };
  auto colour = [](char ch, int col) -> Rgb {
    switch (ch) {
      case 'o': return pal::outline;
      case 'r': return pal::charm_red[1];
      case 'k': return pal::outline_soft;
      case 'p': return pal::paper[1];
      default: return col < 3 ? pal::paper[3] : (col > 7 ? pal::paper[1] : pal::paper[2]);
    }
  };
  // Sway: the slip leans one way and the other, hinged at its middle;
  // the bob keeps it floating. One full cycle over the eight frames.
  constexpr int lean[8] = {0, 1, 2, 1, 0, -1, -2, -1};
  constexpr int bob[8] = {0, -1, -1, -1, 0, 1, 1, 1};
  const int x0 = 11, y0 = 6 + bob[frame];
  for (int y = 0; y < h; ++y) {
    const int shift = lean[frame] * (y - h / 2) / (h / 2);
    for (int x = 0; x < w; ++x) c.px(x0 + x - shift, y0 + y, colour(slip[y][x], x));
  }
  // Two motes of spirit light circling the slip, half a turn apart.
  constexpr int orbit[8][2] = {{16, 3}, {25, 7}, {27, 16}, {25, 25}, {16, 29}, {6, 25}, {4, 16}, {6, 7}};
  for (int k = 0; k < 2; ++k) {
    const auto& p = orbit[(frame + 4 * k) % 8];
    if (c.is_key(p[0], p[1])) sparkle(c, p[0], p[1], pal::white, pal::gold[2]);
  }
}

}  // namespace datagen::scenery
