// "kikai.bmp": the machine sheet. Moving platforms and blocks, the pictures
// of the block-built fortress stages, their banded backdrop, the gear arm of
// the rolling turret and the fade cover.
//
// Visual vocabulary shared by everything here:
//   - steel means solid and permanent, wood means it gives way, a lacquered
//     body with an arrow carries you, brass trims and rivets hold it together;
//   - jade glow means "powered": a ridden platform, a bumped block, an armed
//     switch;
//   - the turn crest (two arrows chasing round a ring) marks anything that
//     turns the world over, and the turned-world variants of the platforms.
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

// Dark glass of an unpowered lamp or emblem plate.
constexpr Rgb kDimGlass[4] = {{22, 34, 44}, {32, 50, 62}, {48, 72, 84}, {70, 100, 110}};
// The two toggle colours: blue and lacquer red.
constexpr Rgb kToggleBlue[4] = {{24, 48, 116}, {40, 82, 172}, {74, 128, 220}, {156, 196, 246}};
constexpr Rgb kShadow{22, 24, 38};  // drop shadow of the fortress blocks

// ---------------------------------------------------------------------------
// 48 x 48 machine objects (tiles 2..8, 12, 15..18, 52, 55..58, 62, 65..68)
// ---------------------------------------------------------------------------

enum class Body { crate, steel, lacquer };
enum class Emblem { sink, gear, right, left, up, down };

constexpr int kEmX = 24, kEmY = 26;  // emblem centre; the deck is rows 1..4

struct Object {
  Parts p{48, 48};
  int steel, wood, brass, lacquer, plate, glow, dim;
  Object() {
    steel = p.add(pal::metal);
    wood = p.add(pal::wood);
    brass = p.add(pal::brass);
    lacquer = p.add(pal::lacquer);
    plate = p.add(kDimGlass);
    glow = p.add(pal::jade, false);
    dim = p.add(pal::brass, false);
  }
};

// Rivets along the steel deck every 8 px.
void deck(Object& o) {
  Canvas& c = o.p.canvas();
  c.fill_rect(1, 1, 46, 5, P(o.steel, 2));
  c.hline(2, 45, 5, P(o.steel, 1));
  for (int x = 4; x < 46; x += 8) c.fill_rect(x, 2, 2, 2, P(o.brass, 2));
}

void body(Object& o, Body b) {
  Canvas& c = o.p.canvas();
  switch (b) {
    case Body::crate:
      // A wooden crate in a steel frame: planks with dark joints and grain.
      c.fill_rect(1, 1, 46, 46, P(o.steel, 1));
      c.fill_rect(5, 7, 38, 36, P(o.wood, 1));
      for (int y = 7; y < 43; ++y)
        for (int x = 5; x < 43; ++x) {
          if ((y - 7) % 9 == 8) c.px(x, y, P(o.wood, 0));
          else if (noise(x / 3, y, 21) < 40) c.px(x, y, P(o.wood, 2));
        }
      for (int k = 0; k < 4; ++k) {  // brass corner plates
        const int x = k % 2 ? 39 : 3, y = k / 2 ? 41 : 5;
        c.fill_rect(x, y, 6, 5, P(o.brass, 1));
        c.px(x + 2, y + 2, P(o.brass, 3));
      }
      break;
    case Body::steel:
      c.fill_rect(1, 1, 46, 46, P(o.steel, 1));
      c.rect(6, 9, 36, 34, P(o.steel, 0));
      for (int k = 0; k < 4; ++k) c.fill_rect(k % 2 ? 39 : 7, k / 2 ? 40 : 10, 2, 2, P(o.steel, 3));
      // Side rails show the platform travels.
      c.vline(3, 8, 44, P(o.steel, 2));
      c.vline(44, 8, 44, P(o.steel, 0));
      break;
    case Body::lacquer:
      c.fill_rect(1, 1, 46, 46, P(o.lacquer, 1));
      c.fill_rect(6, 9, 36, 33, P(o.wood, 1));
      for (int y = 9; y < 42; ++y)
        for (int x = 6; x < 42; ++x)
          if ((x - 6) % 9 == 8) c.px(x, y, P(o.wood, 0));
      c.fill_rect(1, 43, 46, 4, P(o.lacquer, 0));
      break;
  }
  deck(o);
}

