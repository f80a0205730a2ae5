#include "core/codes.h"
#include "core/draw.h"
#include "enemies/enemy_steps.h"
#include "gimmicks/gimmicks.h"
#include "stage/stage.h"

namespace tamaruke {
namespace {

// A released lift heads up when it starts below world y 239 (the lower half
// of a screen's height), down otherwise.
int lift_direction(int y) { return y > 239 ? 1 : 0; }

// Springs and crumbling panels step once every 10 frames. The order makes
// every cell advance at most one step per call.
void animate_cell(Grid& m, int r, int c) {
  static constexpr int steps[][2] = {{107, 4}, {106, 107}, {105, 106}, {104, 105}, {110, 0}, {101, 110}, {103, 104}};
  for (const auto& step : steps)
    if (m.at(r, c) == step[0]) m.set(r, c, step[1]);
}

// Debris thrown from a one-shot cell flies left or right, at one
// of four speeds, with a random upward kick.
void release_debris(GameState& g, int code, int c, int r) {
  const int slot = release_walker(g, 7, c, r);
  if (slot < 0) return;
  g.gimmicks.walker_dir[slot] = 2 * random(g, 3) + (code == code::debris_right ? 1 : 0);
  g.gimmicks.walker_count[slot] = 10 + random(g, 10);
}

void visible_pass(GameState& g, Platform& pf) {
  Grid& m = g.grids.map_codes;
  GimmickState& gm = g.gimmicks;
  const ShellState& s = g.shell;
  const RenderState& rs = g.render;
  const bool block_layout = stage_scroll_mode(g) == 1;

  for (int r = rs.view_row; r <= rs.view_row + 59; ++r)
    for (int c = rs.view_col; c <= rs.view_col + 100; ++c) {
      enemy_cell_pass(g, pf, r, c);

      if (s.tick10 == 0) animate_cell(m, r, c);
      if (block_layout && m.at(r, c) == code::one_way) m.set(r, c, code::turn_switch_armed);
      if (m.at(r, c) == code::turn_switch_used && gm.turn_delay == 0) m.set(r, c, code::turn_switch_armed);

      if (m.at(r, c) == code::blockmaker_drop) {
        draw_tile(pf, g, Sheet::hoka, 20, 8 * c + rs.camera_x, 8 * r + rs.camera_y);
        if (s.tick61 == 0) release_walker(g, 1, c, r);
      }
      // One-shot drops vanish whether or not a walker slot was free.
      if (m.at(r, c) == code::blockmaker_once || m.at(r, c) == code::walker_once) {
        release_walker(g, m.at(r, c) == code::blockmaker_once ? 2 : 4, c, r);
        m.set(r, c, code::empty);
      }
      if (m.at(r, c) == code::debris_left || m.at(r, c) == code::debris_right) {
        release_debris(g, m.at(r, c), c, r);
        m.set(r, c, code::empty);
      }
      if (m.at(r, c) == code::walker_drop && s.tick61 == 1) release_walker(g, 6, c, r);

      // Sand grows only into an empty cell of the grid: the top row has no
      // cell above it, and must not use up the pool.
      if (m.at(r, c) == code::regrowing_sand && gm.sand_pool > 0 && Grid::inside(r - 1, c) &&
          m.at(r - 1, c) == code::empty) {
        m.set(r - 1, c, code::regrowing_sand);
        gm.sand_pool -= 1;
      }
    }
}

void whole_map_pass(GameState& g) {
  Grid& m = g.grids.map_codes;
  const bool lift_due = g.shell.tick151 == 0;
  for (int r = 0; r < map_rows; ++r)
    for (int c = 0; c < map_cols; ++c) {
      if (m.at(r, c) == 0 && m.at(r - 1, c) == 1 && m.at(r + 1, c) == 1 && m.at(r, c - 1) == 1 && m.at(r, c + 1) == 1)
        m.set(r, c, 1);
      if (m.at(r, c) == code::lift_dropper && lift_due) {
        const int slot = release_gadget(g, machine::shaft_lift, 8 * c, 8 * r);
        if (slot >= 0) g.gimmicks.gadget_vdir[slot] = lift_direction(8 * r);
      }
    }
}

void dropper_pass(GameState& g) {
  Grid& m = g.grids.map_codes;
  GimmickState& gm = g.gimmicks;
  const RenderState& rs = g.render;
  for (int r = rs.view_row; r <= rs.view_row + 59; ++r)
    for (int c = rs.view_col; c <= rs.view_col + 80; ++c) {
      // A pressed spring waits at 102 until a slot frees up for its lift.
      if (m.at(r, c) == code::spring_pressed) {
        const int y = 8 * r + 6;
        const int slot = release_gadget(g, machine::single_lift, 8 * c, y);
        if (slot >= 0) {
          gm.gadget_vdir[slot] = lift_direction(y);
          m.set(r, c, code::spring_settling);
        }
      }
      // A rocking pair that found no bar slot at stage start is a toggle block.
      if (m.at(r, c) == code::rocking_pair) {
        release_gadget(g, machine::toggle2_shut, 8 * c, 8 * r + 6);
        m.set(r, c, code::empty);
      }
      if (gm.switch_request == 1 && m.at(r, c) == code::gate) m.set(r, c, code::empty);
    }
}

void switch_step(GameState& g) {
  GimmickState& gm = g.gimmicks;
  if (gm.turn_delay > 0) {
    gm.turn_delay += 1;
    if (gm.turn_delay > 10) {
      gm.switch_request = 2;
      gm.turn_delay = 0;
    }
  }
  if (gm.switch_request == 2) g.effects.turn_phase = 1;
  if (gm.switch_request == 1) bar_switch_step(g);
  gm.switch_request = 0;
}

// Bodies rewrite their marks every frame; what is not rewritten fades here.
void grid_upkeep(GameState& g) {
  StageGrids& gr = g.grids;
  const RenderState& rs = g.render;
  for (int r = rs.view_row; r <= rs.view_row + 69; ++r)
    for (int c = rs.view_col; c <= rs.view_col + 89; ++c) {
      if (gr.body_marks.at(r, c) > 0) gr.body_marks.set(r, c, gr.body_marks.at(r, c) - 1);
      if (gr.body_marks.at(r, c) < 1) {
        gr.enemy_slot_marks.set(r, c, 0);
        gr.walker_slot_marks.set(r, c, 0);
      }
      if (gr.machine_solid_marks.at(r, c) > 0) gr.machine_solid_marks.set(r, c, gr.machine_solid_marks.at(r, c) - 1);
      if (gr.platform_solid_marks.at(r, c) < 1) {
        gr.platform_solid_marks.set(r, c, 0);
        gr.platform_marks.set(r, c, 0);
      }
      if (gr.platform_solid_marks.at(r, c) > 0)
        gr.platform_solid_marks.set(r, c, gr.platform_solid_marks.at(r, c) - 1);
      if (gr.player_marks.at(r, c) < 1) gr.player_marks.set(r, c, 0);
      if (gr.player_marks.at(r, c) > 0) gr.player_marks.set(r, c, gr.player_marks.at(r, c) - 1);
      if (gr.machine_solid_marks.at(r, c) < 1) gr.machine_slot_marks.set(r, c, 0);
      if (gr.machine_slot_marks.at(r, c) > 0 || gr.walker_slot_marks.at(r, c) > 0 || gr.platform_marks.at(r, c) > 0)
        gr.enemy_slot_marks.set(r, c, 999);
    }
}

}  // namespace

void map_upkeep_pass(GameState& g, Platform& pf) {
  visible_pass(g, pf);
  whole_map_pass(g);
  dropper_pass(g);
  switch_step(g);
  grid_upkeep(g);
}

}  // namespace tamaruke
