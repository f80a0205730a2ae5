// "hoka.bmp": the 16x16 small sprites. Tile map (unlisted tiles stay clear):
//     0        player shot                  80..87   coin spin
//     2        chain link                   88..90   floater (88 also plain walker, debris)
//     3..6     hit spark, big to glint      100..107 aimed bullet
//     8..15    dissolved puff loop          108..115 bullet flying left (128..135 flying right)
//    20        walker dropper block         120..127 platform segment (140..147 ridden)
//    21..25    block-maker walker           148..155 fire-bar flame link, drifting bullets
//    28..35    dissolved bar point          161..166 boss hit-point bar
//    41..46    digger walking left / right  168..175 round fire-ring bullet
//    48..54    clear banner "CLEAR!!"       180..187 boss cannon shot
//    60        bar pivot (and sand block)   188..195, 208..215, 228..235, 268..275 ring fireballs
//    61..63    digger about to dig          200..207 coin pop-up twinkle
//                                           220..227, 240..247 turnstile segment (touched, idle)
//                                           248..255 spinning pinwheel bullet (drawn rotated)
//                                           280..308 falling sparkle fields A, B, C
//
// Sprites are small and seen at a glance, so everything is built from round,
// lit shapes with a dark outline. Things that hurt are in the hot family,
// fox-fire in blue-white and orange, machines in cool metal, wood and brass.
#include <cmath>

#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/pixel_font.h"
#include "datagen/sprites_shapes.h"

namespace datagen {

namespace {

using shapes::kTau;
using shapes::Ramp;

constexpr int kLoop = 8;  // every animated set here runs on an eight-step clock
double phase(int f) { return static_cast<double>(f) / kLoop; }
int round_i(double v) { return static_cast<int>(std::lround(v)); }

// Local colours, all derived from the shared palette's families.
constexpr Rgb ember_dark{110, 30, 18};          // a shade below hot[0], for iron glowing red
constexpr Rgb foxfire_edge{26, 34, 86};         // dark indigo rim round blue flames
constexpr Rgb trough{40, 30, 44};               // empty boss-bar channel
constexpr Ramp pellet = {{24, 96, 90}, {96, 208, 180}, {190, 246, 226}, {250, 255, 248}};
constexpr Ramp brick = {{110, 52, 36}, {164, 84, 52}, {204, 124, 76}, {232, 172, 116}};
constexpr Ramp hot_iron = {ember_dark, pal::hot[0], {222, 86, 28}, pal::hot[1]};
constexpr Ramp wheel_fire = {pal::hot[0], pal::hot[1], pal::foxfire[2], pal::foxfire[3]};
constexpr Ramp ghost_smoke = {pal::spirit[1], pal::spirit[2], pal::spirit[3], pal::bone[3]};
constexpr Ramp grey_smoke = {pal::snow[0], pal::snow[0], pal::snow[1], pal::snow[2]};

// Shades a fill colour by row so hand-placed shapes still read lit from
// above: pixels of colour `body` on rows up to `top` become `light`, those
// from `bottom` down become `dark`; nothing else is touched.
void light_rows(Canvas& c, Rgb body, int top, int bottom, Rgb light, Rgb dark) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.get(x, y) == body) {
        if (y <= top) c.px(x, y, light);
        if (y >= bottom) c.px(x, y, dark);
      }
}

// ---------------------------------------------------------------------------
// Tile 0: the hero's spirit pellet. Used for both directions, so it is
// mirror-symmetric; it sits a little below the middle where the shot's
// terrain probe looks.
void paint_shot(Canvas c) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double dx = (x - 7.5) / 5.3, dy = (y - 8.0) / 3.4;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0) continue;
      Rgb col = pellet[1];
      if (d < 0.72) col = pellet[2];
      if (d < 0.38) col = pellet[3];
      c.px(x, y, col);
    }
  c.outline(pellet[0]);
}