// Arrow of a ride block, pointing along (dx, dy).
void arrow(Canvas& c, int cx, int cy, int dx, int dy, Rgb fill, Rgb core) {
  auto at = [&](int along, int across) {
    // along the arrow axis, across it
    return std::pair<int, int>{cx + along * dx - across * dy, cy + along * dy + across * dx};
  };
  c.fill_polygon({at(8, 0), at(0, 8), at(0, 4), at(-7, 4), at(-7, -4), at(0, -4), at(0, -8)}, fill);
  c.fill_polygon({at(5, 0), at(1, 4), at(1, 2), at(-5, 2), at(-5, -2), at(1, -2), at(1, -4)}, core);
}

void emblem(Object& o, Emblem e, bool lit) {
  Canvas& c = o.p.canvas();
  c.fill_circle(kEmX, kEmY, 11, P(o.plate, 1));
  c.circle(kEmX, kEmY, 11, P(o.plate, 0));
  const int ink = lit ? o.glow : o.dim;
  const Rgb fill = P(ink, lit ? 2 : 1), core = P(ink, lit ? 3 : 2);
  switch (e) {
    case Emblem::sink:
      // Two chevrons pointing down: this one gives under your weight.
      for (int k = 0; k < 2; ++k) {
        const int y = kEmY - 6 + 7 * k;
        c.fill_polygon({{kEmX - 7, y}, {kEmX, y + 6}, {kEmX + 7, y}, {kEmX + 7, y + 3}, {kEmX, y + 9}, {kEmX - 7, y + 3}},
                       fill);
        c.line(kEmX - 6, y + 1, kEmX, y + 7, core);
        c.line(kEmX + 6, y + 1, kEmX, y + 7, core);
      }
      break;
    case Emblem::gear:
      // An eight-toothed brass cog in pens (so it takes part in the lighting);
      // its hub glows when the platform is ridden.
      for (int y = -9; y <= 9; ++y)
        for (int x = -9; x <= 9; ++x) {
          const double d = std::sqrt(static_cast<double>(x * x + y * y));
          double t = std::atan2(static_cast<double>(y), static_cast<double>(x)) / (2 * std::numbers::pi) * 8 + 0.77;
          t -= std::floor(t);
          const double lim = t < 0.42 ? 9.2 : 7.2;
          if (d > lim) continue;
          int shade = d > lim - 1.2 ? 3 : 2;
          int part = o.brass;
          if (d <= 3.5) part = ink, shade = lit ? 3 : 1;
          else if (d <= 4.6) shade = 0;
          c.px(kEmX + x, kEmY + y, P(part, shade));
        }
      break;
    case Emblem::right: arrow(c, kEmX, kEmY, 1, 0, fill, core); break;
    case Emblem::left: arrow(c, kEmX, kEmY, -1, 0, fill, core); break;
    case Emblem::up: arrow(c, kEmX, kEmY, 0, -1, fill, core); break;
    case Emblem::down: arrow(c, kEmX, kEmY, 0, 1, fill, core); break;
  }
}

// The turned-world ring: a dark steel band round the emblem with the crest on it.
void crest_ring(Parts& p, int steel_part, int crest_part, bool lit) {
  Canvas& c = p.canvas();
  for (int y = -19; y <= 19; ++y)
    for (int x = -19; x <= 19; ++x) {
      const int d2 = x * x + y * y;
      if (d2 >= 13 * 13 && d2 <= 18 * 18) c.px(kEmX + x, kEmY + y, P(steel_part, 0));
    }
  machine::draw_turn_crest(c, kEmX, kEmY, 16, crest_part, lit ? 3 : 2);
}

void paint_object(SheetImage& sheet, int tile, Body b, Emblem e, bool lit, bool turned) {
  Object o;
  body(o, b);
  emblem(o, e, lit);
  if (turned) crest_ring(o.p, o.steel, lit ? o.glow : o.dim, lit);
  Canvas t = sheet.tile(tile);
  o.p.render(t);
}

