// The traveller: conical straw hat with fox ears poking through it, indigo
// travelling cloak, fox tail, and the one orange-red accent (scarf and hat
// cord) that nothing else on the sheet wears.
//
// Tiles (base row faces right, +30 faces left):
//   0..2 / 30..32      standing and walking, blink_phase 0..2
//   120..122 / 150..152 hurt
//   180..182 / 210..212 rising
//   186..193 / 216..223 firing, fire_anim 0..7
//   330..332           falling out (one facing)
//
// Every pose keeps the same registration: face centred on x 19, feet on row
// 46, so switching poses never makes the figure jump.
#include <cmath>

#include "datagen/obu_parts.h"
#include "datagen/palette.h"

namespace datagen::obu {

namespace {

enum class Arm { down, forward, up, flail_up, flail_out };
enum class Legs { stand, crouch, tuck, kick, dangle };
enum class Eyes { open, shut, wide };
enum class Tail { sway, trail, bristle };

struct Pose {
  int bob = 0;             // whole upper body moves down by this
  int head_dx = 0, head_dy = 0;
  int hat_dx = 0, hat_dy = 0;  // hat relative to the head
  Tail tail = Tail::sway;
  int phase = 0;           // 0..2: tail and scarf flutter
  Arm arm = Arm::down;
  Arm back_arm = Arm::down;
  Legs legs = Legs::stand;
  Eyes eyes = Eyes::open;
  int glow = -1;           // firing: 0..7 pulse of the spirit pellet in the palm
  int cloak_flare = 0;     // hem flares out behind
};

struct Mats {
  Mat hat, ear, skin, hair, accent, cloak, sleeve, pants, wrap, sandal, tail, tip, ink, glow;
};

Mats add_mats(Figure& f) {
  Mats m{};
  m.hat = f.add(pal::straw);
  m.ear = f.add(pal::fox_fur);
  m.skin = f.add(pal::skin);
  m.hair = f.add(pal::fox_fur);
  m.accent = f.add(pal::hero_accent);
  m.cloak = f.add(pal::cloak);
  m.sleeve = f.add(pal::cloak);
  m.pants = f.add(Ramp{{pal::outline_soft, pal::cloak[0], pal::cloak[1], pal::cloak[2]}});
  m.wrap = f.add(pal::paper);
  m.sandal = f.add(pal::straw);
  m.tail = f.add(pal::fox_fur);
  m.tip = f.add(Ramp{{pal::fox_fur[2], pal::paper[1], pal::fox_fur[3], pal::white}});
  m.ink = f.add(Ramp{{pal::outline, pal::outline_soft, pal::cloak[0], pal::cloak[1]}});
  m.glow = f.add(Ramp{{pal::hero_accent[1], pal::hero_accent[3], pal::paper[2], pal::white}});
  return m;
}

// The tail leaves the hip and curls up behind; the tip circles gently over
// the three phases so the cycle reads as one motion whatever its order.
void draw_tail(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const double a = p.phase * 2.0943951;
  double bx = 12, by = 35 + p.bob, tx, ty, cx, cy, r = 3.2;
  switch (p.tail) {
    case Tail::sway:
      tx = 6 + 1.2 * std::sin(a), ty = 24 + p.bob + 1.2 * std::cos(a);
      cx = 2, cy = 40 + p.bob;
      r = 2.6;
      break;
    case Tail::trail:  // streams down and back while rising
      tx = 6 + std::sin(a), ty = 44 + std::cos(a) * 0.8;
      cx = 5, cy = 34;
      break;
    case Tail::bristle:
    default:
      tx = 6 + std::sin(a) * 0.7, ty = 21 + p.bob;
      cx = 2, cy = 33 + p.bob;
      r = 3.8;
      break;
  }
  // Orange brush, then a cream tip over its last stretch.
  curve(c, bx, by, cx, cy, tx, ty, 1.8, r, Figure::pen(m.tail, 2), 0.0, 0.8);
  curve(c, bx, by, cx, cy, tx, ty, 1.8, r, Figure::pen(m.tip, 2), 0.8, 0.93);
  curve(c, bx, by, cx, cy, tx, ty, r, 1.2, Figure::pen(m.tip, 2), 0.93, 1.0);
  if (p.tail == Tail::bristle) {
    // Fur standing on end: a few spikes off the outer side.
    for (int k = 0; k < 4; ++k) {
      const int y = static_cast<int>(std::lround(ty)) + 4 + k * 3;
      c.px(static_cast<int>(std::lround(cx)) + 1 + (k % 2), y, Figure::pen(m.tail, 2));
      c.px(static_cast<int>(std::lround(cx)) + (k % 2), y - 1, Figure::pen(m.tail, 2));
    }
  }
}

void draw_legs(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const Rgb pants = Figure::pen(m.pants, 2), wrap = Figure::pen(m.wrap, 2), sandal = Figure::pen(m.sandal, 1);
  // One leg: hip, knee and ankle; trousers to the knee, wraps below, sandal under.
  auto leg = [&](int hx, int hy, int kx, int ky, int ax, int ay, int toe) {
    stroke(c, hx, hy, kx, ky, 1, pants);
    stroke(c, kx, ky, ax, ay, 1, wrap);
    c.hline(ax - 1, ax + toe, ay + 1, sandal);
    c.hline(ax - 1, ax + toe, ay + 2, sandal);
  };
  const int by = p.bob;
  switch (p.legs) {
    case Legs::stand:
      leg(15, 37 + by, 15, 41, 15, 43, 2);
      leg(20, 37 + by, 20, 41, 20, 43, 3);
      break;
    case Legs::crouch:
      leg(15, 37 + by, 14, 41, 15, 43, 2);
      leg(20, 37 + by, 21, 41, 20, 43, 3);
      break;
    case Legs::tuck:  // front knee drawn up, back leg pointing down
      leg(15, 36, 14, 40, 13, 43, 1);
      leg(20, 36, 24, 38, 22, 41, 2);
      break;
    case Legs::kick:  // knocked back: legs splayed
      leg(15, 37, 12, 40, 10, 42, 2);
      leg(20, 37, 22, 40, 24, 42, 2);
      break;
    case Legs::dangle:
      leg(15, 36, 13, 40, 13, 43, 2);
      leg(20, 36, 22, 40, 21, 44, 2);
      break;
  }
}

void draw_cloak(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const int by = p.bob;
  const int fl = p.cloak_flare;
  c.fill_polygon({{14, 21 + by}, {23, 21 + by}, {26, 37 + by}, {18, 38 + by}, {10 - fl, 37 + by - fl}},
                 Figure::pen(m.cloak, 2));
  // A fold down the back and the hem's shade.
  c.line(16, 25 + by, 14 - fl / 2, 36 + by - fl / 2, Figure::fixed(m.cloak, 1));
  c.line(11 - fl, 37 + by - fl, 25, 37 + by, Figure::fixed(m.cloak, 1));
  // The front opening catches the light; a paper-white travel pouch at the hip.
  c.line(22, 23 + by, 24, 36 + by, Figure::fixed(m.cloak, 3));
  c.fill_rect(16, 30 + by, 3, 3, Figure::pen(m.wrap, 2));
  c.px(17, 30 + by, Figure::fixed(m.accent, 1));
}

void draw_arm(Figure& f, const Mats& m, const Pose& p, Arm arm, bool front) {
  Canvas& c = f.canvas();
  const int by = p.bob;
  const int sx = front ? 22 : 15, sy = 24 + by;
  const Rgb sleeve = Figure::pen(front ? m.sleeve : m.cloak, front ? 2 : 1);
  const Rgb hand = Figure::pen(m.skin, 2);
  int hx = 0, hy = 0;
  switch (arm) {
    case Arm::down: hx = front ? 24 : 13; hy = 31 + by; break;
    case Arm::forward: hx = 28; hy = 25 + by; break;
    case Arm::up: hx = front ? 25 : 12; hy = 18 + by; break;
    case Arm::flail_up: hx = front ? 26 : 10; hy = 15; break;
    case Arm::flail_out: hx = front ? 28 : 8; hy = 23; break;
  }
  // Sleeve to just short of the hand, then a 2x2 hand.
  const int ex = sx + (hx - sx) * 3 / 4, ey = sy + (hy - sy) * 3 / 4;
  stroke(c, sx, sy, ex, ey, 1, sleeve);
  c.fill_rect(hx - 1, hy - 1, 2, 2, hand);
  c.px(ex + (hx > ex ? 1 : hx < ex ? -1 : 0), ey + (hy > ey ? 1 : hy < ey ? -1 : 0), hand);
}

// The spirit pellet gathering in the palm: a pulse over the 8-frame loop.
void draw_glow(Figure& f, const Mats& m, int phase) {
  Canvas& c = f.canvas();
  static constexpr int radius[8] = {2, 2, 1, 1, 0, 1, 1, 2};
  const int x = 29, y = 24;
  const int r = radius[phase & 7];
  if (r >= 2) c.fill_circle(x, y, 2, Figure::fixed(m.glow, 0));
  if (r >= 1) c.fill_circle(x, y, 1, Figure::fixed(m.glow, 1));
  c.px(x, y, Figure::fixed(m.glow, 3));
  // A spark that walks round the pellet.
  static constexpr int sx[8] = {0, 2, 2, 1, 0, -2, -2, -1}, sy[8] = {-2, -1, 1, 2, 2, 1, -1, -2};
  if (phase % 2 == 0) c.px(x + sx[phase & 7] + (sx[phase & 7] > 0), y + sy[phase & 7], Figure::fixed(m.glow, 2));
}

void draw_head(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const int hx = p.head_dx, hy = p.bob + p.head_dy;
  // Hair at the back of the head, then the face.
  c.fill_ellipse(15 + hx, 16 + hy, 2, 3, Figure::pen(m.hair, 1));
  c.fill_ellipse(19 + hx, 16 + hy, 5, 4, Figure::pen(m.skin, 2));
  c.vline(14 + hx, 14 + hy, 18 + hy, Figure::fixed(m.hair, 0));
  // Shade under the brim.
  c.hline(15 + hx, 23 + hx, 13 + hy, Figure::fixed(m.skin, 1));
  // Eyes (three-quarter view), a blush, a small mouth.
  const Rgb ink = Figure::fixed(m.ink, 0);
  switch (p.eyes) {
    case Eyes::open:
      c.vline(20 + hx, 15 + hy, 16 + hy, ink);
      c.vline(23 + hx, 15 + hy, 16 + hy, ink);
      break;
    case Eyes::wide:
      c.vline(20 + hx, 14 + hy, 16 + hy, ink);
      c.vline(23 + hx, 14 + hy, 16 + hy, ink);
      break;
    case Eyes::shut:  // squeezed: > <
      c.px(19 + hx, 14 + hy, ink); c.px(20 + hx, 15 + hy, ink); c.px(19 + hx, 16 + hy, ink);
      c.px(24 + hx, 14 + hy, ink); c.px(23 + hx, 15 + hy, ink); c.px(24 + hx, 16 + hy, ink);
      break;
  }
  c.px(22 + hx, 18 + hy, Figure::fixed(m.skin, 0));
  c.px(21 + hx, 17 + hy, Figure::fixed(m.skin, 1));
}

// Ears poke up through slits in the hat; they belong to the head.
void draw_ears(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const int x = p.head_dx, y = p.bob + p.head_dy;
  auto ear = [&](int bx0, int tipx, int bx1) {
    c.fill_polygon({{bx0 + x, 9 + y}, {tipx + x, 1 + y}, {bx1 + x, 9 + y}}, Figure::pen(m.ear, 2));
    c.line(tipx + x, 4 + y, tipx + x + (bx0 + bx1 - 2 * tipx) / 4, 8 + y, Figure::fixed(m.ear, 0));
  };
  ear(11, 13, 16);
  ear(21, 24, 26);
}

void draw_hat(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const int x = p.head_dx + p.hat_dx, y = p.bob + p.head_dy + p.hat_dy;
  c.fill_polygon({{19 + x, 5 + y}, {29 + x, 11 + y}, {29 + x, 12 + y}, {8 + x, 12 + y}, {8 + x, 11 + y}},
                 Figure::pen(m.hat, 2));
  // Weave lines running down from the crown, and the brim's underside.
  c.line(19 + x, 6 + y, 13 + x, 11 + y, Figure::fixed(m.hat, 1));
  c.line(19 + x, 6 + y, 24 + x, 11 + y, Figure::fixed(m.hat, 1));
  c.px(18 + x, 6 + y, Figure::fixed(m.hat, 3));
  c.px(17 + x, 7 + y, Figure::fixed(m.hat, 3));
  c.hline(9 + x, 28 + x, 12 + y, Figure::fixed(m.hat, 1));
  // Scarf-red band round the crown.
  c.hline(15 + x, 23 + x, 9 + y, Figure::fixed(m.accent, 1));
  c.hline(16 + x, 22 + x, 8 + y, Figure::fixed(m.accent, 2));
}

void draw_scarf(Figure& f, const Mats& m, const Pose& p) {
  Canvas& c = f.canvas();
  const int by = p.bob;
  c.fill_rect(14, 20 + by, 10, 2, Figure::pen(m.accent, 2));
  // The loose end flutters behind; its three shapes rotate through the cycle.
  static constexpr int wave[3][3] = {{0, 1, 0}, {1, 0, 2}, {0, 2, 1}};
  const int* w = wave[p.phase % 3];
  const Rgb pen = Figure::pen(m.accent, 2);
  c.line(14, 21 + by, 12, 22 + by + w[0], pen);
  c.line(12, 22 + by + w[0], 10, 22 + by + w[1], pen);
  c.line(10, 22 + by + w[1], 8, 23 + by + w[2], pen);
  c.line(14, 22 + by, 11, 23 + by + w[0], pen);
}

Figure hero(const Pose& p) {
  Figure f;
  const Mats m = add_mats(f);
  draw_tail(f, m, p);
  draw_arm(f, m, p, p.back_arm, false);
  draw_legs(f, m, p);
  draw_cloak(f, m, p);
  draw_scarf(f, m, p);
  draw_head(f, m, p);
  // A hat knocked loose floats behind the ears; a worn one sits over their roots.
  if (p.hat_dy < 0) {
    draw_hat(f, m, p);
    draw_ears(f, m, p);
  } else {
    draw_ears(f, m, p);
    draw_hat(f, m, p);
  }
  draw_arm(f, m, p, p.arm, true);
  if (p.glow >= 0) draw_glow(f, m, p.glow);
  return f;
}

// Right-facing tile n, left-facing tile n + 30.
void put_both(SheetImage& sheet, int n, const Pose& p) {
  Figure f = hero(p);
  put(sheet, n, f);
  f.mirror(35);
  put(sheet, n + 30, f);
}

}  // namespace

void paint_hero(SheetImage& sheet) {
  // 0..2: idle / walk bob on the global three-phase clock.
  for (int k = 0; k < 3; ++k) {
    Pose p;
    p.phase = k;
    p.bob = k == 1 ? 1 : 0;
    p.legs = k == 1 ? Legs::crouch : Legs::stand;
    put_both(sheet, k, p);
  }
  // 120..122: hurt, thrown back with the hat knocked loose.
  for (int k = 0; k < 3; ++k) {
    Pose p;
    p.phase = k;
    p.head_dx = -1;
    p.head_dy = k == 1 ? 0 : -1;
    p.hat_dy = -2 - (k == 2 ? 1 : 0);
    p.hat_dx = -1;
    p.eyes = Eyes::shut;
    p.arm = Arm::flail_out;
    p.back_arm = Arm::flail_up;
    p.legs = Legs::kick;
    p.tail = Tail::bristle;
    p.cloak_flare = 2;
    put_both(sheet, 120 + k, p);
  }
  // 180..182: rising.
  for (int k = 0; k < 3; ++k) {
    Pose p;
    p.phase = k;
    p.arm = Arm::up;
    p.back_arm = Arm::down;
    p.legs = Legs::tuck;
    p.tail = Tail::trail;
    p.eyes = Eyes::wide;
    p.cloak_flare = 1 + (k == 1);
    put_both(sheet, 180 + k, p);
  }
  // 186..193: firing loop, one frame per display frame.
  for (int k = 0; k < 8; ++k) {
    Pose p;
    p.phase = (k / 3) % 3;
    p.arm = Arm::forward;
    p.glow = k;
    p.head_dx = k < 2 ? -1 : 0;  // a small recoil at the start of each pellet
    put_both(sheet, 186 + k, p);
  }
  // 330..332: falling out, arms thrown up, hat lifting off.
  for (int k = 0; k < 3; ++k) {
    Pose p;
    p.phase = k;
    p.eyes = Eyes::shut;
    p.arm = k == 1 ? Arm::flail_out : Arm::flail_up;
    p.back_arm = k == 1 ? Arm::flail_up : Arm::flail_out;
    p.legs = Legs::dangle;
    p.tail = Tail::bristle;
    p.hat_dy = -3 - (k == 1 ? 1 : 0);
    p.hat_dx = k - 1;
    Figure f = hero(p);
    put(sheet, 330 + k, f);
  }
}

}  // namespace datagen::obu
