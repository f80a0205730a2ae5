// Autotile machinery for the 8x8 terrain sheet. A material is one shading
// function that is asked, pixel by pixel, "what colour is this spot, given
// how far it is from the nearest open side of its block?". The same function
// then paints all sixteen slices of a block (edges, corners, single-width
// and single-height pieces) and the four concave-corner overlays, so every
// slice joins every other one without hand-matching.
#pragma once

#include <functional>
#include <string_view>

#include "datagen/image.h"

namespace datagen::terrain {

inline constexpr int tile = 8;

enum class Side { none, top, bottom, left, right };

// What the shading function learns about one pixel.
struct Probe {
  int x = 0, y = 0;            // pixel inside the 8x8 tile
  Side side = Side::none;      // nearest open side (none: deep inside the block)
  int depth = 99;              // pixels between this one and that side (0 = on the rim)
  bool convex_corner = false;  // the outermost pixel of a convex corner (two rims meet)
  bool concave = false;        // painting a concave-corner overlay
  bool open_l = false, open_r = false, open_t = false, open_b = false;
  int bottom_y = tile - 1;     // last visible row (thin pieces end early)
};

struct Material {
  // Returns the colour of a pixel; `key` leaves it transparent.
  std::function<Rgb(const Probe&)> shade;
  // How many pixels deep the rim of each side is drawn; a concave-corner
  // overlay only paints pixels within these depths.
  int rim_top = 2, rim_bottom = 2, rim_left = 2, rim_right = 2;
  // Visible height of the single-height row (one-way planks end early and
  // let the background show underneath).
  int single_height = tile;
};

// Column C (0 left end, 1 middle, 2 right end, 3 single width) and row R
// (0 top, 1 interior, 2 bottom, 3 single height) of a code's 4x4 block.
Probe probe(int x, int y, int column, int row, const Material& m);

// Paints the 16 slices of one code; `base` is the block's top-left tile.
void paint_block(SheetImage& sheet, int base, const Material& m);

// Paints the concave-corner overlays: first + 0 top-left, + 1 top-right,
// + 2 bottom-left, + 3 bottom-right. Only the notch is drawn.
void paint_inner_corners(SheetImage& sheet, int first, const Material& m);

// A small symmetric bolt plate that straddles the joint between a one-way
// plank and a wall (drawn 2 px into a wall on the left, 5 px on the right).
void paint_end_cap(Canvas c, const Rgb plate[4], int plank_height);

// An 8x8 pattern written as text; letters pick entries of a shade table.
// Patterns wrap, so a pattern read at (x & 7, y & 7) tiles seamlessly.
struct Pattern {
  const char* rows[tile];
  int at(int x, int y) const;  // index 0..9 of the letter ('0'..'9'), or -1
};

}  // namespace datagen::terrain
