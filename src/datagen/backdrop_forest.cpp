// Theme 4, the deep forest (tiles 100..143 of "map5.bmp"): ridges furred
// with conifers fading into green mist, mossy floor, a sacred tree bound with
// a rope, a small shrine near the start, ferns, logs and mushrooms.
#include <cmath>
#include <vector>

#include "datagen/backdrop_generic.h"
#include "datagen/palette.h"

namespace datagen::bd::generic {

namespace {

constexpr Rgb haze{70, 112, 104};

const Ramp needles = ramp({16, 52, 40}, {26, 78, 52}, {44, 110, 62}, {92, 152, 86});
const Ramp moss = ramp({26, 64, 38}, {40, 92, 46}, {68, 128, 56}, {120, 170, 84});
const Ramp forest_soil = ramp({40, 30, 26}, {62, 46, 36}, {90, 68, 48}, {126, 98, 70});

Mats mats_at(int k) {
  Mats m;
  m.leaf = needles;
  m.bark = ramp(pal::bark);
  m.stone = ramp({58, 66, 62}, {88, 98, 90}, {124, 134, 120}, {166, 176, 156});
  m.wood = ramp(pal::wood);
  m.roof = ramp({46, 50, 58}, {70, 76, 86}, {100, 108, 118}, {140, 148, 156});
  m.wall = ramp(pal::wood);
  m.straw = ramp(pal::straw);
  m.water = ramp({30, 70, 80}, {48, 104, 112}, {84, 150, 150}, {170, 220, 210});
  m.accent = ramp(pal::lacquer);
  m.line = mix(pal::outline, needles.c[0], 80);
  m.glow = pal::gold[3];
  return fade(m, haze, depth(k));
}

Ramp at(const Ramp& r, int k) { return fade(r, haze, depth(k)); }
Rgb line_at(const Ramp& r, int k) { return fade(mix(pal::outline, r.c[0], 90), haze, depth(k)); }

// A ridge furred with treetops: small spikes on top of a wave.
Profile furred(double base, std::initializer_list<Harm> hs, int period, int spike) {
  std::vector<Harm> v(hs);
  return [base, v, period, spike](int x) {
    double w = 0;
    for (const Harm& h : v) w += h.amp * std::sin(6.283185307179586 * h.k * x / period + h.phase);
    const int m = wrap(x, spike);
    return base + w - (spike / 2.0 - std::abs(m - spike / 2.0)) * 1.4;
  };
}

// A giant cedar: a straight trunk and a tall spire of needles.
void giant_cedar(Pic& p, double cx, double base, double h, double w, const Mats& m, int seed) {
  trunk(p, cx, static_cast<int>(base - h * 0.75), static_cast<int>(base), w * 0.12, w * 0.2, m.bark, seed);
  conifer(p, cx, base - h * 0.3, h * 0.7, w, m.leaf, m.bark, seed);
}

}  // namespace

void paint_forest(SheetImage& s, int b) {
  // 24..26 / 34..36: misty ridges, toothed with firs.
  {
    const Ramp r = at(needles, 24);
    put_range(s, b, range(r, tone(r, 112), line_at(r, 24),
                          furred(40, {{1, 14, 0.9}, {2, 9, 2.2}, {3, 5, 0.1}}, 200, 6), 3, 104));
  }
  // 3|4 and 20|21: layered fir-covered hills.
  put_pair(s, b, 3, trees(200, {22, 30, 5, 7, true, 103, 9}, at(needles, 3), line_at(at(needles, 3), 3)));
  put_pair(s, b, 20, trees(200, {16, 32, 6, 9, true, 120, 10}, at(needles, 20), line_at(at(needles, 20), 20)));
  // 5: a dense fir line.
  put_one(s, b, 5, trees(100, {9, 24, 6, 8, true, 105, 4}, at(needles, 5), line_at(at(needles, 5), 5)));
  // 2: forest hills of round and pointed crowns.
  {
    Pic p = trees(100, {6, 24, 9, 12, false, 102, 4}, at(moss, 2), line_at(at(moss, 2), 2));
    put_one(s, b, 2, p);
  }
  // 1: mossy rise; the crest at x 72..108 carries tile 41.
  const Profile surf1 = seat([](int x) { return 24 - 14 * std::cos((x - 90) * 0.0628319) + wave(x - 90, 100, {{2, 3, 0.0}}); },
                             80, 100, band1_seat, 100, 10);
  {
    const Ramp r = at(moss, 1);
    Pic p = band(100, surf1, {r, line_at(r, 1), true, 8, Tex::moss, 101});
    put_one(s, b, 1, p);
  }
  // 41: a small moss-grown stone lantern.
  {
    Pic p(100, 100);
    Mats m = mats_at(41);
    stone_lantern(p, 50, small_foot, 44, m, false);
    tuft(p, 40, static_cast<int>(small_foot), 6, 4, at(moss, 41), 141);
    tuft(p, 60, static_cast<int>(small_foot), 5, 4, at(moss, 41), 142);
    p.outline(m.line);
    put_one(s, b, 41, p);
  }
  // 0: forest floor with ferns and pale flowers.
  const Profile surf0 = seat([](int x) { return 33 - 3 * std::cos((x - 90) * 0.0628319) + wave(x, 100, {{3, 2, 0.3}}); }, 76,
                             104, band0_seat, 100, 10);
  {
    const Ramp r = at(moss, 0);
    Pic p = band(100, surf0, {r, line_at(r, 0), true, 10, Tex::moss, 100});
    speckle(p, surf0, 4, 40, 8, fade(pal::paper[3], haze, depth(0)), 1001);
    for (int x : {12, 44}) fern(p, x, surf0(x) + 3, 12, at(needles, 0));
    p.outline(line_at(r, 0));
    put_one(s, b, 0, p);
  }
  // 18/28/38: a giant cedar.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    giant_cedar(p, 50, 300, 300, 74, m, 118);
    p.outline(m.line);
    put_stack(s, b, 18, p);
  }
  // 30/40: a small forest shrine on a stone base, a lantern beside it.
  {
    Pic p(100, 200);
    Mats m = mats_at(30);
    m.wall = m.wood;
    for (int i = 0; i < 3; ++i) {
      const Ramp& st = m.stone;
      for (int y = 112 + i * 3; y < 115 + i * 3; ++y)
        for (int x = 24 - i * 4; x < 76 + i * 4; ++x) p.px(x, y, st.c[y == 112 + i * 3 ? 3 : 1]);
    }
    house(p, 30, 70, 112, 24, 26, m, false, 130);
    stone_lantern(p, 86, 121, 30, m, false);
    fern(p, 12, 122, 12, m.leaf);
    p.outline(m.line);
    put_stack(s, b, 30, p);
  }
  // 6: a rooty slope; level at x 18..82 for tile 27/37.
  const Profile surf6 = seat([](int x) { return 26 - 10 * std::cos((x - 50) * 0.0628319) + wave(x - 50, 100, {{2, 3, 0.0}}); },
                             30, 70, band6_seat, 100, 12);
  {
    const Ramp r = at(moss, 6);
    Pic p = band(100, surf6, {r, line_at(r, 6), true, 8, Tex::moss, 106, nullptr, 0});
    const Ramp root = at(ramp(pal::bark), 6);
    for (int i = 0; i < 4; ++i) {
      const double x0 = i * 25 + 6;
      for (int k = 0; k < 22; ++k) {
        const int x = static_cast<int>(x0 + k), y = static_cast<int>(surf6(x) + 6 + k * 0.6 + std::sin(k * 0.4) * 2);
        p.px(x, y, root.c[1]);
        p.px(x, y - 1, root.c[2]);
      }
    }
    put_one(s, b, 6, p);
  }
  // 31: a clear pool among stones inside band 6.
  {
    Pic p(100, 100);
    Mats m = mats_at(31);
    for (int i = 0; i < 6; ++i) rock(p, 18 + i * 13, 56 + (i % 2) * 3, 8, 6, m.stone, 310 + i);
    for (int y = 50; y < 70; ++y)
      for (int x = 20; x < 82; ++x) {
        const double nx = (x - 51) / 29.0, ny = (y - 60) / 8.0;
        if (nx * nx + ny * ny > 1) continue;
        int sh = ny < -0.4 ? 0 : 1;
        if (noise(x / 4, y, 313) > 222) sh = 3;
        else if (noise(x / 3, y, 314) > 196) sh = 2;
        p.px(x, y, m.water.c[sh]);
      }
    put_one(s, b, 31, p);
  }
  // 9 / 19: the sacred tree; its crown and rope on 9, the trunk on 19.
  {
    Mats m = mats_at(9);
    m.bark = tone(m.bark, 78);
    Pic top(100, 100), shaft(100, 100, false, true);
    trunk(shaft, 29, 0, 99, 32, 32, m.bark, 190);
    // Bark grooves that repeat every 100 px.
    for (int y = 0; y < 100; ++y)
      for (int x : {19, 27, 36}) shaft.px(x + (y % 50 < 25 ? 0 : 1), y, m.bark.c[0]);
    trunk(top, 29, 40, 99, 30, 32, m.bark, 190);
    for (int y = 40; y < 100; ++y)
      for (int x : {19, 27, 36}) top.px(x + (y % 50 < 25 ? 0 : 1), y, m.bark.c[0]);
    crown(top, 32, 30, 32, 27, m.leaf, 191, 9);
    // Straw rope with paper streamers.
    for (int x = 12; x < 47; ++x)
      for (int k = 0; k < 4; ++k) top.px(x, 64 + k + ((x / 3) % 2), m.straw.c[k == 0 ? 3 : (k == 3 ? 1 : 2)]);
    for (int x : {18, 29, 40})
      for (int k = 0; k < 10; ++k) top.px(x + ((k / 3) % 2), 69 + k, fade(pal::white, haze, depth(9)));
    top.outline(m.line);
    shaft.outline(m.line);
    put_one(s, b, 9, top);
    put_one(s, b, 19, shaft);
  }
  // 27/37: a mossy boulder with a fern.
  {
    Pic p(100, 200);
    Mats m = mats_at(27);
    rock(p, 48, 100, 38, 30, m.stone, 127);
    for (int x = 14; x < 84; ++x)
      for (int y = 71; y < 100; ++y)
        if (!p.key_at(x, y) && y < 80 + std::sin(x * 0.3) * 3 && !p.key_at(x, y - 2)) p.px(x, y, at(moss, 27).c[y < 76 ? 3 : 2]);
    for (int x = 10; x < 90; ++x)
      for (int y = 112; y < 122; ++y) p.px(x, y, key);
    fern(p, 82, 120, 20, m.leaf);
    fern(p, 16, 120, 14, m.leaf);
    p.outline(m.line);
    put_stack(s, b, 27, p);
  }
  // 7: dark undergrowth; level at x 68..112 for tile 29/39.
  const Profile surf7 = seat([](int x) { return 21 - 7 * std::cos((x - 90) * 0.0628319) + wave(x - 90, 100, {{3, 2, 0.0}}); },
                             76, 104, band7_seat, 100, 12);
  {
    const Ramp r = at(moss, 7);
    Pic p = band(100, surf7, {r, line_at(r, 7), true, 8, Tex::moss, 107});
    for (int x : {10, 38, 58}) fern(p, x, surf7(x) + 3, 14, at(needles, 7));
    p.outline(line_at(r, 7));
    put_one(s, b, 7, p);
  }
  // 33/43: a fallen mossy log; three copies lie end to end.
  {
    Pic p(100, 200, true);
    Mats m = mats_at(33);
    for (int x = 0; x < 100; ++x)
      for (int y = 96; y < 116; ++y) {
        const int d = y - 96;
        int sh = d < 3 ? 2 : d < 12 ? 1 : 0;
        if (noise(x / 6, y, 330) < 50) sh = std::max(0, sh - 1);
        p.px(x, y, m.bark.c[sh]);
      }
    for (int x = 0; x < 100; ++x)
      for (int y = 93; y < 99 + static_cast<int>(2 * std::sin(x * 0.25)); ++y) p.px(x, y, at(moss, 33).c[y < 95 ? 3 : 2]);
    for (int x : {22, 70}) mushroom(p, x, 96, 9, fade(ramp(pal::charm_red), haze, depth(33)), fade(ramp(pal::paper), haze, depth(33)));
    fern(p, 46, 118, 12, m.leaf);
    p.outline(m.line);
    put_stack(s, b, 33, p);
  }
  // 29/39: a tall fir on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    cedar(p, 50, 100 + band7_seat + 2, 114, 50, m, 129);
    p.outline(m.line);
    put_stack(s, b, 29, p);
  }
  // 32: a ring of mushrooms inside band 7.
  {
    Pic p(100, 100);
    Mats m = mats_at(32);
    const Ramp cap = fade(ramp({150, 110, 60}, {196, 150, 80}, {230, 190, 110}, {248, 226, 170}), haze, depth(32));
    for (int i = 0; i < 6; ++i) mushroom(p, 24 + i * 10, 40 + (i % 3) * 4, 7 + (i % 2) * 2, cap, fade(ramp(pal::paper), haze, depth(32)));
    p.outline(m.line);
    put_one(s, b, 32, p);
  }
  // 42: a big fern, its lower half behind band 8.
  {
    Pic p(100, 100);
    Mats m = mats_at(42);
    fern(p, 50, 64, 46, m.leaf);
    fern(p, 50, 80, 34, tone(m.leaf, 85));
    p.outline(m.line);
    put_one(s, b, 42, p);
  }
  // 8: dark loam with moss on top.
  {
    const Ramp r = at(forest_soil, 8);
    const Ramp cap = at(moss, 8);
    Profile surf = [](int x) { return 12 + wave(x, 100, {{1, 4, 2.0}, {2, 3, 0.5}}); };
    put_one(s, b, 8, band(100, surf, {r, line_at(cap, 8), true, 10, Tex::soil, 108, &cap, 7}));
  }
}

}  // namespace datagen::bd::generic