// Tiles 54 and 64: the ring alone, drawn by the game over tile 4 or 3.
void paint_crest_overlay(SheetImage& sheet, int tile, bool lit) {
  Parts p(48, 48);
  const int steel = p.add(pal::metal);
  const int crest = p.add(lit ? ramp(pal::jade) : ramp(pal::brass), false);
  crest_ring(p, steel, crest, lit);
  Canvas t = sheet.tile(tile);
  p.render(t);
}

// ---------------------------------------------------------------------------
// Lifts (tiles 1 and 40): a plank deck on a braced steel girder.
// ---------------------------------------------------------------------------

void paint_lift(SheetImage& sheet, int tile, int w) {
  Parts p(w, 16);
  const int wood = p.add(pal::wood), steel = p.add(pal::metal), brass = p.add(pal::brass);
  Canvas& c = p.canvas();
  c.fill_rect(1, 1, w - 2, 4, P(wood, 2));
  for (int x = 1; x < w - 1; ++x) {
    if (x % 12 == 0) c.vline(x, 1, 4, P(wood, 0));
    else if (noise(x, 2, 40) < 50) c.px(x, 2, P(wood, 3));
  }
  c.fill_rect(1, 5, w - 2, 9, P(steel, 1));
  c.hline(1, w - 2, 12, P(steel, 2));
  // Diagonal bracing between the flanges.
  for (int x = 6; x < w - 6; x += 8) {
    c.line(x, 6, x + 4, 11, P(steel, 0));
    c.line(x + 4, 6, x + 8, 11, P(steel, 0));
  }
  for (int side = 0; side < 2; ++side) {
    const int x = side ? w - 7 : 1;
    c.fill_rect(x, 1, 6, 13, P(brass, 1));
    c.fill_rect(x + 2, 6, 2, 2, P(brass, 3));
  }
  Canvas t = sheet.tile(tile);
  p.render(t);
}

// ---------------------------------------------------------------------------
// 32 x 32 blocks: switch 9/19, turn 28/29, toggles 10/20/30/11 and 70/80/90/71
// ---------------------------------------------------------------------------

void small_block_base(Parts& p, int steel, int brass) {
  Canvas& c = p.canvas();
  c.fill_rect(1, 1, 30, 30, P(steel, 1));
  c.rect(4, 4, 24, 24, P(steel, 0));
  for (int k = 0; k < 4; ++k) c.fill_rect(k % 2 ? 27 : 2, k / 2 ? 27 : 2, 3, 3, P(brass, 1));
}

void paint_switch_block(SheetImage& sheet, int tile, bool bumped) {
  Parts p(32, 32);
  const int steel = p.add(pal::metal), brass = p.add(pal::brass);
  const int blue = p.add(kToggleBlue), red = p.add(pal::lacquer), glow = p.add(pal::jade, false);
  const int plate = p.add(kDimGlass);
  small_block_base(p, steel, brass);
  Canvas& c = p.canvas();
  c.fill_circle(15, 15, 10, P(bumped ? glow : plate, bumped ? 2 : 0));
  // The button is split between the two toggle colours: hitting it swaps them.
  for (int y = -8; y <= 8; ++y)
    for (int x = -8; x <= 8; ++x)
      if (x * x + y * y <= 8 * 8 + 4) {
        const bool upper = x + y < 0;
        const int sh = (x * x + y * y < 20) ? 3 : 2;
        c.px(15 + x, 15 + y, P(upper ? blue : red, upper ? sh : sh - 1));
      }
  c.line(8, 21, 21, 8, P(steel, 3));
  Canvas t = sheet.tile(tile);
  p.render(t);
}

