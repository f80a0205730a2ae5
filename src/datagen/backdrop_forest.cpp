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

// Below the forest floor the ridges fall away into a dark green murk.
const Depths depths = [] {
  Depths d;
  d.bank[0] = ramp({18, 48, 40}, {28, 64, 54}, {42, 84, 70}, {62, 106, 90});
  d.bank[1] = ramp({14, 42, 34}, {22, 56, 46}, {34, 74, 62}, {54, 96, 82});
  d.bank[2] = ramp({12, 36, 30}, {18, 48, 40}, {28, 64, 54}, {46, 86, 74});
  d.bank[3] = ramp({10, 30, 26}, {14, 40, 34}, {22, 54, 46}, {40, 76, 66});
  d.dark = true;
  d.tips = fade(needles, haze, 110);
  d.flock = {120, 160, 104};
  d.seed = 110;
  d.far = Rgb{30, 62, 54};
  return d;
}();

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
    sink_feet(p, depths.bank[0], 38, 52);
    put_one(s, b, 41, p);
  }
  // 18/28/38: a giant cedar.
  {
    Pic p(100, 300);
    Mats m = mats_at(18);
    giant_cedar(p, 50, 300, 300, 74, m, 118);
    p.outline(m.line);
    sink_feet(p, depths.bank[0], 170, 250);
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
    sink_feet(p, depths.bank[0], 122, 160);
    put_stack(s, b, 30, p);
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
    sink_feet(p, depths.bank[1], 96, 122);
    put_stack(s, b, 27, p);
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
    sink_feet(p, depths.bank[2], 100, 120);
    put_stack(s, b, 33, p);
  }
  // 29/39: a tall fir on band 7.
  {
    Pic p(100, 200);
    Mats m = mats_at(29);
    cedar(p, 50, 100 + band7_seat + 2, 114, 50, m, 129);
    p.outline(m.line);
    sink_feet(p, depths.bank[2], 96, 122);
    put_stack(s, b, 29, p);
  }
  paint_depths(s, b, depths);
}

}  // namespace datagen::bd::generic