// Tile 2: one link of a ball's chain. Drawn unrotated at every angle, so it
// is a plain ring: iron glowing red-hot, the hole dark.
void paint_chain_link(Canvas c) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double dx = x - 7.5, dy = y - 7.5, d = std::sqrt(dx * dx + dy * dy);
      if (d > 4.9 || d < 2.1) continue;
      // Light on the ring's outer upper-left and on the hole's lower-right lip.
      const double facing = (d > 3.5 ? -1.0 : 1.0) * (dx + dy) / d;
      c.px(x, y, facing > 0.5 ? pal::hot[1] : (facing > -0.4 ? pal::hot[0] : ember_dark));
    }
  c.fill_circle(7, 7, 1, pal::outline);
  c.fill_circle(8, 8, 1, pal::outline);
  c.outline(pal::outline);
}

// Tiles 3..6: the hit spark, one picture per quarter of its 20 frames:
// a white-hot burst that shrinks to a single glint.
void diagonal_rays(Canvas& c, int cx, int cy, int len, Rgb col) {
  for (int d = 2; d <= len; ++d) {
    c.px(cx + d, cy + d, col);
    c.px(cx - d, cy + d, col);
    c.px(cx + d, cy - d, col);
    c.px(cx - d, cy - d, col);
  }
}

void paint_sparks(SheetImage& s) {
  struct Stage {
    int tile, arm, diag, core;  // arm of the cross, diagonal ray length, core radius
  };
  constexpr Stage stages[] = {{3, 7, 5, 2}, {4, 5, 3, 1}, {5, 3, 2, 0}, {6, 2, 0, 0}};
  for (const Stage& st : stages) {
    Canvas c = s.tile(st.tile);
    diagonal_rays(c, 7, 7, st.diag, pal::hot[1]);
    shapes::twinkle(c, 7, 7, st.arm, pal::hot[1], pal::hot[2], pal::hot[3]);
    if (st.core > 1) c.fill_circle(7, 7, st.core + 1, pal::hot[2]);
    if (st.core > 0) c.fill_circle(7, 7, st.core, pal::hot[3]);
    shapes::seal_holes(c, pal::hot[1]);
  }
}

// Tiles 8..15 (anything frozen at a stage's end) and 28..35 (a frozen bar's
// points): a puff of smoke that slowly turns and breathes. Turning by one
// billow spacing over the eight frames loops without a jump.
struct PuffLoop {
  int first;
  double lobe, spread;
  int lobes;
  double dir;  // +1 clockwise, -1 against
  const Ramp* ramp;
  bool motes;  // spirit motes circling the puff
};

