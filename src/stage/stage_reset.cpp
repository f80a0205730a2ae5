/*
 * Puts a play into its starting state: reset_stage clears the tables, then two scans turn map
 * codes into pickups, start positions, bars and machine objects. load_stage_map has to run before
 * each reset, because the scans replace codes they have handled and a second reset on the same
 * grid would not find them. Bars and machine objects take the first slot of kind 0, so the
 * clearing must come before the scans. When their table is full, the cell keeps its code in the
 * map.
 */
#include "core/angles.h"
#include "core/codes.h"
#include "records/records.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {


// Lays n points of a bar slot on the diagonal down-right of the pivot, d
// pixels apart on each axis, then turns them by `degrees`.
void set_bar_points(GimmickState& gm, int s, int n, int d, double degrees, int column, int row) {
  const Turn turn(radians(degrees));
  for (int i = 0; i < n; ++i) {
    // With d at 8, point 3 starts at (24, 24), about 34 pixels from the pivot. Points from n on
    // are not written here, so their offsets stay at the zeros reset_stage gave them.
    gm.bar_dx[s][i] = gm.bar_dy[s][i] = d * i;
    turn.apply(gm.bar_dx[s][i], gm.bar_dy[s][i]);
    gm.bar_rx[s][i] = gm.bar_dx[s][i];
    gm.bar_ry[s][i] = gm.bar_dy[s][i];
  }
  // Every point shares the pivot, also those beyond n that a kind turns anyway
  // (the rocking platform places 9 and uses 15): they stay on the pivot.
  for (int i = 0; i < bar_points; ++i) {
    gm.bar_pivot_x[s][i] = 8 * column - 4;
    gm.bar_pivot_y[s][i] = 8 * row - 4;
  }
}

// Arms of the turnstile codes 52..61 (-1: none).
constexpr int turnstile_arms[10][3] = {
    {0, 2, -1}, {1, 3, -1}, {0, 1, -1}, {0, 3, -1}, {2, 3, -1},
    {2, 1, -1}, {0, 1, 2},  {0, 1, 3},  {0, 2, 3},  {1, 3, 2},
};

// place_bar treats whatever its earlier branches do not match as a rocking platform, so a code let
// through here without a branch of its own would become one.
bool is_bar_code(int k) {
  return (k >= code::fire_bar_cw && k <= code::ball_ccw) || (k >= code::turnstile_lr && k <= code::rocking_pair);
}

// Returns false when the table was full and the cell must stay as it is.
bool place_bar(GameState& g, int code, int row, int column) {
  GimmickState& gm = g.gimmicks;
  int s = 0;
  while (s < bar_slots && gm.bar_kind[s] != 0) ++s;
  if (s == bar_slots) return false;

  // A reference, so each bar goes on from the angle the last one left: a fire bar set at 10
  // degrees is followed by one at 11, and a fire bar after a turning platform starts at -44. A
  // full table returns above and leaves the angle alone.
  int& angle = g.stage.spawn_angle;
  angle += 1;
  if (angle > 179) angle = 0;

  if (code >= code::fire_bar_cw && code <= code::ball_ccw) {
    // Needs the bar kinds to stand in the same order as their map codes.
    gm.bar_kind[s] = bar::fire_bar_cw + (code - code::fire_bar_cw);
    set_bar_points(gm, s, 15, 8, angle, column, row);
  } else if (code >= code::turnstile_lr && code < code::turning_platform) {
    const int* arms = turnstile_arms[code - code::turnstile_lr];
    gm.bar_kind[s] = bar::turnstile_arm;
    gm.bar_arm[s] = arms[0];
    set_bar_points(gm, s, 8, 8, -angle, column, row);
    // The further arms take the next slots without a test for being free:
    // at stage start the slots fill from 0 upward without gaps.
    for (int a = 1; a < 3 && arms[a] >= 0; ++a) {
      // Arms that find no slot are dropped; the function still returns true, so the cell is
      // cleared.
      if (s + 1 >= bar_slots) break;
      ++s;
      gm.bar_kind[s] = bar::turnstile_arm;
      gm.bar_arm[s] = arms[a];
      set_bar_points(gm, s, 8, 8, -135.0, column, row);
    }
  } else if (code == code::turning_platform) {
    angle = -45;
    gm.bar_kind[s] = bar::turning_platform;
    set_bar_points(gm, s, 15, 10, angle, column, row);
  } else {  // a rocking platform of two slots
    angle = -45;
    gm.bar_kind[s] = bar::rocking_platform;
    set_bar_points(gm, s, 9, 10, -45.0, column, row);
    if (s + 1 < bar_slots) {
      ++s;
      // Half a turn from the -45 of the first slot, so the two arms point opposite ways from one
      // pivot.
      angle = -225;
      gm.bar_kind[s] = bar::rocking_platform;
      set_bar_points(gm, s, 9, 10, -225.0, column, row);
    }
  }
  return true;
}

