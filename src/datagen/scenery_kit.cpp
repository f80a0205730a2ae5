/*
 * Draws trees, small plants, stones and built objects into a picture the caller supplies, from a
 * position, a ground line and a few sizes. The objects are put together from shared helpers for
 * shaded ellipses, tapering trunks and thick lines, with proportions worked out as integer
 * fractions of the given sizes. Later pixels overwrite earlier ones, so the order of the drawing
 * calls is the layering from back to front. Each object ends with the outline pass, which
 * therefore has to come after its last part. Ramps run from dark at index 0 to light at index 3,
 * and seeds vary the noise between objects.
 */
#include "datagen/scenery_kit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "datagen/palette.h"

namespace datagen::scenery {

namespace {

int clamp_shade(int i) { return std::clamp(i, 0, 3); }

// Light from the upper left: +256 at the upper-left rim, -256 at the lower right.
int light(int dx, int dy, int rx, int ry) {
  // 181 is about 256 divided by the square root of 2: on the upper-left diagonal of the rim both
  // terms are about 128 and add up to 256. The max keeps a zero radius from dividing by zero.
  return -(dx * 181 / std::max(rx, 1) + dy * 181 / std::max(ry, 1));
}

// The centre has light 0 and gets shade 2, the far left rim has 181 and gets 3, the far right rim
// has -181 and gets 0.
int shade_index(int l) {
  if (l > 120) return 3;
  if (l > -30) return 2;
  if (l > -170) return 1;
  return 0;
}

bool in_ellipse(int dx, int dy, int rx, int ry) {
  // The ellipse equation is multiplied out, so no radius is divided by and a zero radius still
  // leaves a line. The products grow with the fourth power of the radius and pass the 32-bit limit
  // at about 216, hence the 64-bit squares.
  const long long rx2 = static_cast<long long>(rx) * rx, ry2 = static_cast<long long>(ry) * ry;
  return dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4;
}

// Small signed wobble from the hash noise, in -amp..amp.
int wobble(int i, int seed, int amp) { return noise(i, 0, seed) % (2 * amp + 1) - amp; }

}  // namespace

// ---- Shapes ------------------------------------------------------------------

void ball(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& r, int seed, int speckle, int darken) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx) {
      if (!in_ellipse(dx, dy, rx, ry)) continue;
      // The index may leave the ramp from here on: shade 0 with darken 1 and a dark speckle gives
      // -2. The clamp at the write brings it back into 0..3.
      int i = shade_index(light(dx, dy, rx, ry)) - darken;
      const int x = cx + dx, y = cy + dy;
      // One noise value chooses which pixels are speckled and a second, with its own seed, chooses
      // lighter or darker, so the two choices don't follow each other. Noise uses canvas
      // positions, so overlapping balls with one seed share a speckle pattern.
      if (speckle > 0 && noise(x, y, seed) < speckle) i += (noise(x, y, seed + 1) & 1) ? 1 : -1;
      c.px(x, y, r[clamp_shade(i)]);
    }
}

// (x0, y0) is the foot and (x1, y1) the upper end, so y0 should be the larger. Centre and width
// are interpolated row by row, and the width stays at least 1.
void trunk(Canvas& c, int x0, int y0, int x1, int y1, int w0, int w1, const Ramp& r) {
  const int h = std::max(1, y0 - y1);
  for (int i = 0; i <= h; ++i) {
    const int y = y0 - i;
    const int xc = x0 + (x1 - x0) * i / h;
    const int w = std::max(1, w0 + (w1 - w0) * i / h);
    const int left = xc - w / 2;
    for (int k = 0; k < w; ++k) {
      // Lit edge, body, shaded right side; a few bark streaks.
      int s = k == 0 && w > 2 ? 2 : (k >= w - std::max(1, w / 3) ? 0 : 1);
      // Dividing y by 3 makes a streak three rows tall. For a width of 9, column 0 is lit, column
      // 1 is lit unless a streak took it, columns 6 to 8 are shaded and the rest is body.
      if (s == 1 && noise(left + k, y / 3, 77) < 50) s = 0;
      if (s == 1 && k == 1 && w > 4) s = 2;
      c.px(left + k, y, r[s]);
    }
  }
}

// Moves a square brush along the longer axis. An even width sits one pixel further to the left and
// up: width 2 covers x - 1 and x, width 3 covers x - 1 to x + 1. Equal end points give one stamp.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb colour) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const int x = steps ? x0 + (x1 - x0) * i / steps : x0;
    const int y = steps ? y0 + (y1 - y0) * i / steps : y0;
    c.fill_rect(x - width / 2, y - width / 2, width, width, colour);
  }
}

void finish(Canvas& c) { c.outline(pal::outline); }

// ---- Plants ------------------------------------------------------------------

