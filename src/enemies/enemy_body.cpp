/*
 * Moves enemy bodies against the world, one slot at a time, by probing grids of 8-pixel cells.
 * body_cell_step turns the pixel position into a cell and stamps the body's marks; the steps that
 * probe the grids read that stored cell while they shift the pixel position, so it has to run
 * before them. A living body is pushed out of walls, turned, dropped and walked, while
 * defeated_body_step fades, drops and slides a beaten one. Living bodies sense each other through
 * the slot marks, and mutual_bump_step compares positions directly.
 */
#include "enemies/enemy_body.h"

#include "core/codes.h"
#include "core/draw.h"
#include "enemies/enemy_steps.h"
#include "stage/stage.h"

namespace tamaruke {
namespace {

// Another body's slot mark (walkers, machines and platforms leave 999).
bool obstacle(const GameState& g, int r, int c, int s) {
  // 0 reads as an empty cell, so a body in slot 0 would block nobody; free_enemy_slot hands out 1
  // and up.
  const int v = g.grids.enemy_slot_marks.at(r, c);
  return v != 0 && v != s;
}

// Enemies pass sideways through crumbling blocks and one-way platforms.
bool side_wall(int code) { return code != 0 && code != 3 && code != 5; }

bool breaks_terrain(const GameState& g) {
  const int mode = stage_scroll_mode(g);
  return mode == 0 || mode == 4 || mode == 5;
}

// Sets every listed cell holding `code` to 0; true when any did.
bool break_cells(Grid& m, int r, int c0, int c1, int code) {
  bool any = false;
  for (int c = c0; c <= c1; ++c)
    if (m.at(r, c) == code) {
      m.set(r, c, 0);
      any = true;
    }
  return any;
}

void break_blocks(GameState& g, Platform& pf, int s, int r, int c) {
  Grid& m = g.grids.map_codes;
  EnemyState& e = g.enemies;
  const int kind = e.enemy_kind[s];
  if (kind == 0) return;
  bool crumbled = false;
  for (int row = r; row <= r + 6; ++row) {
    // The |= still makes the call when crumbled is already true, so both columns are cleared; a
    // short-circuiting || would stop at the first hit.
    crumbled |= break_cells(m, row, c, c, 3);
    crumbled |= break_cells(m, row, c + 3, c + 3, 3);
  }
  crumbled |= break_cells(m, r + 6, c, c + 4, 3);
  if (crumbled) play(pf, g, Sound::cursor18);

  bool broke = false;
  // Code 3 gives way to every kind that gets this far, code 2 only to a breaker and code 1 only to
  // a risen or riser.
  if (kind == kind::breaker) {
    broke |= break_cells(m, r + 6, c - 1, c + 4, 2);
    broke |= break_cells(m, r + 5, c, c + 5, 2);
  }
  if (kind == kind::risen || kind == kind::riser) {
    broke |= break_cells(m, r + 6, c - 1, c + 4, 1);
    broke |= break_cells(m, r + 5, c, c + 5, 1);
    broke |= break_cells(m, r + 4, c, c + 5, 1);
  }
  if (broke) e.break_sound_request = 1;
}

}  // namespace

void remove_lost_enemy(GameState& g, int s) {
  // Ring 5 is what defeated_body_step gives a beaten pacer_ring.
  if (g.enemies.enemy_ring[s] != 5) g.enemies.enemy_ring[s] = 0;
  free_enemy(g, s);
}

void body_cell_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  StageGrids& gr = g.grids;
  if (g.shell.tick4 == 0) {
    // second_push_out_step takes 1 off for each call spent inside the map. From the cap of 10,
    // eleven such calls without a refill reach -1 and remove the enemy.
    e.enemy_crush[s] += 1;
    if (e.enemy_crush[s] > 10) e.enemy_crush[s] = 10;
  }
  // Clamped before the divisions below, so that row and column never go negative.
  if (e.enemy_y[s] < 0) e.enemy_y[s] = 0;
  if (e.enemy_x[s] < 0) e.enemy_x[s] = 0;
  if (e.enemy_x[s] > 6000) e.enemy_x[s] = 6000;
  if (e.enemy_y[s] > 1100 && e.enemy_kind[s] != kind::homing_machine) {
    e.enemy_y[s] = 1100;
    remove_lost_enemy(g, s);
  }
  e.enemy_col[s] = e.enemy_x[s] / 8;
  e.enemy_row[s] = e.enemy_y[s] / 8;

