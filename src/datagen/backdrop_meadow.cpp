// Theme 1, the sunny meadow (tiles 0..43 of "map5.bmp", sharing its rows
// with the goal, flag and clouds): snowy blue range, rolling green hills, a
// farmhouse near the start, a fire-watch tower, pines and hedges.
#include <algorithm>
#include <cmath>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

constexpr Rgb haze{172, 208, 234};

Mats mats_at(int k) {
  Mats m;
  m.leaf = ramp(pal::leaf);
  m.bark = ramp(pal::bark);
  m.stone = ramp(pal::stone);
  m.wood = ramp(pal::wood);
  m.roof = ramp(pal::stone);
  m.wall = ramp(pal::paper);
  m.straw = ramp(pal::straw);
  m.water = ramp({52, 110, 170}, {78, 146, 202}, {130, 190, 228}, {210, 236, 250});
  m.accent = ramp(pal::lacquer);
  m.line = mix(pal::outline, pal::leaf[0], 90);
  m.glow = pal::gold[3];
  return fade(m, haze, depth(k));
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
Rgb line_at(const Ramp& r, int k) { return fade(mix(pal::outline, r.c[0], 100), haze, depth(k)); }

const Ramp grass = ramp(pal::grass);
const Ramp meadow_green = ramp({44, 112, 52}, {70, 152, 60}, {112, 190, 76}, {176, 222, 116});
const Ramp soil = ramp(pal::soil);

// The valley below the meadow lies in morning fog, paler the lower it is.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({150, 186, 216}, {168, 200, 228}, {186, 214, 236}, {206, 226, 242});
  d.bank[1] = ramp({160, 194, 222}, {178, 208, 232}, {196, 220, 240}, {214, 232, 246});
  d.bank[2] = ramp({170, 202, 228}, {188, 216, 238}, {206, 226, 244}, {222, 236, 248});
  d.bank[3] = ramp({180, 210, 234}, {198, 222, 242}, {214, 232, 246}, {232, 242, 250});
  d.tips = fade(ramp(pal::leaf), haze, 150);
  d.pointed = false;
  d.flock = {84, 104, 136};
  d.seed = 10;
  d.far = haze;
  return d;
}();

}  // namespace