void paint_puff_loop(SheetImage& s, const PuffLoop& p) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(p.first + f);
    const double turn = p.dir * phase(f) * kTau / p.lobes;
    const double breathe = 0.3 * std::sin(kTau * phase(f));
    shapes::puff(c, 7.5, 7.5, p.lobe + breathe, p.spread, p.lobes, turn, *p.ramp);
    c.outline(pal::outline_soft);
    if (p.motes) {
      // Two motes at opposite sides, half a turn per loop.
      for (int k = 0; k < 2; ++k) {
        const double a = kTau * (phase(f) / 2.0 + k / 2.0) + 0.6;
        c.px(round_i(7.5 + 6.8 * std::cos(a)), round_i(7.5 + 6.8 * std::sin(a)), pal::white);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Tile 20: the dropper that releases block-makers. A little wooden hatch
// box in machine colours with a dark mouth underneath.
void paint_dropper(Canvas c) {
  c.fill_rect(1, 1, 14, 14, pal::wood[2]);
  light_rows(c, pal::wood[2], 2, 12, pal::wood[3], pal::wood[1]);
  for (int y = 4; y <= 11; y += 4) c.hline(2, 13, y, pal::wood[1]);  // planks
  c.fill_rect(1, 1, 14, 2, pal::metal[2]);  // iron bands
  c.hline(1, 14, 1, pal::metal[3]);
  c.fill_rect(1, 13, 14, 2, pal::metal[1]);
  c.hline(1, 14, 14, pal::metal[0]);
  for (int x : {2, 13}) c.px(x, 2, pal::brass[3]);  // rivets
  // The hatch the walkers drop from.
  c.fill_rect(5, 10, 6, 5, pal::outline);
  c.hline(6, 9, 9, pal::outline);
  c.fill_rect(6, 11, 4, 4, pal::black);
  c.rect(0, 0, 16, 16, pal::outline);
}

// Tiles 21..25: the block-maker, a grumpy living brick. It faces the player
// whichever way it walks. The ground is 12 px below the tile's top, so feet
// end on row 11. 21, 22 fall (arms up); 23 stands (shared); 24, 25 step.
struct BrickPose {
  int tile;
  int arm_y;       // top row of the raised arms, or -1 for arms down
  int foot_l, foot_r;  // top row of each 2x2 foot
  bool mouth_open;
};

void paint_block_maker(SheetImage& s) {
  constexpr BrickPose poses[] = {
      {21, 1, 10, 10, true}, {22, 0, 11, 11, true}, {23, -1, 9, 9, false},
      {24, -1, 8, 9, false}, {25, -1, 9, 8, false},
  };
  for (const BrickPose& p : poses) {
    Canvas c = s.tile(p.tile);
    for (int x : {4, 10}) c.fill_rect(x, x == 4 ? p.foot_l : p.foot_r, 2, 2, pal::bark[1]);
    if (p.arm_y >= 0) {
      c.fill_rect(1, p.arm_y, 2, 4, brick[1]);
      c.fill_rect(13, p.arm_y, 2, 4, brick[1]);
    } else {
      c.fill_rect(2, 5, 1, 3, brick[1]);
      c.fill_rect(13, 5, 1, 3, brick[1]);
    }
    // Body with rounded corners.
    c.fill_rect(3, 2, 10, 7, brick[2]);
    for (int x : {3, 12})
      for (int y : {2, 8}) c.px(x, y, key);
    light_rows(c, brick[2], 2, 8, brick[3], brick[1]);
    c.vline(3, 3, 7, brick[3]);
    c.vline(12, 3, 7, brick[1]);
    // Mortar lines of the brick.
    c.hline(4, 11, 6, brick[1]);
    c.px(7, 7, brick[1]);
    c.px(7, 8, brick[1]);
    // Eyes under cross brows.
    for (int x : {5, 9}) {
      c.fill_rect(x, 3, 2, 2, pal::white);
      c.px(x == 5 ? 6 : 9, 4, pal::outline);
    }
    c.px(4, 2, pal::outline);
    c.px(5, 2, pal::outline);
    c.px(10, 2, pal::outline);
    c.px(11, 2, pal::outline);
    if (p.mouth_open) c.fill_rect(7, 5, 2, 1, pal::outline);
    c.outline(pal::outline);
  }
}

// Tiles 41..46 and 61..63: the digger, a mole with big bone claws.
// 41..43 walk left; 44..46 are the same frames mirrored; 61..63 face the
// player with claws raised, dirt flying, just before it digs.
// Crow-grey fur lifted a step, so the mole still shows in the dark stages.
constexpr Ramp mole_fur = {pal::crow[1], pal::crow[2], pal::crow[3], {168, 172, 200}};

void digger_side(Canvas c, int stride) {
  // Back foot and front claws swing against each other.
  c.fill_rect(11 - stride, 9, 2, 2, pal::crow[1]);
  shapes::lit_shape(
      c,
      [](double x, double y) {
        const bool body = (x - 9.0) * (x - 9.0) / 30.0 + (y - 5.5) * (y - 5.5) / 18.0 <= 1.0;
        const bool head = (x - 4.0) * (x - 4.0) / 9.0 + (y - 7.0) * (y - 7.0) / 6.0 <= 1.0;
        return body || head;
      },
      mole_fur, 1);
  c.px(14, 4, pal::crow[3]);  // stub tail
  // Snout, nose and a bright little eye.
  c.hline(2, 3, 8, pal::crow[1]);
  c.fill_rect(1, 6, 1, 2, pal::charm_red[2]);
  c.px(1, 6, pal::charm_red[3]);
  c.px(4, 5, pal::white);
  c.px(5, 5, pal::outline);
  // Claws: bone hooks reaching forward under the chin.
  const int cx = 2 + stride;
  c.fill_rect(cx, 9, 3, 1, pal::bone[2]);
  c.px(cx, 10, pal::bone[3]);
  c.px(cx + 2, 10, pal::bone[3]);
  c.outline(pal::outline);
}

void digger_front(Canvas c, int pose) {
  const int shake = pose == 1 ? 1 : 0;
  c.fill_rect(4 + shake, 9, 2, 2, pal::crow[1]);
  c.fill_rect(10 + shake, 9, 2, 2, pal::crow[1]);
  shapes::lit_shape(
      c,
      [shake](double x, double y) {
        return (x - 7.5 - shake) * (x - 7.5 - shake) / 25.0 + (y - 6.0) * (y - 6.0) / 16.0 <= 1.0;
      },
      mole_fur, 1);
  // Face: bright eyes and a pink nose.
  for (int x : {5, 9}) {
    c.px(x + shake, 4, pal::white);
    c.px(x + 1 + shake, 4, pal::outline);
  }
  c.fill_rect(7 + shake, 5, 2, 2, pal::charm_red[2]);
  // Claws held high (0), scraping (1), half up (2).
  constexpr int claw_y[3] = {1, 6, 3};
  const int cy = claw_y[pose];
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 1 + shake : 12 + shake;
    c.fill_rect(x, cy, 3, 3, pal::bone[2]);
    c.px(x, cy - 1, pal::bone[3]);
    c.px(x + 2, cy - 1, pal::bone[3]);
  }
  c.outline(pal::outline);
  // Clods of earth kicked up.
  constexpr int dirt[3][4] = {{0, 12, 15, 11}, {2, 13, 14, 12}, {1, 11, 15, 13}};
  for (int k = 0; k < 2; ++k) c.px(dirt[pose][2 * k], dirt[pose][2 * k + 1], pal::soil[2]);
}

void paint_digger(SheetImage& s) {
  for (int f = 0; f < 3; ++f) {
    digger_side(s.tile(41 + f), f == 0 ? 0 : (f == 1 ? 1 : 2));
    Canvas right = s.tile(44 + f);
    right.blit_flipped_h(s.tile(41 + f), 0, 0);
    digger_front(s.tile(61 + f), f);
  }
}

// Tiles 88..90: the floater, a fluffy teal spirit with bristling fur. 88
// alone also stands for the plain walker and thrown debris, so it is a
// complete little creature on its own. The fur turns a third of a tuft
// spacing per frame, so the three frames loop.
void paint_floater(SheetImage& s) {
  constexpr Ramp body = {pal::teal[0], pal::teal[1], pal::teal[2], pal::teal[3]};
  for (int f = 0; f < 3; ++f) {
    Canvas c = s.tile(88 + f);
    constexpr int tufts = 9;
    for (int k = 0; k < tufts; ++k) {
      const double a = kTau * (k + f / 3.0) / tufts;
      c.px(round_i(7.5 + 5.6 * std::cos(a)), round_i(6.0 + 5.1 * std::sin(a)), pal::teal[1]);
    }
    shapes::lit_ball(c, 7.5, 6.0, 4.4, body);
    for (int x : {5, 9}) {
      c.fill_rect(x, 4, 2, 3, pal::white);
      c.px(x + 1, 5, pal::outline);
      c.px(x + 1, 6, pal::outline);
    }
    c.hline(7, 8, 8, pal::teal[0]);
    c.outline(pal::outline);
  }
}

// ---------------------------------------------------------------------------
// Tiles 48..54: the clear banner, one letter per tile, gold on a red drop
// shadow, placed 22 px apart.
void paint_banner(SheetImage& s) {
  constexpr char word[] = "CLEAR!!";
  for (int j = 0; j < 7; ++j) {
    Canvas c = s.tile(48 + j);
    const char letter[2] = {word[j], 0};
    const int x = (16 - text_width(letter, 2)) / 2;
    draw_text(c, x + 1, 2, letter, pal::lacquer[1], 2);
    draw_text(c, x, 1, letter, pal::gold[2], 2);
    light_rows(c, pal::gold[2], 4, 11, pal::gold[3], pal::gold[1]);
    c.outline(pal::outline);
    shapes::seal_holes(c, pal::outline);
  }
}

// Tile 60: the hub every rotating bar turns on (it is also what a leftover
// sand cell shows). Round, so it looks the same under any arm.
void paint_pivot(Canvas c) {
  shapes::lit_ball(c, 7.5, 7.5, 5.6, pal::metal);
  c.circle(7, 7, 3, pal::brass[1]);
  c.fill_rect(7, 7, 2, 2, pal::brass[2]);
  c.px(7, 7, pal::brass[3]);
  c.outline(pal::outline);
}

// ---------------------------------------------------------------------------
// Tiles 80..87: a small gold coin with a square hole, spinning half a turn
// per loop (a coin looks the same from either face). Past edge-on the rim
// shows on the other side.
void paint_coins(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(80 + f);
    const double ang = phase(f) * kTau / 2.0;
    const double w = std::abs(std::cos(ang));
    const double rx = std::max(0.6, 5.4 * w);
    const int rim = f == 0 ? 0 : (f < 4 ? 1 : (f == 4 ? 0 : -1));  // which side the edge shows on
    if (rim != 0) shapes::lit_ellipse(c, 7.5 + rim * 0.9, 7.5, rx, 5.4, {pal::gold[0], pal::gold[0], pal::gold[1], pal::gold[1]});
    shapes::lit_ellipse(c, 7.5, 7.5, rx, 5.4, pal::gold);
    if (f == 4) c.vline(8, 3, 12, pal::gold[1]);
    // The square hole, squeezed with the coin.
    const int hw = w > 0.8 ? 2 : (w > 0.3 ? 1 : 0);
    if (hw > 0) c.fill_rect(hw == 2 ? 7 : 7 + (rim > 0 ? 0 : 1), 7, hw, 2, pal::outline);
    c.outline(pal::outline);
  }
}