void round_tree(Canvas& c, int cx, int ground, int crown_top, int hw, const Ramp& bark, const Ramp& leaf,
                int seed, bool weeping, const Rgb* blossom) {
  const int ry = hw * 9 / 10;
  // crown_top fixes the crown's centre: with hw 40, ry is 36, so a crown_top of 10 puts the centre
  // at row 46 and the lower edge at row 82.
  const int ccy = crown_top + ry;
  trunk(c, cx, ground + 8, cx + 1, ccy, hw / 4 + 3, hw / 8 + 2, bark);
  // Roots flaring at the foot.
  stroke(c, cx - hw / 8 - 2, ground + 1, cx - hw / 8 - 5, ground + 4, 2, bark[1]);
  stroke(c, cx + hw / 8 + 2, ground + 1, cx + hw / 8 + 5, ground + 4, 2, bark[0]);
  // Limbs reaching into the crown.
  stroke(c, cx, ccy + ry / 2, cx - hw / 2, ccy, 3, bark[1]);
  stroke(c, cx + 1, ccy + ry / 3, cx + hw / 2, ccy - ry / 3, 3, bark[0]);
  // Crown: a few darker clumps behind, lit clumps in front. Offsets and radii
  // are in sixteenths of the crown's half width.
  struct Clump {
    // dx and r are scaled by sixteenths of hw, but dy by twelfths of ry. With hw 40 and ry 36, a
    // dy of -12 moves a clump up by 36 pixels. A darken of 1 lowers its shade by one step.
    int dx, dy, r, darken;
  };
  constexpr Clump clumps[] = {
      {-9, -2, 7, 1}, {9, -3, 7, 1}, {0, -9, 7, 1}, {-11, 4, 6, 0}, {11, 4, 6, 0}, {-5, 6, 7, 0},
      {6, 6, 7, 0},   {-6, -6, 7, 0}, {6, -7, 7, 0}, {0, -12, 5, 0}, {0, 0, 7, 0},
  };
  // Low limbs with their own clumps where a long trunk would stand bare.
  const int bare = ground - (ccy + ry);
  if (bare > 40) {
    for (int side = -1; side <= 1; side += 2) {
      // The right limb starts a further sixth of the bare length down, so the pair is staggered:
      // with 68 bare pixels the left one starts 22 below the crown and the right one 33.
      const int y0 = ccy + ry + bare / 3 + (side > 0 ? bare / 6 : 0);
      const int x1 = cx + side * hw * 3 / 4, y1 = y0 - bare / 5;
      stroke(c, cx, y0 + 4, x1, y1, 3, bark[side < 0 ? 2 : 0]);
      ball(c, x1, y1 - 2, hw / 4 + 2, hw / 5 + 1, leaf, seed + side, 36, 1);
      ball(c, x1 - side * 4, y1 - 5, hw / 5 + 1, hw / 6 + 1, leaf, seed + 2 * side, 36, 0);
    }
  }
  // The table is drawn in order, so the darker clumps at its head end up behind the lit ones, and
  // the crown covers the inner ends of the limbs.
  for (const Clump& k : clumps) {
    const int r = hw * k.r / 16;
    ball(c, cx + hw * k.dx / 16, ccy + ry * k.dy / 12, r, r * 7 / 8, leaf, seed, 36, k.darken);
  }
  if (weeping) {
    // Long strands hanging from the crown's lower half.
    for (int x = cx - hw + 3; x <= cx + hw - 3; x += 3) {
      const int dx = x - cx;
      const int start = ccy + ry / 3 - std::abs(dx) / 4;
      // Strands get shorter towards the sides. With hw 40 and ry 36 a strand in the middle is 22
      // to 34 long, one 37 pixels out is 10 to 22.
      const int len = ry / 2 + 10 + wobble(x, seed, 6) - std::abs(dx) / 3;
      const Rgb col = dx < 0 ? leaf[2] : leaf[1];
      for (int y = start; y < start + len; ++y) c.px(x + ((y - start) / 9 % 2), y, col);
      c.px(x + ((len - 1) / 9 % 2), start + len, leaf[3]);
    }
  }
  if (blossom) {
    // Blossom replaces just the two lightest leaf shades, so shadows and bark stay free of it.
    // Noise is read per 2x2 cell and the parity test keeps two of its four pixels, which gives
    // loose little clusters.
    for (int y = crown_top; y < ccy + ry; ++y)
      for (int x = cx - hw; x <= cx + hw; ++x)
        if (c.get(x, y) == leaf[3] || c.get(x, y) == leaf[2])
          if (noise(x / 2, y / 2, seed + 5) < 40 && ((x + y) & 1) == 0) c.px(x, y, *blossom);
  }
  finish(c);
}

void conifer(Canvas& c, int cx, int ground, int top, int hw, int tiers, const Ramp& bark, const Ramp& leaf, bool grove) {
  if (grove) {
    // Two younger trees behind, one either side, darker for depth.
    const Ramp dim{leaf[0], leaf[0], leaf[1], leaf[2]};
    // The back trees go first so the main tree overlaps them. They pass false for grove, which
    // stops the recursion after one level, and have one tier fewer.
    conifer(c, cx - hw * 7 / 8, ground, top + (ground - top) / 8, hw * 5 / 8, tiers - 1, bark, dim, false);
    conifer(c, cx + hw * 7 / 8, ground, top + (ground - top) / 6, hw * 5 / 8, tiers - 1, bark, dim, false);
  }
  const int height = ground - top;
  trunk(c, cx, ground + 8, cx, ground - height / 3, std::max(3, hw / 4), std::max(2, hw / 6), bark);
  // Tiers from the bottom up so the upper ones overlap the lower.
  const int tier_h = height * 2 / (tiers + 1);
  for (int t = tiers - 1; t >= 0; --t) {
    // Spreads the tiers so the lowest ends a sixth of the height above the ground. For height 120
    // and 4 tiers, tier_h is 48 and the tops lie 0, 17, 34 and 52 below the tree's top; the last
    // tier ends at 100, leaving 20 pixels of bare trunk.
    const int apex = top + t * (height - tier_h - height / 6) / std::max(1, tiers - 1);
    const int base = apex + tier_h;
    // Tiers narrow upwards: with 4 tiers the lowest has the full hw and the top one two fifths of
    // it.
    const int w = hw * (t + 2) / (tiers + 1);
    for (int y = apex; y <= base; ++y) {
      const int half = w * (y - apex) / std::max(1, tier_h);
      // Ragged lower edge: short needles poking down.
      for (int x = cx - half; x <= cx + half; ++x) {
        if (y > base - 3 && noise(x, t, 9) < 110 + (base - y) * 40) continue;
        const int dx = x - cx;
        int s = dx < -half / 3 ? 2 : (dx < half / 3 ? 1 : 0);
        if (dx < 0 && y < apex + tier_h / 3) s = 3;
        if (y > base - 5 && s > 0) --s;
        if (noise(x, y, 11 + t) < 28) s = clamp_shade(s + 1);
        c.px(x, y, leaf[s]);
      }
    }
  }
  finish(c);
}

