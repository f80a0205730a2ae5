#include "datagen/backdrop_generic.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

namespace {

// Tips of trees or rock showing above a bank whose top is surface(x).
void tips(Pic& p, const Depths& d, std::initializer_list<std::pair<double, double>> at, const Profile& surface, int seed) {
  int i = 0;
  for (auto [x, h] : at) {
    const double base = surface(iround(x)) + 6;
    if (d.spires) stalagmite(p, x, base, h, h * 0.45, d.tips, seed + i);
    else if (d.pointed) conifer(p, x, base, h, h * 0.62, d.tips, d.tips, seed + i);
    else blob(p, x, base - h * 0.45, h * 0.55, h * 0.5, d.tips, seed + i, 0.3, 0.0);
    ++i;
  }
}

// A few far birds (a flat "v" each) or, in the dark, faint motes.
void flock(Pic& p, const Depths& d, int x0, int y0, int n, int seed) {
  for (int i = 0; i < n; ++i) {
    const int x = x0 + i * 9 + noise(i, 0, seed) % 6, y = y0 + noise(i, 1, seed) % 9;
    if (d.dark) {
      p.px(x, y, d.flock);
      continue;
    }
    // Wings up at the tips, the body a pixel lower.
    for (auto [dx, dy] : {std::pair{-2, -1}, {-1, 0}, {0, 1}, {1, 0}, {2, -1}}) p.px(x + dx, y + dy, d.flock);
  }
}

void put_clean(SheetImage& s, int b, int k, const Pic& p) {
  s.tile(b + k).clear();
  p.to_tile(s, b + k, 0, 0);
}

}  // namespace

void paint_depths(SheetImage& s, int b, const Depths& d) {
  // Band tops keep the seats the props use (k 41 on band 0, 27/37 on band 6,
  // 29/39 on band 7); tips keep clear of them.
  const Profile top0 = crest(90, band0_seat, 8, 3, 0.4);
  const Profile top6 = seat(crest(50, band6_seat, 14, 4, 1.1), 24, 76, band6_seat, 100, 12);
  const Profile top7 = crest(90, band7_seat, 10, 3, 2.0);
  const Profile top8 = [](int x) { return 12 + wave(x, 100, {{1, 3, 0.7}, {2, 2, 1.9}}); };
  {
    Pic p(100, 100, true);
    tips(p, d, {{24, 30}, {52, 22}}, top0, d.seed);
    sink(p, top0, d.bank[0].c[2], -12, 4);
    mist(p, top0, d.bank[0], d.seed + 1, 3, d.dark);
    put_clean(s, b, 0, p);
  }
  {
    Pic p(100, 100, true);
    mist(p, top6, d.bank[1], d.seed + 6, 3, d.dark);
    put_clean(s, b, 6, p);
  }
  {
    Pic p(100, 100, true);
    mist(p, top7, d.bank[2], d.seed + 7, 3, d.dark);
    put_clean(s, b, 7, p);
  }
  {
    Pic p(100, 100, true);
    mist(p, top8, d.bank[3], d.seed + 8, 4, d.dark);
    put_clean(s, b, 8, p);
  }
  // 31 and 32: overlays inside bands 6 and 7, a flock over the bank and a
  // paler wisp drifting in it.
  for (auto [k, bank, y] : {std::tuple{31, 1, 4}, {32, 2, 2}}) {
    Pic p(100, 100);
    flock(p, d, 22 + 10 * (k - 31), y, 5, d.seed + k);
    const Ramp& m = d.bank[bank];
    for (int x = 18; x < 84; ++x) {
      const int yy = 44 + iround(3 * std::sin(x * 0.11 + k));
      const int len = 2 + noise(x / 6, k, d.seed) % 2;
      for (int q = 0; q < len; ++q)
        if (bayer(x, yy + q) < 12) p.px(x, yy + q, m.c[d.dark ? 0 : 3]);
    }
    put_clean(s, b, k, p);
  }
  // The far bands' feet fade too, so no land mass stands under the horizon.
  for (auto [k, y0, y1] : {std::tuple{1, 30, 66}, {2, 44, 84}, {5, 62, 96}, {3, 64, 98}, {4, 64, 98}, {20, 64, 98}, {21, 64, 98}}) {
    Pic p(100, 100);
    Canvas t = s.tile(b + k);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) p.px(x, y, t.get(x, y));
    sink_rows(p, k == 1 ? d.bank[0].c[2] : d.far, y0, y1);
    put_clean(s, b, k, p);
  }
  // 42: tips rising out of the bottom bank, lower half behind band 8.
  {
    Pic p(100, 100);
    const Profile flat = [](int) { return 70.0; };
    tips(p, d, {{38, 52}, {64, 36}}, flat, d.seed + 42);
    sink(p, [](int) { return 0.0; }, d.bank[3].c[2], 30, 70);
    put_clean(s, b, 42, p);
  }
}

}  // namespace datagen::bd::generic