// Tiles 200..207: the twinkle left where a coin was taken. It may start on
// any frame, so every frame is a sparkle: a gold star breathing in size with
// four glints circling it (a quarter turn per loop).
void paint_coin_twinkle(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(200 + f);
    const int arm = 2 + round_i(2.0 * (1.0 + std::cos(kTau * phase(f))) / 2.0);
    for (int k = 0; k < 4; ++k) {
      const double a = kTau * (k / 4.0 + phase(f) / 4.0) + kTau / 8;
      c.px(round_i(7 + 5.6 * std::cos(a)), round_i(7 + 5.6 * std::sin(a)), k % 2 ? pal::gold[2] : pal::white);
    }
    shapes::twinkle(c, 7, 7, arm, pal::gold[2], pal::gold[3], pal::white);
  }
}

// ---------------------------------------------------------------------------
// Enemy bullets. All hot, all distinct in shape so kinds can be told apart.

// 100..107: the aimed shot, a small licking fireball.
// 148..155: the fire-bar link (also drifting bullets), a bigger round blaze;
// links overlap every 11.3 px into one bar of fire.
void paint_blaze_set(SheetImage& s, int first, double r, int licks) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(first + f);
    shapes::blaze(c, 7.5, 7.5, r, licks, phase(f), pal::hot);
    c.outline(pal::outline);
  }
}

