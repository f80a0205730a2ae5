/*
 * Runs the small moving things of a stage: release_walker fills a free slot, and walker_pass then
 * draws, moves and retires the slots in use. A slot is one index into the parallel walker_ arrays
 * of GimmickState, and kind 0 means free. Each pass derives the cell from the position, stamps
 * solid kinds into the shared mark grids, moves by kind, and then tests map limits, player and
 * shots. walker_count changes meaning with the kind: turns left for walkers, upward speed for
 * debris, a timer for floaters.
 */
#include "core/codes.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "gimmicks/gimmicks.h"
#include "projectiles/projectiles.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// Block-makers and diggers only change the map in the 8-pixel layouts.
bool changes_terrain(const GameState& g) {
  const int mode = stage_scroll_mode(g);
  return mode == 0 || mode == 4 || mode == 5;
}

// A walker slot mark that belongs to some other walker.
bool other_walker(const Grid& marks, int r, int c, int s) {
  const int v = marks.at(r, c);
  return v != 0 && v != s;
}

void draw_walker(GameState& g, Platform& pf, int s) {
  const GimmickState& gm = g.gimmicks;
  const int anim = gm.walker_anim[s];
  int tile = 88;
  switch (gm.walker_kind[s]) {
    case 1:
      tile = (gm.walker_landed[s] == 0 ? 21 : 23) + anim;
      break;
    case 2:
      if (gm.walker_count[s] > 1)
        tile = (gm.walker_dir[s] == 0 ? 44 : 41) + anim;
      else
        tile = 61 + anim;  // about to dig
      break;
    case 4:
      tile = 88 + anim;
      break;
    default:
      break;
  }
  draw_tile(pf, g, Sheet::hoka, tile, gm.walker_x[s] + g.render.camera_x, gm.walker_y[s] + g.render.camera_y);
}

// Debris flies its arc and breaks on the first map cell it is in.
// Returns false when it is gone.
bool move_debris(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  static constexpr int sideways[8] = {-2, 2, -3, 3, -4, 4, -5, 5};
  // The count is the upward speed and drops by 1 a pass: from 10 the debris rises by 9, then 8,
  // hangs at 0 and then falls by 1, 2 and so on.
  gm.walker_count[s] -= 1;
  gm.walker_y[s] -= gm.walker_count[s];
  const int dir = gm.walker_dir[s];
  if (dir >= 0 && dir < 8) gm.walker_x[s] += sideways[dir];
  // Row and column were taken before this move, so the cell tested is the one the debris started
  // the pass in.
  if (g.grids.map_codes.at(gm.walker_row[s], gm.walker_col[s]) != 0) {
    hit_burst(g, s, gm.walker_x[s], gm.walker_y[s]);
    gm.walker_kind[s] = 0;
    return false;
  }
  return true;
}

void move_on_ground(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  const StageGrids& gr = g.grids;
  const int kind = gm.walker_kind[s];
  const int row = gm.walker_row[s], col = gm.walker_col[s];
  int& dir = gm.walker_dir[s];
  int& count = gm.walker_count[s];
  int& landed = gm.walker_landed[s];

  // Falling sets the flag, so the landing sound plays once per fall and not on every step.
  if (landed == 0) {
    gm.walker_y[s] += 4;
    gm.walker_fall_flag[s] = 1;
  } else {
    if (gm.walker_fall_flag[s] == 1) {
      play(pf, g, Sound::push13_c);
      gm.walker_fall_flag[s] = 0;
    }
    // Snapping to this height keeps the row stable: row 10 gives y 76, and walker_pass gets (76 +
    // 4) / 8 = 10 again.
    gm.walker_y[s] = 8 * row - 4;
    if (kind != 4) {
      if (dir == 0) gm.walker_x[s] += 1;
      if (dir == 1) gm.walker_x[s] -= 1;
    }
  }

  if (g.shell.tick22 == 0) {
    count += 1;
    if (count > 9) count = 10;
  }

  // Footing is dropped on each pass while the walker's own cell is free, and the support test
  // below must win it back. Without support the fall starts on the next pass.
  if (gr.map_codes.at(row, col) == 0 && gr.machine_slot_marks.at(row, col) == 0) landed = 0;

  // Whatever is under the leading foot holds it up: map, walkers, machines, enemies.
  const bool right = dir == 0, left = dir == 1;
  const Grid& ws = gr.walker_slot_marks;
  const Grid& ms = gr.machine_slot_marks;
  const Grid& es = gr.enemy_slot_marks;
  const bool support =
      (right && gr.map_codes.at(row + 1, col) != 0) || (left && gr.map_codes.at(row + 1, col + 1) != 0) ||
      (right && other_walker(ws, row + 1, col, s)) ||
      (left && ws.at(row + 1, col + 1) != 0 && ws.at(row + 1, col) != s) ||
      (right && ms.at(row + 1, col - 1) != 0) || (left && ms.at(row + 1, col + 1) != 0) ||
      ms.at(row + 1, col) != 0 || (right && es.at(row + 1, col) != 0) || (left && es.at(row + 1, col + 1) != 0);
  if (landed == 0 && support) landed = 1;

  if (landed != 1) return;
  // The walker's own marks cover col and col + 1, so its neighbour to the right is looked for at
  // col + 2, to the left at col - 1.
  if (dir == 0) {
    if (gr.map_codes.at(row, col + 1) != 0 || other_walker(ws, row, col + 2, s) || ms.at(row, col + 2) != 0 ||
        ms.at(row - 1, col + 2) != 0)
      dir = 2;
  } else if (dir == 1) {
    if (gr.map_codes.at(row, col) != 0 || other_walker(ws, row, col - 1, s) || ms.at(row, col - 1) != 0 ||
        ms.at(row - 1, col - 1) != 0) {
      dir = 0;
      count -= 1;
    }
  }
  // Direction 2 lasts only within this call: a blocked right-walker leaves with direction 1 and,
  // as on the other side, one turn less.
  if (dir == 2) {
    dir = 1;
    count -= 1;
  }
}

}  // namespace