  const int r = e.enemy_row[s], c = e.enemy_col[s];
  // An empty slot, a ring hub or a body in ring state 11 leaves no marks, so nothing bumps into it
  // through the grids.
  if (e.enemy_kind[s] <= 0 || kind_traits(e.enemy_move[s]).ring_hub || e.enemy_ring[s] == 11) return;
  // The top-right cell stays open, so the player can slip past a shoulder.
  for (int row = r + 1; row <= r + 3; ++row)
    for (int col = c; col <= c + 2; ++col) gr.body_marks.set(row, col, 2);
  gr.body_marks.set(r + 2, c + 3, 2);
  gr.body_marks.set(r + 3, c + 3, 2);
  // Slot marks cover only the two inner columns, so another enemy counts as an obstacle once its
  // core, not its edge, reaches a probed cell.
  for (int row = r + 1; row <= r + 3; ++row)
    for (int col = c + 1; col <= c + 2; ++col) gr.enemy_slot_marks.set(row, col, s);
}

void defeated_body_step(GameState& g, Platform& pf, int s) {
  EnemyState& e = g.enemies;
  const StageGrids& gr = g.grids;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  // A reference, so the change to explosion below lands in the table. It does not hide kind::
  // because a name before :: is never looked up as a variable.
  int& kind = e.enemy_kind[s];

  if (kind == kind::bomb || kind == kind::explosion) {
    e.enemy_count[s] += 2;
    if (e.enemy_count[s] > 120) kind = kind::explosion;
  }
  // Counting from 0, a body passes 500 on its 251st call, a wanderer at 7 a call on its 72nd. A
  // riser is set back to 0 each time and never fades out.
  if (kind == kind::wanderer) e.enemy_fade[s] += 5;
  if (kind == kind::riser) e.enemy_fade[s] = 0;
  e.enemy_fade[s] += 2;
  if (e.enemy_fade[s] > 500) {
    free_enemy(g, s);
    e.enemy_x[s] = -500;
    return;  // nothing left to fall or break
  }
  if (kind == kind::pacer_ring) e.enemy_ring[s] = 5;

  bool rests = false;
  // The body's own marks end at row r + 3, so it cannot come to rest on itself.
  for (int col = c; col <= c + 3; ++col)
    if (gr.map_codes.at(r + 6, col) != 0 || gr.body_marks.at(r + 6, col) != 0) rests = true;
  if (!rests)
    for (int row = r + 5; row <= r + 6; ++row)
      for (int col = c; col <= c + 3; ++col)
        if (gr.machine_solid_marks.at(row, col) != 0 || gr.platform_solid_marks.at(row, col) != 0 ||
            gr.player_marks.at(row, col) != 0)
          rests = true;
  if (rests) {
    // Snaps to the top of the stored cell: y 333 is in row 41 and becomes 328.
    e.enemy_y[s] = 8 * r;
  } else {
    e.enemy_y[s] += 4;
    // A breaker's life runs only while it rests, so a long fall cannot use it up.
    if (kind == kind::breaker) e.enemy_fade[s] = 0;
  }
  e.enemy_col48[s] = e.enemy_x[s] / 48;
  e.enemy_row48[s] = e.enemy_y[s] / 48;

  if (breaks_terrain(g) && g.shell.tick10 == 0) break_blocks(g, pf, s, r, c);

  const Grid& m = gr.map_codes;
  // The body slides off an edge that holds it on one side. Ground under column c alone moves it
  // right by 1, under c and c + 1 by 2; a full floor gives +2 and -2 and leaves it in place.
  if (m.at(r + 6, c) != 0 && m.at(r + 6, c + 1) != 0) e.enemy_x[s] += 1;
  if (m.at(r + 6, c) != 0) e.enemy_x[s] += 1;
  if (m.at(r + 6, c + 2) != 0 && m.at(r + 6, c + 3) != 0) e.enemy_x[s] -= 1;
  if (m.at(r + 6, c + 3) != 0) e.enemy_x[s] -= 1;
}

