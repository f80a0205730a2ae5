// Wooden-and-brass contraptions: bodies that sit in front of a star of five
// turning gear arms, and the enemy-dropper hatch. Machines keep to wood,
// brass and cool metal with teal lamps; their eight-frame loops turn an
// element with four- or eight-fold symmetry by one eighth of its period per
// frame, so they loop cleanly and run backwards just as well.
//
// Gear arms are drawn pointing straight up from the pivot (16, 24), symmetric
// about x = 16 and shaded symmetrically, so they read at any angle:
//   72 kind 4 rotor blade    73 kind 16 cog spoke     74 kind 16 broken spoke
//   308 shuttle arm          338 kind 44 vane         368 kind 43 knobbed spoke
//   398 kind 45 bell arm     428 kind 46 ram spike
// Bodies:
//   12..14 / 42..44, dazed 102..104   kind 4 flying drum (eye follows the player)
//   258..260 / 288..290, dazed 318..320 / 348..350   kind 16 clockwork doll
//   280..287 kind 40 turret          309..316 kinds 41/42 shuttle
//   339..346 kind 44 flyer           369..376 kind 43 homing orb
//   399..406 kind 45 bell emitter    429..436 kind 46 charger
//   408..415 dropper hatch active    438 dropper hatch idle
#include <cmath>

#include "datagen/obu_parts.h"
#include "datagen/palette.h"

namespace datagen::obu {

namespace {

constexpr double kPi = 3.14159265358979323846;

int ri(double v) { return static_cast<int>(std::lround(v)); }

const Ramp kLamp{{pal::teal[1], pal::teal[2], pal::teal[3], {220, 250, 242}}};
const Ramp kInk{{pal::outline, pal::outline_soft, pal::crow[1], pal::crow[2]}};
const Ramp kIron{{pal::crow[1], pal::metal[0], pal::metal[1], pal::metal[2]}};

struct Mats {
  Mat wood, brass, metal, iron, lamp, ink;
};

Mats add_mats(Figure& f) {
  Mats m{};
  m.wood = f.add(pal::wood);
  m.brass = f.add(pal::brass);
  m.metal = f.add(pal::metal);
  m.iron = f.add(kIron);
  m.lamp = f.add(kLamp);
  m.ink = f.add(kInk);
  return m;
}

// ---- gear arms ------------------------------------------------------------------
// Shades a vertical band symmetric about x = 16: light core, darker edges.
void band(Canvas& c, Mat m, int half, int y0, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int dx = -half; dx <= half; ++dx) {
      const int d = std::abs(dx);
      const int level = d == 0 ? 3 : d >= half ? 1 : 2;
      c.px(16 + dx, y, Figure::fixed(m, level));
    }
}

// A symmetric blob: a circle shaded light in the middle.
void knob(Canvas& c, Mat m, int cx, int cy, int r) {
  c.fill_circle(cx, cy, r, Figure::fixed(m, 1));
  c.fill_circle(cx, cy, r - 1, Figure::fixed(m, 2));
  if (r >= 3) c.fill_circle(cx, cy, r - 2, Figure::fixed(m, 3));
}

enum class ArmKind { rotor, cog, broken, shuttle, vane, knob, bell, spike };

Figure gear_arm(ArmKind kind) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  switch (kind) {
    case ArmKind::rotor:  // a wooden paddle blade with a brass cap
      band(c, m.brass, 1, 14, 24);
      band(c, m.wood, 3, 3, 15);
      band(c, m.wood, 2, 1, 2);
      band(c, m.brass, 3, 13, 14);
      break;
    case ArmKind::cog:  // brass spoke ending in a toothed rim segment
      band(c, m.brass, 1, 8, 24);
      band(c, m.brass, 5, 5, 8);
      for (int dx = -5; dx <= 5; dx += 5) c.fill_rect(16 + dx - 1, 2, 3, 3, Figure::fixed(m.brass, dx == 0 ? 3 : 2));
      c.px(16, 6, Figure::fixed(m.ink, 1));
      break;
    case ArmKind::broken:  // the same spoke snapped halfway, a jagged end
      band(c, m.brass, 1, 9, 24);
      c.px(15, 8, Figure::fixed(m.brass, 2));
      c.px(17, 7, Figure::fixed(m.brass, 2));
      c.px(16, 6, Figure::fixed(m.brass, 3));
      c.px(16, 7, Figure::fixed(m.brass, 3));
      break;
    case ArmKind::shuttle:  // iron spoke with a square tooth
      band(c, m.iron, 1, 9, 24);
      band(c, m.iron, 4, 2, 9);
      c.fill_rect(15, 4, 3, 3, Figure::fixed(m.brass, 3));
      break;
    case ArmKind::vane:  // thin metal vane, tapering
      band(c, m.metal, 1, 10, 24);
      band(c, m.metal, 2, 3, 12);
      band(c, m.metal, 1, 1, 2);
      break;
    case ArmKind::knob:  // brass spoke with a round weight
      band(c, m.brass, 1, 8, 24);
      knob(c, m.brass, 16, 5, 4);
      break;
    case ArmKind::bell:  // wooden arm carrying a little lamp
      band(c, m.wood, 1, 8, 24);
      knob(c, m.brass, 16, 6, 4);
      knob(c, m.lamp, 16, 6, 2);
      break;
    case ArmKind::spike:  // iron ram spike
      for (int y = 1; y <= 24; ++y) {
        const int half = y < 16 ? (y - 1) / 4 : 1;
        for (int dx = -half; dx <= half; ++dx)
          c.px(16 + dx, y, Figure::fixed(m.iron, std::abs(dx) == half && half > 0 ? 1 : (dx == 0 ? 3 : 2)));
      }
      break;
  }
  return f;
}

