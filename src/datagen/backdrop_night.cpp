// Theme 7, night among tall trunks (tiles 300..343 of "map5.bmp"): dark
// fir ridges under a faint moonlit haze, lit stone lanterns, a small shrine
// with warm windows, fireflies in the grass, tall cedars and a stone fence.
#include <cmath>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

// Paints the night scenery into block b of a sheet, one tile or group of tiles at a time. Colours
// start as fixed ramps and are faded towards haze by the depth of their tile, through at() for
// hills and ridges and mats_at() for objects. Most objects get a Pic of their own, which is
// outlined once, sunk into a ground bank and then put on the sheet. The bank ramps are shared with
// paint_depths, so the feet of objects and the ground below draw on the same colours.
constexpr Rgb haze{40, 58, 96};

const Ramp night_leaf = ramp({12, 24, 34}, {20, 38, 50}, {32, 58, 68}, {62, 94, 100});
const Ramp night_grass = ramp({14, 28, 34}, {22, 42, 48}, {36, 64, 66}, {70, 104, 100});
const Ramp night_soil = ramp({18, 18, 26}, {30, 28, 38}, {46, 42, 52}, {70, 66, 78});
const Rgb firefly{214, 236, 150};

// Objects are faded by half the amount at() uses for land at the same depth, so they stay clearer
// than the hills.
Mats mats_at(int k) {
  Mats m;
  m.leaf = night_leaf;
  m.bark = ramp({26, 22, 30}, {42, 36, 44}, {62, 54, 62}, {94, 86, 96});
  m.stone = ramp({34, 40, 54}, {54, 62, 80}, {80, 90, 110}, {120, 132, 152});
  m.wood = ramp({40, 28, 30}, {62, 44, 42}, {88, 64, 56}, {122, 92, 76});
  m.roof = ramp({24, 28, 40}, {38, 44, 60}, {56, 64, 84}, {84, 94, 118});
  m.wall = ramp({60, 50, 50}, {86, 74, 70}, {116, 102, 92}, {150, 136, 120});
  m.straw = ramp({70, 62, 44}, {100, 88, 60}, {132, 118, 80}, {170, 156, 110});
  m.water = ramp({20, 30, 52}, {34, 50, 80}, {70, 92, 130}, {170, 190, 220});
  m.accent = ramp({80, 24, 30}, {118, 36, 40}, {150, 56, 54}, {186, 96, 86});
  m.line = mix(pal::outline, haze, 40);
  m.glow = ramp(pal::gold).c[2];
  return fade(m, haze, depth(k) / 2);
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
// Callers pass a ramp already faded by at(), so the outline is tinted with the layer's own darkest
// tone before its further half-depth fade.
Rgb line_at(const Ramp& r, int k) { return fade(mix(pal::outline, r.c[0], 60), haze, depth(k) / 2); }

// Below the path the night woods sink into darkness; fireflies drift there.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({10, 16, 28}, {16, 24, 40}, {26, 36, 56}, {40, 52, 76});
  d.bank[1] = ramp({8, 14, 26}, {13, 20, 34}, {22, 30, 48}, {36, 46, 68});
  d.bank[2] = ramp({7, 12, 22}, {11, 17, 30}, {18, 26, 42}, {32, 42, 62});
  d.bank[3] = ramp({6, 10, 20}, {9, 14, 26}, {15, 22, 36}, {28, 38, 56});
  d.dark = true;
  // Needs night_leaf to be initialised already. Globals in one file are set up in order of
  // definition, so depths must stay below it.
  d.tips = fade(night_leaf, haze, 50);
  d.flock = {120, 140, 96};
  d.seed = 310;
  d.far = Rgb{18, 26, 44};
  return d;
}();

}  // namespace