// Machine-object kind placed by a map code; 0 for other codes.
int machine_kind_of(int code) {
  switch (code) {
    case code::sinker: return machine::sinking_platform;
    case code::square_path: return machine::square_right;
    case code::shuttle_up: return machine::shuttle_up;
    case code::ride_right: return machine::ride_right;
    case code::ride_left: return machine::ride_left;
    case code::ride_up: return machine::ride_up;
    case code::ride_down: return machine::ride_down;
    case code::switch_block: return machine::switch_block;
    case code::toggle_pair: return machine::toggle_open;
    case code::toggle2_pair: return machine::toggle2_shut;
    case code::turn_block: return machine::turn_block;
    case code::shuttle_right: return machine::shuttle_right;
    case code::shuttle_down: return machine::shuttle_down;
    case code::shuttle_left: return machine::shuttle_left;
    default: return 0;
  }
}

void first_scan(GameState& g) {
  Grid& map = g.grids.map_codes;
  for (int row = 0; row < map_rows; ++row)
    for (int column = 0; column < map_cols; ++column) {
      // A reference into the map: once a test sets the cell to 0, the tests after it in the same
      // round see 0.
      int& k = map.cell[row][column];
      if (k == code::coin || (k >= code::extra_life && k <= code::rapid_fire)) {
        // Pickup numbers: 1 coin, then 2.. in the order of their codes.
        g.grids.pickup_grid.cell[row][column] = k == code::coin ? 1 : k - code::extra_life + 2;
        k = 0;
      }
      if (k == code::player_start) {
        // Column 5, row 20 puts the player at (40, 120). With several start codes the last one
        // scanned wins.
        g.player.player_x = 8 * column;
        g.player.player_y = 8 * row - 40;
        k = 0;
      }
      if (stage_scroll_mode(g) != 3 && k == code::goal) {
        g.shell.flag_state = 0;
        g.shell.goal_x = g.shell.flag_x = 8 * column;
        g.shell.goal_y = g.shell.flag_y = 8 * row - 100;
      }
      const int mode = stage_scroll_mode(g);
      // In mode 5 both goal blocks run, so this one must come second: it moves goal_x to -500
      // while flag_x keeps the column of the goal. In mode 3 only this one runs.
      if ((mode == 3 || mode == 5) && k == code::goal) {
        const int index = g.shell.stage_index;
        if (g.shell.stage_number == 7) g.boss.boss_type = 0;
        if (g.shell.stage_number == 14) g.boss.boss_type = 1;
        // reset_stage does not put this entry back, so a later play may find 5 here already; the
        // test above takes 5 as well as 3.
        if ((g.shell.stage_number == 7 || g.shell.stage_number == 14) && index >= 0 && index < stage_count)
          g.stage.stage_scroll_mode_table[index] = 5;
        g.shell.goal_x = -500;
        g.boss.boss_x = 8 * column;
        g.boss.boss_y = 8 * row;
        g.boss.boss_hp = 528;
        g.boss.boss_speed_factor = 1;
        k = code::boss_cell;
      }
      if (is_bar_code(k) && place_bar(g, k, row, column)) k = 0;
    }
}

void second_scan(GameState& g) {
  Grid& map = g.grids.map_codes;
  GimmickState& gm = g.gimmicks;
  for (int row = 0; row < map_rows; ++row)
    for (int column = 0; column < map_cols; ++column) {
      const int kind = machine_kind_of(map.cell[row][column]);
      if (kind == 0) continue;
      int s = 0;
      while (s < gadget_slots && gm.gadget_kind[s] != 0) ++s;
      if (s == gadget_slots) continue;
      gm.gadget_kind[s] = kind;
      gm.gadget_x[s] = 8 * column;
      gm.gadget_y[s] = 8 * row;
      gm.gadget_home_y[s] = 8 * row;
      gm.gadget_timer[s] = 0;
      gm.gadget_vdir[s] = 2;
      map.cell[row][column] = 0;
    }
}

}  // namespace

void reset_background_positions(GameState& g) {
  RenderState& r = g.render;
  for (int i = 0; i < background_columns; ++i) {
    r.col_a[i] = 100 * i;
    r.col_b[i] = 100 * i + 70;
    r.col_c[i] = 100 * i + 50;
    r.col_d[i] = 100 * i + 140;
    r.col_e[i] = 100 * i + 20;
    r.col_f[i] = 100 * i;
    r.col_g[i] = 100 * i;
    r.col_h[i] = r.col_j[i] = r.col_k[i] = 200 * i;
  }
  for (int i = 0; i < cloud_count; ++i) {
    r.cloud_x[i] = 40 * i + random(g, 250);
    r.cloud_y[i] = random(g, 250);
  }
  // The first twelve clouds are placed again, 70 pixels apart. Their values from the loop above
  // are lost, but those draws still advance the generator, so leaving them out would change the
  // numbers drawn afterwards.
  for (int i = 0; i < 12; ++i) {
    r.cloud_x[i] = 70 * i;
    r.cloud_y[i] = random(g, 150) + 50;
  }
}