// ---- small parts ------------------------------------------------------------------
void rivets(Canvas& c, Mat m, int cx, int cy, int r, int count, double start) {
  for (int i = 0; i < count; ++i) {
    const double a = start + i * 2 * kPi / count;
    c.px(cx + ri(std::cos(a) * r), cy + ri(std::sin(a) * r), Figure::fixed(m, 3));
  }
}

// A lens: brass bezel, teal glass, a pupil that looks along (lx, ly).
void lens(Canvas& c, const Mats& m, int cx, int cy, int r, int lx, int ly, bool cracked) {
  c.fill_circle(cx, cy, r, Figure::pen(m.brass, 2));
  c.fill_circle(cx, cy, r - 1, Figure::fixed(m.lamp, 1));
  c.fill_circle(cx - 1, cy - 1, r - 2 > 0 ? r - 2 : 0, Figure::fixed(m.lamp, 2));
  if (cracked) {
    c.line(cx - r + 1, cy - 1, cx + r - 1, cy + 1, Figure::fixed(m.ink, 0));
    c.line(cx, cy - r + 1, cx - 1, cy + r - 1, Figure::fixed(m.ink, 0));
    return;
  }
  c.fill_rect(cx + lx - 1, cy + ly - 1, 2, 2, Figure::fixed(m.ink, 0));
  c.px(cx - r / 2, cy - r / 2, Figure::fixed(m.lamp, 3));
}

// A spoked wheel turned by angle (radians); 4 spokes, so a quarter turn repeats.
void wheel(Canvas& c, const Mats& m, int cx, int cy, int r, double angle, Mat rim) {
  c.fill_circle(cx, cy, r, Figure::pen(rim, 2));
  c.fill_circle(cx, cy, r - 2, Figure::fixed(m.wood, 0));
  for (int i = 0; i < 4; ++i) {
    const double a = angle + i * kPi / 2;
    c.line(cx, cy, cx + ri(std::cos(a) * (r - 2)), cy + ri(std::sin(a) * (r - 2)), Figure::fixed(rim, 3));
  }
  c.px(cx, cy, Figure::fixed(m.brass, 3));
}

// ---- kind 4: flying drum with one lens eye ----------------------------------------
Figure flying_drum(int a, bool dazed) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? 1 : 0;
  // Little stabiliser fins, the drum, brass hoops.
  c.fill_polygon({{8, 34 + bob}, {4, 42 + bob}, {12, 38 + bob}}, Figure::pen(m.metal, 2));
  c.fill_polygon({{24, 34 + bob}, {28, 42 + bob}, {20, 38 + bob}}, Figure::pen(m.metal, 2));
  c.fill_ellipse(16, 24 + bob, 11, 12, Figure::pen(m.wood, 2));
  c.hline(6, 26, 16 + bob, Figure::pen(m.brass, 2));
  c.hline(6, 26, 32 + bob, Figure::pen(m.brass, 2));
  for (int x = 7; x <= 25; x += 3) {
    c.px(x, 16 + bob, Figure::fixed(m.brass, 3));
    c.px(x, 32 + bob, Figure::fixed(m.brass, 3));
  }
  // The eye glances towards the player (left on the base row) and blinks its shutter.
  lens(c, m, 14, 24 + bob, 6, -2, a == 2 ? 1 : 0, dazed);
  if (a == 2 && !dazed) c.hline(9, 19, 20 + bob, Figure::fixed(m.metal, 2));
  if (dazed) {
    // Knocked crooked: a loose hoop and a split stave.
    c.line(20, 12, 24, 36, Figure::fixed(m.ink, 0));
    c.line(25, 31, 29, 35, Figure::pen(m.brass, 2));
  }
  return f;
}

