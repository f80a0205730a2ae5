// "bteki.bmp": the two bosses. Each is a 100 x 100 body, six gears spun on
// top of it and a glowing core drawn last.
//
//   stage 7:  a lacquered machine shrine carried on poles, a cannon in its
//             doorway, a paper lantern under the eave and a furnace in its
//             base; the gears turn in the machine house behind the doorway.
//   stage 14: a deer-god puppet of white-painted wood on jointed stick legs,
//             brass antlers, a spirit lamp in its chest and one in its tail.
//
// The game places the glow overlays at fixed offsets (the shrine's second
// copy 7 right and 60 down, the puppet's falling copy 40 left and 10 down),
// so the sockets in the bodies sit exactly at those offsets from each other.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "datagen/machine_gear.h"
#include "datagen/machine_parts.h"
#include "datagen/painters.h"
#include "datagen/palette.h"

namespace datagen {

namespace {

using machine::Parts;
using machine::ramp;

Rgb P(int part, int shade) { return Parts::pen(part, shade); }

constexpr Rgb kSlate[4] = {{44, 56, 78}, {66, 82, 108}, {96, 116, 142}, {140, 160, 184}};
constexpr Rgb kDark[4] = {{20, 16, 26}, {30, 24, 36}, {44, 36, 50}, {60, 50, 66}};

// Body frames use boss_anim_frame 0..3 (played 0 1 2 3 2 1). Frame 3 is also
// the first hurt frame; 4, 5, 6 brighten towards white and 5 closes the flash.
constexpr int kFlash[7] = {0, 0, 0, 0, 90, 150, 210};
// The shrine flashes white; the puppet is white already, so it flushes red.
constexpr Rgb kShrineFlash{255, 250, 236};
constexpr Rgb kDeerFlash{244, 86, 96};

// Glow sockets, in tile pixels of the left-facing / rising body.
constexpr int kShrineLampX = 20, kShrineLampY = 30;  // the furnace is +7, +60
constexpr int kDeerCoreX = 50, kDeerCoreY = 30;
// Mirrored for the fall, the tail lamp must land where the core's copy is
// drawn then: 40 left and 10 below the core.
constexpr int kDeerTailX = 99 - (kDeerCoreX - 40), kDeerTailY = kDeerCoreY + 10;

// A stick of width w from (x0, y0) to (x1, y1).
void stick(Canvas& c, int x0, int y0, int x1, int y1, int w, Rgb pen) {
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    const int x = x0 + (n ? (x1 - x0) * i / n : 0), y = y0 + (n ? (y1 - y0) * i / n : 0);
    if (w <= 1) c.px(x, y, pen);
    else c.fill_circle(x, y, w / 2, pen);
  }
}

// ---------------------------------------------------------------------------
// Stage-7 shrine (tiles 0..6; 10..16 mirrored)
// ---------------------------------------------------------------------------

void shrine_body(Parts& p, int f) {
  const int roof = p.add(kSlate), ridge = p.add(pal::brass), lacq = p.add(pal::lacquer);
  const int house = p.add(pal::metal), wood = p.add(pal::wood), brass = p.add(pal::brass);
  const int barrel = p.add(pal::brass), dark = p.add(kDark, false), rope = p.add(pal::straw);
  const int paper = p.add(pal::paper, false), lamp = p.add(pal::paper), pole = p.add(pal::wood);
  Canvas& c = p.canvas();

  // Carrying poles run the full width under the base.
  c.fill_rect(1, 80, 98, 4, P(pole, 2));
  c.fill_rect(1, 80, 4, 4, P(brass, 2));
  c.fill_rect(95, 80, 4, 4, P(brass, 2));

  // Machine house behind the doorway (mostly under the gears).
  c.fill_rect(46, 26, 48, 54, P(house, 1));
  for (int y = 32; y < 78; y += 8) c.hline(48, 92, y, P(house, 0));
  for (int y = 30; y < 78; y += 8)
    for (int x = 50; x < 92; x += 8) c.px(x, y, P(house, 3));
  // Pressure gauge.
  c.fill_circle(58, 40, 6, P(brass, 2));
  c.fill_circle(58, 40, 4, P(paper, 3));
  c.line(58, 40, 55 + f, 37, P(dark, 0));
  // Piston beside the gauge, moving with the frame.
  c.fill_rect(66, 30, 6, 20, P(house, 0));
  c.fill_rect(67, 33 + 2 * f, 4, 8, P(brass, 2));

  // Doorway: pillars, dark sanctum.
  c.fill_rect(12, 28, 32, 52, P(dark, 1));
  c.fill_rect(6, 26, 7, 54, P(lacq, 1));
  c.fill_rect(41, 26, 7, 54, P(lacq, 1));

  // Base: a lacquered box with brass bands and the furnace mouth.
  c.fill_rect(4, 76, 92, 19, P(wood, 1));
  for (int x = 6; x < 94; x += 11) c.vline(x, 77, 93, P(wood, 0));
  c.fill_rect(4, 76, 92, 3, P(lacq, 2));
  c.fill_rect(4, 92, 92, 3, P(brass, 1));
  const int fx = kShrineLampX + 7, fy = kShrineLampY + 60;
  c.fill_circle(fx, fy, 7, P(brass, 1));
  c.fill_circle(fx, fy, 5, P(dark, 0));
  for (int k = -1; k <= 1; ++k) c.vline(fx + 3 * k, fy - 4, fy + 4, P(house, 1));

  // Cannon in the doorway, sliding back as it breathes.
  const int bx = f;
  c.fill_rect(bx + 3, 47, 34, 10, P(barrel, 2));
  c.hline(bx + 4, bx + 36, 49, P(barrel, 3));
  c.hline(bx + 4, bx + 36, 55, P(barrel, 1));
  for (int x = bx + 12; x < bx + 36; x += 9) c.fill_rect(x, 46, 3, 12, P(brass, 1));
  c.fill_rect(bx, 44, 5, 16, P(brass, 2));
  c.fill_rect(bx + 1, 48, 2, 8, P(dark, 0));

  // Rope and paper streamers across the doorway; the streamers sway.
  for (int x = 26; x <= 42; ++x) {
    const int sag = (x - 26) * (42 - x) / 40;
    c.fill_rect(x, 29 + sag, 1, 3, P(rope, (x / 2) % 2 ? 2 : 1));
  }
  for (int k = 0; k < 2; ++k) {
    const int sx = 31 + 7 * k, sy = 32 + k;
    for (int y = 0; y < 10; ++y) {
      // Paper strips folded in steps; the lower folds swing with the frame.
      const int step = (y / 3) % 2 + (y >= 5 ? (f + k) / 2 : 0);
      c.fill_rect(sx + step, sy + y, 2, 1, P(paper, y % 3 == 2 ? 2 : 3));
    }
  }

  // Roof with upturned eaves, tile courses and a brass ridge.
  c.fill_polygon({{0, 12}, {4, 16}, {12, 11}, {26, 5}, {74, 5}, {88, 11}, {96, 16}, {99, 12}, {98, 21}, {94, 24},
                  {6, 24}, {1, 21}},
                 P(roof, 2));
  // Tile courses: rows every 4 px with staggered joints.
  for (int y = 6; y < 24; ++y)
    for (int x = 1; x < 99; ++x) {
      if (p.part_at(x, y) != roof) continue;
      if (y % 4 == 0 || (x + (y / 4) * 3) % 6 == 0) c.px(x, y, P(roof, 1));
    }
  c.fill_rect(26, 2, 48, 5, P(ridge, 2));
  c.fill_rect(22, 0, 5, 6, P(ridge, 2));
  c.fill_rect(73, 0, 5, 6, P(ridge, 2));
  c.fill_rect(4, 24, 92, 4, P(lacq, 2));

  // Paper lantern hanging under the eave; its window is the glow socket.
  c.fill_ellipse(kShrineLampX, kShrineLampY + 1, 5, 6, P(lamp, 2));
  c.hline(kShrineLampX - 5, kShrineLampX + 5, kShrineLampY - 3, P(lamp, 1));
  c.hline(kShrineLampX - 5, kShrineLampX + 5, kShrineLampY + 4, P(lamp, 1));
  c.fill_rect(kShrineLampX - 3, kShrineLampY - 6, 7, 2, P(brass, 2));
  c.fill_rect(kShrineLampX - 3, kShrineLampY + 7, 7, 2, P(brass, 2));
  c.fill_ellipse(kShrineLampX, kShrineLampY, 2, 3, P(dark, 2));
}

// ---------------------------------------------------------------------------
// Stage-14 deer puppet (tiles 40..46; 50..56 mirrored)
// ---------------------------------------------------------------------------

void deer_body(Parts& p, int f) {
  const int hide = p.add(pal::bone), far_leg = p.add(pal::wood), leg = p.add(pal::wood);
  const int harness = p.add(pal::lacquer), antler = p.add(pal::brass), joint = p.add(pal::brass);
  const int hoof = p.add(pal::crow), mark = p.add(pal::charm_red, false), glass = p.add(pal::jade, false);
  const int ring = p.add(pal::brass), cord = p.add(pal::straw, false);
  Canvas& c = p.canvas();

  // Far legs first (darker), then the near ones. The legs swing with the frame.
  struct Leg {
    int hx, hy, kx, ky, fx, fy;
  };
  const Leg legs[4] = {
      {36, 44, 26 - f, 58, 18 - 2 * f, 68},  // front far
      {74, 44, 84 + f, 58, 92 + f, 72},      // hind far
      {40, 46, 32 - f, 62, 26 - 2 * f, 76},  // front near
      {70, 46, 78 + f, 62, 86 + 2 * f, 76},  // hind near
  };
  for (int i = 0; i < 4; ++i) {
    const Leg& l = legs[i];
    const int part = i < 2 ? far_leg : leg, s = i < 2 ? 1 : 2;
    stick(c, l.hx, l.hy, l.kx, l.ky, 5, P(part, s));
    stick(c, l.kx, l.ky, l.fx, l.fy, 4, P(part, s));
    c.fill_circle(l.kx, l.ky, 2, P(joint, 2));
    c.fill_rect(l.fx - 2, l.fy, 5, 4, P(hoof, 1));
  }
  // Belly cord: the lamp it carries turns in the lowest gear.
  c.vline(57, 50, 84, P(cord, 1));

  // Tail tuft with its lamp.
  c.fill_ellipse(kDeerTailX - 2, kDeerTailY - 4, 5, 7, P(hide, 3));
  c.fill_circle(kDeerTailX, kDeerTailY, 3, P(ring, 2));
  c.fill_circle(kDeerTailX, kDeerTailY, 1, P(glass, 3));

  // Torso: white wood, red harness bands, the chest lamp.
  c.fill_ellipse(54, 36, 30, 15, P(hide, 2));
  for (int y = 21; y <= 51; ++y)
    for (int x = 24; x <= 84; ++x)
      if (p.part_at(x, y) == hide && ((x >= 40 && x <= 43) || (x >= 68 && x <= 71))) c.px(x, y, P(harness, 2));
  c.hline(28, 80, 44, P(hide, 1));
  c.fill_circle(kDeerCoreX, kDeerCoreY, 6, P(ring, 2));
  c.fill_circle(kDeerCoreX, kDeerCoreY, 4, P(glass, 2));
  c.fill_circle(kDeerCoreX - 1, kDeerCoreY - 1, 1, P(glass, 3));

  // Neck and head (the head nods one pixel with the frame).
  const int hy = f >= 2 ? 1 : 0;
  c.fill_polygon({{26, 30}, {34, 26}, {30, 16 + hy}, {22, 18 + hy}}, P(hide, 2));
  c.fill_ellipse(22, 15 + hy, 8, 6, P(hide, 2));
  c.fill_polygon({{16, 12 + hy}, {5, 17 + hy}, {5, 21 + hy}, {18, 21 + hy}}, P(hide, 2));
  c.fill_rect(4, 17 + hy, 3, 3, P(hoof, 1));  // nose
  c.fill_polygon({{26, 10 + hy}, {34, 5 + hy}, {31, 12 + hy}}, P(hide, 3));  // ear
  c.fill_rect(17, 13 + hy, 3, 2, P(hoof, 0));                               // eye
  c.hline(13, 20, 17 + hy, P(mark, 2));                                     // painted marking
  c.px(22, 11 + hy, P(mark, 2));
  c.px(23, 11 + hy, P(mark, 2));
  // Antlers: two branched brass beams.
  stick(c, 20, 10 + hy, 14, 1, 2, P(antler, 2));
  stick(c, 17, 5 + hy, 9, 3, 2, P(antler, 2));
  stick(c, 24, 9 + hy, 30, 0, 2, P(antler, 2));
  stick(c, 28, 4 + hy, 36, 3, 2, P(antler, 2));
}

// ---------------------------------------------------------------------------
// Gears (28, 29 shrine; 68, 69 puppet) and glow overlays (20..27, 30..37, 60..67)
// ---------------------------------------------------------------------------

void paint_gear(SheetImage& sheet, int tile, int teeth, int r_tip, int spokes, const Rgb (&body)[4],
                const Rgb (&hub)[4]) {
  machine::GearStyle g;
  g.teeth = teeth;
  g.r_tip = r_tip;
  g.r_root = r_tip - 3;
  g.r_window = r_tip - 6;
  g.r_hub = std::max(3, r_tip / 4);
  g.spokes = spokes;
  g.spoke_half = 2;
  g.body = ramp(body);
  g.hub = ramp(hub);
  g.axle = pal::outline;
  Canvas t = sheet.tile(tile);
  machine::draw_gear(t, 50, 50, g, pal::outline);
}

// A small flame in a socket: eight frames of one flicker cycle, so it loops
// from any frame. Colours from `ramp` (darkest first).
void glow(Canvas& c, int cx, int cy, int k, const Rgb (&r)[4]) {
  const double a = 2 * std::numbers::pi * k / 8;
  const int lean = static_cast<int>(std::lround(std::sin(a) * 1.2));
  const int lift = static_cast<int>(std::lround(std::cos(a * 2) * 1.0));
  c.fill_ellipse(cx, cy, 4, 4, r[1]);
  c.fill_polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx + lean, cy - 7 - lift}}, r[1]);
  c.fill_ellipse(cx, cy + 1, 3, 2, r[2]);
  c.fill_polygon({{cx - 2, cy}, {cx + 2, cy}, {cx + lean, cy - 4 - lift}}, r[2]);
  c.fill_rect(cx - 1, cy, 2, 2, r[3]);
  c.px(cx + lean, cy - 1, r[3]);
}