void gnarled_tree(Canvas& c, int cx, int ground, int top, int reach, const Ramp& bark, const Ramp* wisps, int seed) {
  const int h = ground - top;
  // The trunk bends left by a tenth of the height at half height, then back past the centre. With
  // h 120 the bend is at cx - 12 and the upper end at cx + 10, while the width goes from 16 to 12
  // to 8.
  const int mid_x = cx - h / 10, mid_y = ground - h / 2;
  const int girth = std::max(8, h / 10);
  trunk(c, cx, ground + 8, mid_x, mid_y, girth + 4, girth, bark);
  // Starts one row below the first part's end so the two overlap and the bend shows no gap.
  trunk(c, mid_x, mid_y + 1, cx + h / 12, ground - h * 3 / 4, girth, girth * 2 / 3, bark);
  // Crooked limbs: (from fraction of height, to dx, to dy), in 1/16 of h.
  struct Limb {
    // Heights are in sixteenths of h, but to_dx is in ninths of reach, so -9 ends exactly reach
    // pixels left of cx.
    int from_y, to_dx, to_dy, width;
  };
  constexpr Limb limbs[] = {
      {7, -7, 10, 3}, {8, 6, 9, 3}, {11, -4, 14, 2}, {12, 5, 15, 2}, {10, -9, 13, 2}, {9, 8, 12, 2},
      {4, 8, 6, 2},   {5, -8, 7, 2},
  };
  std::vector<std::pair<int, int>> tips;
  for (const Limb& l : limbs) {
    const int y0 = ground - h * l.from_y / 16;
    // Limbs above the bend start right of the centre and the others left of it, following the
    // trunk's crook.
    const int x0 = cx + (y0 < mid_y ? h / 20 : -h / 20);
    const int x1 = cx + reach * l.to_dx / 9, y1 = ground - h * l.to_dy / 16;
    // The limb is drawn in two strokes through a point near its middle, moved by up to 3 pixels
    // sideways and 2 up, which makes the crook.
    const int kx = (x0 + x1) / 2 + wobble(l.from_y, seed, 3), ky = (y0 + y1) / 2 - 2;
    const int w = l.width + h / 60;
    stroke(c, x0, y0, kx, ky, w + 1, bark[1]);
    stroke(c, kx, ky, x1, y1, w, bark[l.to_dx < 0 ? 2 : 1]);
    // A twig off each limb.
    stroke(c, x1, y1, x1 + (l.to_dx < 0 ? -4 : 4), y1 - 5, 1, bark[2]);
    tips.emplace_back(x1, y1);
  }
  // Wisps wait until the whole set of limbs is drawn, so no later limb crosses one. A null pointer
  // leaves the branches bare.
  if (wisps)
    for (size_t i = 0; i < tips.size(); ++i)
      ball(c, tips[i].first, tips[i].second - 2, 5 + h / 40, 4 + h / 60, *wisps, seed + static_cast<int>(i), 60, 0);
  finish(c);
}

void pad_tree(Canvas& c, int cx, int ground, int top, int hw, const Ramp& bark, const Ramp& leaf, int seed) {
  // Pads of foliage on long limbs, alternating sides on the way down: the
  // crown spans the picture's width, the lower pads reach its sides.
  const int h = ground - top;
  trunk(c, cx, ground + 8, cx - 3, top + 12, 9, 5, bark);
  struct Pad {
    int y16, dx16, half16, darken;  // height from the top, offset and half width, in sixteenths
  };
  // The lowest pads come first so that higher ones overlap them. The last entry is the wide crown
  // pad.
  constexpr Pad pads[] = {
      {9, -11, 5, 1}, {8, 10, 5, 1}, {5, -9, 6, 0}, {4, 8, 6, 0}, {1, 0, 12, 0},
  };
  for (const Pad& p : pads) {
    const int y = top + h * p.y16 / 16;
    const int x = cx + hw * p.dx16 / 16;
    const int half = hw * p.half16 / 16;
    // The limb leaves the trunk 10 pixels below its pad, but no lower than 10 pixels above the
    // ground.
    stroke(c, cx - 1, std::min(ground - 10, y + 10), x, y + 2, 3, bark[p.dx16 < 0 ? 2 : 1]);
    // Five overlapping balls make one flat pad. For half 15 their centres are 5 apart and their
    // half width is 8, so the pad reaches 18 pixels either side; the two outermost sit a pixel
    // lower before the wobble.
    for (int i = -2; i <= 2; ++i)
      ball(c, x + i * half / 3, y + std::abs(i) / 2 + wobble(i + 2, seed + p.y16, 1), half / 3 + 3, half / 6 + 3, leaf,
           seed + p.y16 * 5 + i, 40, p.darken);
  }
  finish(c);
}