// ---- kind 16: clockwork tea doll ----------------------------------------------------
Figure doll(int a, bool dazed) {
  Figure f;
  const Mats m = add_mats(f);
  const Mat face = f.add(pal::bone), hair = f.add(pal::crow), robe = f.add(pal::metal), tea = f.add(pal::paper);
  Canvas& c = f.canvas();
  const int bob = a == 1 ? 1 : 0;
  // Robe over hidden wheels, with a brass sash.
  c.fill_polygon({{10, 22 + bob}, {22, 22 + bob}, {26, 44}, {6, 44}}, Figure::pen(robe, 2));
  c.fill_rect(9, 29 + bob, 14, 3, Figure::pen(m.brass, 2));
  c.line(16, 32 + bob, 16, 44, Figure::fixed(robe, 1));
  wheel(c, m, 10, 44, 2, a * kPi / 6, m.wood);
  wheel(c, m, 22, 44, 2, a * kPi / 6, m.wood);
  // Arms holding out the tray with a teacup.
  static constexpr int lift[3] = {0, -1, 1};
  c.fill_rect(4, 26 + bob + lift[a], 8, 2, Figure::pen(robe, 2));
  c.fill_rect(1, 24 + bob + lift[a], 9, 2, Figure::pen(m.wood, 2));
  c.fill_rect(3, 21 + bob + lift[a], 4, 3, Figure::pen(tea, 2));
  // Round face with painted features and a topknot.
  c.fill_ellipse(16, 13 + bob, 7, 7, Figure::pen(hair, 2));
  c.fill_circle(16, 4 + bob, 3, Figure::pen(hair, 2));
  c.fill_ellipse(14, 15 + bob, 5, 5, Figure::pen(face, 2));
  c.fill_rect(18, 10 + bob, 2, 1, Figure::fixed(m.brass, 3));  // hair pin
  if (dazed) {
    c.line(10, 13, 13, 16, Figure::fixed(m.ink, 0));
    c.line(10, 16, 13, 13, Figure::fixed(m.ink, 0));
    c.line(15, 9, 17, 19, Figure::fixed(m.ink, 0));  // cracked face
    // A sprung coil poking out of the head.
    for (int i = 0; i < 4; ++i) c.hline(20 + (i % 2), 23 + (i % 2), 6 - i * 2, Figure::pen(m.brass, 2));
    f.rotate(32, 88, -12);
  } else {
    c.hline(10, 12, 14 + bob, Figure::fixed(m.ink, 0));
    c.hline(15, 16, 14 + bob, Figure::fixed(m.ink, 0));
    c.px(12, 18 + bob, Figure::fixed(m.ink, 1));
  }
  return f;
}

// ---- kind 40: rolling turret, its barrel sweeping round --------------------------
Figure turret(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  const double ang = -kPi / 2 + a * kPi / 4;  // eight headings, one per frame
  const int bx = 16 + ri(std::cos(ang) * 12), by = 24 + ri(std::sin(ang) * 12);
  stroke(c, 16, 24, bx, by, 2, Figure::pen(m.iron, 2));
  c.fill_circle(bx, by, 2, Figure::fixed(m.iron, 0));
  c.fill_circle(16, 24, 9, Figure::pen(m.brass, 2));
  c.fill_circle(16, 24, 6, Figure::pen(m.wood, 2));
  rivets(c, m.brass, 16, 24, 8, 8, a * kPi / 32);
  lens(c, m, 16, 24, 3, ri(std::cos(ang)), ri(std::sin(ang)), false);
  return f;
}

