// One small, bold picture per setting: a sky in a few flat bands, one or two
// silhouette layers, and a single telling object (a sun, a palm, a gear).
// The number goes in the lower-left corner and a badge may cover the
// upper-right one, so the telling object keeps clear of both.
#include "datagen/display_icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "datagen/palette.h"
#include "datagen/sprites_shapes.h"

namespace datagen::display {

namespace {

using shapes::kTau;
using shapes::Ramp;

constexpr int S = kSceneSize;

int round_i(double v) { return static_cast<int>(std::lround(v)); }

// Flat horizontal bands: each pair is (first row, colour), top to bottom.
void bands(Canvas& c, std::initializer_list<std::pair<int, Rgb>> list) {
  for (auto [y, col] : list) c.fill_rect(0, y, S, S - y, col);
}

// A rolling silhouette filled from y(x) down to the bottom.
void ridge(Canvas& c, int base, double amp, double freq, double ph, Rgb col) {
  for (int x = 0; x < S; ++x) {
    const int top = base - round_i(amp * (0.5 + 0.5 * std::sin(freq * x + ph)));
    c.vline(x, top, S - 1, col);
  }
}

// The same with a one-pixel lit crest, for nearer layers.
void lit_ridge(Canvas& c, int base, double amp, double freq, double ph, Rgb col, Rgb crest) {
  ridge(c, base, amp, freq, ph, col);
  for (int x = 0; x < S; ++x) c.px(x, base - round_i(amp * (0.5 + 0.5 * std::sin(freq * x + ph))), crest);
}

// A fir: a stepped triangle whose sides pull in every few rows, lit on its
// left edge, on a short trunk.
void conifer(Canvas& c, int x, int base, int h, Rgb dark, Rgb light) {
  c.vline(x, base - 2, base, pal::bark[0]);
  const int top = base - h, step = std::max(3, h / 4);
  for (int y = top; y <= base - 2; ++y) {
    const int down = y - top;
    const int half = (down * 2) / 5 + 1 - (down % step) / 2 * ((down % step) > step - 2 ? 0 : 1) * (down / step > 0);
    c.hline(x - half, x + half, y, dark);
    c.px(x - half, y, light);
  }
}

// A puffy cloud w pixels wide, flat underneath.
void cloud(Canvas& c, int x, int y, int w, Rgb body, Rgb shade) {
  c.fill_ellipse(x + w / 2, y + 2, w / 2, 3, shade);
  c.fill_circle(x + w / 3, y, 3, body);
  c.fill_circle(x + 2 * w / 3, y - 1, 4, body);
  c.fill_ellipse(x + w / 2, y + 1, w / 2 - 1, 2, body);
}

// Scattered stars over rows 0..ymax; brightness varies by the hash.
void stars(Canvas& c, int seed, int ymax, int per_mille, Rgb faint, Rgb bright) {
  for (int y = 0; y <= ymax; ++y)
    for (int x = 0; x < S; ++x) {
      const int n = noise(x, y, seed);
      if (n * 1000 / 256 >= per_mille) continue;
      c.px(x, y, noise(x, y, seed + 1) > 170 ? bright : faint);
    }
}

// A toothed gear lit from the upper left, with a dark axle hole.
void gear(Canvas& c, double cx, double cy, double r, int teeth, double turn, const Ramp& ramp) {
  auto inside = [=](double x, double y) {
    const double dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
    const double a = std::fmod(std::atan2(dy, dx) + turn + 2 * kTau, kTau / teeth) / (kTau / teeth);
    const double rim = a < 0.5 ? r + 2.2 : r;
    return d <= rim + 0.3 && d >= r * 0.28;
  };
  shapes::lit_shape(c, inside, ramp, 1);
  c.circle(round_i(cx), round_i(cy), round_i(r * 0.6), ramp[1]);
}

// A full moon, or a crescent cut out with the sky colour.
void moon(Canvas& c, int x, int y, int r, Rgb body, Rgb sky, bool crescent) {
  c.fill_circle(x, y, r, body);
  if (crescent) c.fill_circle(x + r / 2 + 1, y - r / 3, r, sky);
}

// --- the settings ----------------------------------------------------------

void meadow(Canvas& c, bool extra) {
  bands(c, {{0, {85, 165, 220}}, {22, {120, 186, 232}}, {32, {160, 208, 238}}});
  if (extra) {
    // The extra stage: a great spirit jewel hangs over the meadow.
    shapes::lit_shape(
        c, [](double x, double y) { return shapes::in_jewel(x, y, 22.0, 17.0, 10.0, -1.0); }, pal::jade, 2);
    for (auto [x, y] : {std::pair{8, 8}, {38, 6}, {34, 24}, {6, 26}}) {
      shapes::twinkle(c, x, y, 2, pal::gold[2], pal::gold[3], pal::white);
    }
  } else {
    shapes::lit_ball(c, 12.5, 12.5, 6.0, pal::gold);
    cloud(c, 28, 16, 16, pal::white, pal::snow[1]);
  }
  ridge(c, 40, 8, 0.11, 1.0, mix(pal::grass[1], pal::sky_haze, 110));
  lit_ridge(c, 46, 6, 0.16, 3.0, pal::grass[2], pal::grass[3]);
  c.fill_rect(0, 52, S, 6, pal::grass[1]);
  for (int i = 0; i < 14; ++i) {
    const int x = (i * 23 + 5) % S, y = 44 + (i * 7) % 12;
    if (y > 44 || x > 20) c.px(x, y, i % 3 == 0 ? pal::charm_red[2] : (i % 3 == 1 ? pal::white : pal::gold[2]));
  }
}

void seaside(Canvas& c) {
  bands(c, {{0, {120, 206, 200}}, {18, {160, 224, 214}}});
  shapes::lit_ball(c, 14.5, 12.5, 4.5, pal::gold);
  cloud(c, 22, 22, 14, pal::white, pal::snow[1]);
  c.fill_rect(0, 30, S, 14, {40, 132, 170});
  c.fill_rect(0, 30, S, 2, {70, 164, 196});
  for (int i = 0; i < 7; ++i) c.hline(3 + i * 9, 6 + i * 9, 34 + (i % 3) * 3, pal::snow[2]);
  // Sandy shore sweeping up to the right.
  c.fill_polygon({{0, 48}, {S - 1, 38}, {S - 1, S - 1}, {0, S - 1}}, {226, 206, 146});
  c.line(0, 48, S - 1, 38, pal::white);
  c.fill_rect(0, 54, S, 4, {196, 172, 110});
  // A palm leaning over the water.
  for (int y = 20; y <= 46; ++y) {
    const int x = 46 - (46 - y) * (46 - y) / 60;
    c.fill_rect(x, y, 3, 1, pal::bark[2]);
    if (y % 3 == 0) c.px(x, y, pal::bark[1]);
  }
  const int tx = 47, ty = 19;
  for (double a : {-2.9, -2.2, -1.3, -0.4, 0.3}) {
    for (int k = 0; k < 11; ++k) {
      const double droop = 0.02 * k * k;
      const int x = tx + round_i(k * std::cos(a)), y = ty + round_i(k * std::sin(a) + droop * 6);
      c.fill_rect(x, y, 2, 2, k < 6 ? pal::leaf[2] : pal::leaf[1]);
    }
  }
  c.fill_circle(tx, ty + 1, 2, pal::bark[1]);
}

void night_trunks(Canvas& c) {
  bands(c, {{0, {12, 20, 42}}, {26, {20, 32, 60}}});
  moon(c, 30, 11, 6, pal::paper[3], {12, 20, 42}, true);
  stars(c, 71, 26, 14, pal::snow[0], pal::white);
  // Tall trunks, far ones dim, near ones lit on the left.
  struct Trunk {
    int x, w;
    bool near;
  };
  for (const Trunk& t : {Trunk{6, 4, false}, Trunk{22, 3, false}, Trunk{40, 4, false}, Trunk{14, 7, true},
                         Trunk{47, 8, true}}) {
    const Rgb body = t.near ? pal::bark[1] : mix(pal::bark[0], Rgb{20, 32, 60}, 128);
    c.fill_rect(t.x, 0, t.w, S, body);
    if (t.near) {
      c.vline(t.x, 0, S - 1, pal::bark[2]);
      c.vline(t.x + t.w - 1, 0, S - 1, pal::bark[0]);
      for (int y = 6; y < S; y += 11) c.hline(t.x + 2, t.x + t.w - 3, y, pal::bark[0]);
    }
  }
  lit_ridge(c, 52, 3, 0.3, 0.5, pal::leaf[0], pal::leaf[1]);
  for (auto [x, y] : {std::pair{30, 40}, {36, 33}, {9, 30}}) c.px(x, y, pal::gold[3]);  // fireflies
}

void deep_forest(Canvas& c) {
  bands(c, {{0, {16, 48, 38}}, {18, {22, 60, 46}}});
  // Three depths of firs, each nearer row darker-edged and brighter-lit.
  const Rgb far_dark{40, 92, 70}, far_light{58, 118, 86};
  for (int i = 0; i < 8; ++i) conifer(c, 1 + i * 8, 36 + (i % 2) * 3, 18, far_dark, far_light);
  for (int i = 0; i < 4; ++i) conifer(c, 8 + i * 14, 48 + (i % 2) * 2, 26, pal::leaf[0], pal::leaf[1]);
  conifer(c, 40, S + 1, 40, pal::leaf[1], pal::leaf[2]);
  c.fill_rect(0, 53, S, 5, pal::leaf[0]);
  c.hline(0, S - 1, 53, pal::leaf[1]);
  // Moss-lit motes between the trunks.
  for (auto [x, y] : {std::pair{20, 44}, {31, 38}, {12, 30}}) c.px(x, y, pal::leaf[3]);
}

void starry_night(Canvas& c) {
  bands(c, {{0, {8, 8, 20}}, {30, {16, 16, 38}}});
  stars(c, 5, 44, 40, {92, 100, 140}, pal::white);
  // Falling specks: short bright streaks.
  for (auto [x, y] : {std::pair{10, 6}, {30, 14}, {44, 26}, {20, 30}, {50, 8}}) {
    c.vline(x, y, y + 2, {120, 130, 180});
    c.px(x, y + 3, pal::white);
  }
  shapes::twinkle(c, 26, 20, 3, {120, 130, 180}, pal::snow[2], pal::white);
  ridge(c, 50, 8, 0.09, 2.0, {26, 26, 46});
  c.fill_rect(0, 54, S, 4, {20, 20, 36});
}

void cave(Canvas& c) {
  bands(c, {{0, {22, 20, 30}}});
  // Far wall texture.
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x)
      if (noise(x / 3, y / 3, 17) > 200) c.px(x, y, {34, 32, 44});
  // Stalactites from the ceiling, stalagmites from the floor.
  c.fill_rect(0, 0, S, 5, pal::stone[0]);
  for (auto [x, len] : {std::pair{6, 16}, {17, 9}, {27, 22}, {40, 12}, {52, 18}}) {
    c.fill_polygon({{x - 4, 4}, {x + 4, 4}, {x, 4 + len}}, pal::stone[1]);
    c.line(x - 4, 4, x, 4 + len, pal::stone[2]);
  }
  c.fill_rect(0, 52, S, 6, pal::stone[0]);
  for (auto [x, h] : {std::pair{12, 10}, {34, 14}, {48, 7}}) {
    c.fill_polygon({{x - 5, 52}, {x + 5, 52}, {x, 52 - h}}, pal::stone[1]);
    c.line(x - 5, 52, x, 52 - h, pal::stone[2]);
  }
  // A glowing crystal cluster lights the dark.
  constexpr Ramp glow = {pal::teal[1], pal::teal[2], pal::jade[3], pal::white};
  for (auto [x, h] : {std::pair{23, 10}, {27, 14}, {31, 9}}) {
    c.fill_polygon({{x - 2, 52}, {x + 2, 52}, {x + 2, 52 - h + 3}, {x, 52 - h}, {x - 2, 52 - h + 3}}, glow[1]);
    c.vline(x - 1, 52 - h + 2, 51, glow[3]);
  }
  c.px(20, 40, glow[2]);
  c.px(35, 37, glow[2]);
}

// Stage 7: the machine-shrine's arena, dark blue, motes drifting.
void shrine_arena(Canvas& c) {
  const Rgb sky{10, 18, 40};
  bands(c, {{0, sky}, {40, {16, 26, 52}}});
  stars(c, 33, 57, 18, {44, 60, 110}, {90, 110, 170});
  gear(c, 29, 24, 14, 10, 0.1, pal::brass);
  // Lacquered shrine roof and body in front of the gear.
  c.fill_polygon({{10, 30}, {48, 30}, {42, 24}, {16, 24}}, pal::lacquer[1]);
  c.hline(16, 42, 24, pal::lacquer[3]);
  c.hline(8, 50, 30, pal::lacquer[0]);
  c.fill_rect(15, 31, 28, 17, pal::lacquer[2]);
  c.vline(15, 31, 47, pal::lacquer[3]);
  c.vline(42, 31, 47, pal::lacquer[0]);
  // Its glowing core: the thing to hit.
  shapes::lit_ball(c, 28.5, 38.5, 5.0, pal::hot);
  c.fill_rect(0, 48, S, 10, {24, 30, 54});
  c.hline(0, S - 1, 48, {44, 56, 96});
}

// Stages 8 and 11: the clanking fortress, riveted plates and gears.
void fortress(Canvas& c, bool second) {
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      const bool seam_x = x % 19 == 0, seam_y = y % 15 == 0;
      Rgb col = pal::metal[1];
      if (seam_x || seam_y) col = pal::metal[0];
      else if (x % 19 == 1 || y % 15 == 1) col = pal::metal[2];
      if (x % 19 == 3 && y % 15 == 3) col = pal::metal[3];  // rivets
      c.px(x, y, col);
    }
  if (!second) {
    gear(c, 30, 26, 15, 12, 0.0, pal::brass);
    c.fill_rect(0, 46, S, 4, pal::wood[1]);
    c.hline(0, S - 1, 46, pal::wood[3]);
    c.fill_rect(0, 50, S, 8, pal::metal[0]);
  } else {
    gear(c, 20, 22, 11, 9, 0.2, pal::brass);
    gear(c, 40, 38, 10, 8, 0.0, pal::metal);
    // A wooden beam with a piston rod.
    c.fill_rect(0, 50, S, 8, pal::wood[1]);
    c.hline(0, S - 1, 50, pal::wood[3]);
    c.fill_rect(48, 8, 4, 42, pal::metal[2]);
    c.vline(48, 8, 49, pal::metal[3]);
  }
}

