/*
 * Turns a theme's skylines into layer pictures and cuts them into the tile sheet. A theme shapes a
 * profile with seat or crest, draws it through range or band, may add detail to the returned
 * picture, and hands it to a put_ function that copies it into tiles 100 px apart. Profiles return
 * a y that grows downwards, so a smaller value means higher ground.
 */
#include "datagen/backdrop_generic.h"

#include <algorithm>
#include <cmath>

namespace datagen::bd::generic {

namespace {
int iround(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

int depth(int k) {
  switch (k) {
    case 24: case 25: case 26: case 34: case 35: case 36: return 150;
    case 3: case 4: return 122;
    case 20: case 21: return 104;
    case 5: return 88;
    case 2: return 72;
    case 1: return 58;
    case 41: return 48;
    case 0: case 18: case 28: case 38: case 30: case 40: return 38;
    case 6: case 31: case 9: case 19: case 27: case 37: return 34;
    case 7: case 32: case 33: case 43: case 29: case 39: return 28;
    default: return 22;  // 8 and 42: still behind the terrain, so never at full strength
  }
}

Profile seat(Profile p, int x0, int x1, double level, int period, int shoulder) {
  return [p, x0, x1, level, period, shoulder](int x) {
    // Distance from x to the span, measured around the period.
    auto dist = [&](int v) {
      // Both offsets wrap, so a span may cross the end of the period: with x0 76, x1 104 and
      // period 100, len is 28, and x 4 also gives 28, still inside.
      const int a = wrap(v - x0, period), len = wrap(x1 - x0, period);
      if (a <= len) return 0;
      return std::min(a - len, period - a);
    };
    const int d = dist(x);
    const double base = p(x);
    if (d == 0) return level;
    if (d >= shoulder) return base;
    const double t = double(d) / shoulder;
    // Smoothstep has zero slope at both ends, so the shoulder leaves the flat without a kink. With
    // shoulder 10 and d 6, t is 0.6 and the result lies 0.648 of the way back to base.
    return level + (base - level) * t * t * (3 - 2 * t);
  };
}

Profile crest(int centre, double level, double drop, double ripple, double phase) {
  return [=](int x) {
    const double a = 6.283185307179586 * (x - centre) / 100.0;
    const double bowl = (1 - std::cos(a)) / 2;
    // Both terms scale with bowl, which is 0 at the centre, so neither drop nor ripple can move
    // the seat.
    return level + drop * bowl + ripple * bowl * std::sin(2 * a + phase);
  };
}

Pic range(const Ramp& rock, const Ramp& cap, Rgb edge, const Profile& ridge, double cap_depth, int seed) {
  Pic p(200, 200, true);
  std::vector<double> r(200);
  for (int x = 0; x < 200; ++x) r[static_cast<size_t>(x)] = ridge(x);
  // Lookups past either side wrap, so the ridge must repeat every 200 px or the slopes break at
  // the seam.
  auto R = [&](int x) { return r[static_cast<size_t>(wrap(x, 200))]; };
  for (int x = 0; x < 200; ++x) {
    const int top = iround(R(x));
    for (int y = std::max(0, top); y < 200; ++y) {
      const int d = y - top;
      if (d == 0) {
        p.px(x, y, edge);
        continue;
      }
      // Facets: the slope above, followed down and to the right like gullies.
      const int fx = x - d / 2;
      const bool lit = R(fx + 3) < R(fx - 3) - 0.5;
      const double peak = 90 - R(fx);  // higher ridges keep more snow
      // At ridge 45 with cap_depth 4 the cap reaches 4 * (0.4 + 0.5) = 3.6 px down, before the
      // jitter.
      const bool snowy = d < cap_depth * (0.4 + peak / 90) + (noise(x / 2, y / 3, seed) % 5) - 2;
      const Ramp& m = snowy ? cap : rock;
      int s = lit ? 3 : 2;
      if (!snowy) s = lit ? 2 : 1;
      if (d > 55 + (noise(x / 5, 0, seed) % 10)) s = std::min(s, 1);
      if (!snowy && noise(fx / 2, y / 4, seed + 1) < 30) s = std::max(0, s - 1);
      p.px(x, y, m.c[s]);
    }
  }
  return p;
}

Pic band(int w, const Profile& surface, const Ground& g) {
  Pic p(w, 100, true);
  ground(p, surface, g);
  return p;
}

Pic trees(int w, const Treeline& t, const Ramp& leaf, Rgb edge) {
  Pic p(w, 100, true);
  treeline(p, t, leaf, edge);
  return p;
}

// Needs the ground painted beforehand: key pixels are skipped, so no speck floats in the open.
void speckle(Pic& p, const Profile& surface, int d0, int d1, int per_mille, Rgb c, int seed) {
  for (int x = 0; x < p.w(); ++x) {
    const int top = iround(surface(x));
    for (int d = d0; d <= d1; ++d)
      if (noise(x, top + d, seed) * 1000 / 256 < per_mille && !p.key_at(x, top + d)) p.px(x, top + d, c);
  }
}

void put_range(SheetImage& s, int b, const Pic& p) {
  p.to_tile(s, b + 24, 0, 0);
  p.to_tile(s, b + 25, 100, 0);
  p.to_tile(s, b + 26, 0, 0);
  p.to_tile(s, b + 34, 0, 100);
  p.to_tile(s, b + 35, 100, 100);
  p.to_tile(s, b + 36, 0, 100);
}

void put_pair(SheetImage& s, int b, int k, const Pic& p) {
  p.to_tile(s, b + k, 0, 0);
  p.to_tile(s, b + k + 1, 100, 0);
}

void put_stack(SheetImage& s, int b, int k, const Pic& p) {
  for (int r = 0; r * 100 < p.h(); ++r) p.to_tile(s, b + k + 10 * r, 0, 100 * r);
}

void put_one(SheetImage& s, int b, int k, const Pic& p) { p.to_tile(s, b + k, 0, 0); }

}  // namespace datagen::bd::generic