// 108..115: a comet flying left, tail streaming right; 128..135 mirror it.
void paint_comets(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(108 + f);
    const double t = kTau * phase(f);
    const double hx = 5.0, hy = 7.5, r = 3.6, len = 9.0 + 0.8 * std::sin(t);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const double dx = x - hx, dy = y - hy;
        double heat;  // 1 at the head's heart, 0 at the edge
        if (dx <= 0) {
          heat = 1.0 - std::sqrt(dx * dx + dy * dy) / (r + 0.35);
        } else {
          const double along = dx / len;
          if (along > 1.0) continue;
          const double wave = 0.7 * std::sin(t + dx * 0.9) * along;
          const double half = (r + 0.35) * (1.0 - along);
          const double across = std::abs(dy - wave) / half;
          if (across > 1.0) continue;
          heat = (1.0 - across) * (1.0 - along);
        }
        if (heat < 0) continue;
        Rgb col = pal::hot[0];
        if (heat > 0.16) col = pal::hot[1];
        if (heat > 0.40) col = pal::hot[2];
        if (heat > 0.68) col = pal::hot[3];
        c.px(x, y, col);
      }
    c.outline(pal::outline);
    Canvas right = s.tile(128 + f);
    right.blit_flipped_h(c, 0, 0);
  }
}

