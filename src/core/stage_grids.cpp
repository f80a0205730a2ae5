/*
 * Zeroes a rectangle of grid cells after clipping it to the grid.
 */
#include "core/stage_grids.h"

#include <algorithm>

namespace tamaruke {

void Grid::clear(int r0, int r1, int c0, int c1) {
  r0 = std::max(r0, 0);
  c0 = std::max(c0, 0);
  r1 = std::min(r1, grid_rows - 1);
  c1 = std::min(c1, grid_cols - 1);
  // A rectangle wholly outside leaves r0 > r1 or c0 > c1, so nothing is written.
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cell[r][c] = 0;
}

}  // namespace tamaruke