void render_body(SheetImage& sheet, int tile, const Parts& p, bool mirrored, int flash, Rgb flash_colour) {
  Parts q = p;
  if (mirrored) q.mirror();
  Parts::Look look;
  look.flash = flash_colour;
  look.flash_t = flash;
  Canvas t = sheet.tile(tile);
  q.render(t, 0, 0, look);
}

}  // namespace

void paint_bteki(SheetImage& sheet) {
  // Bodies: frame 0..3 poses, 4..6 are frame 3 flashing. Left-facing or rising
  // at the base tile, mirrored 10 tiles further on.
  for (int t = 0; t < 7; ++t) {
    const int pose = std::min(t, 3);
    Parts shrine(100, 100);
    shrine_body(shrine, pose);
    render_body(sheet, t, shrine, false, kFlash[t], kShrineFlash);       // 0..6
    render_body(sheet, 10 + t, shrine, true, kFlash[t], kShrineFlash);   // 10..16
    Parts deer(100, 100);
    deer_body(deer, pose);
    render_body(sheet, 40 + t, deer, false, kFlash[t], kDeerFlash);      // 40..46
    render_body(sheet, 50 + t, deer, true, kFlash[t], kDeerFlash);       // 50..56
  }

  // Gears: 28 large brass, 29 small steel; 68 large lacquered, 69 small brass.
  paint_gear(sheet, 28, 12, 20, 5, pal::brass, pal::metal);
  paint_gear(sheet, 29, 10, 14, 4, pal::metal, pal::brass);
  paint_gear(sheet, 68, 14, 20, 6, pal::lacquer, pal::brass);
  paint_gear(sheet, 69, 10, 14, 4, pal::brass, pal::lacquer);

  // Overlays. 20..27: the lantern flame (the game draws 20..22 again over the
  // furnace). 30..37: the mirrored shrine draws only once, so its tile holds
  // both flames. 60..67: the puppet's spirit flame (chest, belly, tail).
  for (int k = 0; k < 8; ++k) {
    Canvas left = sheet.tile(20 + k);
    glow(left, kShrineLampX, kShrineLampY, k, pal::hot);
    Canvas right = sheet.tile(30 + k);
    glow(right, 99 - kShrineLampX, kShrineLampY, k, pal::hot);
    glow(right, 99 - kShrineLampX - 7, kShrineLampY + 60, (k + 3) % 8, pal::hot);
    Canvas spirit = sheet.tile(60 + k);
    glow(spirit, kDeerCoreX, kDeerCoreY, k, pal::foxfire);
  }
}

}  // namespace datagen
