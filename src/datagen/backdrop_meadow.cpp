// Theme 1, the sunny meadow (tiles 0..43 of "map5.bmp", sharing its rows
// with the goal, flag and clouds): snowy blue range, rolling green hills, a
// farmhouse near the start, a fire-watch tower, pines and hedges.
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
    put_one(s, b, 2, p);
  }
  // 1: nearer hills; the crest at x 72..108 carries tile 41.
  const Profile surf1 = seat([](int x) { return 26 - 16 * std::cos((x - 90) * 0.0628319) + wave(x - 90, 100, {{2, 4, 0.0}}); },
                             80, 100, band1_seat, 100, 10);
  {
    const Ramp r = at(grass, 1);
    put_one(s, b, 1, band(100, surf1, {r, line_at(r, 1), true, 9, Tex::grass, 1}));
  }
  // 41: a small lone tree (stands on bands 1 and 0).
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    round_tree(p, 50, small_foot, 44, 15, m, 41);
    for (int x = 40; x <= 60; ++x) p.px(x, static_cast<int>(small_foot), m.leaf.c[0]);
    p.outline(m.line);
    put_one(s, b, 41, p);
  }
  // 0: the meadow in front, with flowers; level at x 72..108 for tile 41.
  const Profile surf0 = seat([](int x) { return 33 - 3 * std::cos((x - 90) * 0.0628319) + wave(x, 100, {{2, 2, 1.3}, {5, 1, 0.1}}); },
                             76, 104, band0_seat, 100, 10);
  {
    const Ramp r = at(meadow_green, 0);
    Pic p = band(100, surf0, {r, line_at(r, 0), true, 12, Tex::meadow, 3});
    speckle(p, surf0, 3, 30, 14, fade(pal::white, haze, depth(0)), 31);
    speckle(p, surf0, 3, 30, 8, fade(pal::gold[2], haze, depth(0)), 32);
    speckle(p, surf0, 4, 40, 6, fade(pal::charm_red[3], haze, depth(0)), 33);
    put_one(s, b, 0, p);
  }
  // 18/28/38: a tall pine, crown high, trunk down to the bottom.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    pine(p, 52, 300, 292, 92, m, 18);
    p.outline(m.line);
    put_stack(s, b, 18, p);
  }
  // 30/40: a thatched farmhouse near the start, sitting in the meadow.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    bush(p, 86, 124, 12, 9, m.leaf, 30);
    house(p, 12, 84, 122, 28, 40, m, true, 30);
    bush(p, 10, 126, 10, 8, m.leaf, 31);
    p.outline(m.line);
    put_stack(s, b, 30, p);
  }
  // 6: foreground slope; level at x 18..82 where tile 27/37 stands.
  const Profile surf6 = seat([](int x) { return 26 - 10 * std::cos((x - 50) * 0.0628319) + wave(x - 50, 100, {{2, 4, 0.0}}); },
                             30, 70, band6_seat, 100, 12);
  {
    const Ramp r = at(ramp({34, 92, 46}, {54, 128, 52}, {92, 168, 66}, {150, 204, 100}), 6);
    Pic p = band(100, surf6, {r, line_at(r, 6), true, 10, Tex::grass, 6});
    speckle(p, surf6, 4, 60, 5, fade(pal::white, haze, depth(6)), 61);
    put_one(s, b, 6, p);
  }
  // 31: a pond set into band 6 (column 4 only).
  {
    Pic p(100, 100);
    const Mats m = mats_at(31);
    blob(p, 50, 58, 40, 13, m.stone, 310, 0.2, 0.0);
    for (int y = 47; y < 70; ++y)
      for (int x = 14; x < 87; ++x) {
        const double nx = (x - 50) / 34.0, ny = (y - 59) / 10.0;
        if (nx * nx + ny * ny > 1) continue;
        int sh = ny < -0.5 ? 0 : 1;
        if (noise(x / 5, y, 311) > 225) sh = 3;
        else if (noise(x / 3, y, 312) > 200) sh = 2;
        p.px(x, y, m.water.c[sh]);
      }
    tuft(p, 18, 56, 9, 4, m.leaf, 313);
    tuft(p, 80, 62, 8, 4, m.leaf, 314);
    put_one(s, b, 31, p);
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
    put_stack(s, b, 27, p);
  }
  // 7: near grass band with tall blades; level at x 68..112 for tile 29/39.
  const Profile surf7 = seat([](int x) { return 21 - 7 * std::cos((x - 90) * 0.0628319) + wave(x - 90, 100, {{3, 3, 0.0}}); },
                             76, 104, band7_seat, 100, 12);
  {
    const Ramp r = at(ramp({30, 84, 44}, {48, 118, 50}, {84, 158, 62}, {140, 196, 94}), 7);
    Pic p = band(100, surf7, {r, line_at(r, 7), true, 10, Tex::grass, 7});
    for (int i = 0; i < 12; ++i) {
      const int x = i * 8 + noise(i, 0, 7) % 6;
      tuft(p, x, static_cast<int>(surf7(x)) + 2, 6 + noise(i, 1, 7) % 5, 3, r, 70 + i);
    }
    p.outline(line_at(r, 7));
    put_one(s, b, 7, p);
  }
  // 33/43: hedge and a bamboo fence; three copies stand side by side.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int i = 0; i < 5; ++i) bush(p, i * 20 + 8, 110, 14, 12, m.leaf, 330 + i % 2);
    fence(p, 0, 100, 118, 22, 20, m.straw);
    for (int x = 0; x < 100; ++x) p.px(x, 118, m.leaf.c[0]);
    p.outline(m.line);
    put_stack(s, b, 33, p);
  }
  // 29/39: a tall cedar on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    cedar(p, 50, 100 + band7_seat + 2, 116, 46, m, 29);
    p.outline(m.line);
    put_stack(s, b, 29, p);
  }
  // 32: a patch of flowers set into band 7 (column 5 only).
  {
    Pic p(100, 100);
    Mats m = mats_at(32);
    for (int i = 0; i < 7; ++i) {
      const int x = 20 + i * 10 + noise(i, 0, 32) % 5, y = 34 + noise(i, 1, 32) % 14;
      tuft(p, x, y + 4, 6, 3, m.leaf, 320 + i);
      const Rgb petal = i % 3 == 0 ? fade(pal::white, haze, depth(32))
                                   : (i % 3 == 1 ? fade(pal::gold[2], haze, depth(32)) : m.accent.c[3]);
      for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) p.px(x + dx, y - 3 + dy, petal);
      p.px(x, y - 3, fade(pal::gold[1], haze, depth(32)));
    }
    put_one(s, b, 32, p);
  }
  // 42: silver grass whose lower half hides behind band 8.
  {
    Pic p(100, 100);
    Mats m = mats_at(42);
    pampas(p, 50, 99, 92, 11, m, 42);
    tuft(p, 36, 99, 40, 6, m.leaf, 421);
    tuft(p, 64, 99, 36, 6, m.leaf, 422);
    p.outline(m.line);
    put_one(s, b, 42, p);
  }
  // 8: bottom band, grass over dark soil.
  {
    const Ramp r = at(soil, 8);
    const Ramp cap = at(ramp({28, 80, 42}, {44, 110, 48}, {78, 148, 60}, {132, 190, 90}), 8);
    Profile surf = [](int x) { return 12 + wave(x, 100, {{1, 4, 0.8}, {2, 3, 0.1}}); };
    Ground g{r, line_at(cap, 8), true, 10, Tex::soil, 8, &cap, 9};
    put_one(s, b, 8, band(100, surf, g));
  }
}

}  // namespace datagen::bd::generic