void high_hills(Canvas& c) {
  bands(c, {{0, {85, 165, 220}}, {20, {112, 182, 230}}, {34, {150, 204, 236}}});
  // Tall hills rising above a sea of cloud.
  c.fill_polygon({{2, 44}, {18, 10}, {26, 18}, {36, 6}, {56, 44}}, pal::grass[1]);
  c.line(18, 10, 2, 44, pal::grass[3]);
  c.line(36, 6, 26, 18, pal::grass[2]);
  c.line(36, 6, 44, 22, pal::grass[2]);
  c.fill_polygon({{36, 6}, {56, 44}, {46, 44}}, pal::grass[0]);
  for (int i = 0; i < 6; ++i) cloud(c, -4 + i * 11, 36 + (i % 2) * 2, 14, pal::white, pal::snow[1]);
  c.fill_rect(0, 42, S, 16, pal::white);
  c.fill_rect(0, 50, S, 8, pal::snow[2]);
  cloud(c, 40, 12, 12, pal::white, pal::snow[1]);
}

void night_ruins(Canvas& c) {
  const Rgb sky{12, 30, 42};
  bands(c, {{0, sky}, {30, {18, 42, 54}}});
  shapes::lit_ball(c, 36.5, 14.5, 7.0, pal::paper);
  stars(c, 9, 30, 10, {70, 100, 120}, pal::white);
  // Broken columns: full, snapped, stump; a fallen drum.
  struct Column {
    int x, top;
  };
  for (const Column& col : {Column{8, 14}, Column{22, 28}, Column{46, 36}}) {
    c.fill_rect(col.x, col.top, 8, 50 - col.top, pal::stone[1]);
    c.vline(col.x, col.top, 49, pal::stone[3]);
    c.vline(col.x + 3, col.top, 49, pal::stone[2]);
    c.vline(col.x + 7, col.top, 49, pal::stone[0]);
    c.fill_rect(col.x - 1, col.top, 10, 2, pal::stone[2]);
    c.px(col.x + 6, col.top, sky);  // broken edge
    c.px(col.x + 7, col.top, sky);
  }
  c.fill_rect(30, 45, 12, 5, pal::stone[1]);
  c.hline(30, 41, 45, pal::stone[3]);
  lit_ridge(c, 52, 3, 0.4, 1.0, {30, 70, 56}, {50, 100, 70});
}

