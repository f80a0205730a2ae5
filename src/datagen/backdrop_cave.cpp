// Theme 8, the cave (tiles 350..393 of "map5.bmp"): far walls of spiky rock
// sinking into the dark, stalagmites, teal crystals and pale glowing caps,
// an underground pool, an old mine frame near the start.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

// Far rock fades into a dim violet murk rather than into light.
constexpr Rgb haze{34, 32, 46};

const Ramp cave_rock = ramp({30, 28, 36}, {50, 46, 58}, {76, 70, 84}, {112, 104, 118});
const Ramp crystal_teal = ramp(pal::teal);
const Rgb glow_cap{170, 228, 210};

Mats mats_at(int k) {
  Mats m;
  m.leaf = ramp({24, 44, 44}, {34, 64, 60}, {52, 92, 82}, {90, 132, 116});
  m.bark = ramp(pal::wood);
  m.stone = cave_rock;
  m.wood = ramp({48, 34, 28}, {74, 52, 38}, {104, 76, 52}, {140, 106, 74});
  m.roof = m.wood;
  m.wall = cave_rock;
  m.straw = ramp(pal::straw);
  m.water = ramp({12, 34, 44}, {20, 56, 66}, {40, 96, 100}, {120, 190, 180});
  m.accent = tone(crystal_teal, 82);  // dimmer than the jade pickups
  m.line = pal::black;
  m.glow = pal::gold[2];
  return fade(m, haze, depth(k));
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
Rgb line_at(const Ramp&, int k) { return fade(pal::black, haze, depth(k) / 2); }

// Below the ledges the cave drops into the dark, with still water far down
// that catches a faint teal glow.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({10, 10, 16}, {18, 17, 26}, {30, 28, 40}, {46, 44, 58});
  d.bank[1] = ramp({8, 8, 13}, {14, 14, 21}, {24, 23, 33}, {40, 38, 52});
  d.bank[2] = ramp({7, 7, 11}, {11, 11, 17}, {20, 19, 28}, {36, 34, 48});
  d.bank[3] = ramp({5, 9, 12}, {9, 18, 22}, {20, 48, 52}, {60, 130, 124});
  d.dark = true;
  d.tips = fade(cave_rock, haze, 90);
  d.spires = true;
  d.flock = {70, 150, 136};
  d.seed = 360;
  d.far = Rgb{14, 14, 20};
  return d;
}();

// Skyline of rock bristling with spires: a wave plus narrow spikes.
Profile spiky(double base, double spike, int period, int every, int seed, std::initializer_list<Harm> hs) {
  std::vector<Harm> v(hs);
  return [=](int x) {
    double w = base;
    for (const Harm& h : v) w += h.amp * std::sin(6.283185307179586 * h.k * x / period + h.phase);
    const int cell = wrap(x, period) / every, off = wrap(x, period) % every;
    const double hgt = spike * (0.4 + 0.6 * noise(cell, 0, seed) / 255.0);
    const double t = std::abs(off - every / 2.0) / (every / 2.0);
    return w - hgt * std::max(0.0, 1.0 - t * 1.3);
  };
}

// The cave's vault: the top rows of a picture dissolve into the dark, so
// walls and columns rise out of sight instead of ending on a line.
constexpr Rgb vault{8, 8, 12};
void into_vault(Pic& p, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < p.w(); ++x)
      if (!p.key_at(x, y) && bayer(x, y) * 16 + 8 < (rows - y) * 256 / rows) p.px(x, y, vault);
}

}  // namespace

