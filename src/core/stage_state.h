// Per-stage tables and the values the stage reset owns.
#pragma once

#include "core/codes.h"

namespace tamaruke {

inline constexpr int stage_count = 15;
inline constexpr int map_file_rows = map_rows;
inline constexpr int map_file_cols = map_cols + 1;  // each row's line end takes a cell

// Theme of each stage (index = stage_index).
inline constexpr int stage_theme_table[stage_count] = {1, 11, 7, 4, 14, 8, 19, 21, 10, 13, 21, 6, 3, 17, 1};

struct StageState {
  // Scroll mode of each stage. Writable: placing a boss switches its stage to mode 5 for the run.
  int stage_scroll_mode_table[stage_count] = {0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 1, 0, 4, 3, 0};
  int spawn_angle = 0;  // degrees, keeps counting across stages
  int tint_alpha = 0;
  // The characters of the last map load, row * 601 + column.
  unsigned char map_read_buffer[map_file_rows * map_file_cols] = {};
};

}  // namespace tamaruke