// 168..175: a spinning fire ring, white core, three bright arcs chasing round.
void paint_fire_rings(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(168 + f);
    const double turn = kTau * phase(f) / 3.0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const double dx = x - 7.5, dy = y - 7.5, d = std::sqrt(dx * dx + dy * dy);
        if (d > 5.3) continue;
        Rgb col = pal::hot[1];
        if (d < 3.0) col = ember_dark;
        if (d < 1.6) col = pal::hot[3];
        if (d >= 3.0) {
          const double a = std::fmod(std::atan2(dy, dx) - turn + 2 * kTau, kTau / 3.0) / (kTau / 3.0);
          if (a < 0.30) col = pal::hot[3];
          else if (a < 0.50) col = pal::hot[2];
        }
        c.px(x, y, col);
      }
    c.outline(pal::outline);
  }
}

// 180..187: the boss cannon's slow shot, a heavy red-hot iron ball wreathed
// in flame, bigger and darker than every other bullet.
void paint_cannon_shots(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(180 + f);
    shapes::blaze(c, 7.5, 7.5, 6.6, 7, phase(f), pal::hot);
    shapes::lit_ball(c, 7.5, 7.5, 4.3, hot_iron);
    c.outline(pal::outline);
  }
}

// 248..255: the spinning bullet, drawn rotated about the tile's centre, so
// it is a three-bladed pinwheel kept inside a circle (corners never show)
// and clearly lopsided so the spin reads. The frames only flicker the hub.
void paint_pinwheels(SheetImage& s) {
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(248 + f);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const double dx = x - 7.5, dy = y - 7.5, d = std::sqrt(dx * dx + dy * dy);
        if (d > 6.3) continue;
        const double swept = std::atan2(dy, dx) - 0.24 * d;  // blades curve back
        const double a = std::fmod(swept + 3 * kTau, kTau / 3.0) / (kTau / 3.0);
        if (d > 2.6 && a > 0.42) continue;
        Rgb col = pal::hot[1];
        if (a < 0.14) col = pal::hot[2];
        if (d > 4.9 && a > 0.22) col = pal::hot[0];
        c.px(x, y, col);
      }
    c.fill_circle(7, 7, 1, f % 2 ? pal::hot[2] : pal::hot[3]);
    c.px(8, 8, pal::hot[3]);
    c.outline(pal::outline);
    shapes::seal_holes(c, pal::hot[0]);
  }
}

// ---------------------------------------------------------------------------
// Segments of turning platforms (120..127 idle, 140..147 ridden) and
// turnstile arms (240..247 idle, 220..227 touched). Points sit 14.1 px
// apart at any angle, so each segment is a full-width disc that overlaps
// its neighbours into one bar. Rivets on the hub circle with the clock; a
// ridden or touched segment lights its hub in brass.
struct SegmentStyle {
  int first;
  const Ramp* rim;
  const Ramp* hub;
  int rivets;  // evenly spaced, so turning one spacing per loop is seamless
};

void paint_segments(SheetImage& s) {
  const SegmentStyle styles[] = {
      {120, &pal::metal, &pal::wood, 4},
      {140, &pal::metal, &pal::brass, 4},
      {240, &pal::wood, &pal::metal, 3},
      {220, &pal::wood, &pal::brass, 3},
  };
  for (const SegmentStyle& st : styles)
    for (int f = 0; f < kLoop; ++f) {
      Canvas c = s.tile(st.first + f);
      shapes::lit_ball(c, 7.5, 7.5, 6.5, *st.rim);
      c.circle(7, 7, 5, (*st.rim)[1]);
      shapes::lit_ball(c, 7.5, 7.5, 3.9, *st.hub);
      for (int k = 0; k < st.rivets; ++k) {
        const double a = kTau * (k + phase(f)) / st.rivets;
        c.px(round_i(7.5 + 5.6 * std::cos(a)), round_i(7.5 + 5.6 * std::sin(a)), (*st.rim)[3]);
      }
      c.fill_rect(7, 7, 2, 2, (*st.hub)[0]);
      c.px(7, 7, (*st.hub)[3]);
      c.outline(pal::outline);
    }
}

