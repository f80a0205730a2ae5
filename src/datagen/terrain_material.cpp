#include "datagen/terrain_material.h"

#include <algorithm>

#include "datagen/palette.h"

namespace datagen::terrain {

namespace {

constexpr int far = 99;

int rim(const Material& m, Side s) {
  switch (s) {
    case Side::top: return m.rim_top;
    case Side::bottom: return m.rim_bottom;
    case Side::left: return m.rim_left;
    case Side::right: return m.rim_right;
    case Side::none: break;
  }
  return 0;
}

// The concave-corner overlay mirrors a convex corner: the pixel's depth is its
// Chebyshev distance from the missing diagonal cell, and it continues the rim
// of whichever neighbour it lines up with (the surface beside it or the wall
// above/below it).
Probe concave_probe(int x, int y, int quadrant) {
  Probe p;
  p.x = x;
  p.y = y;
  p.concave = true;
  const bool right = quadrant == 1 || quadrant == 3;
  const bool lower = quadrant >= 2;
  const int dx = right ? tile - 1 - x : x;  // distance from the open column
  const int dy = lower ? tile - 1 - y : y;  // distance from the open row
  p.depth = std::max(dx, dy);
  if (dy >= dx)
    p.side = lower ? Side::bottom : Side::top;
  else
    p.side = right ? Side::right : Side::left;
  return p;
}

}  // namespace

Probe probe(int x, int y, int column, int row, const Material& m) {
  Probe p;
  p.x = x;
  p.y = y;
  p.open_l = column == 0 || column == 3;
  p.open_r = column == 2 || column == 3;
  p.open_t = row == 0 || row == 3;
  p.open_b = row == 2 || row == 3;
  p.bottom_y = row == 3 ? std::clamp(m.single_height, 1, tile) - 1 : tile - 1;
  const int dt = p.open_t ? y : far;
  const int db = p.open_b ? p.bottom_y - y : far;
  const int dl = p.open_l ? x : far;
  const int dr = p.open_r ? tile - 1 - x : far;
  // Ties go to the top first (grass wraps over corners), then the sides.
  const std::pair<int, Side> order[] = {{dt, Side::top}, {dl, Side::left}, {dr, Side::right}, {db, Side::bottom}};
  for (auto [d, s] : order)
    if (d < p.depth) {
      p.depth = d;
      p.side = s;
    }
  if (p.depth == far) p.side = Side::none;
  const int rims_touching = (dt == 0) + (db == 0) + (dl == 0) + (dr == 0);
  p.convex_corner = rims_touching >= 2;
  return p;
}

void paint_block(SheetImage& sheet, int base, const Material& m) {
  const int per_row = sheet.info().per_row;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      Canvas c = sheet.tile(base + column + per_row * row);
      for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
          const Probe p = probe(x, y, column, row, m);
          c.px(x, y, y > p.bottom_y ? key : m.shade(p));
        }
    }
}

void paint_inner_corners(SheetImage& sheet, int first, const Material& m) {
  for (int q = 0; q < 4; ++q) {
    Canvas c = sheet.tile(first + q);
    c.clear();
    for (int y = 0; y < tile; ++y)
      for (int x = 0; x < tile; ++x) {
        const Probe p = concave_probe(x, y, q);
        if (p.depth < rim(m, p.side)) c.px(x, y, m.shade(p));
      }
  }
}

void paint_end_cap(Canvas c, const Rgb plate[4], int plank_height) {
  c.clear();
  const int h = std::clamp(plank_height + 1, 4, tile);
  // Plate x 0..5: centred on 2.5 so it covers the joint at pixel 2 (wall on
  // the left) and at pixel 3 (wall on the right) alike.
  c.fill_rect(0, 0, 6, h, pal::outline);
  c.fill_rect(1, 1, 4, h - 2, plate[1]);
  c.hline(1, 4, 1, plate[3]);
  c.vline(1, 1, h - 2, plate[2]);
  c.hline(2, 4, h - 2, plate[0]);
  // One bolt in the middle of the plate.
  const int by = (h - 1) / 2;
  c.px(2, by, plate[3]);
  c.px(3, by, plate[2]);
  c.px(2, by + 1, plate[2]);
  c.px(3, by + 1, plate[0]);
}

int Pattern::at(int x, int y) const {
  const char ch = rows[y & (tile - 1)][x & (tile - 1)];
  return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}

}  // namespace datagen::terrain
