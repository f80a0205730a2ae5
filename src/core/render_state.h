// Camera and background state.
#pragma once

namespace tamaruke {

inline constexpr int background_columns = 15;
inline constexpr int cloud_count = 15;

struct RenderState {
  int camera_x = 0, camera_y = 0;  // draw offsets, always <= 0
  int autoscroll_x = 0;            // automatic scroll of modes 4 and 5
  int view_col = 0, view_row = 0;  // first visible map cell
  int view_col16 = 0, view_col32 = 0, view_row16 = 0;

  // World-independent x of each column of the parallax layers.
  int col_a[background_columns] = {}, col_b[background_columns] = {}, col_c[background_columns] = {};
  int col_d[background_columns] = {}, col_e[background_columns] = {}, col_f[background_columns] = {};
  int col_g[background_columns] = {}, col_h[background_columns] = {};
  int col_j[background_columns] = {}, col_k[background_columns] = {};
  int cloud_x[cloud_count] = {}, cloud_y[cloud_count] = {}, cloud_frame[cloud_count] = {};
  int bg_anchor_x = 0;  // screen x around which columns wrap
};

}  // namespace tamaruke
