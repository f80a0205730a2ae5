#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/codes.h"
#include "player/player.h"

namespace tamaruke {

namespace {

// Map codes that block the player sideways; any nonzero code is ground.
bool is_wall_code(int k) {
  static constexpr int codes[] = {1, 2, 3, 4, 6, 24, 101, 102, 103, 104, 105, 106, 107, 108, 49, 50, 300, 301, 400, 500};
  return std::find(std::begin(codes), std::end(codes), k) != std::end(codes);
}

void step_up(GameState& g) {
  PlayerState& p = g.player;
  const StageGrids& gr = g.grids;
  const int r = p.player_row, c = p.player_col;
  if (gr.map_codes.at(r - 1, c) != 0 || gr.body_marks.at(r - 1, c) != 0 || gr.machine_solid_marks.at(r - 1, c) != 0)
    return;
  for (const Grid* grid : {&gr.map_codes, &gr.body_marks, &gr.platform_solid_marks}) {
    const Grid& m = *grid;
    if (m.at(r + 5, c + 3) != 0 && m.at(r, c + 3) == 0 && m.at(r + 3, c + 3) == 0 && p.player_facing == 0 &&
        p.player_state == player_standing)
      p.player_y -= 8;
    if (m.at(r + 5, c) != 0 && m.at(r, c) == 0 && m.at(r + 3, c) == 0 && p.player_facing == 1 &&
        p.player_state == player_standing)
      p.player_y -= 8;
  }
}

// A solid-object grid blocks a side when it covers the head, upper body, knee
// or shin cell of that column, or the foot cell while it also covers the head.
bool grid_blocks(const Grid& m, int r, int c) {
  for (int i = 0; i <= 4; ++i)
    if (m.at(r + i, c) != 0) return true;
  return m.at(r + 5, c) != 0 && m.at(r, c) != 0;
}

bool right_wall(const GameState& g) {
  const StageGrids& gr = g.grids;
  const int r = g.player.player_row, c = g.player.player_col + 3;
  for (int i = 0; i <= 4; ++i)
    if (is_wall_code(gr.map_codes.at(r + i, c))) return true;
  if (is_wall_code(gr.map_codes.at(r + 5, c)) && gr.map_codes.at(r, c) != 0) return true;
  return grid_blocks(gr.body_marks, r, c) || grid_blocks(gr.machine_solid_marks, r, c) ||
         grid_blocks(gr.platform_solid_marks, r, c);
}

bool body_marks_block_left(const Grid& m, int r, int c) {
  for (int i = 0; i <= 4; ++i)
    if (m.at(r + i, c + 1) != 0) return true;
  return m.at(r + 5, c + 1) != 0 && m.at(r, c) != 0;
}

bool left_wall(const GameState& g) {
  const StageGrids& gr = g.grids;
  const Grid& m = gr.map_codes;
  const int r = g.player.player_row, c = g.player.player_col;
  bool hit = false;
  for (int i = 0; i <= 4; ++i) hit = hit || is_wall_code(m.at(r + i, c));
  if (is_wall_code(m.at(r + 5, c)) && m.at(r + 5, c) == m.at(r, c)) hit = true;
  // A one-way platform in the left column cancels a wall hit there.
  bool platform = false;
  for (int i = 0; i <= 4; ++i) platform = platform || m.at(r + i, c) == code::one_way;
  if (m.at(r + 5, c) == code::one_way && m.at(r, c) == code::one_way) platform = true;
  if (platform) hit = false;
  // Enemy and walker bodies block one column further in.
  if (body_marks_block_left(gr.body_marks, r, c) || grid_blocks(gr.machine_solid_marks, r, c) ||
      grid_blocks(gr.platform_solid_marks, r, c))
    hit = true;
  return hit;
}

// A soft wall: the body may overlap it and is pushed back by 1, 2 or 4
// pixels, or by 7, 8 or 10 when it came faster than 7.
void answer_wall(PlayerState& p, int direction) {
  p.wall_hit = 0;
  const int v = direction * p.player_vx;  // speed into the wall
  if (v > 7) {
    p.player_x -= direction * 6;
    p.player_vx = -direction * 2;
  }
  const int into = direction * p.player_vx;
  if (p.player_state == player_standing) {
    if (into < 8) {
      p.player_x -= direction * (p.support_count > 1 ? 1 : 2);
      p.player_vx = 0;
    }
  } else if (into < 8) {
    p.player_x -= direction * 4;
    p.player_vx = 0;
  }
}

bool column_filled(const Grid& m, int r, int c) {
  for (int i = 0; i <= 2; ++i) {
    const int k = m.at(r + i, c);
    if (k == 0 || k == 5) return false;
  }
  return true;
}

void squeeze(GameState& g) {
  PlayerState& p = g.player;
  const Grid& m = g.grids.map_codes;
  const Grid& pm = g.grids.platform_solid_marks;
  const int r = p.player_row, c = p.player_col;
  if (p.player_state == player_squeezed_left) {
    p.player_x -= 2;
    p.player_y += 2;
    if (m.at(r + 1, c + 2) == 0) p.player_state = player_standing;
  } else if (p.player_state == player_squeezed_right) {
    p.player_x += 2;
    p.player_y += 2;
    if (m.at(r + 1, c + 1) == 0) p.player_state = player_standing;
  }
  if (column_filled(m, r, c + 2)) p.player_state = player_squeezed_left;
  if (column_filled(m, r, c + 1)) p.player_state = player_squeezed_right;
  if (column_filled(pm, r, c + 2)) p.player_state = player_squeezed_left;
  if (column_filled(pm, r, c + 1)) p.player_state = player_squeezed_right;
}

}  // namespace

void player_collision_pass(GameState& g) {
  PlayerState& p = g.player;
  step_up(g);
  if (right_wall(g)) {
    p.wall_hit = 1;
    answer_wall(p, +1);
  }
  if (left_wall(g)) {
    p.wall_hit = 1;
    answer_wall(p, -1);
  }
  squeeze(g);
}

}  // namespace tamaruke
