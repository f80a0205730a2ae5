// Walking and flying enemies: folk-tale spirits and odd creatures, in cool
// violets, teals, greens, stone and bone so none of them can be mistaken for
// the traveller's orange-red. Each creature is one drawing function of its
// frame (0..2, or 0..6 for the spider) and of whether it is dazed; dazed
// bodies are the same creature turned over, flattened or cracked.
//
// Base rows face LEFT; the row 30 tiles further is the same drawing mirrored.
//   kind 1 lantern ghost        3..5   / 33..35   dazed 63..65   / 93..95
//   kind 2 umbrella ghost       6..8   / 36..38   dazed 66..68   / 96..98
//   kind 3 one-eyed imp         9..11  / 39..41   dazed 69..71   / 99..101
//   kind 5 crow                 15..17 / 45..47   dazed 75..77   / 105..107
//   kind 6 kettle bomb          18..20 / 48..50   dazed 78..80   / 108..110
//   kind 7 stone lion-dog       21..23 / 51..53   dazed 81..83   / 111..113
//   kind 8 moth                 24..26 / 54..56   dazed 84..86   / 114..116
//   kind 9 kappa                27..29 / 57..59   dazed 87..89   / 117..119
//   kind 11 toad (front view)   135..137          dazed 195..197
//   kind 12 tanuki blowpipe     138..140 / 168..170  dazed 198..200 / 228..230
//   kind 13 drum spirit         141..143 / 171..173  dazed 201..203 / 231..233
//   kind 14 floating mask       144..146 / 174..176  dazed 204..206 / 234..236
//   kind 15 jellyfish spirit    147..149 / 177..179  dazed 207..209 / 237..239
//   kind 10 spider (7 frames)   156..162          dazed 273..279
//   kind 17 ghost               261..263          dazed 322
//   kind 18 wisp                291..293          dazed 321
//   kind 72 cocoon, 3 stages    153..155, 183..185, 213..215
//   kind 71 bat                 243..245          dazed 133 (also kind 72's)
#include <cmath>
#include <functional>

#include "datagen/obu_parts.h"
#include "datagen/palette.h"