int release_walker(GameState& g, int kind, int column, int row) {
  GimmickState& gm = g.gimmicks;
  // The search starts at 1 because the slot number is written into walker_slot_marks, where 0
  // reads as no walker.
  for (int s = 1; s < walker_slots; ++s) {
    if (gm.walker_kind[s] != 0) continue;
    gm.walker_kind[s] = kind;
    gm.walker_x[s] = 8 * column;
    gm.walker_y[s] = 8 * row;
    gm.walker_anim[s] = 0;
    gm.walker_dir[s] = 0;
    gm.walker_count[s] = 10;
    gm.walker_landed[s] = 0;
    return s;
  }
  return -1;
}

void walker_pass(GameState& g, Platform& pf) {
  GimmickState& gm = g.gimmicks;
  StageGrids& gr = g.grids;
  PlayerState& p = g.player;
  ProjectileState& pr = g.projectiles;

  for (int s = 0; s < walker_slots; ++s) {
    if (gm.walker_kind[s] <= 0) continue;
    draw_walker(g, pf, s);
    if (g.shell.tick22 == 0) gm.walker_anim[s] = gm.walker_anim[s] >= 2 ? 0 : gm.walker_anim[s] + 1;

    // Adding 4 rounds to the nearest cell: x 43 gives column 5, x 44 gives column 6.
    const int row = (gm.walker_y[s] + 4) / 8, col = (gm.walker_x[s] + 4) / 8;
    gm.walker_row[s] = row;
    gm.walker_col[s] = col;
    int kind = gm.walker_kind[s];
    // Floaters are not solid; everything else is something to stand on and bump into.
    if (kind != 4 && kind != 5) {
      // Marks go in before the move, so slots handled later in this pass see the walker where it
      // started.
      gr.body_marks.set(row, col, 2);
      gr.walker_slot_marks.set(row, col, s);
      gr.walker_slot_marks.set(row, col + 1, s);
    }

    if (kind == 7 && !move_debris(g, s)) continue;
    if (kind == 1 || kind == 2 || kind == 4 || kind == 6) move_on_ground(g, pf, s);

    if (kind == 4) {
      gm.walker_count[s] -= 1;
      if (gm.walker_count[s] < -200) gm.walker_y[s] -= 1;
      // The local kind changes too, so the rise by 3 below already applies in this pass.
      if (gm.walker_count[s] < -210) gm.walker_kind[s] = kind = 5;
    }
    if (kind == 5) gm.walker_y[s] -= 3;

    if (kind == 1 && gm.walker_count[s] < 0) {
      if (changes_terrain(g)) {
        for (int c = col; c <= col + 1; ++c)
          if (gr.map_codes.at(row, c) == code::empty) gr.map_codes.set(row, c, code::breakable);
      }
      gm.walker_kind[s] = 0;
      continue;
    }
    if (kind == 2 && gm.walker_count[s] < 0) {
      if (changes_terrain(g)) {
        // Only panel cells are cleared. In a layout with fixed terrain the digger just disappears,
        // its slot freed all the same.
        const int cells[5][2] = {{row, col - 1}, {row, col + 1}, {row, col}, {row - 1, col - 1}, {row + 1, col}};
        for (const auto& rc : cells)
          if (gr.map_codes.at(rc[0], rc[1]) == code::panel) gr.map_codes.set(rc[0], rc[1], code::empty);
      }
      gm.walker_kind[s] = 0;
      continue;
    }

    const int x = gm.walker_x[s], y = gm.walker_y[s];
    if (y > 1000 || y < 0) {
      gm.walker_kind[s] = 0;
      continue;
    }

    // Touching the player always costs a life point, running hurt timer or not.
    if (p.player_x - 12 < x && x < p.player_x + 26 && p.player_y - 14 < y && y < p.player_y + 46) {
      p.hurt_timer = 25;
      hit_burst(g, s, x, y);
      gm.walker_kind[s] = 0;
      p.life -= 1;
      continue;
    }

    if (kind == 1 || kind == 2 || kind == 6) {
      // The loop runs on after a hit, so every active shot inside the box is consumed by this one
      // walker.
      for (int i = 0; i < shot_slots; ++i) {
        if (pr.shot_active[i] != 1) continue;
        if (x - 8 < pr.shot_x[i] && pr.shot_x[i] < x + 16 && y - 14 < pr.shot_y[i] && pr.shot_y[i] < y + 16) {
          gm.walker_kind[s] = 0;
          consume_shot(g, i);
        }
      }
    }
  }
}

}  // namespace tamaruke