void undergrowth(Canvas& c, int cx, int ground, int spread, int height, const Ramp& leaf, int seed) {
  // Low clumps either side of a trunk, so the foot of a tree is not bare.
  for (int side = -1; side <= 1; side += 2) {
    const int x = cx + side * spread;
    ball(c, x, ground - height / 2 + 2, height * 3 / 4, height / 2, leaf, seed + side, 40, 1);
    ball(c, x - side * height / 2, ground - height / 3 + 2, height / 2, height / 3, leaf, seed + 3 * side, 40, 0);
  }
  // Cuts the clumps level below the ground line but spares the columns within 6 of cx, where the
  // trunk's foot stands. The cut goes by position alone, so it also erases other drawing in this
  // box.
  for (int x = cx - spread - height; x <= cx + spread + height; ++x)
    for (int y = ground + 3; y < ground + 3 + height; ++y)
      if (c.get(x, y) != key && std::abs(x - cx) > 6) c.px(x, y, key);
  finish(c);
}

void bush(Canvas& c, int cx, int ground, int hw, int height, const Ramp& leaf, int seed, const Rgb* flowers) {
  // The bush is built on its own image so that cutting it flat at the ground leaves the rest of
  // the picture alone.
  Image scratch(c.width(), c.height());
  Canvas s(scratch, 0, 0, c.width(), c.height());
  const int ry = height / 2;
  // Lower clumps first, slightly darker, then the lit crown.
  ball(s, cx - hw / 2, ground - ry + 2, hw / 2 + 1, ry - 1, leaf, seed, 40, 1);
  ball(s, cx + hw / 2, ground - ry + 2, hw / 2 + 1, ry - 1, leaf, seed + 1, 40, 1);
  ball(s, cx - hw / 4, ground - ry - ry / 3, hw / 2 + 2, ry, leaf, seed + 2, 40, 0);
  ball(s, cx + hw / 3, ground - ry - ry / 4, hw / 2, ry - 2, leaf, seed + 3, 40, 0);
  if (flowers) {
    for (int y = ground - height - 2; y <= ground - 2; y += 4)
      for (int x = cx - hw; x <= cx + hw; x += 3) {
        if (noise(x, y, seed + 7) > 70) continue;
        // Moves each flower by up to 2 pixels each way so the 3 by 4 grid doesn't show.
        const int fx = x + noise(x, y, seed + 8) % 3, fy = y + noise(x, y, seed + 9) % 3;
        // Both the flower's corner pixel and the one diagonally below must be foliage; otherwise
        // the flower would hang over the edge.
        if (s.get(fx, fy) == key || s.get(fx + 1, fy + 1) == key) continue;
        s.px(fx, fy, *flowers);
        s.px(fx + 1, fy, mix(*flowers, leaf[0], 90));
        s.px(fx, fy + 1, mix(*flowers, leaf[0], 90));
      }
  }
  // Flat base on the ground line.
  for (int yy = 0; yy <= ground && yy < c.height(); ++yy)
    for (int xx = 0; xx < c.width(); ++xx)
      if (!s.is_key(xx, yy)) c.px(xx, yy, s.get(xx, yy));
  finish(c);
}

void fern(Canvas& c, int cx, int ground, int height, int spread, const Ramp& leaf) {
  // Fronds: an arc out and down, with leaflets along it.
  constexpr int dirs[][2] = {{-16, 10}, {16, 10}, {-11, 16}, {11, 16}, {-4, 16}, {5, 16}, {-16, 4}, {16, 4}};
  int n = 0;
  for (const auto& d : dirs) {
    const int tx = cx + spread * d[0] / 16, ty = ground - height * d[1] / 16;
    const int steps = 12;
    int px = cx, py = ground;
    for (int i = 1; i <= steps; ++i) {
      // Rises quickly, then arches over towards the tip.
      const int x = cx + (tx - cx) * i / steps;
      // The lift slows down towards the tip and the next line takes some of it back, which bends
      // the frond over. For a full height of 32 the frond is 22 up at step 6, 26 at step 10 and 24
      // at the tip.
      const int lift = (ground - ty) * (2 * steps - i) * i / (steps * steps);
      const int y = ground - lift + (ground - ty) * i * i / (steps * steps * 2) / 2;
      stroke(c, px, py, x, y, 1, leaf[1]);
      // Leaflets are left off the first two steps and the last, so the foot and the tip stay thin.
      if (i > 2 && i < steps) {
        const Rgb lc = d[0] < 0 ? leaf[3] : leaf[2];
        c.px(x, y - 1, lc);
        c.px(x + (d[0] < 0 ? -1 : 1), y - 1, leaf[2]);
        c.px(x, y + 1, leaf[1]);
      }
      px = x;
      py = y;
    }
    ++n;
  }
  (void)n;
  finish(c);
}

void bamboo(Canvas& c, int cx, int ground, int top, int canes, const Ramp& cane, const Ramp& leaf) {
  for (int i = 0; i < canes; ++i) {
    // Canes stand about 7 pixels apart around cx, with odd ones moved 2 to the right: five canes
    // lie at -14, -5, 0, 9 and 14.
    const int x = cx + (i - canes / 2) * 7 + (i % 2) * 2;
    const int t = top + (i % 3) * 9 + (i == canes / 2 ? -4 : 0);
    const int lean = (i - canes / 2);
    for (int y = ground + 6; y >= t; --y) {
      // A cane leans one pixel per 40 rows for each place it stands from the middle, so the clump
      // fans out.
      const int xx = x + lean * (ground - y) / 40;
      // Nodes are counted from the cane's own top, every 13 rows starting at the sixth, so canes
      // of different heights have nodes at different levels.
      const bool node = (y - t) % 13 == 6;
      c.px(xx, y, node ? cane[3] : cane[2]);
      c.px(xx + 1, y, node ? cane[2] : cane[1]);
      c.px(xx + 2, y, node ? cane[1] : cane[0]);
      if (node && y < ground - 20) {
        // A spray of narrow leaves from the node.
        const int side = ((y / 13) + i) % 2 ? 1 : -1;
        for (int k = 1; k <= 6; ++k) {
          c.px(xx + 1 + side * (k + 1), y - 1 + k / 2, leaf[side < 0 ? 3 : 2]);
          c.px(xx + 1 + side * (k + 1), y + k / 2, leaf[1]);
        }
      }
    }
  }
  finish(c);
}

