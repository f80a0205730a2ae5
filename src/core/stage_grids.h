// The twelve stage grids: one 32-bit cell per 8x8 world pixels. Every probe
// goes through at()/set(), so a cell outside the grid reads 0 and is never
// written, whatever coordinates an object computes near the world's edges.
#pragma once

namespace tamaruke {

inline constexpr int grid_rows = 130;
inline constexpr int grid_cols = 630;

struct Grid {
  int cell[grid_rows][grid_cols] = {};

  static constexpr bool inside(int r, int c) { return r >= 0 && c >= 0 && r < grid_rows && c < grid_cols; }
  int at(int r, int c) const { return inside(r, c) ? cell[r][c] : 0; }
  void set(int r, int c, int v) {
    if (inside(r, c)) cell[r][c] = v;
  }
  // Zeroes rows r0..r1 and columns c0..c1 (inclusive, clipped to the grid).
  void clear(int r0, int r1, int c0, int c1);
};

struct StageGrids {
  Grid map_codes;             // map codes of the stage
  Grid map_scratch;           // scratch copy for the world turn
  Grid pickup_scratch;        // scratch copy for the world turn
  Grid pickup_grid;           // pickups: 1 coin, 2 life, 3 token, 4 rapid fire
  Grid body_marks;            // solid marks of enemies, walkers and the boss
  Grid enemy_slot_marks;      // enemy slot numbers (999: something else is there)
  Grid machine_solid_marks;   // solid marks of machine objects
  Grid machine_slot_marks;    // machine object slot numbers
  Grid walker_slot_marks;     // walker slot numbers
  Grid platform_solid_marks;  // solid marks of turning platforms
  Grid platform_marks;        // occupancy of turning platforms
  Grid player_marks;          // the player's own cells
};

}  // namespace tamaruke
