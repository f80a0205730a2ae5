#include "core/codes.h"
#include "core/draw.h"
#include "core/gimmick_state.h"
#include "gimmicks/gimmicks.h"
#include "stage/stage.h"

namespace tamaruke {
namespace {

// Clears every probed cell holding `code`; returns how many vanished. The
// feet and both sides are only probed every fourth frame, so standing on or
// leaning against a block takes a moment, while a head bump breaks at once.
int break_cells(GameState& g, int code) {
  Grid& m = g.grids.map_codes;
  const int row = g.player.player_row, col = g.player.player_col;
  int vanished = 0;
  auto probe = [&](int r, int c) {
    if (m.at(r, c) != code) return;
    m.set(r, c, code::empty);
    ++vanished;
  };
  if (g.shell.tick4 == 0) {
    for (int j = 0; j <= 3; ++j) probe(row + 6, col + j);
    for (int side : {col + 3, col}) {
      probe(row, side);
      probe(row + 1, side);
      probe(row + 2, side);
      probe(row + 5, side);  // foot
      probe(row + 3, side);  // knee
      probe(row + 4, side);  // shin
    }
  }
  for (int j = 0; j <= 3; ++j) probe(row - 1, col + j);
  return vanished;
}

void breakable_terrain(GameState& g, Platform& pf) {
  if (break_cells(g, code::breakable) > 0) play(pf, g, Sound::cursor18);
  const int sand = break_cells(g, code::breaking_sand);
  g.gimmicks.sand_pool += sand;
  if (sand > 0) {
    play(pf, g, Sound::cursor18);
    g.gimmicks.sand_pool += 1;
  }
}

// The block layout works in blocks of 6x6 cells: the body at block (bx, by)
// presses on the block below it, and on the pair to the right while it
// reaches into the next block column.
struct BlockPair {
  Grid& m;
  int bx, by;
  int own(int i, int j, int right) const { return m.at(6 * by + i, 6 * bx + 6 * right + j); }
  int below(int i, int j, int right) const { return m.at(6 * by + 6 + i, 6 * bx + 6 * right + j); }
  void set_below(int i, int j, int right, int v) const { m.set(6 * by + 6 + i, 6 * bx + 6 * right + j, v); }
  // The panel under an empty cell cracks.
  bool press_panel(int i, int j, int right) const {
    if (below(i, j, right) != code::panel || own(i, j, right) != code::empty) return false;
    set_below(i, j, right, code::panel_stepped);
    return true;
  }
  bool pressed(int i, int j, int right, int v) const { return below(i, j, right) == v && own(i, j, right) == code::empty; }
};

bool block_terrain(GameState& g) {
  PlayerState& p = g.player;
  GimmickState& gm = g.gimmicks;
  const BlockPair player{g.grids.map_codes, p.player_col48, p.player_row48};
  const bool reaches_right = p.player_x % 48 > 23;
  bool changed = false;
  int triggered = 0;

  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j) {
      changed |= player.press_panel(i, j, 0);
      if (reaches_right) changed |= player.press_panel(i, j, 1);

      // A spring or switch block answers by its top-left cell only; the
      // block layer draws the whole block from that cell.
      if (i != 0 || j != 0) continue;
      if (p.player_state == player_standing && triggered == 0 && player.pressed(0, 0, 0, code::spring)) {
        player.set_below(0, 0, 0, code::spring_pressed);
        p.bounce_frames = 3;
        triggered = 1;
        changed = true;
      }
      if (p.player_state == player_standing && triggered == 0 && reaches_right && player.pressed(0, 0, 1, code::spring)) {
        player.set_below(0, 0, 1, code::spring_pressed);
        p.bounce_frames = 4;
        triggered = 1;
        changed = true;
      }
      for (int right = 0; right <= 1; ++right) {
        if (right == 1 && !reaches_right) continue;
        if (triggered == 0 && gm.turn_delay == 0 && player.pressed(0, 0, right, code::turn_switch_armed)) {
          player.set_below(0, 0, right, code::turn_switch_used);
          p.bounce_frames = 3;
          triggered = 1;
          gm.turn_delay = 1;
          changed = true;
        }
      }
    }

  // A slot keeps its block cell after its enemy is gone, so only live
  // enemies press.
  const EnemyState& e = g.enemies;
  for (int s = 0; s < enemy_slots; ++s) {
    if (e.enemy_kind[s] == 0 || e.enemy_kind[s] == frozen_kind) continue;
    const BlockPair enemy{g.grids.map_codes, e.enemy_col48[s], e.enemy_row48[s]};
    const bool enemy_right = e.enemy_x[s] % 48 > 23;
    for (int i = 0; i <= 5; ++i)
      for (int j = 0; j <= 5; ++j) {
        changed |= enemy.press_panel(i, j, 0);
        if (enemy_right) changed |= enemy.press_panel(i, j, 1);
      }
  }
  return changed;
}

}  // namespace

void touched_terrain_pass(GameState& g, Platform& pf) {
  const int mode = stage_scroll_mode(g);
  if (mode == 0 || mode == 4 || mode == 5) breakable_terrain(g, pf);
  if (mode == 1 && block_terrain(g)) play(pf, g, Sound::pi21);
}

}  // namespace tamaruke