// ---------------------------------------------------------------------------
// Tiles 161..166: the boss bar at the bottom of the screen. The frame is a
// metal rail with a dark channel on rows 5..10; the fill (161) is smeared
// one pixel per hit point over that channel, so all its columns are equal.
constexpr int kChannelTop = 5, kChannelBottom = 10;

void rail_column(Canvas& c, int x) {
  c.px(x, 2, pal::outline);
  c.px(x, 3, pal::metal[3]);
  c.px(x, 4, pal::metal[2]);
  for (int y = kChannelTop; y <= kChannelBottom; ++y) c.px(x, y, trough);
  c.px(x, 11, pal::metal[1]);
  c.px(x, 12, pal::metal[0]);
  c.px(x, 13, pal::outline);
}

void paint_boss_bar(SheetImage& s) {
  {  // 161: fill
    Canvas c = s.tile(161);
    constexpr Rgb rows[] = {pal::hot[3], pal::hot[2], pal::hot[1], pal::hot[1], pal::hot[0], pal::hot[0]};
    for (int i = 0; i < 6; ++i) c.hline(0, 15, kChannelTop + i, rows[i]);
  }
  {  // 163: middle, a rail with a rivet every 16 px
    Canvas c = s.tile(163);
    for (int x = 0; x < 16; ++x) rail_column(c, x);
    c.px(8, 3, pal::white);
    c.px(8, 12, pal::metal[2]);
  }
  // 165 alive / 162 defeated: the left end carries the boss's emblem, a
  // brass gear round a glowing core that goes dark and cracked at the end.
  for (bool alive : {true, false}) {
    Canvas c = s.tile(alive ? 165 : 162);
    for (int x = 11; x < 16; ++x) rail_column(c, x);
    const Ramp& gear = alive ? pal::brass : pal::stone;
    for (int k = 0; k < 8; ++k) {
      const double a = kTau * k / 8;
      const int tx = round_i(6.5 + 5.8 * std::cos(a)), ty = round_i(7.5 + 5.8 * std::sin(a));
      c.fill_rect(tx - (tx > 6 ? 1 : 0), ty - (ty > 7 ? 1 : 0), 2, 2, gear[1]);
    }
    shapes::lit_ball(c, 6.5, 7.5, 5.0, gear);
    if (alive) {
      shapes::lit_ball(c, 6.5, 7.5, 2.6, {pal::hot[0], pal::hot[1], pal::hot[2], pal::hot[3]});
    } else {
      c.fill_circle(6, 7, 2, pal::outline_soft);
      c.line(4, 4, 9, 11, pal::outline);
      c.line(9, 5, 5, 10, pal::outline);
    }
    c.outline(pal::outline);
  }
  // 164 damaged / 166 full: the right end, a rounded brass cap; at full
  // strength a lit gem shows in it.
  for (bool full : {false, true}) {
    Canvas c = s.tile(full ? 166 : 164);
    for (int x = 0; x < 13; ++x) rail_column(c, x);
    c.fill_rect(13, 3, 2, 10, pal::brass[2]);
    c.vline(13, 3, 12, pal::brass[3]);
    c.px(14, 12, pal::brass[1]);
    c.vline(15, 3, 12, pal::outline);
    c.hline(12, 14, 2, pal::outline);
    c.hline(12, 14, 13, pal::outline);
    c.vline(12, kChannelTop, kChannelBottom, full ? pal::hot[2] : trough);
    if (full) c.fill_rect(13, 7, 2, 2, pal::hot[3]);
  }
}

// ---------------------------------------------------------------------------
// Ring fireballs: fox-fire, drawn bright. Flames always rise, whatever the
// ring's angle. Ring 10 draws 208 over 228 at the same spot, so 228 is the
// larger, blue aura and 208 the smaller orange heart.
struct FlameSet {
  int first;
  double r, tongue, cy;
  const Ramp* ramp;
  Rgb edge;
};