void paint_turn_block(SheetImage& sheet, int tile, bool bumped) {
  Parts p(32, 32);
  const int steel = p.add(pal::metal), brass = p.add(pal::brass);
  const int plate = p.add(kDimGlass), crest = p.add(bumped ? ramp(pal::jade) : ramp(pal::brass), false);
  small_block_base(p, steel, brass);
  Canvas& c = p.canvas();
  c.fill_circle(15, 15, 11, P(plate, 0));
  machine::draw_turn_crest(c, 15, 15, 8, crest, bumped ? 3 : 2);
  c.fill_circle(15, 15, 2, P(crest, bumped ? 3 : 2));
  Canvas t = sheet.tile(tile);
  p.render(t);
}

void paint_toggle_solid(SheetImage& sheet, int tile, const Rgb (&colour)[4]) {
  Parts p(32, 32);
  const int body = p.add(colour), brass = p.add(pal::brass);
  Canvas& c = p.canvas();
  c.fill_rect(1, 1, 30, 30, P(body, 2));
  c.rect(5, 5, 22, 22, P(body, 1));
  c.fill_polygon({{15, 9}, {22, 15}, {15, 22}, {9, 15}}, P(body, 3));
  c.fill_polygon({{15, 12}, {18, 15}, {15, 18}, {12, 15}}, P(body, 1));
  for (int k = 0; k < 4; ++k) c.fill_rect(k % 2 ? 27 : 2, k / 2 ? 27 : 2, 3, 3, P(brass, 2));
  Canvas t = sheet.tile(tile);
  p.render(t);
}

// The passable state: only a marching dashed border and a ghost of the
// diamond. Dashes run diagonally (x + y), so the three blink phases loop.
void paint_toggle_open(SheetImage& sheet, int tile, const Rgb (&colour)[4], int phase) {
  Canvas t = sheet.tile(tile);
  for (int y = 1; y <= 30; ++y)
    for (int x = 1; x <= 30; ++x) {
      const bool border = x <= 2 || x >= 29 || y <= 2 || y >= 29;
      if (!border) continue;
      if ((x + y + 2 * phase) % 6 < 3) t.px(x, y, colour[x <= 2 || y <= 2 ? 3 : 2]);
    }
  t.fill_polygon({{15, 11}, {19, 15}, {15, 19}, {11, 15}}, colour[1]);
  t.fill_polygon({{15, 13}, {17, 15}, {15, 17}, {13, 15}}, colour[2]);
  t.outline(pal::outline);
}

// ---------------------------------------------------------------------------
// Block layout (tiles 32..39, 62, 63, 74..79, 88, 89)
// ---------------------------------------------------------------------------

// Tile 32: one 48 x 48 steel plate; plates join edge to edge into a riveted
// wall, the trims then outline the outside of the mass.
void paint_solid_block(Canvas c) {
  const Rgb* m = pal::metal;
  c.fill_rect(0, 0, 48, 48, m[1]);
  c.hline(0, 47, 0, m[2]);
  c.vline(0, 0, 47, m[2]);
  c.hline(0, 47, 47, m[0]);
  c.vline(47, 0, 47, m[0]);
  // A raised centre plate.
  c.fill_rect(11, 11, 26, 26, m[2]);
  c.fill_rect(12, 12, 25, 25, m[1]);
  c.hline(12, 36, 36, m[0]);
  c.vline(36, 12, 36, m[0]);
  // Faint brushed texture keeps large walls from looking flat.
  for (int y = 2; y < 46; ++y)
    for (int x = 2; x < 46; ++x)
      if (c.get(x, y) == m[1] && noise(x, y / 2, 32) < 14) c.px(x, y, mix(m[1], m[2], 128));
  for (int k = 0; k < 4; ++k) {
    const int x = k % 2 ? 42 : 4, y = k / 2 ? 42 : 4;
    c.fill_rect(x, y, 2, 2, m[3]);
    c.px(x + 1, y + 1, m[0]);
  }
}

enum class Edge { top, left, right, bottom };

