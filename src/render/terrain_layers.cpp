/*
 * Draws the map cells and pickups in one of two layouts, chosen by the scroll mode:
 * terrain_layer_pass handles 8-pixel cells, while block_layer_pass and gate_overlay_pass serve
 * mode 1. The terrain pass picks a tile by comparing a cell with its neighbours, then lays inner
 * corners over it. Both layouts read the same code and pickup grids and share the pickup and
 * dropper drawing. The grids are only read here, so the passes can be repeated without changing
 * the map.
 */
#include <algorithm>

#include "core/codes.h"
#include "core/draw.h"
#include "render/render.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

int terrain_offset(int theme) {
  switch (theme) {
    case 3: return 480;
    case 6: return 720;
    case 13: return 240;
    default: return 0;
  }
}

// Column and row selectors of the autotile block: which edges of the cell
// border a different code.
int column_selector(const Grid& m, int r, int c, int k) {
  // Together with row_selector this picks from a 4 x 4 group on a sheet 40 tiles wide: columns are
  // left edge, middle, right edge, both; rows are top, middle, bottom, both. For code 1, a top
  // left cell gives 4 + 40 - 40 = 4, an inner one 4 + 41 + 0 = 45, and a lone one 4 + 43 + 80 =
  // 127.
  int s = 41;
  const bool left = k != m.at(r, c - 1), right = k != m.at(r, c + 1);
  if (left) s = 40;
  if (right) s = 42;
  if (left && right) s = 43;
  return s;
}

int row_selector(const Grid& m, int r, int c, int k) {
  int s = 0;
  const bool up = k != m.at(r - 1, c), down = k != m.at(r + 1, c);
  // The both-edges case has to be tested last, as it overrides the value set by the single-edge
  // tests.
  if (up) s = -40;
  if (down) s = 40;
  if (up && down) s = 80;
  return s;
}

// Inner corners: a diagonal neighbour differs while both orthogonal neighbours
// on that side match. Corners needing column or row -1 are never drawn.
void inner_corners(Platform& pf, const GameState& g, const Grid& m, int r, int c, int k, int first_tile, int x, int y) {
  // The four tiles go upper left, upper right, lower left, lower right. The tests are independent,
  // so a cell can get several, laid over the base tile that must already be drawn.
  if (c > 0 && r > 0 && m.at(r - 1, c - 1) != k && m.at(r - 1, c) == k && m.at(r, c - 1) == k)
    draw_tile(pf, g, Sheet::map, first_tile, x, y);
  if (r > 0 && m.at(r - 1, c + 1) != k && m.at(r - 1, c) == k && m.at(r, c + 1) == k)
    draw_tile(pf, g, Sheet::map, first_tile + 1, x, y);
  if (c > 0 && m.at(r + 1, c - 1) != k && m.at(r + 1, c) == k && m.at(r, c - 1) == k)
    draw_tile(pf, g, Sheet::map, first_tile + 2, x, y);
  if (m.at(r + 1, c + 1) != k && m.at(r + 1, c) == k && m.at(r, c + 1) == k)
    draw_tile(pf, g, Sheet::map, first_tile + 3, x, y);
}

void draw_pickup(Platform& pf, const GameState& g, int value, int x, int y, bool block_layout) {
  const ShellState& s = g.shell;
  // Value 0, an empty cell, falls to the default and draws nothing, so callers need not test for
  // it. Only value 4 animates differently in the two layouts.
  switch (value) {
    case 1: draw_tile(pf, g, Sheet::hoka, 80 + s.anim_phase, x, y); break;
    case 2: draw_tile(pf, g, Sheet::map4, 100 + s.anim_wave, x, y); break;
    case 3: draw_tile(pf, g, Sheet::map4, 120 + s.anim_wave, x, y); break;
    case 4: draw_tile(pf, g, Sheet::map4, 140 + (block_layout ? s.anim_wave : s.anim_phase2), x, y); break;
    default: break;
  }
}

bool drawn(const GameState& g, bool block_layout) {
  // True when the current layout is the one asked for, so for any mode just one of the two layer
  // passes draws.
  return (stage_scroll_mode(g) == 1) == block_layout && g.player.player_state != player_goal;
}

}  // namespace

void terrain_layer_pass(GameState& g, Platform& pf) {
  if (!drawn(g, false)) return;
  const Grid& m = g.grids.map_codes;
  const RenderState& rs = g.render;
  const int theme = stage_theme(g);
  const int offset = terrain_offset(theme);
  for (int r = std::max(0, rs.view_row - 10); r <= rs.view_row + 60; ++r)
    for (int c = std::max(0, rs.view_col - 10); c <= rs.view_col + 80; ++c) {
      const int k = m.at(r, c);
      const int x = c * 8 + rs.camera_x, y = r * 8 + rs.camera_y;
      if (k != 0) {
        const int col_sel = column_selector(m, r, c, k), row_sel = row_selector(m, r, c, k);
        // Codes from ground up to the first bar codes own four tiles each, at
        // 4 * code (a bar code left over at stage start draws as terrain).
        if (k >= code::ground && k <= code::fire_bar_ccw) {
          // lift_dropper takes its 16 in every theme; the 12 of theme 8 is not added to it.
          const int extra = k == code::lift_dropper ? 16 : (theme == 8 ? 12 : 0);
          draw_tile(pf, g, Sheet::map, 4 * k + col_sel + row_sel + offset + extra, x, y);
          inner_corners(pf, g, m, r, c, k, 4 * k + 160 + offset, x, y);
        }
        if (k == code::gate) {
          draw_tile(pf, g, Sheet::map, 20 + col_sel + row_sel, x, y);
          inner_corners(pf, g, m, r, c, k, 184 + offset, x, y);
        }
        if (k == code::one_way) {
          // End caps where a platform meets a wall of solid ground.
          const int extra = theme == 8 ? 12 : 0;
          // Both caps can appear on one cell, when a platform a single cell wide fills the gap
          // between two walls.
          if (m.at(r, c - 1) == code::ground) draw_tile(pf, g, Sheet::map, 180 + offset + extra, x - 2, y);
          if (m.at(r, c + 1) == code::ground) draw_tile(pf, g, Sheet::map, 180 + offset + extra, x + 5, y);
        }
        if (k == code::breaking_sand) draw_tile(pf, g, Sheet::hoka, 60, x, y);
        if (k == code::regrowing_sand) draw_tile(pf, g, Sheet::hoka, 80, x, y);
      }
      // Outside the k != 0 test because pickups have their own grid and can lie in empty cells.
      if (g.effects.world_turned == 0) draw_pickup(pf, g, g.grids.pickup_grid.at(r, c), x, y, false);
    }
}

