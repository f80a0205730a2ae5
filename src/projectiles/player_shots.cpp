/*
 * Creates, moves, draws and uses up the player's shots, held as slots in parallel arrays. The
 * input step calls fire_step, which fills the first inactive slot; move_player_shots then advances
 * the live shots and ends those that meet terrain. Objects that are hit end a shot through
 * consume_shot instead.
 */
#include "core/codes.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "projectiles/projectiles.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// Crumbling blocks break to touch and shots only in the 8-pixel layouts.
bool breaks_crumbling_blocks(const GameState& g) {
  const int mode = stage_scroll_mode(g);
  return mode == 0 || mode == 4 || mode == 5;
}

void free_shot(ProjectileState& pr, int i) {
  pr.shot_active[i] = 0;
  pr.shot_x[i] = pr.shot_y[i] = 0;
  pr.shot_life[i] = 0;
  pr.shot_dir[i] = 0;
}

}  // namespace

void fire_step(GameState& g, Platform& pf) {
  ProjectileState& pr = g.projectiles;
  const PlayerState& p = g.player;
  // Releasing both buttons restarts the count, so the cap applies to one press.
  if (!(g.shell.input_mask & (input_button2 | input_button4))) {
    pr.fire_step = 0;
    return;
  }
  if (p.life <= 0) return;
  // The level caps how many shots one press gives; from level 2 on it never stops.
  if (pr.fire_step >= pr.rapid_fire_level + 1) return;
  // The step alternates 1, 2, 1, 2 between an upper and a lower starting point. Level 0 stops
  // after one shot and level 1 after two; at level 2 the cap of 3 is out of reach.
  pr.fire_step += 1;
  if (pr.fire_step > 2) pr.fire_step = 1;

  int i = 0;
  while (i < shot_slots && pr.shot_active[i] != 0) ++i;
  // With no slot free this shot is lost, though its step is already counted.
  if (i == shot_slots) return;
  pr.shot_active[i] = 1;
  const bool right = p.player_facing == 0;
  if (pr.fire_step == 1) {
    pr.shot_x[i] = p.player_x + (right ? -3 : 2) + 8 * random(g, 2);
    pr.shot_y[i] = p.player_y + 5 + random(g, 8);
  } else {
    pr.shot_x[i] = p.player_x + (right ? 20 : -25) + 8 * random(g, 2);
    pr.shot_y[i] = p.player_y + 15 + random(g, 5);
  }
  // A shot is freed once its life is below 10, so it makes at most 191 moves of 8 pixels, 1528 in
  // all.
  pr.shot_life[i] = 200;
  pr.shot_speed[i] = 8;
  pr.shot_dir[i] = p.player_facing;
  play(pf, g, Sound::pi65);
}

void draw_player_shots(GameState& g, Platform& pf) {
  const ProjectileState& pr = g.projectiles;
  for (int i = 0; i < shot_slots; ++i)
    if (pr.shot_active[i] == 1 && pr.shot_life[i] > 0)
      draw_tile(pf, g, Sheet::hoka, 0, pr.shot_x[i] + g.render.camera_x, pr.shot_y[i] + g.render.camera_y);
}

void consume_shot(GameState& g, int i) {
  // An index outside the table is ignored.
  if (i < 0 || i >= shot_slots) return;
  ProjectileState& pr = g.projectiles;
  hit_burst(g, i, pr.shot_x[i], pr.shot_y[i]);
  pr.shot_active[i] = 0;
  pr.shot_dir[i] = 0;
  pr.shot_life[i] = 0;
}

void move_player_shots(GameState& g, Platform& pf) {
  ProjectileState& pr = g.projectiles;
  for (int i = 0; i < shot_slots; ++i) {
    if (pr.shot_active[i] != 1) continue;
    if (pr.shot_life[i] < 10 || pr.shot_x[i] < 0 || pr.shot_y[i] < 0 || pr.shot_x[i] > 6000 || pr.shot_y[i] > 1000) {
      free_shot(pr, i);
      continue;
    }
    pr.shot_x[i] += pr.shot_dir[i] == 0 ? pr.shot_speed[i] : -pr.shot_speed[i];
    pr.shot_life[i] -= 1;
  }

  const StageGrids& gr = g.grids;
  Grid& map = g.grids.map_codes;
  for (int i = 0; i < shot_slots; ++i) {
    if (pr.shot_active[i] != 1) continue;
    const int col = pr.shot_x[i] / 8, row = pr.shot_y[i] / 8;
    pr.shot_col[i] = col;
    pr.shot_row[i] = row;
    // The map is tested only one row below the shot's cell, while the solid marks are tested in
    // both rows.
    const int below = map.at(row + 1, col);
    // Map code 5, the one-way platform, lets shots through.
    if (gr.platform_solid_marks.at(row + 1, col) == 0 && gr.platform_solid_marks.at(row, col) == 0 &&
        gr.machine_solid_marks.at(row + 1, col) == 0 && gr.machine_solid_marks.at(row, col) == 0 &&
        (below == 0 || below == 5))
      continue;

    if (breaks_crumbling_blocks(g)) {
      bool broke = false;
      // Clears a block of 4 rows by 3 columns: a shot in row 5, column 10 breaks rows 4 to 7,
      // columns 9 to 11. The sound plays once however many break.
      for (int r = row - 1; r <= row + 2; ++r)
        for (int c = col - 1; c <= col + 1; ++c)
          if (map.at(r, c) == code::breakable) {
            map.set(r, c, 0);
            broke = true;
          }
      if (broke) play(pf, g, Sound::cursor18);
    }
    // The burst comes first because free_shot zeroes the position.
    hit_burst(g, i, pr.shot_x[i], pr.shot_y[i]);
    free_shot(pr, i);
  }
}

}  // namespace tamaruke