void reeds(Canvas& c, int cx, int ground, int height, int spread, int count, const Ramp& blade, Heads heads,
           const Ramp& head, int seed) {
  for (int i = 0; i < count; ++i) {
    // Feet are spread over half of spread on either side: 5 reeds with spread 20 stand at -10, -5,
    // 0, 5 and 10. A single reed stands at cx, and the test avoids dividing by count - 1 = 0.
    const int base = cx + (count > 1 ? (i * 2 * spread) / (count - 1) - spread : 0) / 2;
    const int h = height - (noise(i, 1, seed) % (height / 3 + 1));
    const int lean = (i * 2 - count + 1) * 3 + wobble(i, seed, 2);
    // The index stays in 1..3, and both extras meet at reed 12, for example, which gets 3. Shade 0
    // is kept for the thickened foot.
    const Rgb col = blade[1 + (i % 3 == 0 ? 1 : 0) + (i % 5 == 2 ? 1 : 0)];
    int tip_x = base, tip_y = ground;
    for (int y = 0; y < h; ++y) {
      // Curves outwards more towards the tip.
      const int x = base + lean * y * y / (h * h);
      c.px(x, ground + 2 - y, col);
      if (y < h / 3) c.px(x + 1, ground + 2 - y, blade[0]);
      // Keeps the last point drawn so that the head attaches to the curved tip.
      tip_x = x;
      tip_y = ground + 2 - y;
    }
    if (heads == Heads::cattail && i % 2 == 0) {
      for (int k = 0; k < 7; ++k) {
        c.px(tip_x, tip_y + 2 + k, head[k < 2 ? 2 : 1]);
        c.px(tip_x + 1, tip_y + 2 + k, head[0]);
      }
      c.px(tip_x, tip_y + 1, col);
    } else if (heads == Heads::plume && i % 2 == 1) {
      // A drooping feathery plume.
      const int dir = lean >= 0 ? 1 : -1;
      for (int k = 0; k < 9; ++k) {
        // k runs to 8, so the indices go 3, 2, 1 here and 2, 1 on the next line. A longer plume
        // would need other divisors to stay inside the ramp.
        c.px(tip_x + dir * (k / 2), tip_y + k, head[3 - k / 3]);
        c.px(tip_x + dir * (k / 2 + 1), tip_y + k + 1, head[2 - k / 5]);
      }
    }
  }
  finish(c);
}

void tuft(Canvas& c, int cx, int ground, int height, int spread, const Ramp& blade, int seed) {
  const int count = std::max(3, spread);
  for (int i = 0; i < count; ++i) {
    const int base = cx - spread / 2 + (i * spread) / std::max(1, count - 1);
    const int h = height - noise(i, 2, seed) % (height / 2 + 1);
    // Blades lean away from the centre by half their distance from it, give or take a pixel.
    const int lean = (base - cx) / 2 + wobble(i, seed, 1);
    for (int y = 0; y < h; ++y) {
      const int x = base + lean * y / std::max(1, h);
      c.px(x, ground + 1 - y, blade[y > h * 2 / 3 ? 3 : (y > h / 3 ? 2 : 1)]);
    }
  }
  finish(c);
}

void flower(Canvas& c, int x, int ground, int stem, const Ramp& petal, Rgb eye, const Ramp& leaf, int lean) {
  const int hx = x + lean, hy = ground - stem;
  stroke(c, x, ground + 1, hx, hy + 2, 1, leaf[1]);
  // A leaf half-way up the stem.
  const int ly = ground - stem / 2;
  const int lx = x + lean / 2;
  c.px(lx + 1, ly, leaf[2]);
  c.px(lx + 2, ly - 1, leaf[3]);
  c.px(lx - 1, ly + 1, leaf[2]);
  // Five petals round the eye.
  c.stamp(hx - 2, hy - 2, {".32.", "3223", "2e21", ".11."}, {{'3', petal[3]}, {'2', petal[2]}, {'1', petal[1]}, {'e', eye}});
  // The stamp is 4 wide, from hx - 2 to hx + 1; these two pixels widen its eye row to 6.
  c.px(hx + 2, hy, petal[1]);
  c.px(hx - 3, hy, petal[2]);
  finish(c);
}

void mushroom(Canvas& c, int x, int ground, int height, int cap_half, const Ramp& cap, const Ramp& stalk) {
  for (int y = ground - height + 2; y <= ground + 1; ++y) {
    c.px(x - 1, y, stalk[3]);
    c.px(x, y, stalk[2]);
    c.px(x + 1, y, stalk[1]);
  }
  const int cy = ground - height + 2;
  // Stops at dy = 0, so just the upper half of the ellipse is drawn and the cap has a flat
  // underside. A cap_half of 6 gives rows -4 to 0.
  for (int dy = -cap_half * 2 / 3; dy <= 0; ++dy)
    for (int dx = -cap_half; dx <= cap_half; ++dx) {
      if (!in_ellipse(dx, dy, cap_half, cap_half * 2 / 3)) continue;
      c.px(x + dx, cy + dy, cap[shade_index(light(dx, dy, cap_half, cap_half * 2 / 3))]);
    }
  c.hline(x - cap_half + 1, x + cap_half - 1, cy + 1, cap[0]);
  // Pale spots.
  c.px(x - cap_half / 2, cy - cap_half / 3, cap[3]);
  c.px(x + cap_half / 3, cy - cap_half / 2, cap[3]);
  finish(c);
}

