// Theme 3, the dry plain at dusk (tiles 250..293 of "map5.bmp"): flat-topped
// mauve mountains with sunlit rims, tawny grass, a wayside statue, a bare
// tree, an abandoned tea stall, haystacks and a fire-bell ladder.
#include <algorithm>
#include <cmath>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

constexpr Rgb haze{176, 164, 168};

const Ramp dry_grass = ramp({96, 78, 44}, {136, 110, 56}, {176, 146, 74}, {214, 186, 110});
const Ramp olive = ramp({70, 72, 40}, {100, 100, 52}, {136, 132, 70}, {180, 172, 104});
const Ramp earth = ramp({62, 44, 36}, {94, 66, 48}, {128, 94, 64}, {166, 128, 90});

Mats mats_at(int k) {
  Mats m;
  m.leaf = olive;
  m.bark = ramp({54, 40, 38}, {82, 62, 54}, {114, 88, 72}, {152, 122, 98});
  m.stone = ramp({84, 80, 86}, {118, 112, 116}, {156, 148, 148}, {196, 188, 180});
  m.wood = ramp({70, 52, 40}, {106, 80, 58}, {144, 112, 80}, {184, 150, 108});
  m.roof = m.wood;
  m.wall = ramp({120, 100, 78}, {160, 136, 104}, {196, 172, 134}, {224, 206, 168});
  m.straw = ramp(pal::straw);
  m.water = ramp({70, 80, 96}, {100, 110, 124}, {140, 146, 150}, {190, 190, 180});
  m.accent = ramp(pal::lacquer);
  m.line = mix(pal::outline, m.bark.c[0], 80);
  m.glow = pal::gold[3];
  return fade(m, haze, depth(k));
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
Rgb line_at(const Ramp& r, int k) { return fade(mix(pal::outline, r.c[0], 90), haze, depth(k)); }

// Below the plain the land drops into a warm dusk haze.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({150, 136, 142}, {168, 154, 156}, {186, 172, 170}, {204, 192, 184});
  d.bank[1] = ramp({158, 144, 148}, {176, 162, 162}, {194, 180, 176}, {210, 198, 190});
  d.bank[2] = ramp({166, 152, 154}, {184, 170, 168}, {200, 188, 182}, {216, 206, 196});
  d.bank[3] = ramp({174, 160, 160}, {192, 178, 174}, {206, 196, 188}, {222, 214, 202});
  d.tips = fade(olive, haze, 130);
  d.pointed = false;
  d.flock = {92, 76, 88};
  d.seed = 260;
  d.far = haze;
  return d;
}();

}  // namespace