void paint_edge_trim(Canvas c, Edge e) {
  const Rgb* m = pal::metal;
  switch (e) {
    case Edge::top:
      c.hline(0, 47, 0, pal::outline);
      c.hline(0, 47, 1, m[3]);
      c.hline(0, 47, 2, m[2]);
      break;
    case Edge::left:
      c.vline(0, 0, 47, pal::outline);
      c.vline(1, 0, 47, m[3]);
      c.vline(2, 0, 47, m[2]);
      break;
    case Edge::right:
      c.vline(47, 0, 47, pal::outline);
      c.vline(46, 0, 47, m[0]);
      c.fill_rect(48, 3, 2, 48, kShadow);  // drop shadow onto the backdrop
      break;
    case Edge::bottom:
      c.hline(0, 47, 47, pal::outline);
      c.hline(0, 47, 46, m[0]);
      c.fill_rect(3, 48, 48, 2, kShadow);
      break;
  }
}

// Corner trims 78, 79, 88, 89: brass brackets over the two edge trims.
void paint_corner_trim(Canvas c, bool right, bool bottom) {
  const Rgb* b = pal::brass;
  auto X = [&](int x) { return right ? 47 - x : x; };
  auto Y = [&](int y) { return bottom ? 47 - y : y; };
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      if (x > 3 && y > 3) continue;  // an L-shaped bracket
      Rgb col = b[1];
      if (x == 0 || y == 0) col = pal::outline;
      else if ((!right && x == 1) || (!bottom && y == 1)) col = b[3];
      else if ((right && x == 1) || (bottom && y == 1)) col = b[0];
      else if (x == 8 || y == 8 || (x == 4 && y > 3) || (y == 4 && x > 3)) col = pal::outline;
      c.px(X(x), Y(y), col);
    }
  c.px(X(2), Y(2), b[3]);
  c.px(X(6), Y(2), b[2]);
  c.px(X(2), Y(6), b[2]);
}

// Tile 33/35: a wooden floor panel; 35 is the same panel split by cracks.
void paint_panel(Canvas t, bool cracked) {
  Parts p(48, 48);
  const int wood = p.add(pal::wood), steel = p.add(pal::metal);
  Canvas& c = p.canvas();
  c.fill_rect(1, 1, 46, 46, P(wood, 2));
  for (int y = 1; y < 47; ++y)
    for (int x = 1; x < 47; ++x) {
      if ((x - 1) % 9 == 8) c.px(x, y, P(wood, 0));  // board joints
      else if (noise(x, y / 4, 33) < 36) c.px(x, y, P(wood, 1));
      else if (noise(x, y / 3, 34) < 14) c.px(x, y, P(wood, 3));
    }
  // Thin steel battens top and bottom: the panel rests on them, nothing more.
  c.fill_rect(1, 1, 46, 3, P(steel, 2));
  c.fill_rect(1, 44, 46, 3, P(steel, 1));
  for (int x = 5; x < 46; x += 9) {
    c.px(x, 2, P(steel, 0));
    c.px(x, 45, P(steel, 0));
  }
  if (cracked) {
    // Cracks run from the middle out to the edges; two boards have sagged.
    const int dark = p.add(pal::wood, false);
    const int cracks[][4] = {{23, 4, 20, 14}, {20, 14, 25, 24}, {25, 24, 18, 34}, {18, 34, 22, 43},
                             {25, 24, 36, 28}, {36, 28, 44, 25}, {20, 14, 9, 18},  {9, 18, 3, 15},
                             {25, 24, 31, 38}, {31, 38, 30, 43}};
    for (auto& k : cracks) {
      c.line(k[0], k[1], k[2], k[3], P(dark, 0));
      c.line(k[0] + 1, k[1], k[2] + 1, k[3], P(dark, 0));
    }
    c.fill_rect(6, 26, 3, 2, P(dark, 3));  // splinters
    c.fill_rect(37, 12, 2, 3, P(dark, 3));
  }
  p.render(t);
}