void paint_cave(SheetImage& s, int b) {
  // 24..26 / 34..36: the far cave wall, filling the view from the top of
  // the range down: dim rock with dark hollows and a few far crystals
  // glinting, its top lost in the vault.
  {
    const Ramp wall = ramp({16, 15, 22}, {24, 22, 32}, {34, 31, 44}, {50, 46, 62});
    Pic p(200, 200, true);
    ground(p, [](int) { return 0.0; }, {wall, wall.c[1], false, 6, Tex::rock, 374});
    // Hollows: dark mouths further in, lit on their lower lip.
    for (int i = 0; i < 7; ++i) {
      const double cx = 14 + i * 28 + noise(i, 0, 375) % 12, cy = 60 + noise(i, 1, 375) % 110;
      const double rx = 8 + noise(i, 2, 375) % 9, ry = 6 + noise(i, 3, 375) % 10;
      for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
          const double nx = (x - cx) / rx, ny = (y - cy) / ry;
          const double r2 = nx * nx + ny * ny;
          if (r2 > 1) continue;
          p.px(x, y, r2 > 0.7 && ny > 0.3 ? wall.c[2] : vault);
        }
    }
    // Hanging ribs of rock between the hollows.
    for (int i = 0; i < 10; ++i) {
      const int x0 = i * 20 + noise(i, 4, 376) % 8, len = 30 + noise(i, 5, 376) % 60;
      for (int k = 0; k < len; ++k) {
        const int w = std::max(1, 4 - k * 4 / len);
        for (int q = 0; q < w; ++q) p.px(x0 + q, k + 20, q == 0 ? wall.c[3] : wall.c[2]);
      }
    }
    for (int i = 0; i < 9; ++i) {
      const int x = noise(i, 6, 377) % 200, y = 70 + noise(i, 7, 377) % 120;
      p.px(x, y, fade(crystal_teal.c[2], haze, 120));
      p.px(x, y - 1, fade(crystal_teal.c[1], haze, 140));
    }
    into_vault(p, 48);
    put_range(s, b, p);
  }
  // 3|4 and 20|21: nearer rock formations.
  {
    const Ramp r = at(cave_rock, 3);
    put_pair(s, b, 3, band(200, spiky(46, 20, 200, 20, 353, {{1, 9, 1.6}, {2, 6, 0.1}}), {r, r.c[3], true, 5, Tex::rock, 353}));
  }
  {
    const Ramp r = at(cave_rock, 20);
    put_pair(s, b, 20, band(200, spiky(48, 30, 200, 20, 370, {{1, 10, 2.9}, {3, 5, 1.2}}), {r, line_at(r, 20), true, 6, Tex::rock, 370}));
  }
  // 5: a row of stalagmites.
  {
    const Ramp r = at(cave_rock, 5);
    put_one(s, b, 5, band(100, spiky(50, 34, 100, 10, 355, {{1, 4, 0.3}, {2, 3, 1.5}}), {r, line_at(r, 5), true, 6, Tex::rock, 355}));
  }
  // 2: a rocky ridge.
  {
    const Ramp r = at(cave_rock, 2);
    put_one(s, b, 2, band(100, spiky(32, 10, 100, 20, 352, {{1, 8, 2.2}, {2, 4, 0.6}}), {r, line_at(r, 2), true, 7, Tex::rock, 352}));
  }
  // 1: a ledge; crest at x 90 for tile 41.
  const Profile surf1 = crest(90, band1_seat, 24, 6, 0.5);
  {
    const Ramp r = at(cave_rock, 1);
    Pic p = band(100, surf1, {r, line_at(r, 1), true, 7, Tex::rock, 351});
    crystal(p, 30, surf1(30) + 4, 12, at(crystal_teal, 1));
    p.outline(line_at(r, 1));
    put_one(s, b, 1, p);
  }
  // 41: a small cluster of crystals.
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    crystal(p, 50, small_foot, 26, m.accent);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a great column of dripstone from the vault into the depths.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    for (int y = 0; y < 300; ++y) {
      // Waisted where the hanging and the standing halves met.
      const double waist = std::abs(y - 150) / 150.0;
      const double hw = 12 + 16 * waist * waist + ((noise(0, y / 3, 368) % 3) - 1);
      for (int x = static_cast<int>(50 - hw); x <= static_cast<int>(50 + hw); ++x) {
        const double nx = (x - 50) / hw;
        int sh = nx < -0.5 ? 3 : nx < 0.2 ? 2 : nx < 0.7 ? 1 : 0;
        if (noise(1, y / 2, 368) < 40) sh = std::max(0, sh - 1);
        p.px(x, y, m.stone.c[sh]);
      }
    }
    stalagmite(p, 20, 300, 90, 20, m.stone, 369);
    p.outline(m.line);
    into_vault(p, 70);
    sink_feet(p, depths.bank[0], 170, 250);
    put_stack(s, b, 18, p);
  }
  // 30/40: an old mine frame with a hanging lamp.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    for (int x : {14, 80})
      for (int y = 60; y < 122; ++y)
        for (int k = 0; k < 6; ++k) p.px(x + k, y, m.wood.c[k == 0 ? 3 : (k == 5 ? 0 : 2)]);
    for (int x = 8; x < 92; ++x)
      for (int y = 54; y < 62; ++y) p.px(x, y, m.wood.c[y == 54 ? 3 : (y == 61 ? 0 : 2)]);
    for (int k = 0; k < 14; ++k) p.px(20 + k, 62 + k, m.wood.c[1]), p.px(79 - k, 62 + k, m.wood.c[1]);
    for (int y = 62; y < 72; ++y) p.px(50, y, m.stone.c[1]);
    blob(p, 50, 76, 4, 5, ramp(m.wood.c[0], m.glow, m.glow, pal::gold[3]), 301, 0.0, 0.6);
    for (int i = 0; i < 3; ++i) rock(p, 30 + i * 20, 120, 10, 7, m.stone, 3010 + i);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 122, 160);
    put_stack(s, b, 30, p);
  }
  // 9 / 19: a tall stalagmite spire; 19 is its ridged body.
  {
    Mats m = mats_at(9);
    Pic top(100, 100), shaft(100, 100, false, true);
    auto body = [&](Pic& p, int y0, int y1, bool taper) {
      for (int y = y0; y < y1; ++y) {
        const double t = taper ? double(y - y0) / (y1 - y0) : 1.0;
        const double hw = 2 + 15 * std::pow(t, 0.7);
        for (int x = static_cast<int>(29 - hw); x <= static_cast<int>(29 + hw); ++x) {
          const double nx = (x - 29) / hw;
          int sh = nx < -0.5 ? 3 : nx < 0.2 ? 2 : nx < 0.7 ? 1 : 0;
          if ((y % 25) < 2) sh = std::max(0, sh - 1);
          p.px(x, y, m.stone.c[sh]);
        }
      }
    };
    body(top, 0, 100, false);
    body(shaft, 0, 100, false);
    top.outline(m.line);
    shaft.outline(m.line);
    into_vault(top, 60);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: crystals growing from a rock on band 6.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    rock(p, 50, 116, 34, 18, m.stone, 377);
    crystal(p, 46, 104, 44, m.accent);
    crystal(p, 72, 108, 22, m.accent);
    p.outline(m.line);
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
  }
  // 33/43: a plank walkway on trestles; copies join end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int x = 0; x < 100; ++x)
      for (int y = 92; y < 97; ++y) p.px(x, y, m.wood.c[y == 92 ? 3 : (x % 10 == 0 ? 0 : 2)]);
    for (int x = 10; x < 100; x += 50) {
      for (int k = 0; k < 24; ++k) {
        p.px(x + k / 2, 97 + k, m.wood.c[1]);
        p.px(x + 20 - k / 2, 97 + k, m.wood.c[1]);
      }
    }
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a tall stalagmite on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    stalagmite(p, 50, 100 + band7_seat + 4, 116, 40, m.stone, 389);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