// ---- Stone -------------------------------------------------------------------

void boulder(Canvas& c, int cx, int ground, int hw, int height, const Ramp& rock, const Ramp* moss, int seed) {
  // Drawn on scratch first so the flat cut at the ground only trims this
  // stone, never whatever else the picture already holds.
  Image scratch(c.width(), c.height());
  Canvas s(scratch, 0, 0, c.width(), c.height());
  // The main ball reaches ground + 3 and the copy at the end stops at ground + 2, so the stone
  // loses its lowest row and sits flat.
  const int cy = ground - height / 2 + 2;
  ball(s, cx, cy, hw, height / 2 + 1, rock, seed, 24, 0);
  ball(s, cx + hw / 2, cy + height / 6, hw / 2, height / 3, rock, seed + 1, 24, 1);
  // A crack.
  int x = cx - hw / 4, y = cy - height / 3;
  for (int i = 0; i < height / 2; ++i) {
    if (s.get(x, y) != key) s.px(x, y, rock[0]);
    // Lights the pixel left of the crack to give it depth, but leaves the darkest shade alone so
    // the crack's own earlier pixels aren't painted over.
    if (s.get(x - 1, y) != key && s.get(x - 1, y) != rock[0]) s.px(x - 1, y, rock[3]);
    y += 1;
    x += (noise(i, 3, seed) & 1) ? 1 : 0;
  }
  if (moss) {
    for (int xx = cx - hw; xx <= cx + hw; ++xx) {
      int top = cy - height;
      while (top < ground && s.get(xx, top) == key) ++top;
      // No stone in this column, so there is nothing for moss to grow on.
      if (top >= ground) continue;
      // Moss is 2 to 4 pixels deep in the middle and loses up to 3 towards the sides, where a
      // depth of 0 or less draws none.
      const int depth = 2 + noise(xx, 0, seed + 4) % 3 - std::abs(xx - cx) * 3 / std::max(1, hw);
      for (int k = 0; k < depth; ++k) s.px(xx, top + k, (*moss)[k == 0 ? 3 : (k == 1 ? 2 : 1)]);
    }
  }
  for (int yy = 0; yy <= ground + 2 && yy < c.height(); ++yy)
    for (int xx = 0; xx < c.width(); ++xx)
      if (!s.is_key(xx, yy)) c.px(xx, yy, s.get(xx, yy));
  finish(c);
}

void spire(Canvas& c, int cx, int ground, int top, int hw, const Ramp& rock, int seed) {
  const int h = ground - top;
  for (int y = top; y <= ground + 6; ++y) {
    // Held at h below the ground line, so the buried rows keep the width of the foot instead of
    // widening further.
    const int t = std::min(h, y - top);
    // Noise is read once per four rows, so some bands are a pixel wider on both sides and look
    // like ledges.
    const int half = std::max(1, hw * t / std::max(1, h)) + (noise(0, y / 4, seed) % 3 == 0 ? 1 : 0);
    const int lean = (h - t) * 3 / std::max(1, h);
    for (int x = cx - half; x <= cx + half; ++x) {
      const int dx = x - cx - lean;
      int s = dx < -half / 3 ? 2 : (dx < half / 3 ? 1 : 0);
      if (dx < -half * 2 / 3) s = 3;
      // Horizontal strata.
      if ((y + seed) % 9 == 0 && s > 0) --s;
      c.px(x + lean, y, rock[s]);
    }
  }
  finish(c);
}

void crystals(Canvas& c, int cx, int ground, int height, int spread, const Ramp& glass, int seed) {
  struct Shard {
    int dx, h, lean, w;
  };
  // The two outer shards come first and the tall one near the middle overlaps them. With height 40
  // and spread 16 their heights are 25, 20, 40 and 30.
  const Shard shards[] = {
      {-spread, height * 5 / 8, -spread / 2, 3 + spread / 8}, {spread, height * 4 / 8, spread / 2, 3 + spread / 8},
      {-spread / 4, height, -1, 4 + spread / 8}, {spread / 3, height * 3 / 4, 2, 3 + spread / 8},
  };
  for (const Shard& s : shards) {
    const int bx = cx + s.dx;
    for (int y = 0; y < s.h; ++y) {
      const int x = bx + s.lean * y / std::max(1, s.h);
      // The last rows narrow by one pixel each: a shard 25 high with w 5 has half widths 4, 3, 2
      // and 1 in rows 21 to 24.
      const int w = y > s.h - s.w ? s.h - y : s.w;  // pointed tip
      for (int k = -w; k <= w; ++k) {
        int sh = k < 0 ? 3 : (k == 0 ? 2 : 1);
        if (k == w) sh = 0;
        // Tested last, so a glint may also replace the dark right edge.
        if (noise(x + k, ground - y, seed) < 16) sh = 3;
        c.px(x + k, ground + 2 - y, glass[sh]);
      }
    }
  }
  finish(c);
}

// ---- Made things ---------------------------------------------------------------