void reset_stage(GameState& g, Platform& pf) {
  ShellState& sh = g.shell;
  PlayerState& p = g.player;

  read_progress(g.records);

  g.shell.boss_defeated = 0;
  g.shell.boss_clear_steps = 0;
  p.kills = 0;
  g.records.new_life_record_stage = g.records.new_token_record_stage = 0;
  g.records.new_kill_record_stage = g.records.new_time_record_stage = 0;
  sh.stage_ticks = 0;
  g.effects.stage_start_ms = pf.now_ms();
  sh.fade_alpha = 0;
  g.boss.boss_phase = g.boss.boss_phase_timer = g.boss.boss_stage = 0;
  g.render.camera_y = g.render.camera_x = 0;
  g.effects.world_turned = 0;
  g.render.autoscroll_x = 0;
  p.hurt_timer = 0;
  p.tokens = 0;
  g.projectiles.rapid_fire_level = 0;
  p.life = 3;
  p.player_state = player_falling;
  sh.goal_timer = 0;
  sh.exit_timer = 0;
  // Stage 7 gives index 6, and stage numbers of 1 and below give 0. There is no upper limit, so
  // first_scan tests the index before it writes to a table with it. This has to be set before that
  // scan.
  sh.stage_index = sh.stage_number - 1 < 1 ? 0 : sh.stage_number - 1;

  ProjectileState& pr = g.projectiles;
  for (int i = 0; i < shot_slots; ++i) pr.shot_active[i] = 0;
  for (int i = 0; i < bullet_slots; ++i) pr.bullet_kind[i] = 0;
  for (int i = 0; i < walker_slots; ++i) g.gimmicks.walker_kind[i] = 0;
  // Spark timers and puff heights are left as the last play left them.
  for (int i = 0; i < puff_slots; ++i) g.effects.puff_timer[i] = g.effects.puff_x[i] = 0;
  for (int i = 0; i < spark_slots; ++i) g.effects.spark_y[i] = 0;
  for (int i = 0; i < enemy_slots; ++i) g.enemies.enemy_ring[i] = 0;

  fill_sparkle_layers(g);

  GimmickState& gm = g.gimmicks;
  for (int s = 0; s < bar_slots; ++s) {
    gm.bar_kind[s] = gm.bar_touch[s] = gm.bar_spin[s] = gm.bar_phase[s] = gm.bar_arm[s] = 0;
    for (int i = 0; i < bar_points; ++i) {
      gm.bar_dx[s][i] = gm.bar_dy[s][i] = gm.bar_rx[s][i] = gm.bar_ry[s][i] = 0.0;
      gm.bar_pivot_x[s][i] = gm.bar_pivot_y[s][i] = gm.bar_point_x[s][i] = gm.bar_point_y[s][i] = 0;
      gm.bar_cell_col[s][i] = gm.bar_cell_row[s][i] = 0;
    }
  }

  sh.flag_state = 0;
  sh.goal_x = sh.flag_x = 2000;
  sh.goal_y = sh.flag_y = 500;
  // The gear angles carry over from the last play, so they are saved around the wipe of the whole
  // BossState.
  const int gears[5] = {g.boss.gear_angle[0], g.boss.gear_angle[1], g.boss.gear_angle[2], g.boss.gear_angle[3],
                        g.boss.gear_angle[4]};
  g.boss = BossState{};
  // Stays at -1 unless first_scan finds the boss of stage 7 or 14, which sets 0 or 1.
  g.boss.boss_type = -1;
  for (int k = 0; k < 5; ++k) g.boss.gear_angle[k] = gears[k];
  p.player_x = p.player_y = 0;

  EnemyState& en = g.enemies;
  for (int i = 0; i < enemy_slots; ++i) en.enemy_kind[i] = en.enemy_move[i] = en.enemy_down[i] = 0;
  for (int i = 0; i < gadget_slots; ++i) {
    gm.gadget_kind[i] = gm.gadget_x[i] = gm.gadget_y[i] = 0;
    gm.gadget_col[i] = gm.gadget_row[i] = gm.gadget_vdir[i] = 0;
    // A block placed in a slot that carried a ridden or bumped object in the
    // last play would start invisible, mid-bump or sending a switch signal.
    gm.gadget_mode[i] = gm.gadget_bump[i] = gm.gadget_signal[i] = 0;
  }

  StageGrids& gr = g.grids;
  // map_codes is left out because it holds the freshly loaded map that the scans are about to
  // read.
  for (Grid* grid : {&gr.pickup_grid, &gr.body_marks, &gr.machine_solid_marks, &gr.enemy_slot_marks,
                     &gr.machine_slot_marks})
    grid->clear(0, map_rows - 1, 0, map_cols - 1);

  first_scan(g);
  reset_background_positions(g);
  second_scan(g);
}

}  // namespace tamaruke