void paint_dusk(SheetImage& s, int b) {
  // 24..26 / 34..36: mesas with flat tops lit by the low sun.
  {
    const Ramp rock = at(ramp({80, 64, 96}, {110, 88, 120}, {146, 118, 144}, {196, 160, 170}), 24);
    const Ramp lit = at(ramp({150, 104, 80}, {190, 136, 92}, {222, 170, 110}, {244, 206, 150}), 24);
    Profile ridge = [](int x) {
      const double w = 50 + wave(x, 200, {{1, 22, 0.7}, {2, 12, 2.4}, {3, 6, 1.1}});
      return std::max(w, 26.0 + wave(x, 200, {{4, 2, 0.0}}));  // cut flat: table tops
    };
    put_range(s, b, range(rock, lit, line_at(rock, 24), ridge, 4, 324));
  }
  // 3|4: far dunes.
  {
    const Ramp r = at(ramp({110, 90, 90}, {144, 118, 104}, {180, 150, 120}, {214, 186, 150}), 3);
    Profile surf = [](int x) { return 40 + wave(x, 200, {{1, 8, 0.3}, {2, 7, 1.7}, {3, 3, 0.2}}); };
    put_pair(s, b, 3, band(200, surf, {r, line_at(r, 3), true, 5, Tex::sand, 253}));
  }
  // 20|21: rolling tan hills with a few bushes.
  {
    const Ramp r = at(dry_grass, 20);
    Profile surf = [](int x) { return 40 + wave(x, 200, {{1, 11, 2.3}, {2, 7, 0.4}, {4, 2, 1.0}}); };
    Pic p = band(200, surf, {r, line_at(r, 20), true, 6, Tex::grass, 270});
    for (int i = 0; i < 7; ++i) {
      const int x = 12 + i * 28 + noise(i, 1, 270) % 10;
      bush(p, x, surf(x) + 3, 5, 3.5, at(olive, 20), 2700 + i);
    }
    p.outline(line_at(r, 20));
    put_pair(s, b, 20, p);
  }
  // 5: a line of dry scrub.
  put_one(s, b, 5, trees(100, {11, 30, 5, 8, false, 255, 3}, at(olive, 5), line_at(at(olive, 5), 5)));
  // 2: the open plain.
  {
    const Ramp r = at(dry_grass, 2);
    Profile surf = [](int x) { return 28 + wave(x, 100, {{1, 6, 1.5}, {2, 3, 0.2}}); };
    put_one(s, b, 2, band(100, surf, {r, line_at(r, 2), true, 8, Tex::grass, 252}));
  }
  // 1: the nearer plain; crest at x 90 for tile 41.
  const Profile surf1 = crest(90, band1_seat, 22, 5, 0.6);
  {
    const Ramp r = at(dry_grass, 1);
    put_one(s, b, 1, band(100, surf1, {r, line_at(r, 1), true, 9, Tex::grass, 251}));
  }
  // 41: a wayside stone statue with a red bib.
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    jizo(p, 50, small_foot, 30, m);
    tuft(p, 40, static_cast<int>(small_foot), 6, 4, at(dry_grass, 41), 2910);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a tall bare tree (the select screen shows its top two tiles).
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    trunk(p, 50, 150, 300, 9, 13, m.bark, 268);
    bare_tree(p, 50, 170, 160, m, 269);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 170, 250);
    put_stack(s, b, 18, p);
  }
  // 30/40: an abandoned tea stall with a faded banner.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    house(p, 20, 78, 118, 24, 30, m, true, 280);
    for (int y = 70; y < 120; ++y) p.px(10, y, m.wood.c[y < 72 ? 3 : 1]);
    for (int y = 74; y < 104; ++y)
      for (int x = 11; x < 18; ++x) p.px(x, y, m.accent.c[x == 11 ? 3 : (y > 100 ? 1 : 2)]);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 122, 160);
    put_stack(s, b, 30, p);
  }
  // 9 / 19: a fire-bell ladder; 19 is the ladder, repeating downwards.
  {
    Mats m = mats_at(9);
    Pic top(100, 100), shaft(100, 100, false, true);
    auto ladder = [&](Pic& p, int y0) {
      for (int y = y0; y < 100; ++y) {
        for (int x : {16, 17, 40, 41}) p.px(x, y, m.wood.c[x == 16 || x == 40 ? 2 : 1]);
        if (y % 12 == 6)
          for (int x = 18; x < 40; ++x) p.px(x, y, m.wood.c[2]);
      }
    };
    ladder(shaft, 0);
    ladder(top, 44);
    // Bell under a small roof.
    for (int y = 30; y < 44; ++y)
      for (int x : {16, 17, 40, 41}) top.px(x, y, m.wood.c[1]);
    for (int x = 14; x < 44; ++x) top.px(x, 44, m.wood.c[2]);
    blob(top, 29, 36, 6, 6, fade(ramp(pal::brass), haze, depth(9)), 290, 0.0, 0.2);
    for (int x = 23; x < 36; ++x) top.px(x, 41, fade(pal::brass[0], haze, depth(9)));
    roof(top, 12, 46, 30, 14, m.roof, false, 291);
    top.outline(m.line);
    shaft.outline(m.line);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: a tall haystack on band 6.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    haystack(p, 50, 100 + band6_seat + 6, 70, 48, m, 277);
    p.outline(m.line);
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
  }
  // 33/43: a weathered fence with a missing board; copies join end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int x = 0; x < 100; x += 10) {
      if (x == 60) continue;
      const int h = 26 + noise(x, 0, 330) % 6;
      for (int y = 112 - h; y < 114; ++y)
        for (int k = 0; k < 7; ++k) p.px(x + k, y, m.wood.c[k == 0 ? 3 : (k == 6 ? 0 : ((y + k) % 9 == 0 ? 1 : 2))]);
    }
    for (int x = 0; x < 100; ++x) p.px(x, 96, m.wood.c[1]);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a lone pine on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    pine(p, 50, 100 + band7_seat + 2, 104, 74, m, 292);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