void stone_lantern(Canvas& c, int cx, int ground, int height, const Ramp& s, Rgb light_colour) {
  // The division drops the remainder, so heights 64 to 79 give the same lantern with u = 4. The
  // parts below are stacked upwards from base in whole units, 16 in total.
  const int u = height / 16;  // one sixteenth of the lantern
  auto slab = [&](int y0, int y1, int half) {
    for (int y = y0; y <= y1; ++y)
      for (int x = cx - half; x <= cx + half; ++x)
        c.px(x, y, s[x == cx - half ? 3 : (x >= cx + half - half / 3 ? 0 : (y == y0 ? 3 : 2))]);
  };
  const int base = ground + 2;
  slab(base - 2 * u, base, 3 * u + 1);        // foot
  slab(base - 7 * u, base - 2 * u, 2 * u);    // post
  slab(base - 8 * u, base - 7 * u, 3 * u + 1);  // platform
  slab(base - 11 * u, base - 8 * u, 3 * u - 1);  // fire box
  // Leaves one row of stone above and below: with u 4 the box takes rows base - 44 to base - 32
  // and the light base - 43 to base - 33.
  c.fill_rect(cx - u, base - 11 * u + 1, 2 * u + 1, 3 * u - 1, light_colour);
  c.px(cx - u, base - 11 * u + 1, mix(light_colour, Rgb{255, 255, 255}, 128));
  // Roof: wide, with upturned corners.
  const int eave = 3 * u + 1;
  for (int y = base - 14 * u; y <= base - 11 * u; ++y) {
    const int half = u + (y - (base - 14 * u)) * (eave - u) / std::max(1, 3 * u);
    for (int x = cx - half; x <= cx + half; ++x) c.px(x, y, s[x < cx - half / 3 ? 3 : (x > cx + half / 3 ? 1 : 2)]);
  }
  // One pixel beyond the eave and one row higher, which makes the corners look turned up.
  c.px(cx - eave - 1, base - 11 * u - 1, s[3]);
  c.px(cx + eave + 1, base - 11 * u - 1, s[1]);
  slab(base - 16 * u, base - 14 * u, u);      // knob
  finish(c);
}

void post(Canvas& c, int cx, int ground, int top, int hw, const Ramp& wood, const Ramp* rope) {
  for (int y = top; y <= ground + 6; ++y)
    for (int x = cx - hw; x <= cx + hw; ++x) {
      int s = x == cx - hw ? 3 : (x >= cx + hw - hw / 2 ? 0 : 2);
      if (s == 2 && noise(x, y / 4, 31) < 60) s = 1;
      c.px(x, y, wood[s]);
    }
  c.hline(cx - hw, cx + hw, top, wood[3]);
  if (rope) {
    const int ry = top + 6;
    // The rope overhangs the post by 2 pixels on each side. Odd columns use the three shades in a
    // different vertical order from even ones, and that reads as twisted strands.
    for (int x = cx - hw - 2; x <= cx + hw + 2; ++x) {
      c.px(x, ry + ((x & 1) ? 0 : 1), (*rope)[2]);
      c.px(x, ry + ((x & 1) ? 1 : 2), (*rope)[1]);
      c.px(x, ry + ((x & 1) ? 2 : 0), (*rope)[3]);
    }
    // Zig-zag paper streamers hanging from the rope.
    for (int side = -1; side <= 1; side += 2) {
      const int sx = cx + side * (hw - 1);
      c.stamp(sx - 1, ry + 3, {"33", ".3", "33", "3.", "33", ".3"}, {{'3', pal::paper[3]}});
    }
  }
  finish(c);
}

void broken_pillar(Canvas& c, int cx, int ground, int top, int hw, const Ramp& s, const Ramp* ivy) {
  for (int x = cx - hw; x <= cx + hw; ++x) {
    // Jagged, broken top.
    const int t = top + (noise(x / 2, 5, 41) % 7) + std::abs(x - cx + hw / 3) / 2;
    // The shaft is drawn column by column from its own broken top down, so each column's first
    // pixel can be lit as the fracture edge.
    for (int y = t; y <= ground + 6; ++y) {
      const int k = x - (cx - hw);
      // Fluting: light and dark grooves down the shaft.
      int sh = k % 4 == 0 ? 3 : (k % 4 == 3 ? 1 : 2);
      // The right part drops one shade on top of the fluting, which makes the shaft look round.
      if (x > cx + hw / 3) sh = std::max(0, sh - 1);
      if (y == t) sh = 3;
      c.px(x, y, s[sh]);
    }
  }
  // Base and a capital ring near the foot.
  c.fill_rect(cx - hw - 2, ground - 3, 2 * hw + 5, 4, s[2]);
  c.hline(cx - hw - 2, cx + hw + 2, ground - 3, s[3]);
  c.hline(cx - hw - 2, cx + hw + 2, ground, s[0]);
  if (ivy) {
    for (int y = top + 8; y <= ground - 4; ++y) {
      // The ivy changes column every five rows, from left to centre to right and back to the left;
      // with hw 10 that is -5, 0 and 5 from cx.
      const int x = cx - hw / 2 + ((y / 5) % 3) * hw / 2 - (y % 5 == 0 ? 1 : 0);
      c.px(x, y, (*ivy)[2]);
      if (y % 4 == 0) {
        c.px(x - 1, y, (*ivy)[3]);
        c.px(x + 1, y + 1, (*ivy)[1]);
      }
    }
  }
  finish(c);
}