void block_layer_pass(GameState& g, Platform& pf) {
  if (!drawn(g, true)) return;
  const Grid& m = g.grids.map_codes;
  const RenderState& rs = g.render;
  for (int r = rs.view_row - 5; r <= rs.view_row + 60; ++r)
    for (int c = rs.view_col - 5; c <= rs.view_col + 80; ++c) {
      const int x = c * 8 + rs.camera_x, y = r * 8 + rs.camera_y;
      const int k = m.at(r, c);
      // Blocks start at multiples of 6 cells, 48 px apart, so one cell in 36 draws a block.
      // Pickups below are still looked up for each cell.
      if (r % 6 == 0 && c % 6 == 0 && k != 0) {
        // Codes without a case keep -1 and draw no block. Codes 4 and 102 to 107 run through tiles
        // 36, 37, 38, 39 and back down to 36.
        int tile = -1;
        switch (k) {
          case 1: tile = 32; break;
          case 2: tile = 33; break;
          case 101: tile = 35; break;
          case 3: tile = 34; break;
          case 4: tile = 36; break;
          case 102: tile = 37; break;
          case 103: tile = 38; break;
          case 104: tile = 39; break;
          case 105: tile = 38; break;
          case 106: tile = 37; break;
          case 107: tile = 36; break;
          case 108: tile = 62; break;
          case 109: tile = 63; break;
          default: break;
        }
        if (tile >= 0) draw_tile(pf, g, Sheet::kikai, tile, x, y);
        if (k == code::ground) {
          // Edge overlays; right and bottom look into the neighbouring block.
          const bool top = m.at(r - 1, c) != code::ground, left = m.at(r, c - 1) != code::ground;
          // For a block at column 12, column 20 lies in the next block, which spans 18 to 23.
          const bool right = m.at(r, c + 8) != code::ground, bottom = m.at(r + 7, c) != code::ground;
          if (top) draw_tile(pf, g, Sheet::kikai, 74, x, y);
          if (left) draw_tile(pf, g, Sheet::kikai, 75, x, y);
          if (right) draw_tile(pf, g, Sheet::kikai, 76, x, y);
          if (bottom) draw_tile(pf, g, Sheet::kikai, 77, x, y);
          // Corner pieces cover the ends of two edge overlays, so they have to follow them.
          if (top && left) draw_tile(pf, g, Sheet::kikai, 78, x, y);
          if (top && right) draw_tile(pf, g, Sheet::kikai, 79, x, y);
          if (bottom && left) draw_tile(pf, g, Sheet::kikai, 88, x, y);
          if (bottom && right) draw_tile(pf, g, Sheet::kikai, 89, x, y);
        }
      }
      // Turned, this layout still shows its pickups, moved two cells up and left; the terrain pass
      // hides them.
      const int shift = g.effects.world_turned == 1 ? 16 : 0;
      draw_pickup(pf, g, g.grids.pickup_grid.at(r, c), x - shift, y - shift, true);
    }
}

// Takes screen coordinates of the cell, not map ones; both layouts call it, so a change to the
// offset or tiles shows in both.
void draw_dropper_marker(const GameState& g, Platform& pf, int x, int y) {
  const ShellState& s = g.shell;
  draw_tile(pf, g, Sheet::obu, s.tick161 > 120 ? 408 + s.anim_phase2 : 438, x - 20, y - 20);
}

// Works on single cells, not on the 6-cell block grid. Gate cells share tile 65 whatever their
// outer edges; only the inner corners depend on the neighbours, and no theme offset is added.
void gate_overlay_pass(GameState& g, Platform& pf) {
  if (!drawn(g, true)) return;
  const Grid& m = g.grids.map_codes;
  const RenderState& rs = g.render;
  for (int r = rs.view_row - 8; r <= rs.view_row + 60; ++r)
    for (int c = rs.view_col; c <= rs.view_col + 80; ++c) {
      const int k = m.at(r, c);
      const int x = c * 8 + rs.camera_x, y = r * 8 + rs.camera_y;
      if (k == code::gate) {
        draw_tile(pf, g, Sheet::map, 65, x, y);
        inner_corners(pf, g, m, r, c, k, 184, x, y);
      } else if (k == code::machine_drop) {
        draw_dropper_marker(g, pf, x, y);
      }
    }
}

}  // namespace tamaruke