// ---- kinds 41 and 42: shuttle crate with a turning wheel ----------------------------
Figure shuttle(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  c.fill_rect(5, 13, 23, 23, Figure::pen(m.wood, 2));
  for (int y = 18; y <= 32; y += 5) c.hline(6, 26, y, Figure::fixed(m.wood, 1));
  // Iron corner plates and bands.
  c.rect(5, 13, 23, 23, Figure::pen(m.iron, 2));
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2 == 0 ? 5 : 24, y = i < 2 ? 13 : 32;
    c.fill_rect(x, y, 4, 4, Figure::pen(m.iron, 2));
    c.px(x + 1, y + 1, Figure::fixed(m.brass, 3));
  }
  wheel(c, m, 16, 24, 7, a * kPi / 16, m.brass);
  return f;
}

// ---- kind 43: homing orb ---------------------------------------------------------
Figure orb(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  c.fill_circle(16, 24, 12, Figure::pen(m.iron, 2));
  c.circle(16, 24, 9, Figure::fixed(m.iron, 1));
  rivets(c, m.brass, 16, 24, 11, 8, a * kPi / 32);
  // The lens breathes: a teal glow swelling and shrinking over the loop.
  static constexpr int glow[8] = {5, 5, 6, 6, 6, 5, 5, 4};
  lens(c, m, 16, 24, glow[a], 0, 0, false);
  c.fill_circle(16, 24, 1, Figure::fixed(m.lamp, 3));
  return f;
}

// ---- kind 44: straight flyer ---------------------------------------------------------
Figure flyer(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  // An octagonal hull with an inner ring of lamps chasing round.
  std::vector<std::pair<int, int>> hull;
  for (int i = 0; i < 8; ++i) {
    const double ang = kPi / 8 + i * kPi / 4;
    hull.emplace_back(16 + ri(std::cos(ang) * 11), 24 + ri(std::sin(ang) * 11));
  }
  c.fill_polygon(hull, Figure::pen(m.wood, 2));
  c.circle(16, 24, 7, Figure::fixed(m.brass, 2));
  for (int i = 0; i < 8; ++i) {
    const double ang = i * kPi / 4;
    const bool lit = i == a;
    c.px(16 + ri(std::cos(ang) * 7), 24 + ri(std::sin(ang) * 7), Figure::fixed(lit ? m.lamp : m.brass, lit ? 3 : 1));
  }
  lens(c, m, 16, 24, 4, 0, 0, false);
  return f;
}

// ---- kind 45: bronze bell emitter -----------------------------------------------------
Figure bell(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  // Bell body with bands and studs, a glowing mouth pulsing over the loop.
  c.fill_rect(14, 8, 5, 3, Figure::pen(m.brass, 1));
  c.fill_polygon({{10, 12}, {22, 12}, {26, 34}, {6, 34}}, Figure::pen(m.brass, 2));
  c.fill_ellipse(16, 12, 6, 3, Figure::pen(m.brass, 2));
  c.hline(8, 24, 20, Figure::fixed(m.brass, 1));
  c.hline(7, 25, 30, Figure::fixed(m.brass, 1));
  for (int x = 11; x <= 21; x += 3) c.px(x, 16, Figure::fixed(m.brass, 3));
  c.fill_rect(5, 34, 23, 3, Figure::pen(m.brass, 1));
  static constexpr int pulse[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  c.fill_ellipse(16, 38, 9, 2 + pulse[a] / 2, Figure::fixed(m.lamp, 1 + pulse[a] / 2));
  c.fill_ellipse(16, 38, 4, 1, Figure::fixed(m.lamp, 3));
  // A lamp-eye in the middle of the bell.
  lens(c, m, 16, 25, 3, 0, 0, false);
  return f;
}

// ---- kind 46: ram-headed charger ----------------------------------------------------
Figure charger(int a) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  // Iron box with curled brass horns and a steam vent that puffs.
  c.fill_rect(6, 14, 21, 22, Figure::pen(m.iron, 2));
  for (int s = -1; s <= 1; s += 2) {
    curve(c, 16 + s * 8, 15, 16 + s * 16, 10, 16 + s * 11, 22, 2.0, 1.0, Figure::pen(m.brass, 2));
  }
  c.hline(7, 25, 27, Figure::fixed(m.iron, 1));
  for (int x = 8; x <= 24; x += 4) c.px(x, 33, Figure::fixed(m.brass, 3));
  static constexpr int glow[8] = {3, 3, 2, 1, 1, 2, 3, 3};
  for (int s = -1; s <= 1; s += 2) {
    c.fill_rect(16 + s * 5 - 1, 20, 3, 2, Figure::fixed(m.lamp, glow[a]));
    c.line(16 + s * 3, 18, 16 + s * 8, 19, Figure::fixed(m.ink, 0));
  }
  // Grille mouth.
  c.fill_rect(11, 29, 11, 3, Figure::fixed(m.ink, 1));
  for (int x = 12; x <= 21; x += 2) c.vline(x, 29, 31, Figure::fixed(m.iron, 3));
  // Steam puffs rising off the top in a loop.
  const int h = a % 4;
  c.fill_circle(16 + (a / 4 == 0 ? -1 : 1), 11 - h * 2, 1 + (h < 2), Figure::pen(m.metal, 3));
  return f;
}