void lakeside(Canvas& c) {
  bands(c, {{0, {150, 196, 222}}, {14, {186, 212, 226}}, {22, {240, 214, 186}}});
  ridge(c, 30, 9, 0.12, 0.4, {120, 150, 184});
  c.fill_rect(0, 29, S, 2, {214, 226, 236});  // morning mist on the far shore
  c.fill_rect(0, 31, S, 27, {66, 126, 172});
  for (int i = 0; i < 8; ++i) c.hline(20 + (i % 3) * 4, 28 + (i % 3) * 5, 33 + i * 3, {186, 212, 226});
  shapes::lit_ball(c, 40.5, 14.5, 5.0, {{240, 180, 120}, {250, 208, 150}, {255, 230, 186}, {255, 246, 226}});
  // Reeds in the near water.
  for (int i = 0; i < 7; ++i) {
    const int x = 3 + i * 3 + (i % 2), top = 34 + (i * 5) % 9;
    c.line(x, S - 1, x + 1, top, pal::grass[0]);
    if (i % 2 == 0) c.fill_rect(x + 1, top, 1, 3, pal::bark[1]);
  }
}

void dry_plain(Canvas& c) {
  bands(c, {{0, {200, 160, 110}}, {12, {228, 184, 112}}, {24, {244, 210, 130}}});
  // A low, swollen sun half gone behind the plain.
  shapes::lit_ball(c, 30.5, 38.5, 11.0, {pal::hot[0], pal::hot[1], {250, 170, 60}, pal::hot[2]});
  c.fill_rect(0, 38, S, 20, {176, 150, 92});
  c.fill_rect(0, 38, S, 2, {150, 120, 72});
  for (int i = 0; i < 10; ++i) c.hline((i * 17) % 50, (i * 17) % 50 + 5, 42 + i % 4 * 4, {150, 120, 72});
  // A dead tree's silhouette.
  c.fill_rect(10, 20, 2, 19, pal::bark[0]);
  c.line(11, 26, 4, 19, pal::bark[0]);
  c.line(11, 24, 17, 16, pal::bark[0]);
  c.line(16, 17, 19, 15, pal::bark[0]);
  c.line(5, 20, 3, 15, pal::bark[0]);
}