// Tile 34: stone bricks with a crack: looks like the breakable blocks elsewhere.
void paint_breakable(Canvas t) {
  Parts p(48, 48);
  const int stone = p.add(pal::stone), mortar = p.add(pal::stone, false);
  Canvas& c = p.canvas();
  c.fill_rect(1, 1, 46, 46, P(mortar, 0));
  for (int row = 0; row < 4; ++row) {
    const int y = 1 + row * 11;
    const int off = row % 2 ? 12 : 0;
    for (int x = -off; x < 47; x += 24) {
      const int x0 = std::max(1, x + 1), x1 = std::min(46, x + 22);
      c.fill_rect(x0, y + 1, x1 - x0 + 1, 10, P(stone, 2));
      for (int yy = y + 1; yy < y + 11; ++yy)
        for (int xx = x0; xx <= x1; ++xx)
          if (noise(xx, yy, 35) < 30) c.px(xx, yy, P(stone, 1));
    }
  }
  const int cracks[][4] = {{30, 2, 26, 12}, {26, 12, 29, 20}, {29, 20, 22, 30}, {22, 30, 25, 40},
                           {29, 20, 38, 25}, {22, 30, 12, 33}};
  for (auto& k : cracks) c.line(k[0], k[1], k[2], k[3], P(mortar, 0));
  p.render(t);
}

// Springs 36..39: a coil in a steel cradle. The cradle's rims stay at the
// block top, the pad rides up and down between them.
void paint_spring(Canvas t, int pad_y) {
  Parts p(48, 48);
  const int steel = p.add(pal::metal), coil = p.add(pal::metal, false), pad = p.add(pal::lacquer),
            brass = p.add(pal::brass), back = p.add(kDimGlass, false);
  Canvas& c = p.canvas();
  // Cradle: two side posts and a floor.
  c.fill_rect(1, 1, 6, 46, P(steel, 1));
  c.fill_rect(41, 1, 6, 46, P(steel, 1));
  c.fill_rect(1, 40, 46, 7, P(steel, 1));
  c.fill_rect(2, 1, 4, 3, P(brass, 2));
  c.fill_rect(42, 1, 4, 3, P(brass, 2));
  // Coil from the floor (y 40) up to under the pad: four loops, the back of
  // each loop dark, the front bright, squeezed together when pressed.
  const int top = pad_y + 6, bottom = 39, turns = 4;
  // A dark back plate behind the coil keeps the block reading as solid.
  c.fill_rect(7, top, 34, bottom - top + 1, P(back, 1));
  const double pitch = static_cast<double>(bottom - top + 1) / turns;
  const double ry = std::max(1.6, pitch / 2 - 0.4);
  for (int k = 0; k < turns; ++k) {
    const double yc = top + pitch * (k + 0.5);
    for (int y = top; y <= bottom; ++y)
      for (int x = 8; x <= 40; ++x) {
        const double u = (x - 24) / 14.5, v = (y - yc) / ry;
        const double e = u * u + v * v;
        if (e < 0.55 || e > 1.35) continue;
        c.px(x, y, P(coil, y >= yc ? (e < 1.0 ? 3 : 2) : 1));
      }
  }
  // Pad with a brass stripe.
  c.fill_rect(8, pad_y, 32, 6, P(pad, 2));
  c.hline(10, 37, pad_y + 2, P(brass, 2));
  p.render(t);
}

// Tile 63 and the block-layout use of 62: the world-turn switch. 62 is also
// the sinking crate ridden in the turned world, so it is drawn as that crate.
void paint_turn_switch_used(Canvas t) {
  Object o;
  body(o, Body::crate);
  emblem(o, Emblem::sink, false);
  Canvas& c = o.p.canvas();
  for (int y = -19; y <= 19; ++y)
    for (int x = -19; x <= 19; ++x) {
      const int d2 = x * x + y * y;
      if (d2 >= 13 * 13 && d2 <= 18 * 18) c.px(kEmX + x, kEmY + y, P(o.steel, 0));
    }
  machine::draw_turn_crest(c, kEmX, kEmY, 16, o.dim, 1);
  // Pressed in: the plate sits a pixel low and dark.
  c.fill_circle(kEmX, kEmY + 1, 11, P(o.plate, 0));
  c.fill_circle(kEmX, kEmY + 1, 4, P(o.dim, 0));
  o.p.render(t);
}

