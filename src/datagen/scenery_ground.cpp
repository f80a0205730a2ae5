/*
 * Paints the grass, ledge ends and ceiling growth that are laid over terrain tiles. Each public
 * function clears its canvas, draws in ramp shades and ends with an outline pass that is told,
 * through a predicate, which pixels belong to the terrain underneath. Irregular lengths and shades
 * come from noise with fixed seeds and pixel positions rather than from running state. The ceiling
 * fringe reads one table of strands and one noise pattern across two parts, which is what makes
 * the parts fit together.
 */
#include "datagen/scenery_ground.h"

#include <algorithm>
#include <vector>

#include "datagen/palette.h"

namespace datagen::scenery {

namespace {

// Outlines the drawing except where the outline would land inside the
// terrain the piece is laid over (that part is already edged by the terrain).
template <class InsideTerrain>
void outline_outside(Canvas& c, InsideTerrain inside) {
  // Pixels are collected first and painted after the scan. Painting at once would make each new
  // outline pixel count as drawing for its neighbours, and the outline would spread.
  std::vector<std::pair<int, int>> marks;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (!c.is_key(x, y) || inside(x, y)) continue;
      // Diagonal neighbours don't count, and a neighbour beyond the canvas is ignored, so the tile
      // border itself produces no outline.
      const bool touch = (c.inside(x - 1, y) && !c.is_key(x - 1, y)) || (c.inside(x + 1, y) && !c.is_key(x + 1, y)) ||
                         (c.inside(x, y - 1) && !c.is_key(x, y - 1)) || (c.inside(x, y + 1) && !c.is_key(x, y + 1));
      if (touch) marks.emplace_back(x, y);
    }
  for (auto [x, y] : marks) c.px(x, y, pal::outline);
}

// A blade of grass rising from (x, base) with a slight lean every few pixels.
void blade(Canvas& c, int x, int base, int height, int lean, const Ramp& top) {
  for (int k = 0; k < height; ++k) {
    const int xx = x + (lean * k) / std::max(1, height + 1);
    c.px(xx, base - k, k >= height - 2 ? top[3] : top[2]);
  }
}

}  // namespace

void strip_blades(Canvas c, const Ramp& top, int variant) {
  c.clear();
  // Bottom band: the surface grass, thickened; identical in both variants.
  c.hline(0, 31, 29, top[3]);
  c.hline(0, 31, 30, top[2]);
  c.hline(0, 31, 31, top[1]);
  // Blades: clumps of three with the middle one tallest. The second variant
  // grows taller and carries a couple of seed heads.
  const int seed = variant == 1 ? 301 : 302;
  for (int x = 1; x < 31; x += 4) {
    // Variant 1 gets heights 3 to 7, the other 3 to 10. The side blades are 2 and 3 pixels
    // shorter, so at height 3 they come to 1 and 0, and a blade of height 0 draws nothing.
    const int h = 3 + noise(x, 0, seed) % (variant == 1 ? 5 : 8);
    const int shift = noise(x, 1, seed) % 2;
    blade(c, x + shift - 1, 28, h - 2, -1, top);
    blade(c, x + shift, 28, h, noise(x, 2, seed) % 3 - 1, top);
    blade(c, x + shift + 1, 28, h - 3, 1, top);
    if (variant == 2 && (x == 9 || x == 21)) {
      c.px(x + shift, 28 - h, top[3]);
      c.px(x + shift, 27 - h, pal::straw[3]);
      c.px(x + shift + 1, 28 - h, pal::straw[2]);
    }
  }
  outline_outside(c, [](int, int y) { return y > 28; });
}

void strip_face(Canvas c, const Ramp& top) {
  c.clear();
  for (int x = 0; x < 32; ++x) {
    c.px(x, 0, top[1]);
    c.px(x, 1, (noise(x, 3, 41) < 60) ? top[2] : top[1]);
    c.px(x, 2, top[0]);
    // Tips of the mat hang unevenly.
    const int len = noise(x / 2, 4, 43) % 4 + (x % 5 == 2 ? 2 : 0);
    // A length of 0 leaves the column without a tip; the longest, 3 + 2 = 5, reaches row 7.
    for (int k = 0; k < len; ++k) c.px(x, 3 + k, k == len - 1 ? top[1] : top[0]);
  }
  outline_outside(c, [](int, int) { return false; });
}

void ledge(Canvas c, const Ramp& top, int edge_x, bool right_end) {
  c.clear();
  // u: columns counted outwards from the ledge end (u < 0 is above ground).
  auto x_of = [&](int u) { return right_end ? edge_x + u : edge_x - 1 - u; };
  const int ground = 3;
  // With edge_x 20 at a right end, u = -20 is column 0 and u = -1 is column 19, the last ground
  // column. With edge_x 12 at a left end, reach is also 20, and u = -20 is column 31.
  const int reach = right_end ? edge_x : 31 - edge_x + 1;  // ground columns inside the tile
  for (int u = -reach; u <= 1; ++u) {
    const int x = x_of(u);
    c.px(x, ground + 1, top[3]);
    c.px(x, ground + 2, top[2]);
    c.px(x, ground + 3, top[1]);
  }
  // Grass drooping over the edge.
  constexpr int droop[] = {7, 5, 8, 4, 3};
  for (int u = -1; u <= 3; ++u) {
    const int x = x_of(u);
    // u runs from -1 to 3, matching the five entries of droop; widening the loop needs a longer
    // table.
    const int len = droop[u + 1];
    for (int k = 0; k < len; ++k) c.px(x, ground + 3 + k, k >= len - 2 ? top[2] : top[1]);
  }
  // Tufts standing on the lip.
  for (int u = -reach + 2; u <= 0; u += 3) {
    const int h = 2 + noise(u, 5, 47) % 3 + (u > -6 ? 1 : 0);
    for (int k = 0; k < h; ++k) c.px(x_of(u) + (k == h - 1 ? (right_end ? 1 : -1) : 0), ground - k, top[k >= h - 1 ? 3 : 2]);
  }
  // Below row 3 the ground side is terrain, so no dark line is drawn under the surface grass
  // there, while the overhang and the tufts still get their edge.
  outline_outside(c, [&](int x, int y) {
    const bool over_ground = right_end ? x < edge_x : x >= edge_x;
    return over_ground && y > ground;
  });
}

