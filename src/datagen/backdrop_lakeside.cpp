// Theme 6, the lakeside in the morning (tiles 200..243 of "map5.bmp"):
// misty blue mountains, a far shore of trees above bright water, reeds and
// pebbles on the near bank, a willow, a lantern tower and a wooden landing.
#include <cmath>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

constexpr Rgb haze{176, 206, 222};

const Ramp shore_green = ramp({38, 92, 64}, {58, 128, 76}, {96, 166, 92}, {160, 204, 132});
const Ramp lake = ramp({56, 112, 160}, {84, 150, 196}, {138, 194, 226}, {220, 240, 250});
const Ramp mud = ramp({60, 54, 50}, {92, 82, 70}, {128, 116, 96}, {170, 158, 134});

Mats mats_at(int k) {
  Mats m;
  m.leaf = ramp({34, 90, 60}, {54, 128, 70}, {94, 168, 84}, {160, 208, 120});
  m.bark = ramp(pal::bark);
  m.stone = ramp(pal::stone);
  m.wood = ramp(pal::wood);
  m.roof = ramp({52, 60, 76}, {78, 88, 106}, {110, 122, 140}, {156, 166, 182});
  m.wall = ramp(pal::paper);
  m.straw = ramp(pal::straw);
  m.water = lake;
  m.accent = ramp(pal::lacquer);
  m.line = mix(pal::outline, m.leaf.c[0], 80);
  m.glow = pal::gold[3];
  return fade(m, haze, depth(k));
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
Rgb line_at(const Ramp& r, int k) { return fade(mix(pal::outline, r.c[0], 90), haze, depth(k)); }

// Below the shore the lake lies far down under morning mist.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({146, 182, 204}, {166, 198, 216}, {186, 212, 226}, {206, 226, 236});
  d.bank[1] = ramp({156, 190, 210}, {176, 204, 222}, {194, 218, 232}, {212, 230, 240});
  d.bank[2] = ramp({166, 198, 216}, {184, 212, 228}, {202, 224, 236}, {218, 234, 242});
  d.bank[3] = ramp({176, 206, 222}, {194, 218, 232}, {210, 230, 240}, {228, 240, 246});
  d.tips = fade(shore_green, haze, 140);
  d.pointed = false;
  d.flock = {78, 98, 124};
  d.seed = 210;
  d.far = haze;
  return d;
}();

}  // namespace

