/*
 * Decorates the ground with plants and edge pieces, and paints the banded backdrop of scroll mode
 * 1. The two scenery passes scan the map cells around the view, and surface_cell finds flat ground
 * to decorate. What grows there follows from the remainders of row and column alone, so a cell
 * looks the same in each frame and nothing has to be stored. A Decorator turns offsets from the
 * cell into screen positions and adds the theme's tile offset.
 */
#include <algorithm>

#include "core/codes.h"
#include "core/draw.h"
#include "render/render.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

struct SceneryOffsets {
  int back, front;
};

// Offsets are multiples of 160 tiles, eight rows of 20. Themes 11 and 17 take their back pieces
// from another set than their front pieces.
SceneryOffsets scenery_offsets(int theme) {
  switch (theme) {
    case 3: return {320, 320};
    case 6: return {480, 480};
    case 7: return {640, 640};
    case 8: return {800, 800};
    case 11: return {800, 0};
    case 13: return {160, 160};
    case 17: return {800, 0};
    default: return {0, 0};
  }
}

bool scenery_drawn(const GameState& g) {
  const int mode = stage_scroll_mode(g);
  return (mode == 0 || mode == 4 || mode == 5) && g.player.player_state != player_goal;
}

// A surface cell sits on top of flat ground of code 1: nothing solid in its
// own row across the span, solid ground in all three rows below it.
bool surface_cell(const Grid& m, int r, int c, int left, int right) {
  // The span reaches past the cell, so even column 0 asks the grid for column -3. On ground from
  // column 10 to 30, a 3 and 3 span accepts columns 13 to 27, and 3 and 2 accepts 13 to 28.
  for (int cc = c - left; cc <= c + right; ++cc) {
    if (m.at(r, cc) == code::ground) return false;
    for (int rr = r + 1; rr <= r + 3; ++rr)
      if (m.at(rr, cc) != 1) return false;
  }
  return true;
}

struct Piece {
  int tile, dx, dy;
};

class Decorator {
 public:
  Decorator(Platform& pf, const GameState& g, int offset, int x0, int y0) : pf_(pf), g_(g), offset_(offset), x0_(x0), y0_(y0) {}
  void put(int tile, int dx, int dy) { draw_tile(pf_, g_, Sheet::map4, offset_ + tile, x0_ + dx, y0_ + dy); }
  void put(std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces) put(p.tile, p.dx, p.dy);
  }
  // A picture of columns x rows tiles: tile first + 20 * row + column.
  void block(int first, int columns, int rows, int dx, int dy) {
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) put(first + 20 * j + i, dx + 32 * i, dy + 32 * j);
  }

 private:
  Platform& pf_;
  const GameState& g_;
  int offset_, x0_, y0_;
};

// The rules are independent, so one cell can get several pieces, later ones on top. Row 41, column
// 45 gets the 3 x 4 tree by the c % 9 rule (41 + 45 is even, 45 is odd) and then the stack 29, 49,
// 69 by the c % 15 rule.
void back_decorations(Decorator& d, int r, int c) {
  if (c % 19 == 3 && r % 4 == 2) d.put(12, 0, -20);
  if ((c % 12 == 0 && r % 4 == 0) || (c % 14 == 0 && r % 4 == 3)) d.block(20, 2, 2, -32, -30);
  if ((c % 10 == 0 && r % 4 == 2) || (c % 13 == 0 && r % 4 == 1)) d.block(60, 2, 2, -32, -40);
  if (c % 14 == 2 && r % 4 == 3) d.block(22, 2, 4, -32, -106);
  if (c % 30 == 1 && r % 4 == 3) d.block(72, 2, 3, -14, -74);
  if ((c % 9 == 0 && r % 4 == 1) || (c % 11 == 0 && r % 4 == 2)) {
    const bool odd = c % 2 != 0;
    if ((c + r) % 2 == 0) {
      if (odd)
        d.block(57, 3, 4, -39, -106);  // tree of 3 x 4 tiles
      else
        d.block(14, 3, 6, -54, -170);  // tree of 3 x 6 tiles
    } else {
      d.block(odd ? 88 : 90, 2, 2, -32, -32);  // bush
    }
  }
  if (c % 44 == 0 && r % 5 == 0) d.put({{8, -5, -84}, {28, -5, -52}, {48, -5, -20}});
  if (c % 25 == 0 && r % 4 == 0) d.put({{13, -5, -84}, {33, -5, -52}, {53, -5, -20}});
  if (c % 15 == 0 && r % 4 == 1) d.put({{29, 6, -84}, {49, 6, -52}, {69, 6, -20}});
}