void paint_meadow(SheetImage& s, int b) {
  // 24..26 / 34..36: far snowy range.
  {
    const Ramp rock = at(ramp({62, 84, 128}, {92, 116, 158}, {128, 152, 190}, {186, 204, 228}), 24);
    const Ramp snow = at(ramp(pal::snow), 24);
    Profile ridge = [](int x) {
      return 44 + wave(x, 200, {{1, 16, 0.3}, {2, 11, 1.2}, {3, 6, 2.0}, {5, 3, 0.4}, {9, 1.5, 0.0}});
    };
    put_range(s, b, range(rock, snow, line_at(rock, 24), ridge, 16, 11));
  }
  // 3|4: far hills.
  {
    Ground g{at(grass, 3), line_at(at(grass, 3), 3), true, 6, Tex::grass, 21};
    Profile surf = [](int x) { return 34 + wave(x, 200, {{1, 10, 0.8}, {2, 7, 2.4}, {3, 4, 0.2}}); };
    Pic p = band(200, surf, g);
    for (int i = 0; i < 9; ++i) {
      const int x = 8 + i * 22 + noise(i, 0, 21) % 9;
      blob(p, x, surf(x) + 3, 4, 3.5, at(ramp(pal::leaf), 3), i, 0.2, 0.0);
    }
    put_pair(s, b, 3, p);
  }
  // 20|21: second row of far hills with tree clumps and field strips.
  {
    const Ramp r = at(grass, 20);
    Ground g{r, line_at(r, 20), true, 7, Tex::grass, 22};
    Profile surf = [](int x) { return 38 + wave(x, 200, {{1, 13, 2.0}, {2, 7, 0.5}, {4, 3, 1.0}}); };
    Pic p = band(200, surf, g);
    for (int x = 0; x < 200; ++x)
      for (int y = static_cast<int>(surf(x)) + 14; y < 100; ++y)
        if (((y + x / 9) / 7) % 3 == 0 && !p.key_at(x, y)) p.px(x, y, r.c[1]);
    Mats m = mats_at(20);
    for (int i = 0; i < 6; ++i) {
      const int x = 14 + i * 33 + noise(i, 1, 22) % 12;
      round_tree(p, x, surf(x) + 4, 14, 6, m, 40 + i);
    }
    p.outline(line_at(r, 20));
    put_pair(s, b, 20, p);
  }
  // 5: distant forest line.
  put_one(s, b, 5, trees(100, {9, 20, 7, 11, false, 5}, at(ramp(pal::leaf), 5), line_at(at(ramp(pal::leaf), 5), 5)));
  // 2: middle hills with hedgerows.
  {
    const Ramp r = at(grass, 2);
    Profile surf = [](int x) { return 30 + wave(x, 100, {{1, 9, 0.7}, {2, 5, 2.1}, {3, 2, 0.2}}); };
    Pic p = band(100, surf, {r, line_at(r, 2), true, 8, Tex::grass, 2});
    for (int x = 0; x < 100; ++x) {
      const int y = static_cast<int>(surf(x)) + 22 + static_cast<int>(wave(x, 100, {{2, 3, 0.4}}));
      p.px(x, y, r.c[0]);
      if (noise(x, 0, 2) < 150) p.px(x, y - 1, r.c[1]);
    }
    sink(p, surf, haze, 12, 46);
    put_one(s, b, 2, p);
  }
  // 1: nearer hills; the crest at x 72..108 carries tile 41.
  const Profile surf1 = seat([](int x) { return 26 - 16 * std::cos((x - 90) * 0.0628319) + wave(x - 90, 100, {{2, 4, 0.0}}); },
                             80, 100, band1_seat, 100, 10);
  {
    const Ramp r = at(grass, 1);
    Pic p = band(100, surf1, {r, line_at(r, 1), true, 9, Tex::grass, 1});
    sink(p, surf1, depths.bank[0].c[2], 6, 34);
    put_one(s, b, 1, p);
  }
  // 41: a small lone tree (stands on bands 1 and 0).
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    round_tree(p, 50, small_foot, 44, 15, m, 41);
    for (int x = 40; x <= 60; ++x) p.px(x, static_cast<int>(small_foot), m.leaf.c[0]);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a tall pine, crown high, trunk down to the bottom.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    pine(p, 52, 300, 292, 92, m, 18);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 170, 250);
    put_stack(s, b, 18, p);
  }
  // 30/40: a thatched farmhouse near the start, on a crag that rises out of
  // the fog.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    for (int y = 122; y < 200; ++y) {
      const double hw = 40 - (y - 122) * 0.22 + ((noise(0, y / 4, 30) % 5) - 2);
      for (int x = static_cast<int>(50 - hw); x <= static_cast<int>(50 + hw); ++x) {
        const double u = (x - (50 - hw)) / (2 * hw);
        int sh = u < 0.2 ? 3 : u < 0.6 ? 2 : 1;
        if (noise(x / 5, y / 3, 31) < 50) sh = std::max(0, sh - 1);
        p.px(x, y, m.stone.c[sh]);
      }
    }
    for (int x = 12; x < 88; ++x) p.px(x, 122, m.leaf.c[2]), p.px(x, 123, m.leaf.c[1]);
    bush(p, 84, 124, 10, 8, m.leaf, 30);
    house(p, 14, 80, 122, 28, 40, m, true, 30);
    bush(p, 14, 126, 9, 7, m.leaf, 31);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 138, 178);
    put_stack(s, b, 30, p);
  }
  // 9 / 19: wooden fire-watch tower; 19 repeats downwards.
  {
    const Mats m = mats_at(9);
    const Ramp& w = m.wood;
    Pic top(100, 100), shaft(100, 100, false, true);
    auto legs = [&](Pic& p, int y0, int y1) {
      for (int y = y0; y < y1; ++y) {
        for (int x = 12; x < 16; ++x) p.px(x, y, w.c[x == 12 ? 3 : x == 15 ? 1 : 2]);
        for (int x = 40; x < 44; ++x) p.px(x, y, w.c[x == 40 ? 2 : x == 43 ? 0 : 1]);
        // Ladder rungs every 10 px between the legs' inner rails.
        if (y % 10 == 0)
          for (int x = 24; x < 32; ++x) p.px(x, y, w.c[2]);
        for (int x : {23, 32}) p.px(x, y, w.c[1]);
        // Cross braces, one X per 50 px so the shaft joins itself.
        const int t = ((y % 50) + 50) % 50;
        const int xa = 16 + t * 24 / 50, xb = 39 - t * 24 / 50;
        p.px(xa, y, w.c[1]);
        p.px(xb, y, w.c[0]);
      }
    };
    legs(shaft, 0, 100);
    legs(top, 58, 100);
    // Platform, cabin, roof, bell.
    for (int x = 4; x < 54; ++x) {
      top.px(x, 56, w.c[3]);
      top.px(x, 57, w.c[1]);
      top.px(x, 58, w.c[0]);
    }
    for (int x = 4; x < 54; x += 5)
      for (int y = 46; y < 56; ++y) top.px(x, y, w.c[2]);
    for (int x = 4; x < 54; ++x) top.px(x, 46, w.c[2]);
    for (int y = 30; y < 46; ++y)
      for (int x = 9; x < 49; ++x) top.px(x, y, x < 12 ? w.c[2] : (x > 45 ? w.c[0] : w.c[1]));
    for (int y = 34; y < 42; ++y)
      for (int x = 20; x < 38; ++x) top.px(x, y, w.c[0]);
    blob(top, 29, 39, 3, 3.5, fade(ramp(pal::brass), haze, depth(9)), 90, 0.0, 0.1);
    roof(top, 8, 50, 30, 18, m.roof, false, 9);
    top.outline(m.line);
    shaft.outline(m.line);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: a large round tree standing on band 6.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    round_tree(p, 50, 100 + band6_seat + 4, 118, 36, m, 27);
    p.outline(m.line);
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
  }
  // 33/43: a row of treetops in the fog near the start; copies join end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int i = 0; i < 5; ++i) bush(p, i * 20 + 8, 116, 14, 12, m.leaf, 330 + i % 2);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a tall cedar on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    cedar(p, 50, 100 + band7_seat + 2, 116, 46, m, 29);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