void hut(Canvas& c, int cx, int ground, int hw, int wall_h, int roof_h, const Ramp& wall, const Ramp& roof,
         const Ramp& frame, const Ramp* banner) {
  if (banner) {
    // A tall pole beside the hut with a long cloth banner on it.
    const int px = cx + hw + 9;
    // Pole top and cloth use fixed rows, 3 and 6 to 44, so they don't move with the hut's height.
    for (int y = 3; y <= ground + 4; ++y) {
      c.px(px, y, frame[2]);
      c.px(px + 1, y, frame[0]);
    }
    c.hline(px, px + 9, 5, frame[2]);
    for (int y = 6; y <= 44; ++y)
      for (int x = px + 2; x <= px + 8; ++x) {
        int sh = x == px + 2 ? 3 : (x == px + 8 ? 1 : 2);
        if (y == 6 || y == 44) sh = 0;
        if (x == px + 5 && y > 12 && y < 38 && y % 6 != 0) sh = 0;  // a brushed column of writing
        // The cloth drops by 0 to 2 pixels with its distance from the pole, so it sags at the free
        // end.
        c.px(x, y + (x - px) / 4, (*banner)[sh]);
      }
  }
  const int wall_top = ground - wall_h;
  // Walls with corner posts and a sill.
  for (int y = wall_top; y <= ground + 4; ++y)
    for (int x = cx - hw; x <= cx + hw; ++x) {
      int s = x > cx + hw / 3 ? 1 : 2;
      if ((x - cx + hw) % 6 == 0) s = 1;
      c.px(x, y, wall[s]);
    }
  c.fill_rect(cx - hw, wall_top, 2, wall_h + 5, frame[2]);
  c.fill_rect(cx + hw - 1, wall_top, 2, wall_h + 5, frame[0]);
  c.hline(cx - hw, cx + hw, ground - 1, frame[1]);
  // Door: dark opening with a lit frame.
  const int dh = wall_h * 2 / 3, dw = std::max(3, hw / 3);
  c.fill_rect(cx - dw / 2, ground - dh, dw, dh, pal::outline_soft);
  c.vline(cx - dw / 2 - 1, ground - dh, ground, frame[3]);
  // dw % 2 puts the frame just past the opening for odd and even widths: 5 fills -2 to 2 and 6
  // fills -3 to 2, and both get the frame at 3.
  c.vline(cx + dw / 2 + dw % 2, ground - dh, ground, frame[1]);
  c.hline(cx - dw / 2 - 1, cx + dw / 2 + dw % 2, ground - dh - 1, frame[3]);
  // Roof: overhanging, straight sides, a ridge beam on top.
  const int eaves = hw + hw / 3 + 2;
  for (int y = wall_top - roof_h; y <= wall_top + 1; ++y) {
    const int t = y - (wall_top - roof_h);
    // Widens evenly from the ridge to the eaves: with hw 18 and roof_h 20 the half width is 4 at
    // the top, 15 half-way and 26 at the wall.
    const int half = hw / 4 + (eaves - hw / 4) * t / std::max(1, roof_h);
    for (int x = cx - half; x <= cx + half; ++x) {
      int s = x < cx - half / 3 ? 3 : (x < cx + half / 3 ? 2 : 1);
      if ((t + (x & 1)) % 4 == 0) s = std::max(0, s - 1);  // thatch or tile rows
      // The last two rows lie over the top of the wall and are darkened after the tile pattern, as
      // the shadow under the eaves.
      if (y >= wall_top) s = 0;
      c.px(x, y, roof[s]);
    }
  }
  c.hline(cx - hw / 4 - 2, cx + hw / 4 + 2, wall_top - roof_h - 1, frame[2]);
  finish(c);
}

void gate(Canvas& c, int cx, int ground, int hw, int height, const Ramp& wood, bool broken) {
  const int top = ground - height;
  auto pillar = [&](int x, int t) {
    for (int y = t; y <= ground + 6; ++y) {
      c.px(x - 3, y, wood[3]);
      c.fill_rect(x - 2, y, 3, 1, wood[2]);
      c.px(x + 1, y, wood[1]);
      c.px(x + 2, y, wood[0]);
    }
  };
  // A beam four pixels thick along a line, lit on its upper face.
  auto beam = [&](int x0, int y0, int x1, int y1) {
    // Steps along x alone, one column at a time, so it suits beams flatter than 45 degrees; a
    // steeper one would have gaps. The ends may come in either order.
    const int steps = std::max(1, std::abs(x1 - x0));
    for (int i = 0; i <= steps; ++i) {
      const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
      c.px(x, y, wood[3]);
      c.px(x, y + 1, wood[2]);
      c.px(x, y + 2, wood[1]);
      c.px(x, y + 3, wood[0]);
    }
  };
  const int left = cx - hw + 5, right = cx + hw - 5;
  if (broken) {
    // One post snapped half-way; the lintel has slid off it and leans
    // from the standing post down past the stump.
    const int stump = top + height / 2;
    pillar(right, top + 4);
    pillar(left, stump);
    c.px(left - 3, stump - 1, wood[3]);
    c.px(left - 1, stump - 2, wood[2]);
    c.px(left + 1, stump - 1, wood[1]);
    // Drawn after both posts, so the fallen lintel lies in front of them.
    beam(cx + hw, top + 2, cx - hw + 1, stump + 6);
    c.fill_rect(right - 3, top + 14, 6, 2, wood[1]);  // stub of the tie beam
  } else {
    pillar(left, top + 4);
    pillar(right, top + 4);
    for (int x = cx - hw; x <= cx + hw; ++x) {
      const int lift = std::abs(x - cx) > hw - 3 ? 1 : 0;  // upswept ends
      c.px(x, top - lift, wood[3]);
      c.px(x, top + 1 - lift, wood[2]);
      c.px(x, top + 2 - lift, wood[1]);
      c.px(x, top + 3 - lift, wood[0]);
    }
    // 2 * hw - 5 columns starting at cx - hw + 3 end at cx + hw - 3, the same span as the lit line
    // below.
    c.fill_rect(cx - hw + 3, top + 10, 2 * hw - 5, 3, wood[1]);
    c.hline(cx - hw + 3, cx + hw - 3, top + 10, wood[2]);
  }
  finish(c);
}

}  // namespace datagen::scenery