// ---------------------------------------------------------------------------
// Tile 42: one gear arm of the rolling turret, spun about (50, 50).
// ---------------------------------------------------------------------------

void paint_gear_arm(Canvas c) {
  // The rod is shaded across its width only, so it reads the same at any angle.
  const Rgb* b = pal::brass;
  for (int y = 14; y <= 50; ++y) {
    c.px(48, y, b[1]);
    c.px(49, y, b[2]);
    c.px(50, y, b[3]);
    c.px(51, y, b[2]);
    c.px(52, y, b[1]);
  }
  for (int y = 24; y <= 44; y += 10) c.fill_rect(47, y, 7, 2, b[0]);  // collars
  machine::GearStyle g;
  g.teeth = 6, g.r_tip = 10, g.r_root = 8, g.r_window = 5, g.r_hub = 3, g.spokes = 3, g.spoke_half = 1;
  g.body = ramp(pal::metal);
  g.hub = ramp(pal::brass);
  g.axle = pal::outline;
  machine::draw_gear(c, 50, 12, g, pal::outline);
  c.outline(pal::outline);
}

// ---------------------------------------------------------------------------
// Backdrop bands 81..87, the turned set 91..97 (95 doubles as the select
// screen scene) and the fade cover 102.
// ---------------------------------------------------------------------------

// Four shades per band, darker and bluer with depth into the fortress.
constexpr Rgb kBandBase[4] = {{60, 68, 92}, {50, 56, 80}, {40, 44, 66}, {31, 33, 52}};

Rgb band_shade(int band, int s) {
  const Rgb b = kBandBase[band];
  static constexpr int pct[4] = {74, 100, 122, 148};
  return pct[s] <= 100 ? shade(b, pct[s]) : mix(b, Rgb{200, 210, 236}, (pct[s] - 100) * 256 / 300);
}

// The wall pattern repeats every 64 px both ways: panels, rivets and a pipe.
Rgb wall(int band, int x, int y) {
  x &= 63;
  y &= 63;
  const int px = x & 31, py = y & 31;
  // Pipe on the right of each 64 px cell.
  if (x >= 44 && x <= 51) {
    const bool flange = (y >= 20 && y <= 23);
    if (x == 44 || x == 51) return band_shade(band, 0);
    if (flange) return band_shade(band, x <= 46 ? 3 : 2);
    return band_shade(band, x <= 46 ? 2 : (x <= 48 ? 1 : 0));
  }
  if (px == 0 || py == 0) return band_shade(band, 0);
  if (px == 1 || py == 1) return band_shade(band, 2);
  if ((px == 4 || px == 27) && (py == 4 || py == 27)) return band_shade(band, 3);
  return band_shade(band, 1);
}

// A horizontal girder marks the change from one band to the next.
void paint_band(Canvas c, int top_band, int bottom_band) {
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      if (top_band == bottom_band) {
        c.px(x, y, wall(top_band, x, y));
        continue;
      }
      Rgb col;
      if (y < 40) col = wall(top_band, x, y);
      else if (y >= 56) col = wall(bottom_band, x, y);
      else {
        const int gy = y - 40;
        const int mid = gy == 0 || gy == 15 ? 0 : (gy == 1 || gy == 14 ? 3 : (gy < 4 || gy > 11 ? 2 : 1));
        col = band_shade(top_band, mid);
        // Rivets on the flanges and a web stiffener every 16 px.
        if ((gy == 2 || gy == 13) && (x & 7) == 3) col = band_shade(top_band, 3);
        if (gy >= 4 && gy <= 11 && (x & 15) == 8) col = band_shade(top_band, 2);
        if (gy >= 4 && gy <= 11 && (x & 15) == 9) col = band_shade(top_band, 0);
      }
      c.px(x, y, col);
    }
}

}  // namespace