// ---- dropper hatch --------------------------------------------------------------------
Figure hatch(int a, bool active) {
  Figure f;
  const Mats m = add_mats(f);
  Canvas& c = f.canvas();
  c.fill_circle(16, 24, 11, Figure::pen(m.iron, 2));
  c.fill_circle(16, 24, 8, Figure::pen(m.metal, 1));
  // Iris leaves: closed when idle, opening on a glowing core when active.
  for (int i = 0; i < 4; ++i) {
    const double ang = i * kPi / 2 + (active ? a * kPi / 16 : 0);
    c.line(16, 24, 16 + ri(std::cos(ang) * 8), 24 + ri(std::sin(ang) * 8), Figure::fixed(m.metal, 3));
  }
  if (active) {
    static constexpr int core[8] = {2, 3, 4, 4, 3, 2, 2, 2};
    c.fill_circle(16, 24, core[a], Figure::fixed(m.lamp, 2));
    c.fill_circle(16, 24, core[a] - 2 > 0 ? core[a] - 2 : 1, Figure::fixed(m.lamp, 3));
  } else {
    c.fill_circle(16, 24, 1, Figure::fixed(m.lamp, 0));
  }
  // A ring of eight lamps: dark when idle, one chasing round when active.
  for (int i = 0; i < 8; ++i) {
    const double ang = -kPi / 2 + i * kPi / 4;
    const int x = 16 + ri(std::cos(ang) * 10), y = 24 + ri(std::sin(ang) * 10);
    const bool lit = active && (i == a || i == (a + 7) % 8);
    c.px(x, y, Figure::fixed(m.lamp, lit ? (i == a ? 3 : 2) : 0));
  }
  return f;
}

}  // namespace

void paint_machines(SheetImage& sheet) {
  // Gear arms: 72, 73, 74, 308, 338, 368, 398, 428.
  const struct {
    int tile;
    ArmKind kind;
  } arms[] = {{72, ArmKind::rotor}, {73, ArmKind::cog},  {74, ArmKind::broken}, {308, ArmKind::shuttle},
              {338, ArmKind::vane}, {368, ArmKind::knob}, {398, ArmKind::bell},  {428, ArmKind::spike}};
  for (const auto& arm : arms) put(sheet, arm.tile, gear_arm(arm.kind));

  for (int a = 0; a < 3; ++a) {
    // Kind 4: active facing the player both ways, dazed (no facing).
    Figure d = flying_drum(a, false);
    put(sheet, 12 + a, d);
    d.mirror(31);
    put(sheet, 42 + a, d);
    put(sheet, 102 + a, flying_drum(a, true));
    // Kind 16: the doll walks left on the base row.
    for (int dazed = 0; dazed < 2; ++dazed) {
      Figure g = doll(a, dazed != 0);
      const int n = (dazed ? 318 : 258) + a;
      put(sheet, n, g);
      g.mirror(31);
      put(sheet, n + 30, g);
    }
  }
  for (int a = 0; a < 8; ++a) {
    put(sheet, 280 + a, turret(a));
    put(sheet, 309 + a, shuttle(a));
    put(sheet, 339 + a, flyer(a));
    put(sheet, 369 + a, orb(a));
    put(sheet, 399 + a, bell(a));
    put(sheet, 429 + a, charger(a));
    put(sheet, 408 + a, hatch(a, true));
  }
  put(sheet, 438, hatch(0, false));
}

}  // namespace datagen::obu