void paint_ring_fire(SheetImage& s) {
  const FlameSet sets[] = {
      {188, 4.3, 0.85, 9.5, &pal::foxfire, foxfire_edge},  // ring around a walker: blue-white
      {208, 3.9, 0.95, 9.5, &pal::hot, pal::outline},      // wheels and the pulsing ring: orange
      {228, 5.0, 0.50, 9.0, &pal::foxfire, foxfire_edge},  // burst, and the aura under ring 10
      {268, 4.8, 0.60, 9.2, &wheel_fire, pal::outline},    // the big wheels: orange, blue-white heart
  };
  for (const FlameSet& fs : sets)
    for (int f = 0; f < kLoop; ++f) {
      Canvas c = s.tile(fs.first + f);
      // Each set flickers a little out of step with the others.
      shapes::flame(c, 7.5, fs.cy, fs.r, fs.tongue, phase(f) + fs.first * 0.13, *fs.ramp);
      c.outline(fs.edge);
    }
}

// ---------------------------------------------------------------------------
// Tiles 280..308: the falling sparkle fields of the starry-night stage and
// its select scene. Each dot twinkles up and down through eight frames; the
// far set (B) is faint and tiny, the middle set (A) brighter, the near set
// (C) brightest. 296 and 308 are the eighth frames a fresh random fill can
// show; they repeat their set's first frame.
struct TwinkleLevel {
  int arm;   // 0: a single dot
  Rgb core, mid, tip;
};

void paint_sparkle_set(SheetImage& s, int first, const TwinkleLevel (&levels)[4]) {
  constexpr int level_of_frame[kLoop] = {0, 1, 2, 3, 3, 2, 1, 0};
  for (int f = 0; f < kLoop; ++f) {
    Canvas c = s.tile(first + f);
    const TwinkleLevel& l = levels[level_of_frame[f]];
    if (l.arm == 0) {
      c.px(7, 7, l.core);
    } else {
      shapes::twinkle(c, 7, 7, l.arm, l.tip, l.mid, l.core);
    }
  }
}

void paint_sparkles(SheetImage& s) {
  constexpr Rgb faint{64, 70, 104}, dim{104, 114, 156}, pale{164, 174, 214}, bright{214, 222, 248};
  constexpr Rgb warm{255, 244, 214};
  constexpr TwinkleLevel far[4] = {
      {0, faint, faint, faint}, {0, dim, dim, dim}, {0, pale, pale, pale}, {1, bright, dim, dim}};
  constexpr TwinkleLevel middle[4] = {
      {0, dim, dim, dim}, {0, pale, pale, pale}, {1, bright, dim, dim}, {2, pal::white, pale, dim}};
  constexpr TwinkleLevel near[4] = {
      {0, pale, pale, pale}, {1, pal::white, pale, pale}, {2, warm, bright, dim}, {3, warm, bright, pale}};
  paint_sparkle_set(s, 280, middle);
  paint_sparkle_set(s, 288, far);
  paint_sparkle_set(s, 300, near);
  Canvas extra_far = s.tile(296);
  extra_far.blit(s.tile(288), 0, 0);
  Canvas extra_near = s.tile(308);
  extra_near.blit(s.tile(300), 0, 0);
}

}  // namespace

void paint_hoka(SheetImage& sheet) {
  paint_shot(sheet.tile(0));
  paint_chain_link(sheet.tile(2));
  paint_sparks(sheet);
  paint_puff_loop(sheet, {8, 3.3, 3.0, 3, 1.0, &ghost_smoke, true});
  paint_dropper(sheet.tile(20));
  paint_block_maker(sheet);
  paint_puff_loop(sheet, {28, 2.6, 2.4, 3, -1.0, &grey_smoke, false});
  paint_digger(sheet);
  paint_banner(sheet);
  paint_pivot(sheet.tile(60));
  paint_coins(sheet);
  paint_floater(sheet);
  paint_blaze_set(sheet, 100, 4.2, 5);
  paint_comets(sheet);
  paint_segments(sheet);
  paint_blaze_set(sheet, 148, 6.0, 6);
  paint_boss_bar(sheet);
  paint_fire_rings(sheet);
  paint_cannon_shots(sheet);
  paint_ring_fire(sheet);
  paint_coin_twinkle(sheet);
  paint_pinwheels(sheet);
  paint_sparkles(sheet);
}

}  // namespace datagen