void front_decorations(Decorator& d, int r, int c, int theme) {
  const bool flowers = theme != 11 && theme != 17;
  if (flowers && ((c % 30 == 0 && r % 8 == 0) || (c % 38 == 0 && r % 6 == 0))) d.put({{7, 8, -52}, {27, 8, -20}});
  if (flowers && r % 4 == 1 && c % 28 == 0) d.put(4, -14, -20);
  if (flowers && r % 4 == 1 && c % 12 == 0) d.put(3, -16, -20);
  if (theme != 17 && r % 4 == 2 && c % 16 == 0) d.put({{5, 0, -52}, {25, 0, -20}});
  if (flowers && r % 4 == 3 && c % 16 == 0) d.put(9, -16, -20);
  if (flowers && r % 4 == 3 && c % 11 == 0) d.put(10, -16, -20);
  if (flowers && r % 4 == 3 && c % 13 == 0) d.put(11, 0, -23);
  if (theme == 11 && r % 4 == 3 && c % 16 == 0) d.put(9, -16, -20);
  if (theme == 11 && r % 4 == 3 && c % 11 == 0) d.put(12, -16, -20);
  if (theme == 11 && r % 4 == 3 && c % 13 == 0) d.put(11, 0, -23);
  // Four columns are 32 px, one tile width, so these two rules lay an unbroken strip along the
  // surface in every theme: tile 2 at multiples of 12, tile 1 at the other multiples of 4. Coming
  // last, it covers the feet of the plants.
  if (c % 4 == 0 && c % 12 != 0) d.put({{1, -16, -20}, {45, -16, 12}});
  if (c % 12 == 0) d.put({{2, -16, -20}, {45, -16, 12}});
}

void edge_decorations(Platform& pf, const GameState& g, Decorator& d, const Grid& m, int r, int c, int x0, int y0) {
  auto ground = [&](int rr, int cc) { return m.at(rr, cc) == code::ground; };
  if (ground(r, c - 1) && ground(r, c) && !ground(r, c + 1) && !ground(r - 1, c)) d.put(24, 0, -3);
  if (!ground(r, c - 1) && ground(r, c) && ground(r, c + 1) && !ground(r - 1, c)) d.put(44, -21, -3);
  // A ceiling piece needs five cells in a row, solid above and empty here. The edge tests accept
  // anything but ground as open, while this one insists on code 0.
  bool ceiling = c % 4 == 0;
  for (int cc = c - 1; cc <= c + 3 && ceiling; ++cc) ceiling = ground(r - 1, cc) && m.at(r, cc) == 0;
  if (ceiling) d.put(c % 8 == 0 ? 31 : 32, 0, -4);
  if (ground(r - 1, c + 1) && ground(r - 1, c + 2) && m.at(r, c + 1) == 0 && m.at(r, c + 2) == 0 && c % 8 == 0)
    d.put(30, 0, -4);
  // Block layouts get the marker from gate_overlay_pass instead.
  if (m.at(r, c) == code::machine_drop) draw_dropper_marker(g, pf, x0, y0);
}

}  // namespace

void back_scenery_pass(GameState& g, Platform& pf) {
  if (!scenery_drawn(g)) return;
  const Grid& m = g.grids.map_codes;
  const RenderState& rs = g.render;
  const int offset = scenery_offsets(stage_theme(g)).back;
  // Reaches further down than the terrain pass, since a tall tree starts 170 px, over 21 rows,
  // above its root and shows before the root does.
  for (int r = rs.view_row - 8; r <= rs.view_row + 79; ++r)
    for (int c = rs.view_col - 8; c <= rs.view_col + 89; ++c) {
      if (!surface_cell(m, r, c, 3, 3)) continue;
      Decorator d(pf, g, offset, c * 8 + rs.camera_x, r * 8 + rs.camera_y);
      back_decorations(d, r, c);
    }
}

void front_scenery_pass(GameState& g, Platform& pf) {
  if (!scenery_drawn(g)) return;
  const Grid& m = g.grids.map_codes;
  const RenderState& rs = g.render;
  const int theme = stage_theme(g);
  const int offset = scenery_offsets(theme).front;
  for (int r = std::max(0, rs.view_row - 10); r <= rs.view_row + 67; ++r)
    for (int c = std::max(0, rs.view_col - 10); c <= rs.view_col + 84; ++c) {
      const int x0 = c * 8 + rs.camera_x, y0 = r * 8 + rs.camera_y;
      Decorator d(pf, g, offset, x0, y0);
      if (surface_cell(m, r, c, 3, 2)) front_decorations(d, r, c, theme);
      // Runs for each scanned cell, not just surface cells: ceilings and droppers are found
      // elsewhere.
      edge_decorations(pf, g, d, m, r, c, x0, y0);
    }
}

void block_backdrop_pass(GameState& g, Platform& pf) {
  if (stage_scroll_mode(g) != 1 || g.player.player_state == player_goal) return;
  const RenderState& rs = g.render;
  const bool turned = g.effects.world_turned == 1;
  for (int r = rs.view_row - 10; r <= rs.view_row + 60; ++r) {
    if (r % 8 != 0) continue;
    // A vertical gradient in 64-pixel bands; the turned world shows it upside down.
    int band = r < 24 ? 0 : r == 24 ? 1 : r <= 47 ? 2 : r == 48 ? 3 : r <= 79 ? 4 : r == 80 ? 5 : 6;
    // Only multiples of 8 get here, so bands 1, 3 and 5 are single rows at 24, 48 and 80 between
    // the wider ones. Row 24 takes tile 82, or 96 when turned.
    const int tile = turned ? 97 - band : 81 + band;
    for (int c = rs.view_col - 10; c <= rs.view_col + 80; ++c)
      if (c % 8 == 0) draw_tile(pf, g, Sheet::kikai, tile, c * 8 + rs.camera_x, r * 8 + rs.camera_y + (turned ? 27 : 0));
  }
}

}  // namespace tamaruke
