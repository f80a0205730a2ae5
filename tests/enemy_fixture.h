// A started game with the enemy pass called directly on enemies and maps set
// up in code. The player waits out of reach unless a test moves it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "enemies/enemies.h"
#include "enemies/enemy_body.h"
#include "enemies/enemy_steps.h"
#include "test_support.h"

namespace tamaruke::test {

class EnemyFixture : public ::testing::Test, protected LoggedGame {
 protected:
  void SetUp() override {
    g.shell.stage_number = 1;
    g.shell.stage_index = 0;  // scroll mode 0: bodies break blocks
    g.shell.tick4 = g.shell.tick10 = g.shell.tick161 = 1;
    g.render.camera_x = g.render.camera_y = 0;
    g.render.view_row = g.render.view_col = 0;
    p.player_x = 3000;
    p.player_y = 0;
    p.life = 5;
    p.hurt_timer = 0;
    StageGrids& gr = g.grids;
    for (Grid* grid : {&gr.map_codes, &gr.body_marks, &gr.enemy_slot_marks, &gr.machine_solid_marks,
                       &gr.machine_slot_marks, &gr.walker_slot_marks, &gr.platform_solid_marks,
                       &gr.platform_marks, &gr.player_marks})
      std::memset(grid->cell, 0, sizeof grid->cell);
    for (int j = 0; j < shot_slots; ++j) g.projectiles.shot_active[j] = 0;
    for (int j = 0; j < walker_slots; ++j) g.gimmicks.walker_kind[j] = 0;
    for (int j = 0; j < spark_slots; ++j) g.effects.spark_timer[j] = 0;
    for (int j = 0; j < puff_slots; ++j) g.effects.puff_timer[j] = 0;
    for (int s = 0; s < enemy_slots; ++s) {
      e.enemy_kind[s] = e.enemy_move[s] = e.enemy_down[s] = e.enemy_ring[s] = 0;
      e.enemy_fade[s] = e.enemy_count[s] = 0;
    }
  }

  // An active enemy whose firing clock is far from any firing time.
  void put(int s, int kind, int x, int y, int dir = 0) {
    e.enemy_kind[s] = e.enemy_move[s] = kind;
    e.enemy_x[s] = x;
    e.enemy_y[s] = y;
    e.enemy_fx[s] = x;
    e.enemy_fy[s] = y;
    e.enemy_dir[s] = dir;
    e.enemy_down[s] = e.enemy_timer[s] = e.enemy_count[s] = e.enemy_fade[s] = e.enemy_jump[s] = 0;
    e.enemy_crush[s] = 10;
    e.enemy_clock[s] = 7;
    e.enemy_anim[s] = 0;
    e.enemy_ring[s] = 0;
  }
  void fill(int r0, int c0, int r1, int c1, int code, Grid* grid = nullptr) {
    Grid& gr = grid ? *grid : map;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) gr.cell[r][c] = code;
  }
  // The mark decay the map upkeep runs before the enemies.
  void decay_marks() {
    StageGrids& gr = g.grids;
    for (int r = 0; r < grid_rows; ++r)
      for (int c = 0; c < grid_cols; ++c) {
        int& body = gr.body_marks.cell[r][c];
        if (body > 0) body -= 1;
        if (body < 1) gr.enemy_slot_marks.cell[r][c] = 0;
      }
  }
  void frame() {
    decay_marks();
    enemy_pass(g, pf);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
  Grid& map = g.grids.map_codes;
};

}  // namespace tamaruke::test