namespace {

struct Strand {
  int x, length;
};
// One 64 px period of strands under a ceiling.
constexpr Strand strands[] = {{3, 18}, {9, 9}, {14, 24}, {21, 12}, {27, 20},
                              {35, 15}, {41, 26}, {46, 8}, {53, 19}, {59, 11}};

void draw_strand(Canvas& c, Hanging kind, int x, int top, int length, const Ramp& m, const Ramp& a) {
  switch (kind) {
    case Hanging::vines:
    case Hanging::ivy:
      for (int k = 0; k < length; ++k) {
        // The stem shifts one pixel sideways every six rows and back again, which gives a gentle
        // sway.
        const int xx = x + ((k / 6) % 2);
        c.px(xx, top + k, m[1]);
        if (k % 3 == 1) {
          const int side = (k / 3) % 2 ? 1 : -1;
          c.px(xx + side, top + k, m[side < 0 ? 3 : 2]);
          if (kind == Hanging::ivy) {
            c.px(xx + 2 * side, top + k, m[2]);
            c.px(xx + side, top + k + 1, m[1]);
          }
        }
      }
      if (length > 14) {
        // Repeats the sway formula for the last row so the blossom hangs right under the stem's
        // tip: length 18 gives 17 / 6 = 2, even, so no shift.
        const int tx = x + (((length - 1) / 6) % 2);
        c.px(tx, top + length, a[3]);
        c.px(tx - 1, top + length, a[2]);
        c.px(tx + 1, top + length, a[2]);
        c.px(tx, top + length + 1, a[1]);
      }
      break;
    case Hanging::roots:
      for (int k = 0; k < length; ++k) {
        // Noise is read once per four rows, so the root keeps its offset of -1 to 1 for a stretch
        // instead of jittering on each row.
        const int xx = x + (noise(x, k / 4, 53) % 3) - 1;
        c.px(xx, top + k, k < length / 2 ? m[2] : m[1]);
        if (k < length / 3) c.px(xx + 1, top + k, m[0]);
        if (k == length / 2) {
          c.px(xx - 1, top + k + 1, m[1]);
          c.px(xx - 2, top + k + 2, m[1]);
        }
      }
      break;
    case Hanging::stalactites: {
      const int half = std::max(1, length / 7);
      for (int k = 0; k < length; ++k) {
        // Half width shrinks in steps: length 24 starts at 3 and drops to 2 at row 8 and to 1 at
        // row 16.
        const int w = half - half * k / length;
        for (int dx = -w; dx <= w; ++dx) c.px(x + dx, top + k, m[dx < 0 ? 3 : (dx == 0 ? 2 : 1)]);
      }
      if (length > 15) c.px(x, top + length + 2, a[3]);  // a drip about to fall
      break;
    }
  }
}

void hanging_mat(Canvas& c, Hanging kind, const Ramp& m, int x0, int x1, int phase) {
  for (int x = x0; x <= x1; ++x) {
    // Noise is read at the position within the 64 px period, so part 1 continues the pattern
    // rather than repeating part 0.
    const int gx = x + phase;
    if (kind == Hanging::stalactites) {
      c.px(x, 3, m[2]);
      c.px(x, 4, m[1]);
      if (noise(gx, 6, 59) < 120) c.px(x, 5, m[0]);
      continue;
    }
    c.px(x, 3, m[2]);
    c.px(x, 4, noise(gx, 7, 61) < 90 ? m[3] : m[1]);
    if (noise(gx, 8, 67) < 150) c.px(x, 5, m[1]);
    if (noise(gx, 9, 71) < 60) c.px(x, 6, m[0]);
  }
}

}  // namespace

void hanging_piece(Canvas c, Hanging kind, const Ramp& main, const Ramp& accent, int part) {
  c.clear();
  const int phase = 32 * part;
  // Part 0 takes the strands at 3 to 27, part 1 those at 35 to 59 moved left by 32, so strand 41
  // lands in column 9.
  hanging_mat(c, kind, main, 0, 31, phase);
  for (const Strand& s : strands)
    if (s.x >= phase && s.x < phase + 32) draw_strand(c, kind, s.x - phase, 5, s.length, main, accent);
  // Rows above 3 are the ceiling, so the mat's upper side stays without an outline and merges with
  // it.
  outline_outside(c, [](int, int y) { return y < 3; });
}

void hanging_short(Canvas c, Hanging kind, const Ramp& main, const Ramp& accent) {
  c.clear();
  hanging_mat(c, kind, main, 9, 22, 8);
  constexpr Strand short_strands[] = {{10, 7}, {14, 12}, {18, 5}, {21, 9}};
  for (const Strand& s : short_strands) draw_strand(c, kind, s.x, 5, s.length, main, accent);
  outline_outside(c, [](int, int y) { return y < 3; });
}

}  // namespace datagen::scenery