void paint_kikai(SheetImage& sheet) {
  // Tiles 1, 40: lifts.
  paint_lift(sheet, 1, 100);
  paint_lift(sheet, 40, 48);

  // Tiles 2, 12, 52, 62: the sinking crate (idle, ridden; turned idle, turned ridden).
  paint_object(sheet, 2, Body::crate, Emblem::sink, false, false);
  paint_object(sheet, 12, Body::crate, Emblem::sink, true, false);
  paint_object(sheet, 52, Body::crate, Emblem::sink, false, true);
  paint_object(sheet, 62, Body::crate, Emblem::sink, true, true);

  // Tiles 3, 4 and the turned-world overlays 64, 54: path platforms and shuttles.
  paint_object(sheet, 3, Body::steel, Emblem::gear, true, false);
  paint_object(sheet, 4, Body::steel, Emblem::gear, false, false);
  paint_crest_overlay(sheet, 54, false);
  paint_crest_overlay(sheet, 64, true);

  // Tiles 5..8 idle, 15..18 ridden, 55..58 and 65..68 the same in the turned world.
  constexpr Emblem dirs[4] = {Emblem::right, Emblem::left, Emblem::up, Emblem::down};
  for (int k = 0; k < 4; ++k) {
    paint_object(sheet, 5 + k, Body::lacquer, dirs[k], false, false);
    paint_object(sheet, 15 + k, Body::lacquer, dirs[k], true, false);
    paint_object(sheet, 55 + k, Body::lacquer, dirs[k], false, true);
    paint_object(sheet, 65 + k, Body::lacquer, dirs[k], true, true);
  }

  // Tiles 9/19 switch block, 28/29 turn block.
  paint_switch_block(sheet, 9, false);
  paint_switch_block(sheet, 19, true);
  paint_turn_block(sheet, 28, false);
  paint_turn_block(sheet, 29, true);

  // Toggle blocks: 10/20/30 open and 11 solid (blue), 70/80/90 open and 71 solid (red).
  for (int ph = 0; ph < 3; ++ph) {
    paint_toggle_open(sheet, 10 + 10 * ph, kToggleBlue, ph);
    paint_toggle_open(sheet, 70 + 10 * ph, pal::lacquer, ph);
  }
  paint_toggle_solid(sheet, 11, kToggleBlue);
  paint_toggle_solid(sheet, 71, pal::lacquer);

  // Block layout: 32 solid, 33 panel, 34 breakable, 35 cracked panel,
  // 36..39 spring rest, pressed, half out, fully out; 63 used world-turn switch.
  paint_solid_block(sheet.tile(32));
  paint_panel(sheet.tile(33), false);
  paint_breakable(sheet.tile(34));
  paint_panel(sheet.tile(35), true);
  paint_spring(sheet.tile(36), 8);
  paint_spring(sheet.tile(37), 20);
  paint_spring(sheet.tile(38), 3);
  paint_spring(sheet.tile(39), 0);
  paint_turn_switch_used(sheet.tile(63));

  // Trims over tile 32: 74 top, 75 left, 76 right, 77 bottom; corners 78, 79, 88, 89.
  paint_edge_trim(sheet.tile(74), Edge::top);
  paint_edge_trim(sheet.tile(75), Edge::left);
  paint_edge_trim(sheet.tile(76), Edge::right);
  paint_edge_trim(sheet.tile(77), Edge::bottom);
  paint_corner_trim(sheet.tile(78), false, false);
  paint_corner_trim(sheet.tile(79), true, false);
  paint_corner_trim(sheet.tile(88), false, true);
  paint_corner_trim(sheet.tile(89), true, true);

  // Tile 42: gear arm.
  paint_gear_arm(sheet.tile(42));

  // Backdrop: 81 band 0, 82 band 0 to 1, 83 band 1, 84, 85 band 2, 86, 87 band 3;
  // the turned world runs the gradient the other way (97 at the top).
  for (int j = 0; j < 7; ++j) {
    const int upper = j / 2, lower = (j + 1) / 2;
    paint_band(sheet.tile(81 + j), upper, lower);
    paint_band(sheet.tile(97 - j), 3 - upper, 3 - lower);
  }

  // Tile 102: the fade cover, plain black and fully opaque.
  sheet.tile(102).clear(Rgb{0, 0, 0});
}

}  // namespace datagen