namespace datagen::obu {

namespace {

constexpr double kTau = 6.283185307179586;

// Colours shared by several creatures.
const Ramp kEyeWhite{{pal::bone[1], pal::bone[2], pal::bone[3], pal::white}};
const Ramp kInk{{pal::outline, pal::outline_soft, pal::crow[1], pal::crow[2]}};
const Ramp kTongue{{{96, 34, 78}, {150, 62, 120}, {202, 110, 164}, {236, 172, 206}}};
const Ramp kGlowTeal{{pal::teal[2], pal::teal[3], {200, 246, 236}, pal::white}};
const Ramp kMoss{{pal::leaf[0], pal::leaf[1], pal::leaf[2], pal::leaf[3]}};

int ri(double v) { return static_cast<int>(std::lround(v)); }

struct Common {
  Mat white, ink, tongue;
};

Common add_common(Figure& f) { return {f.add(kEyeWhite), f.add(kInk), f.add(kTongue)}; }

// One eye looking left (look = -1), ahead (0) or dazed (an X).
void eye(Figure& f, const Common& k, int x, int y, int r, int look, bool dazed) {
  Canvas& c = f.canvas();
  const Rgb ink = Figure::fixed(k.ink, 0);
  if (r <= 1) {
    c.fill_rect(x - 1, y - 1, 3, 3, Figure::fixed(k.white, 3));
    if (dazed) {
      c.px(x - 1, y - 1, ink); c.px(x + 1, y - 1, ink); c.px(x, y, ink); c.px(x - 1, y + 1, ink);
      c.px(x + 1, y + 1, ink);
    } else {
      c.px(x + look, y, ink);
      c.px(x + look, y + 1, ink);
    }
    return;
  }
  c.fill_ellipse(x, y, r, r, Figure::fixed(k.white, 2));
  c.fill_ellipse(x - 1, y - 1, r - 1, r - 1, Figure::fixed(k.white, 3));
  if (dazed) {
    c.line(x - r + 1, y - r + 1, x + r - 1, y + r - 1, ink);
    c.line(x - r + 1, y + r - 1, x + r - 1, y - r + 1, ink);
  } else {
    const int px = x + look * (r - 1);
    c.fill_rect(px - 1, y - 1, 2, 3, ink);
    c.px(px - 1, y - 1, Figure::fixed(k.white, 3));
  }
}

// Stubby legs under a walker, three walking phases.
void feet(Figure& f, Mat m, int cx, int ground, int gap, int phase, int len = 4) {
  Canvas& c = f.canvas();
  static constexpr int lift[3][2] = {{0, 2}, {1, 1}, {2, 0}};
  static constexpr int step[3][2] = {{-1, 1}, {0, 0}, {1, -1}};
  for (int s = 0; s < 2; ++s) {
    const int x = cx + (s == 0 ? -gap : gap) + step[phase % 3][s];
    const int bottom = ground - lift[phase % 3][s];
    c.fill_rect(x - 1, bottom - len, 3, len, Figure::pen(m, 1));
    c.fill_rect(x - 2, bottom - 1, 4, 2, Figure::pen(m, 2));
  }
}

// Draws the dazed version of a walker: the same drawing turned over.
Figure turned_over(Figure f, int shift_down) {
  f.flip_v();
  f.shift(0, -shift_down);
  return f;
}

// ---- kind 1: paper lantern ghost, hopping --------------------------------
Figure lantern(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat paper = f.add(pal::paper), cap = f.add(pal::bark), rib = f.add(pal::spirit);
  Canvas& c = f.canvas();
  static constexpr int lift[3] = {0, 3, 6};
  static constexpr int squash[3] = {2, 0, -1};
  const int dy = -lift[a], cy = 27 + dy;
  const int ry = 12 - squash[a], rx = 10 + squash[a];
  // Little feet dangling under the lantern.
  if (a == 0) {
    c.fill_rect(13, 42, 3, 4, Figure::pen(cap, 2));
    c.fill_rect(20, 42, 3, 4, Figure::pen(cap, 2));
  } else {
    c.fill_rect(14, cy + ry, 2, 5 - a, Figure::pen(cap, 2));
    c.fill_rect(21, cy + ry, 2, 5 - a, Figure::pen(cap, 2));
  }
  c.fill_ellipse(18, cy, rx, ry, Figure::pen(paper, 2));
  // Bamboo ribs.
  for (int y = cy - ry + 3; y < cy + ry - 1; y += 4) {
    for (int x = 18 - rx; x <= 18 + rx; ++x)
      if (f.mat_at(x, y) == paper) c.px(x, y, Figure::fixed(paper, 1));
  }
  // Lacquered caps top and bottom, a hanging hook.
  c.fill_rect(12, cy - ry - 2, 13, 3, Figure::pen(cap, 2));
  c.fill_rect(12, cy + ry - 1, 13, 3, Figure::pen(cap, 2));
  c.vline(18, cy - ry - 5, cy - ry - 3, Figure::pen(cap, 1));
  c.px(19, cy - ry - 5, Figure::pen(cap, 1));
  // A painted crest on the paper.
  c.circle(21, cy + 4, 2, Figure::fixed(rib, 1));
  // The torn mouth with a long tongue, the single eye.
  c.fill_ellipse(13, cy + 3, 4, 2, Figure::fixed(k.ink, 1));
  c.fill_polygon({{10, cy + 3}, {6, cy + 6}, {7, cy + 9}, {12, cy + 5}}, Figure::pen(k.tongue, 2));
  eye(f, k, 14, cy - 4, 3, -1, dazed);
  if (dazed) return turned_over(f, 1);
  return f;
}

// ---- kind 2: one-legged umbrella ghost ------------------------------------
Figure umbrella(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat canopy = f.add(pal::spirit), leg = f.add(pal::skin), wood = f.add(pal::wood);
  Canvas& c = f.canvas();
  static constexpr int lift[3] = {0, 2, 5};
  const int dy = -lift[a];
  // The single hairy leg on a wooden clog.
  const int knee = a == 0 ? 2 : 0;
  stroke(c, 18, 32 + dy, 18 - knee, 38 + dy, 1, Figure::pen(leg, 2));
  stroke(c, 18 - knee, 38 + dy, 18, 42 + dy, 1, Figure::pen(leg, 2));
  c.fill_rect(14, 43 + dy, 8, 2, Figure::pen(wood, 2));
  c.fill_rect(15, 45 + dy, 2, 2, Figure::pen(wood, 1));
  c.fill_rect(19, 45 + dy, 2, 2, Figure::pen(wood, 1));
  // The canopy: a tall cone, folded ribs, the tip handle.
  c.fill_polygon({{18, 3 + dy}, {29, 31 + dy}, {24, 33 + dy}, {18, 31 + dy}, {12, 33 + dy}, {6, 31 + dy}},
                 Figure::pen(canopy, 2));
  c.line(18, 5 + dy, 12, 32 + dy, Figure::fixed(canopy, 1));
  c.line(18, 5 + dy, 24, 32 + dy, Figure::fixed(canopy, 1));
  c.vline(18, 1 + dy, 3 + dy, Figure::pen(wood, 2));
  // A paper band with the eye and a tongue lolling out.
  eye(f, k, 16, 17 + dy, 3, -1, dazed);
  c.fill_rect(12, 24 + dy, 6, 2, Figure::fixed(k.ink, 1));
  c.fill_polygon({{12, 25 + dy}, {9, 29 + dy}, {11, 30 + dy}, {14, 26 + dy}}, Figure::pen(k.tongue, 2));
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 3: one-eyed imp ---------------------------------------------------
Figure imp(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat skin = f.add(pal::teal), robe = f.add(pal::bone), horn = f.add(pal::snow), sash = f.add(pal::spirit);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? 1 : 0;
  feet(f, skin, 18, 46, 3, a);
  // Short robe with a sash.
  c.fill_polygon({{12, 27 + bob}, {24, 27 + bob}, {26, 41}, {10, 41}}, Figure::pen(robe, 2));
  c.hline(12, 24, 33 + bob, Figure::pen(sash, 2));
  c.hline(12, 24, 34 + bob, Figure::pen(sash, 1));
  // Arms swinging opposite the feet.
  static constexpr int swing[3] = {-2, 0, 2};
  stroke(c, 13, 29 + bob, 10 + swing[a], 36, 1, Figure::pen(skin, 2));
  stroke(c, 23, 29 + bob, 25 - swing[a], 36, 1, Figure::pen(skin, 1));
  // A big round head with one eye and a small horn.
  c.fill_ellipse(18, 18 + bob, 9, 9, Figure::pen(skin, 2));
  c.fill_polygon({{16, 10 + bob}, {18, 4 + bob}, {21, 10 + bob}}, Figure::pen(horn, 2));
  eye(f, k, 15, 17 + bob, 4, -1, dazed);
  c.hline(12, 16, 24 + bob, Figure::fixed(k.ink, 1));
  c.px(12, 23 + bob, Figure::fixed(k.white, 3));
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 5: crow -----------------------------------------------------------
Figure crow(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat body = f.add(pal::crow), beak = f.add(pal::bone), wing = f.add(pal::crow);
  Canvas& c = f.canvas();
  // Wings up, level, down.
  static constexpr int tip_y[3] = {6, 18, 32};
  const int bob = a == 2 ? -1 : 0;
  const int wy = tip_y[a];
  c.fill_polygon({{12, 22 + bob}, {20, 20 + bob}, {30, wy}, {27, wy + 3}, {22, 27 + bob}}, Figure::pen(wing, 3));
  // Body, tail, head.
  c.fill_ellipse(16, 25 + bob, 8, 6, Figure::pen(body, 2));
  c.fill_polygon({{22, 24 + bob}, {30, 30 + bob}, {29, 33 + bob}, {21, 29 + bob}}, Figure::pen(body, 2));
  c.fill_ellipse(8, 19 + bob, 5, 5, Figure::pen(body, 2));
  c.fill_polygon({{4, 19 + bob}, {0, 21 + bob}, {4, 22 + bob}}, Figure::pen(beak, 2));
  eye(f, k, 7, 18 + bob, 1, -1, dazed);
  // Near wing over the body.
  c.fill_polygon({{10, 23 + bob}, {18, 21 + bob}, {26, wy + 2}, {22, wy + 5}, {15, 28 + bob}},
                 Figure::pen(wing, 3));
  c.line(14, 25 + bob, 22, wy + 4, Figure::fixed(wing, 1));
  // Feet tucked under.
  c.px(14, 31 + bob, Figure::pen(beak, 1));
  c.px(17, 31 + bob, Figure::pen(beak, 1));
  if (dazed) return turned_over(f, 8);
  return f;
}

// ---- kind 6: iron kettle bomb ----------------------------------------------
Figure kettle(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat iron = f.add(Ramp{{pal::crow[1], pal::metal[0], pal::metal[1], pal::metal[2]}});
  const Mat fuse = f.add(pal::bark), spark = f.add(pal::hot);
  const Mat crack = f.add(pal::hot);
  Canvas& c = f.canvas();
  const int wob = a == 1 ? 1 : 0;
  // Squat round body, spout towards the player, lid and knob.
  c.fill_ellipse(16, 34, 11, 10, Figure::pen(iron, 2));
  c.fill_polygon({{7, 30}, {1, 24}, {2, 22}, {9, 27}}, Figure::pen(iron, 2));
  c.fill_rect(9, 23, 14, 3, Figure::pen(iron, 1));
  c.fill_rect(14, 20, 4, 3, Figure::pen(iron, 2));
  // Cast ridges and three stubby feet.
  c.hline(7, 25, 37, Figure::fixed(iron, 1));
  c.fill_rect(8, 43, 3, 3, Figure::pen(iron, 1));
  c.fill_rect(21, 43, 3, 3, Figure::pen(iron, 1));
  // Fuse and its sizzle.
  c.line(16, 19, 18 + wob, 13, Figure::pen(fuse, 2));
  c.line(18 + wob, 13, 17 + wob, 10, Figure::pen(fuse, 2));
  if (!dazed) {
    static constexpr int sx[3][3] = {{0, -2, 2}, {-1, 2, 0}, {1, 0, -2}};
    c.px(17 + wob, 9, Figure::fixed(spark, 3));
    for (int i = 0; i < 3; ++i) c.px(17 + wob + sx[a][i], 7 + (i == 0 ? 0 : i), Figure::fixed(spark, 1 + i % 2));
  }
  // Angry glowing eyes under a heavy brow.
  const Rgb glow = Figure::fixed(k.white, 3);
  if (dazed) {
    eye(f, k, 11, 31, 1, 0, true);
    eye(f, k, 19, 31, 1, 0, true);
    // Cracks glowing hot: it is about to burst.
    const Rgb hot = Figure::fixed(crack, 2);
    c.line(16, 25, 14, 29, hot); c.line(14, 29, 16, 33, hot); c.line(16, 33, 13, 38, hot);
    c.line(22, 30, 25, 35, hot); c.line(9, 36, 7, 40, hot);
  } else {
    c.line(8, 28, 13, 30, Figure::fixed(k.ink, 0));
    c.line(22, 28, 17, 30, Figure::fixed(k.ink, 0));
    c.fill_rect(10, 31, 3, 2, glow);
    c.fill_rect(18, 31, 3, 2, glow);
    c.px(10, 31, Figure::fixed(k.ink, 0));
    c.px(18, 31, Figure::fixed(k.ink, 0));
    c.hline(12, 18, 36 - wob, Figure::fixed(k.ink, 1));
  }
  return f;
}

// ---- kind 7: stone lion-dog ------------------------------------------------
Figure lion(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat stone = f.add(pal::stone), mane = f.add(pal::stone), moss = f.add(kMoss);
  Canvas& c = f.canvas();
  static constexpr int step[3][2] = {{-2, 2}, {0, 0}, {2, -2}};
  // Four thick legs.
  for (int i = 0; i < 2; ++i) {
    c.fill_rect(6 + step[a][i], 38, 5, 8, Figure::pen(stone, 1 + i));
    c.fill_rect(20 + step[a][1 - i], 38, 5, 8, Figure::pen(stone, 1 + i));
  }
  // Body, curled tail, big maned head.
  c.fill_ellipse(17, 33, 11, 7, Figure::pen(stone, 2));
  c.fill_circle(27, 24, 4, Figure::pen(mane, 2));
  c.circle(27, 24, 2, Figure::fixed(mane, 1));
  c.fill_ellipse(11, 22, 9, 10, Figure::pen(mane, 2));
  for (int i = 0; i < 5; ++i) c.circle(6 + i * 3, 14 + (i % 2) * 2, 1, Figure::fixed(mane, 1));
  c.fill_ellipse(8, 24, 6, 6, Figure::pen(stone, 2));
  // Bulging eye, square snout, bared teeth.
  eye(f, k, 8, 21, 2, -1, dazed);
  c.fill_rect(2, 25, 6, 4, Figure::pen(stone, 2));
  c.hline(2, 7, 29, Figure::fixed(k.white, 3));
  c.hline(2, 7, 30, Figure::fixed(k.ink, 1));
  c.px(3, 28, Figure::fixed(k.white, 3));
  // Moss in the crevices.
  c.hline(12, 16, 39, Figure::fixed(moss, 1));
  c.px(22, 28, Figure::fixed(moss, 2));
  c.px(23, 28, Figure::fixed(moss, 1));
  if (dazed) {
    // Cracked through: a split down the body and chips knocked off.
    const Rgb split = Figure::fixed(k.ink, 0);
    c.line(13, 14, 10, 22, split); c.line(10, 22, 13, 30, split); c.line(13, 30, 11, 38, split);
    c.line(21, 27, 24, 33, split);
    f.erase_if([](int x, int y) { return (x >= 27 && y <= 21) || (x <= 3 && y >= 26 && y <= 28); });
  }
  return f;
}

// ---- kind 8: moth spirit -----------------------------------------------------
Figure moth(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat wing = f.add(pal::teal), back = f.add(pal::teal), body = f.add(pal::bone), spot = f.add(pal::spirit);
  Canvas& c = f.canvas();
  // Wings beat up, level and down behind the body: broad ellipses hinged
  // at the shoulder (13, 25), the eye spot riding on the fore wing.
  static constexpr double beat[3] = {-15, 25, 60};
  const double t = beat[a] * kTau / 360.0;
  auto along = [&](double d, double side) {
    return std::pair<double, double>{13 + std::sin(t) * d + std::cos(t) * side, 25 - std::cos(t) * d + std::sin(t) * side};
  };
  const auto [bx, by] = along(9, 4);
  fill_turned_ellipse(c, bx, by, 5.5, 9, beat[a] + 12, Figure::pen(back, 1));
  const auto [hx, hy] = along(6, 8);
  fill_turned_ellipse(c, hx + 2, hy + 8, 4, 6, beat[a] + 60, Figure::pen(back, 1));
  const auto [fx, fy] = along(9, 1);
  fill_turned_ellipse(c, fx, fy, 5.5, 8.5, beat[a], Figure::pen(wing, 2));
  c.fill_circle(ri(fx), ri(fy), 2, Figure::fixed(spot, 2));
  c.px(ri(fx), ri(fy), Figure::fixed(k.white, 3));
  // Fuzzy striped body and head.
  c.fill_ellipse(12, 29, 4, 8, Figure::pen(body, 2));
  for (int y = 25; y <= 35; y += 3) c.hline(9, 15, y, Figure::fixed(body, 1));
  c.fill_ellipse(9, 19, 4, 4, Figure::pen(body, 2));
  eye(f, k, 7, 19, 1, -1, dazed);
  // Feathery antennae.
  c.line(8, 15, 4, 9, Figure::pen(body, 1));
  c.line(10, 15, 12, 8, Figure::pen(body, 1));
  c.px(3, 9, Figure::pen(body, 2));
  c.px(13, 8, Figure::pen(body, 2));
  if (dazed) return turned_over(f, 3);
  return f;
}

// ---- kind 9: kappa -------------------------------------------------------------
Figure kappa(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat skin = f.add(pal::grass), shell = f.add(pal::soil), dish = f.add(pal::snow), beak = f.add(pal::bone);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? 1 : 0;
  feet(f, skin, 15, 46, 3, a);
  // Shell on the back, body in front of it.
  c.fill_ellipse(20, 31 + bob, 8, 9, Figure::pen(shell, 2));
  for (int y = 25; y <= 37; y += 4) c.hline(15, 26, y + bob, Figure::fixed(shell, 1));
  c.fill_ellipse(13, 32 + bob, 6, 8, Figure::pen(skin, 2));
  c.fill_ellipse(12, 34 + bob, 3, 5, Figure::pen(beak, 2));
  static constexpr int swing[3] = {-2, 0, 2};
  stroke(c, 10, 28 + bob, 6 + swing[a], 34, 1, Figure::pen(skin, 2));
  // Head with its water dish, shaggy fringe and beak.
  c.fill_ellipse(13, 17 + bob, 8, 7, Figure::pen(skin, 2));
  c.fill_ellipse(14, 10 + bob, 6, 2, Figure::pen(dish, 2));
  for (int x = 6; x <= 21; x += 2) c.vline(x, 11 + bob, 13 + bob + (x % 4 == 0), Figure::pen(skin, 1));
  c.fill_polygon({{7, 19 + bob}, {2, 21 + bob}, {7, 23 + bob}}, Figure::pen(beak, 2));
  eye(f, k, 10, 16 + bob, 2, -1, dazed);
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 11: giant toad, seen from the front ----------------------------------
Figure toad(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat skin = f.add(pal::soil), belly = f.add(pal::bone), wart = f.add(pal::soil), gold = f.add(pal::gold);
  Canvas& c = f.canvas();
  static constexpr int throat[3] = {0, 2, 1};
  // Squat body, splayed legs.
  c.fill_ellipse(4, 42, 4, 4, Figure::pen(skin, 2));
  c.fill_ellipse(27, 42, 4, 4, Figure::pen(skin, 2));
  c.fill_ellipse(16, 33, 13, 12, Figure::pen(skin, 2));
  c.fill_ellipse(16, 38, 7 + throat[a], 6 + throat[a] / 2, Figure::pen(belly, 2));
  c.fill_rect(8, 43, 5, 3, Figure::pen(skin, 2));
  c.fill_rect(19, 43, 5, 3, Figure::pen(skin, 2));
  // Warts.
  static constexpr int wx[6] = {7, 24, 10, 22, 5, 27}, wy[6] = {28, 28, 24, 24, 34, 34};
  for (int i = 0; i < 6; ++i) c.px(wx[i], wy[i], Figure::fixed(wart, 3));
  // Bulging golden eyes on top, wide mouth.
  for (int s = -1; s <= 1; s += 2) {
    c.fill_circle(16 + s * 7, 22, 4, Figure::pen(skin, 2));
    c.fill_circle(16 + s * 7, 22, 2, Figure::fixed(gold, 2));
    if (dazed) {
      c.line(16 + s * 7 - 2, 20, 16 + s * 7 + 2, 24, Figure::fixed(k.ink, 0));
      c.line(16 + s * 7 - 2, 24, 16 + s * 7 + 2, 20, Figure::fixed(k.ink, 0));
    } else if (a == 2 && s > 0) {
      c.hline(16 + s * 7 - 2, 16 + s * 7 + 2, 22, Figure::fixed(skin, 0));  // a slow blink
    } else {
      c.fill_rect(16 + s * 7 - 1, 21, 2, 3, Figure::fixed(k.ink, 0));
    }
  }
  c.line(7, 30, 16, 32, Figure::fixed(k.ink, 1));
  c.line(16, 32, 25, 30, Figure::fixed(k.ink, 1));
  if (dazed) {
    c.fill_polygon({{14, 32}, {18, 32}, {17, 36}, {15, 36}}, Figure::pen(k.tongue, 2));
    f.squash(80, 46);
  }
  return f;
}

// ---- kind 12: tanuki with a bamboo blowpipe --------------------------------------
Figure tanuki(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat fur = f.add(pal::soil), mask = f.add(pal::bark), belly = f.add(pal::paper),
            pipe = f.add(pal::leaf);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? 1 : 0;
  feet(f, mask, 17, 46, 3, a);
  // Striped bushy tail behind.
  c.fill_ellipse(26, 34 + bob, 4, 7, Figure::pen(fur, 2));
  c.hline(24, 29, 33 + bob, Figure::fixed(mask, 1));
  c.hline(24, 29, 37 + bob, Figure::fixed(mask, 1));
  // Round body with a pale belly.
  c.fill_ellipse(17, 33 + bob, 8, 9, Figure::pen(fur, 2));
  c.fill_ellipse(15, 35 + bob, 5, 6, Figure::pen(belly, 2));
  // Head with the dark mask and round ears.
  c.fill_circle(12, 14 + bob, 3, Figure::pen(fur, 2));
  c.fill_circle(21, 14 + bob, 3, Figure::pen(fur, 2));
  c.fill_ellipse(16, 20 + bob, 8, 7, Figure::pen(fur, 2));
  c.fill_ellipse(13, 20 + bob, 4, 2, Figure::fixed(mask, 1));
  eye(f, k, 12, 20 + bob, 1, -1, dazed);
  c.fill_ellipse(10, 23 + bob, 3, 2, Figure::pen(belly, 2));
  // The blowpipe held to the mouth, pointing the way it walks.
  stroke(c, 0, 24 + bob, 9, 24 + bob, 0, Figure::pen(pipe, 2));
  c.hline(0, 9, 25 + bob, Figure::pen(pipe, 1));
  c.vline(4, 24 + bob, 25 + bob, Figure::fixed(pipe, 0));
  c.fill_rect(10, 26 + bob, 3, 2, Figure::pen(fur, 1));
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 13: floating drum spirit --------------------------------------------------
Figure drum(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat wood = f.add(pal::wood), skin = f.add(pal::bone), tack = f.add(pal::brass), mark = f.add(pal::spirit);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? -1 : 0;
  // Barrel body seen three-quarter, the drumhead facing where it looks.
  c.fill_rect(7, 18 + bob, 20, 22, Figure::pen(wood, 2));
  c.fill_ellipse(17, 18 + bob, 10, 3, Figure::pen(wood, 2));
  c.fill_ellipse(17, 40 + bob, 10, 3, Figure::pen(wood, 2));
  c.fill_ellipse(8, 29 + bob, 6, 11, Figure::pen(skin, 2));
  for (int y = 20; y <= 38; y += 3) c.px(13, y + bob, Figure::fixed(tack, 3));
  c.hline(14, 26, 24 + bob, Figure::fixed(wood, 1));
  c.hline(14, 26, 34 + bob, Figure::fixed(wood, 1));
  // A three-comma crest that turns with the frames.
  const double turn = a * kTau / 9.0;
  for (int i = 0; i < 3; ++i) {
    const double ang = turn + i * kTau / 3.0;
    const int x = 8 + ri(std::cos(ang) * 2.5), y = 30 + bob + ri(std::sin(ang) * 4.0);
    c.fill_circle(x, y, 1, Figure::fixed(mark, 1));
  }
  // Eyes on the barrel and little cloud feet.
  eye(f, k, 18, 28 + bob, 2, -1, dazed);
  eye(f, k, 24, 28 + bob, 2, -1, dazed);
  c.hline(18, 23, 32 + bob, Figure::fixed(k.ink, 1));
  for (int i = 0; i < 3; ++i) c.fill_circle(10 + i * 7, 44 + bob + (i + a) % 2, 2, Figure::pen(skin, 3));
  if (dazed) {
    c.line(3, 22 + bob, 11, 36 + bob, Figure::fixed(k.ink, 1));  // split drumhead
    return turned_over(f, 0);
  }
  return f;
}

// ---- kind 14: floating mask -------------------------------------------------------------
Figure mask(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat face = f.add(pal::bone), hair = f.add(pal::spirit), horn = f.add(pal::gold), mouth = f.add(pal::teal);
  Canvas& c = f.canvas();
  // Wild hair streaming behind (to the right when it looks left).
  static constexpr int wave[3] = {0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    const int y = 12 + i * 5;
    curve(c, 20, y, 26, y + 2 + wave[(a + i) % 3], 30, y + 6 - wave[(a + i + 1) % 3], 2, 1, Figure::pen(hair, 2));
  }
  // The mask: a long face, horns, gold eyes, a grinning teal mouth.
  c.fill_ellipse(15, 24, 9, 13, Figure::pen(face, 2));
  c.fill_polygon({{8, 13}, {4, 4}, {10, 11}}, Figure::pen(horn, 2));
  c.fill_polygon({{19, 11}, {22, 2}, {23, 12}}, Figure::pen(horn, 2));
  c.line(9, 19, 14, 21, Figure::fixed(k.ink, 0));
  c.line(21, 19, 17, 21, Figure::fixed(k.ink, 0));
  if (dazed) {
    eye(f, k, 11, 23, 1, 0, true);
    eye(f, k, 18, 23, 1, 0, true);
    c.line(15, 12, 13, 22, Figure::fixed(k.ink, 0));  // cracked mask
    c.line(13, 22, 16, 30, Figure::fixed(k.ink, 0));
  } else {
    c.fill_rect(9, 22, 4, 2, Figure::fixed(horn, 3));
    c.fill_rect(17, 22, 4, 2, Figure::fixed(horn, 3));
    c.px(9, 22, Figure::fixed(k.ink, 0));
    c.px(17, 22, Figure::fixed(k.ink, 0));
  }
  c.fill_ellipse(14, 31, 6, 2 + (a == 1), Figure::fixed(mouth, 0));
  for (int x = 9; x <= 19; x += 2) c.px(x, 31, Figure::fixed(k.white, 3));
  c.px(9, 31, Figure::fixed(k.white, 3));
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 15: jellyfish spirit ------------------------------------------------------------
Figure jelly(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat bell = f.add(pal::teal), frill = f.add(kGlowTeal), tent = f.add(pal::teal);
  Canvas& c = f.canvas();
  // Tentacles wave in three phases; each is a wiggle down from the rim.
  for (int i = 0; i < 5; ++i) {
    const int x0 = 7 + i * 4;
    for (int y = 22; y <= 44; ++y) {
      const double ph = (y - 22) * 0.45 + (a + i) * kTau / 3.0;
      c.px(x0 + ri(std::sin(ph) * 1.5), y, Figure::pen(tent, i % 2 == 0 ? 2 : 1));
    }
  }
  static constexpr int pulse[3] = {0, 1, 2};
  c.fill_ellipse(16, 15, 12 - pulse[a], 10 + pulse[a] / 2, Figure::pen(bell, 2));
  c.fill_rect(3 + pulse[a], 16, 26 - 2 * pulse[a], 6 + pulse[a] / 2, key);
  c.fill_ellipse(16, 19, 12 - pulse[a], 3, Figure::pen(frill, 2));
  eye(f, k, 11, 12, 2, -1, dazed);
  eye(f, k, 18, 12, 2, -1, dazed);
  c.fill_ellipse(21, 8, 2, 1, Figure::fixed(frill, 3));
  if (dazed) f.squash(70, 44);
  return f;
}

// ---- kind 10: ceiling spider, seven frames that loop either way -------------------------
Figure spider(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat body = f.add(pal::crow), leg = f.add(pal::crow), mark = f.add(pal::spirit), fang = f.add(pal::bone);
  Canvas& c = f.canvas();
  const double ph = a * kTau / 7.0;
  // Four legs a side, each on its own phase of the one seven-step wave.
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      const double w = std::sin(ph + i * kTau / 4.0 + (s > 0 ? kTau / 8.0 : 0.0));
      const int kx = 16 + s * (9 + (i == 1 || i == 2 ? 3 : 1)), ky = 14 + i * 5 + ri(w * 2.0);
      const int fx = 16 + s * (13 + (i == 1 || i == 2 ? 2 : 0)), fy = ky + 9 - i + ri(-w);
      stroke(c, 16 + s * 4, 20 + i * 3, kx, ky, 0, Figure::pen(leg, 3));
      stroke(c, 16 + s * 4 + 1 * s, 20 + i * 3, kx, ky, 0, Figure::pen(leg, 3));
      stroke(c, kx, ky, fx, fy, 0, Figure::pen(leg, 3));
    }
  // Abdomen with its marking, then the head with four eyes and fangs.
  c.fill_ellipse(16, 16, 8, 8, Figure::pen(body, 2));
  c.fill_polygon({{16, 11}, {19, 16}, {16, 21}, {13, 16}}, Figure::fixed(mark, 2));
  c.px(16, 16, Figure::fixed(mark, 3));
  c.fill_ellipse(16, 29, 6, 5, Figure::pen(body, 2));
  eye(f, k, 13, 28, 1, 0, dazed);
  eye(f, k, 19, 28, 1, 0, dazed);
  c.px(15, 31, Figure::fixed(mark, 3));
  c.px(17, 31, Figure::fixed(mark, 3));
  c.vline(14, 34, 35, Figure::pen(fang, 2));
  c.vline(18, 34, 35, Figure::pen(fang, 2));
  if (dazed) return turned_over(f, 0);
  return f;
}

// ---- kind 17: ghost ---------------------------------------------------------------------------
Figure ghost(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat sheet = f.add(pal::snow), hair = f.add(pal::crow), band = f.add(pal::paper);
  Canvas& c = f.canvas();
  // The body narrows into a tail that sways through three shapes.
  static constexpr int sway[3] = {-3, 0, 3};
  c.fill_polygon({{8, 18}, {24, 18}, {24, 30}, {20 + sway[a], 40}, {17 + sway[a], 46}, {14 + sway[a], 40}, {8, 30}},
                 Figure::pen(sheet, 2));
  // Long dark hair framing a pale face, the triangle headband.
  c.fill_ellipse(16, 14, 9, 10, Figure::pen(hair, 2));
  c.fill_rect(7, 14, 3, 14, Figure::pen(hair, 2));
  c.fill_rect(22, 14, 3, 14, Figure::pen(hair, 2));
  c.fill_ellipse(15, 17, 5, 6, Figure::pen(sheet, 3));
  c.fill_polygon({{13, 8}, {15, 5}, {17, 8}}, Figure::pen(band, 2));
  c.hline(10, 21, 9, Figure::pen(band, 2));
  if (dazed) {
    eye(f, k, 13, 17, 1, 0, true);
    eye(f, k, 18, 17, 1, 0, true);
  } else {
    c.hline(12, 14, 17, Figure::fixed(k.ink, 0));
    c.hline(17, 19, 17, Figure::fixed(k.ink, 0));
    c.px(14, 18, Figure::fixed(k.ink, 1));
    c.px(17, 18, Figure::fixed(k.ink, 1));
  }
  c.hline(14, 16, 21, Figure::fixed(k.tongue, 1));
  // Limp hands held out in front.
  static constexpr int droop[3] = {0, 1, 0};
  c.fill_rect(2, 24 + droop[a], 8, 3, Figure::pen(sheet, 2));
  c.vline(2, 27 + droop[a], 28 + droop[a], Figure::pen(sheet, 3));
  c.vline(4, 27 + droop[a], 29 + droop[a], Figure::pen(sheet, 3));
  if (dazed) f.squash(85, 46);
  return f;
}

// ---- kind 18: wisp ------------------------------------------------------------------------------
Figure wisp(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat outer = f.add(pal::teal), inner = f.add(kGlowTeal);
  Canvas& c = f.canvas();
  static constexpr int sway[3] = {-2, 0, 2};
  // A teardrop of cold light with a flickering tail.
  const int r = dazed ? 5 : 7;
  const int cy = dazed ? 34 : 28;
  curve(c, 16, cy, 20 + sway[a], cy - 8, 16 - sway[a], cy - 18, r - 1, 0.5, Figure::pen(outer, 2));
  c.fill_circle(16, cy, r, Figure::pen(outer, 2));
  c.fill_circle(15, cy - 1, r - 3, Figure::fixed(inner, 1));
  c.fill_circle(14, cy - 2, r - 5 > 0 ? r - 5 : 1, Figure::fixed(inner, 3));
  eye(f, k, 14, cy + 1, 1, -1, dazed);
  eye(f, k, 19, cy + 1, 1, -1, dazed);
  return f;
}

// ---- kind 72: rising cocoon and kind 71: bat ------------------------------------------------------
Figure cocoon(int stage, int a) {
  Figure f;
  const Common k = add_common(f);
  const Mat silk = f.add(pal::bone), vein = f.add(pal::spirit), glow = f.add(kGlowTeal), bat = f.add(pal::spirit);
  Canvas& c = f.canvas();
  static constexpr int tilt[3] = {-1, 0, 1};
  const int t = tilt[a];
  // Wings pushing out at the last stage.
  if (stage == 2) {
    c.fill_polygon({{9, 20}, {1, 14 + a}, {3, 24}, {8, 27}}, Figure::pen(bat, 2));
    c.fill_polygon({{23, 20}, {31, 14 + a}, {29, 24}, {24, 27}}, Figure::pen(bat, 2));
  }
  c.fill_ellipse(16 + t, 24, 8, 14, Figure::pen(silk, 2));
  // Silk wound round it.
  for (int y = 14; y <= 34; y += 4) c.line(9 + t, y, 23 + t, y + 2, Figure::fixed(silk, 1));
  c.line(16 + t, 10, 16 + t, 38, Figure::fixed(vein, 1));
  if (stage >= 1) {
    // Cracks with a cold glow leaking out.
    const Rgb g = Figure::fixed(glow, 2);
    c.line(12 + t, 16, 15 + t, 21, g); c.line(15 + t, 21, 12 + t, 26, g); c.line(19 + t, 28, 22 + t, 33, g);
    c.px(13 + t, 20, Figure::fixed(glow, 3));
  }
  if (stage == 2) {
    // An eye peeks through the split shell.
    c.fill_ellipse(16 + t, 21, 3, 2, Figure::fixed(k.ink, 0));
    eye(f, k, 16 + t, 21, 1, 0, false);
  }
  // Frayed threads trailing below as it rises.
  c.line(14 + t, 38, 13 - t, 44, Figure::pen(silk, 1));
  c.line(18 + t, 38, 19 - t, 45, Figure::pen(silk, 1));
  return f;
}

Figure bat(int a, bool dazed) {
  Figure f;
  const Common k = add_common(f);
  const Mat body = f.add(pal::spirit), wing = f.add(pal::spirit), fang = f.add(pal::bone);
  Canvas& c = f.canvas();
  static constexpr int tip[3] = {10, 20, 30};
  const int ty = tip[a];
  for (int s = -1; s <= 1; s += 2) {
    // Scalloped wing from the shoulder to a tip, three fingers.
    c.fill_polygon({{16 + s * 4, 20}, {16 + s * 15, ty}, {16 + s * 14, ty + 6}, {16 + s * 10, 26},
                    {16 + s * 7, 29}, {16 + s * 4, 27}},
                   Figure::pen(wing, 1));
    c.line(16 + s * 4, 21, 16 + s * 14, ty + 1, Figure::fixed(wing, 3));
  }
  c.fill_ellipse(16, 24, 5, 6, Figure::pen(body, 2));
  c.fill_polygon({{12, 19}, {12, 14}, {14, 18}}, Figure::pen(body, 2));
  c.fill_polygon({{20, 19}, {20, 14}, {18, 18}}, Figure::pen(body, 2));
  eye(f, k, 16, 22, 2, 0, dazed);
  c.px(14, 27, Figure::pen(fang, 3));
  c.px(18, 27, Figure::pen(fang, 3));
  if (dazed) {
    f.flip_v();
    f.squash(80, 46);
  }
  return f;
}

using Draw = std::function<Figure(int, bool)>;

// A kind whose tiles come in four rows: active left/right, dazed left/right.
struct Facing {
  int base;
  Draw draw;
  int axis2;  // mirror axis (doubled): 35 for the kinds drawn 2 px left of their body
};

void put_facing(SheetImage& sheet, const Facing& k) {
  for (int a = 0; a < 3; ++a) {
    for (int dazed = 0; dazed < 2; ++dazed) {
      Figure f = k.draw(a, dazed != 0);
      const int n = k.base + a + (dazed ? 60 : 0);
      put(sheet, n, f);
      f.mirror(k.axis2);
      put(sheet, n + 30, f);
    }
  }
}

}  // namespace

void paint_creatures(SheetImage& sheet) {
  const Facing facing[] = {
      {3, lantern, 35},  {6, umbrella, 35}, {9, imp, 35},    {15, crow, 31},  {18, kettle, 31}, {21, lion, 31},
      {24, moth, 31},    {27, kappa, 31},   {138, tanuki, 31}, {141, drum, 31}, {144, mask, 31}, {147, jelly, 31},
  };
  for (const Facing& k : facing) put_facing(sheet, k);

  // One-facing kinds.
  for (int a = 0; a < 3; ++a) {
    put(sheet, 135 + a, toad(a, false));
    put(sheet, 195 + a, toad(a, true));
    put(sheet, 261 + a, ghost(a, false));
    put(sheet, 291 + a, wisp(a, false));
    put(sheet, 243 + a, bat(a, false));
    put(sheet, 153 + a, cocoon(0, a));
    put(sheet, 183 + a, cocoon(1, a));
    put(sheet, 213 + a, cocoon(2, a));
  }
  put(sheet, 322, ghost(1, true));
  put(sheet, 321, wisp(1, true));
  put(sheet, 133, bat(1, true));
  for (int a = 0; a < 7; ++a) {
    put(sheet, 156 + a, spider(a, false));
    put(sheet, 273 + a, spider(a, true));
  }
}

}  // namespace datagen::obu