void push_out_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const StageGrids& gr = g.grids;
  if (kind_traits(e.enemy_move[s]).keeps_course) return;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& x = e.enemy_x[s];
  int& dir = e.enemy_dir[s];

  // Each blocked cell pushes by one pixel, so a wall along all five rows pushes by 5. Walls only
  // push here; bounds_and_turning_step does the turning for them.
  for (int row = r; row <= r + 4; ++row)
    if (side_wall(gr.map_codes.at(row, c + 4))) x -= 1;
  for (int row = r; row <= r + 4; ++row)
    if (obstacle(g, row, c + 3, s)) {
      x -= 1;
      // The lowest probed row pushes without turning the body.
      if (row <= r + 3) dir = 0;
    }
  for (int row = r; row <= r + 4; ++row)
    if (gr.machine_solid_marks.at(row, c + 4) != 0) {
      x -= 1;
      if (row <= r + 3) dir = 0;
    }
  for (int row = r; row <= r + 4; ++row)
    if (side_wall(gr.map_codes.at(row, c))) x += 1;
  for (int row = r; row <= r + 4; ++row)
    if (obstacle(g, row, c, s)) {
      x += 1;
      if (row <= r + 3) dir = 1;
    }
  for (int row = r; row <= r + 4; ++row)
    if (gr.machine_solid_marks.at(row, c) != 0) {
      x += 1;
      if (row <= r + 3) dir = 1;
    }
  for (int col = c; col <= c + 3; ++col) {
    const int code = gr.map_codes.at(r + 5, col);
    // Lifts a body whose feet have sunk into row r + 5, by up to 4 pixels on a full floor. One-way
    // platforms count here although side_wall ignores them.
    if (code != 0 && code != 3) e.enemy_y[s] -= 1;
    if (obstacle(g, r + 5, col, s)) e.enemy_y[s] -= 1;
    if (gr.machine_solid_marks.at(r + 5, col) != 0) e.enemy_y[s] -= 2;
  }
}

void bounds_and_turning_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const Grid& m = g.grids.map_codes;
  int& dir = e.enemy_dir[s];
  if (e.enemy_x[s] < 10) e.enemy_x[s] = 10, dir = 1;
  if (e.enemy_x[s] > 6000) e.enemy_x[s] = 6000, dir = 0;
  // A bouncer rises on direction 0 and sinks on 1, so these values send it back from the top and
  // bottom as they send a walker back from the sides.
  if (e.enemy_y[s] < 10) e.enemy_y[s] = 10, dir = 1;
  if (e.enemy_y[s] > 1100) e.enemy_y[s] = 1100, dir = 0;

  const int kind = e.enemy_kind[s];
  // Among these are the shuttles 41 and 42, which use the direction as a four-phase cycle that a
  // flip between 0 and 1 would upset.
  if (kind >= 41 && kind <= 45) return;
  e.crumble_sound_request = 0;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  for (int row = r; row <= r + 4; ++row) {
    const int code = m.at(row, c + 4);
    // Turns only a body heading into the block, so one already walking away keeps its course.
    if (code != 0 && code != 5 && dir == 1) dir = 0;
  }
  for (int row = r; row <= r + 4; ++row) {
    const int code = m.at(row, c);
    if (code != 0 && code != 5 && dir == 0) dir = 1;
  }
  // Probes one column further than push_out_step does for bodies, so an enemy can turn before it
  // is pushed.
  for (int row = r; row <= r + 4; ++row)
    if (obstacle(g, row, c + 4, s) && dir == 1) dir = 0;
  for (int row = r; row <= r + 4; ++row)
    if (obstacle(g, row, c, s) && dir == 0) dir = 1;
}