// Stage 14: the deer-god puppet's arena, dark slate, strings from above.
void puppet_arena(Canvas& c) {
  bands(c, {{0, {20, 34, 44}}, {40, {28, 44, 54}}});
  // The puppet's control bar and strings.
  c.fill_rect(12, 1, 34, 2, pal::wood[1]);
  c.hline(12, 45, 1, pal::wood[3]);
  constexpr Rgb string{96, 112, 122};
  for (int x : {16, 42}) c.vline(x, 3, 9, string);
  for (int x : {25, 33}) c.vline(x, 3, 22, string);
  // Brass antlers.
  for (int side = -1; side <= 1; side += 2) {
    const int bx = 29 + side * 5;
    c.line(bx, 22, bx + side * 8, 8, pal::brass[2]);
    c.line(bx + side * 4, 15, bx + side * 12, 12, pal::brass[2]);
    c.line(bx + side * 6, 12, bx + side * 4, 4, pal::brass[2]);
    c.line(bx + side * 8, 8, bx + side * 13, 2, pal::brass[2]);
  }
  // Long lacquered mask with glowing eyes.
  c.fill_polygon({{21, 22}, {37, 22}, {34, 40}, {29, 46}, {24, 40}}, pal::wood[2]);
  c.line(21, 22, 24, 40, pal::wood[3]);
  c.hline(21, 37, 22, pal::wood[3]);
  c.line(37, 22, 34, 40, pal::wood[1]);
  c.fill_rect(24, 28, 3, 2, pal::foxfire[3]);
  c.fill_rect(32, 28, 3, 2, pal::foxfire[3]);
  c.px(25, 30, pal::foxfire[1]);
  c.px(33, 30, pal::foxfire[1]);
  c.fill_rect(0, 54, S, 4, {36, 52, 62});
}

void blank_panel(Canvas& c) {
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) c.px(x, y, noise(x / 2, y / 2, 3) > 180 ? pal::stone[1] : pal::stone[0]);
}

}  // namespace

void paint_stage_scene(Canvas& c, int stage) {
  switch (stage) {
    case 1: meadow(c, false); break;
    case 2: seaside(c); break;
    case 3: night_trunks(c); break;
    case 4: deep_forest(c); break;
    case 5: starry_night(c); break;
    case 6: cave(c); break;
    case 7: shrine_arena(c); break;
    case 8: fortress(c, false); break;
    case 9: high_hills(c); break;
    case 10: night_ruins(c); break;
    case 11: fortress(c, true); break;
    case 12: lakeside(c); break;
    case 13: dry_plain(c); break;
    case 14: puppet_arena(c); break;
    case 15: meadow(c, true); break;
    default: blank_panel(c); break;
  }
}

}  // namespace datagen::display