void paint_night(SheetImage& s, int b) {
  // 24..26 / 34..36: far ridges with a moonlit rim.
  {
    const Ramp rock = at(ramp({30, 40, 70}, {44, 58, 92}, {64, 80, 116}, {100, 118, 152}), 24);
    // Unlike rock, the rim does not go through at(), so it keeps its full brightness against the
    // hazy ridge.
    const Ramp rim = ramp({60, 76, 112}, {80, 98, 136}, {108, 126, 164}, {150, 166, 198});
    Profile ridge = [](int x) { return 46 + wave(x, 200, {{1, 16, 2.6}, {2, 10, 0.9}, {3, 5, 1.7}, {8, 1.5, 0.0}}); };
    put_range(s, b, range(rock, rim, rock.c[3], ridge, 3, 324));
  }
  // 3|4, 20|21, 5: fir-covered hills, darker as they come nearer.
  put_pair(s, b, 3, trees(200, {20, 30, 5, 7, true, 303, 8}, at(night_leaf, 3), at(night_leaf, 3).c[3]));
  // Seeds here are mostly 300 plus the tile number, which gives each layer its own random pattern.
  put_pair(s, b, 20, trees(200, {15, 32, 6, 9, true, 320, 10}, at(night_leaf, 20), line_at(at(night_leaf, 20), 20)));
  put_one(s, b, 5, trees(100, {8, 24, 6, 9, true, 305, 4}, at(night_leaf, 5), line_at(at(night_leaf, 5), 5)));
  // 2: dark hills.
  {
    const Ramp r = at(night_grass, 2);
    Profile surf = [](int x) { return 30 + wave(x, 100, {{1, 8, 0.9}, {2, 4, 2.6}}); };
    put_one(s, b, 2, band(100, surf, {r, line_at(r, 2), true, 7, Tex::grass, 302}));
  }
  // 1: nearer rise; crest at x 90 for tile 41.
  const Profile surf1 = crest(90, band1_seat, 24, 6);
  {
    const Ramp r = at(night_grass, 1);
    put_one(s, b, 1, band(100, surf1, {r, line_at(r, 1), true, 8, Tex::grass, 301}));
  }
  // 41: a small lit lantern.
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    stone_lantern(p, 50, small_foot, 40, m, true);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a tall cedar, crown on top, long trunk.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    // The trunk goes in first so that the crown, based at row 200, covers its upper part; below
    // that the bare trunk runs on to the bottom of the stack.
    trunk(p, 50, 80, 300, 8, 16, m.bark, 318);
    conifer(p, 50, 200, 196, 66, m.leaf, m.bark, 319);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 170, 250);
    put_stack(s, b, 18, p);
  }
  // 30/40: a small shrine with warm light in its lattice.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    house(p, 18, 82, 118, 28, 30, m, false, 330);
    // Painted over the finished wall, so it must follow house(). Columns and rows divisible by 4
    // are left as bars: the first pane covers x 25..27 and y 97..99.
    for (int y = 96; y < 108; ++y)
      for (int x = 24; x < 46; ++x)
        if ((x % 4) != 0 && (y % 4) != 0) p.px(x, y, m.glow);
    stone_lantern(p, 8, 124, 26, m, true);
    stone_lantern(p, 92, 124, 26, m, true);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 122, 160);
    put_stack(s, b, 30, p);
  }
  // 9 / 19: a tall lit lantern post; 19 is its stone shaft.
  {
    Mats m = mats_at(9);
    Pic top(100, 100), shaft(100, 100, false, true);
    auto post = [&](Pic& p, int y0) {
      for (int y = y0; y < 100; ++y)
        for (int x = 22; x < 38; ++x) {
          int sh = x < 24 ? 3 : (x > 35 ? 1 : 2);
          // Joints fall on rows 0 and 50, with a second dark row that spares the two lit columns
          // on the left. The top piece covers rows 66..99 and so has none; the next joint is row 0
          // of the shaft tile below.
          if (y % 50 == 0 || (y % 50 == 1 && x > 23)) sh = 0;
          p.px(x, y, m.stone.c[sh]);
        }
    };
    post(shaft, 0);
    post(top, 66);
    for (int y = 60; y < 66; ++y)
      for (int x = 12; x < 48; ++x) top.px(x, y, m.stone.c[y == 60 ? 3 : 1]);
    for (int y = 36; y < 60; ++y)
      for (int x = 16; x < 44; ++x) {
        int sh = x < 19 ? 3 : (x > 40 ? 1 : 2);
        const bool window = x > 20 && x < 40 && y > 40 && y < 56;
        // Bars stand at x 25, 30 and 35, which splits the window's columns 21..39 into four panes
        // of four.
        if (window) top.px(x, y, (x - 20) % 5 == 0 ? m.wood.c[0] : m.glow);
        else top.px(x, y, m.stone.c[sh]);
      }
    roof(top, 10, 50, 36, 18, m.roof, false, 392);
    blob(top, 30, 15, 4, 4, m.stone, 393, 0.0, 0.2);
    top.outline(m.line);
    shaft.outline(m.line);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: a great rock bound with a sacred rope.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    rock(p, 50, 104, 40, 34, m.stone, 327);
    for (int x = 14; x < 86; ++x) {
      // The rope sags in half a sine wave. The cast drops the fraction, so it runs from row 86 at
      // the ends to row 89 at x 50.
      const int y = 86 + static_cast<int>(4 * std::sin((x - 14) / 72.0 * 3.14159));
      // Skips columns where the rock has no pixel at this row, so the rope ends at the rock's
      // edge.
      if (p.key_at(x, y)) continue;
      p.px(x, y, m.straw.c[3]);
      p.px(x, y + 1, m.straw.c[1]);
    }
    // Paper strips with a zigzag: rows 3..5 of the eight shift one pixel to the right.
    for (int x : {30, 50, 70})
      for (int k = 0; k < 8; ++k) p.px(x + ((k / 3) % 2), 92 + k, fade(pal::paper[2], haze, depth(27)));
    // Cuts the rock off flat below row 117. This has to come before the outline, which then
    // follows the cut edge.
    for (int x = 8; x < 92; ++x)
      for (int y = 118; y < 140; ++y) p.px(x, y, key);
    p.outline(m.line);
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
  }
  // 33/43: a low stone fence; copies join end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int x = 0; x < 100; ++x)
      for (int y = 98; y < 118; ++y) {
        int sh = y < 101 ? 3 : 2;
        // The blocks are 25 columns wide and four fill the 100 exactly, so the dark joint at x 99
        // meets a fresh block at x 0 of the next copy.
        if (x % 25 == 24 || y == 108 || y == 117) sh = 0;
        else if (x % 25 > 20) sh = 1;
        p.px(x, y, m.stone.c[sh]);
      }
    for (int x = 0; x < 100; ++x) p.px(x, 97, m.stone.c[1]);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a cedar on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    // The seat is a row within the lower tile, so 100 moves it into the two-tile picture; 2 more
    // sets the foot just below the surface.
    cedar(p, 50, 100 + band7_seat + 2, 116, 48, m, 329);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