void paint_lakeside(SheetImage& s, int b) {
  // 24..26 / 34..36: misty mountains with a little snow.
  {
    const Ramp rock = at(ramp({70, 96, 132}, {98, 126, 160}, {134, 162, 192}, {190, 210, 230}), 24);
    Profile ridge = [](int x) { return 48 + wave(x, 200, {{1, 18, 1.9}, {2, 10, 0.4}, {3, 5, 2.6}, {7, 2, 0.0}}); };
    put_range(s, b, range(rock, at(ramp(pal::snow), 24), line_at(rock, 24), ridge, 7, 224));
  }
  // 3|4: pale far hills.
  {
    const Ramp r = at(shore_green, 3);
    Profile surf = [](int x) { return 36 + wave(x, 200, {{1, 9, 2.8}, {2, 6, 1.0}, {3, 3, 0.2}}); };
    put_pair(s, b, 3, band(200, surf, {r, line_at(r, 3), true, 6, Tex::grass, 203}));
  }
  // 20|21: far shore hills with clumps of trees.
  {
    const Ramp r = at(shore_green, 20);
    Profile surf = [](int x) { return 40 + wave(x, 200, {{1, 12, 0.6}, {2, 6, 2.2}, {5, 2, 0.0}}); };
    Pic p = band(200, surf, {r, line_at(r, 20), true, 7, Tex::grass, 220});
    Mats m = mats_at(20);
    for (int i = 0; i < 8; ++i) {
      const int x = 10 + i * 25 + noise(i, 1, 220) % 10;
      round_tree(p, x, surf(x) + 5, 16, 6 + (i % 3), m, 2200 + i);
    }
    p.outline(line_at(r, 20));
    put_pair(s, b, 20, p);
  }
  // 5: the far shore's tree line.
  put_one(s, b, 5, trees(100, {8, 22, 7, 10, false, 205, 3}, at(shore_green, 5), line_at(at(shore_green, 5), 5)));
  // 2: the lake, with the far shore's dark reflection under its edge.
  {
    const Ramp r = at(lake, 2);
    Profile surf = [](int) { return 8.0; };
    Pic p = band(100, surf, {r, r.c[3], true, 4, Tex::water, 202});
    const Ramp refl = at(shore_green, 5);
    for (int x = 0; x < 100; ++x) {
      const int len = 6 + static_cast<int>(3 + 3 * std::sin(x * 0.1885 * 3) + noise(x / 3, 0, 202) % 3);
      for (int y = 10; y < 10 + len; ++y)
        if ((y + x) % 3 != 0 || y < 13) p.px(x, y, refl.c[y < 12 ? 1 : 2]);
    }
    put_one(s, b, 2, p);
  }
  // 1: the near shore: grass over pebbly sand; crest at x 90 for tile 41.
  const Profile surf1 = crest(90, band1_seat, 26, 6);
  {
    const Ramp sand = at(ramp({110, 96, 74}, {150, 132, 100}, {188, 170, 132}, {220, 206, 170}), 1);
    const Ramp cap = at(shore_green, 1);
    Pic p = band(100, surf1, {sand, line_at(cap, 1), true, 8, Tex::sand, 201, &cap, 8});
    put_one(s, b, 1, p);
  }
  // 41: a short, wide-roofed snow-viewing lantern.
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    const Ramp& st = m.stone;
    const int f = static_cast<int>(small_foot);
    for (int leg = 0; leg < 3; ++leg)
      for (int y = f - 12; y < f; ++y) {
        const int x = 42 + leg * 8 + (leg == 1 ? 0 : (leg == 0 ? -(y - (f - 12)) / 4 : (y - (f - 12)) / 4));
        p.px(x, y, st.c[2]);
        p.px(x + 1, y, st.c[1]);
      }
    blob(p, 50, f - 16, 8, 4.5, st, 241, 0.0, 0.1);
    for (int x = 47; x < 54; ++x)
      for (int y = f - 19; y < f - 14; ++y) p.px(x, y, m.glow);
    roof(p, 40, 60, f - 20, 8, st, false, 242);
    blob(p, 50, f - 30, 2.5, 2.5, st, 243, 0.0, 0.2);
    tuft(p, 34, f, 7, 4, m.leaf, 244);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a willow whose strands hang over the middle tile.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    trunk(p, 50, 60, 300, 9, 14, m.bark, 218);
    willow(p, 50, 150, 150, 44, m, 219);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 170, 250);
    put_stack(s, b, 18, p);
  }
  // 30/40: a fisherman's hut with a drying rack for nets.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    house(p, 8, 64, 118, 24, 22, m, false, 230);
    for (int x : {70, 92})
      for (int y = 86; y < 120; ++y) p.px(x, y, m.wood.c[x == 70 ? 2 : 1]);
    for (int x = 70; x <= 92; ++x) p.px(x, 88, m.wood.c[2]);
    for (int x = 72; x < 91; ++x)
      for (int y = 90; y < 110 - (x % 5 == 0 ? 4 : 0); ++y)
        if ((x + y) % 3 == 0) p.px(x, y, m.straw.c[1]);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 122, 160);
    put_stack(s, b, 30, p);
  }
  // 9 / 19: a tall stone lantern tower for boats; 19 is its shaft.
  {
    Mats m = mats_at(9);
    Pic top(100, 100), shaft(100, 100, false, true);
    auto blocks = [&](Pic& p, int y0) {
      for (int y = y0; y < 100; ++y)
        for (int x = 16; x < 44; ++x) {
          int sh = x < 19 ? 3 : (x > 40 ? 1 : 2);
          if (y % 25 == 0 || (x == 30 && (y / 25) % 2 == 0) || (x == 23 && (y / 25) % 2 == 1)) sh = 0;
          p.px(x, y, m.stone.c[sh]);
        }
    };
    blocks(shaft, 0);
    blocks(top, 70);
    for (int y = 64; y < 70; ++y)
      for (int x = 10; x < 50; ++x) top.px(x, y, m.stone.c[y == 64 ? 3 : 1]);
    for (int y = 38; y < 64; ++y)
      for (int x = 16; x < 44; ++x) {
        int sh = (x < 19) ? 3 : (x > 40 ? 1 : 2);
        if (x > 21 && x < 39 && y > 42 && y < 60) sh = -1;
        if (sh < 0) top.px(x, y, (x - 22) % 6 == 0 ? m.wood.c[0] : m.glow);
        else top.px(x, y, m.stone.c[sh]);
      }
    roof(top, 10, 50, 38, 18, m.stone, false, 92);
    blob(top, 30, 17, 4, 4, m.stone, 93, 0.0, 0.2);
    top.outline(m.line);
    shaft.outline(m.line);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: reeds and a rock on band 6.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    rock(p, 64, 114, 20, 13, m.stone, 270);
    reeds(p, 36, 120, 62, 9, m, 271);
    reeds(p, 80, 122, 44, 5, m, 272);
    p.outline(m.line);
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
  }
  // 33/43: a plank landing with a rail; three copies join end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int x = 0; x < 100; ++x)
      for (int y = 104; y < 110; ++y) p.px(x, y, m.wood.c[y == 104 ? 3 : (x % 12 == 0 ? 0 : (y > 107 ? 1 : 2))]);
    for (int x = 4; x < 100; x += 24)
      for (int y = 84; y < 130; ++y) p.px(x, y, m.wood.c[1]), p.px(x + 1, y, m.wood.c[0]);
    for (int x = 0; x < 100; ++x) {
      p.px(x, 86, m.wood.c[2]);
      p.px(x, 87, m.wood.c[1]);
    }
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a black pine on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    pine(p, 48, 100 + band7_seat + 2, 110, 80, m, 290);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