void ground_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const StageGrids& gr = g.grids;
  const Grid& m = gr.map_codes;
  const int move = e.enemy_move[s];
  if (!kind_traits(move).falls) return;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& dir = e.enemy_dir[s];

  if (move == kind::climber || move == kind::breaker || move == kind::jumper) {
    const int right = m.at(r + 5, c + 4), left = m.at(r + 5, c);
    if (right != 0 && right != 5 && dir == 1) e.enemy_y[s] -= 2;
    if (left != 0 && left != 5 && dir == 0) e.enemy_y[s] -= 2;
    bool open = true;
    for (int col = c; col <= c + 4; ++col)
      if (m.at(r + 6, col) != 0) open = false;
    // Adds to the fall of 4 below, so these kinds drop by 6 over open ground.
    if (open) e.enemy_y[s] += 2;
  }
  if (move == kind::ledge_walker) {
    auto empty = [&](int r0, int r1, int c0, int c1) {
      for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col)
          if (m.at(row, col) != 0) return false;
      return true;
    };
    // Turns back only if a block of cells four columns wide and down to row r + 9 is wholly empty;
    // one filled cell in it, such as a lower step, lets the walker go on.
    if (dir == 0 && empty(r + 4, r + 9, c - 4, c - 1)) dir = 1;
    if (dir == 1 && empty(r + 5, r + 9, c + 4, c + 7)) dir = 0;
  }
  if (move == kind::bomb) {
    if (m.at(r + 6, c) != 0) e.enemy_x[s] += 1;
    if (m.at(r + 6, c + 3) != 0) e.enemy_x[s] -= 1;
  }

  bool falls = true;
  for (int col = c; col <= c + 3; ++col)
    if (m.at(r + 6, col) != 0 || gr.machine_solid_marks.at(r + 6, col) != 0) falls = false;
  for (int row = r + 5; row <= r + 6; ++row)
    for (int col = c; col <= c + 3; ++col)
      if (obstacle(g, row, col, s)) falls = false;
  if (falls) {
    e.enemy_y[s] += 4;
  } else if (move == kind::jumper_landing) {
    e.enemy_move[s] = kind::jumper;
    // kind_steps_after_timer counts this up to 0 in ten calls, and until then a passing shot
    // cannot set off another jump.
    e.enemy_jump[s] = -10;
  }
}

void mutual_bump_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const int kind = e.enemy_kind[s];
  if (kind == 0 || kind == kind::ring_hub_large) return;
  for (int j = 0; j < enemy_slots; ++j) {
    // Taking s as the left-facing one handles a pair from one side only and rules out j == s.
    // After a match s faces right, so no further j can pass.
    if (e.enemy_dir[s] != 0 || e.enemy_dir[j] != 1 || e.enemy_kind[j] == 0) continue;
    const int x = e.enemy_x[s], y = e.enemy_y[s], xj = e.enemy_x[j], yj = e.enemy_y[j];
    if (!(x - 32 < xj && xj < x + 32 && y - 48 < yj && yj < y + 48)) continue;
    // Only a pair still closing in turns: once they face apart they must be
    // free to walk off while they still overlap.
    if (!(xj < x)) continue;
    e.enemy_dir[s] = 1;
    e.enemy_dir[j] = 0;
  }
}

void plain_walk_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const int move = e.enemy_move[s];
  if (kind_traits(move).own_steering) return;
  if (e.enemy_dir[s] == 0) e.enemy_x[s] -= 1;
  if (e.enemy_dir[s] == 1) e.enemy_x[s] += 1;
}

void second_push_out_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const StageGrids& gr = g.grids;
  const int move = e.enemy_move[s];
  if (kind_traits(move).free_body) return;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& x = e.enemy_x[s];
  int& y = e.enemy_y[s];

  // Probes closer in than push_out_step and takes every non-zero code, one-way platforms and
  // crumbling blocks included. It shifts the body but leaves its direction alone.
  for (int row = r; row <= r + 3; ++row)
    if (gr.map_codes.at(row, c + 3) != 0) x -= 1;
  for (int row = r; row <= r + 3; ++row)
    if (gr.map_codes.at(row, c) != 0) x += 1;
  for (int col = c; col <= c + 3; ++col)
    if (gr.map_codes.at(r, col) != 0) y += 1;

  for (int row = r; row <= r + 2; ++row)
    if (obstacle(g, row, c + 3, s)) x -= 1;
  for (int row = r; row <= r + 2; ++row)
    if (obstacle(g, row, c, s)) x += 1;
  for (int col = c; col <= c + 3; ++col)
    if (obstacle(g, r, col, s)) y += 1;

  const Grid& ms = gr.machine_solid_marks;
  for (int row = r; row <= r + 2; ++row)
    if (ms.at(row, c + 3) != 0) x -= 1;
  for (int row = r; row <= r + 2; ++row)
    if (ms.at(row, c) != 0) x += 1;
  for (int col = c; col <= c + 3; ++col)
    if (ms.at(r, col) != 0) y += 1;

  if (e.enemy_kind[s] == kind::emitter || kind_traits(move).uncrushable) return;
  // One cell inside the body decides: filled, it means the push-outs have not freed the body, and
  // the reserve that body_cell_step refills runs down.
  const int code = gr.map_codes.at(r + 3, c + 1);
  if (code != 0 && code != 5) e.enemy_crush[s] -= 1;
  if (e.enemy_crush[s] < 0) remove_lost_enemy(g, s);  // no kill: it was the map's doing
}

}  // namespace tamaruke
