#include "core/codes.h"
#include "core/draw.h"
#include "enemies/enemy_body.h"
#include "enemies/enemy_steps.h"

namespace tamaruke {
namespace {

bool spawn_code(int code) {
  return (code >= code::enemy_base && code <= code::hub_large) || (code >= code::turret && code <= code::invisible) ||
         code == code::riser || code == code::boss_cell;
}

void spawn_from_cell(GameState& g, int row, int col, int code) {
  const int s = free_enemy_slot(g);
  if (s < 0) return;  // the cell waits for a free slot
  EnemyState& e = g.enemies;
  e.enemy_kind[s] = e.enemy_move[s] = code::enemy_kind_of(code);
  e.enemy_clock[s] = random(g, 100);
  e.enemy_x[s] = 8 * col;
  e.enemy_y[s] = 8 * row - 20;
  e.enemy_fx[s] = e.enemy_x[s];
  e.enemy_fy[s] = e.enemy_y[s];
  e.enemy_dir[s] = 0;
  e.enemy_crush[s] = 10;
  e.ring_cx[s] = e.enemy_x[s] + 20;
  e.ring_cy[s] = e.enemy_y[s] + 20;
  e.enemy_timer[s] = e.enemy_down[s] = e.enemy_count[s] = e.enemy_fade[s] = 0;
  init_ring(g, s, code);
  // The ring emitter stands on a solid cell, which it turns back into its
  // own code when its cycle ends.
  g.grids.map_codes.set(row, col, code == code::emitter ? code::ground : code::empty);
}

// A dropper leaves its cell alone and releases into a slot that keeps the
// rest of whatever it held before.
void drop_enemy(GameState& g, Platform& pf, int kind, int x, int y) {
  const int s = free_enemy_slot(g);
  if (s < 0) return;
  EnemyState& e = g.enemies;
  e.enemy_kind[s] = e.enemy_move[s] = kind;
  e.enemy_x[s] = x;
  e.enemy_y[s] = y;
  e.enemy_fx[s] = x;
  e.enemy_fy[s] = y;
  e.enemy_dir[s] = 0;
  e.enemy_crush[s] = 10;
  e.enemy_down[s] = e.enemy_timer[s] = e.enemy_count[s] = e.enemy_fade[s] = 0;
  e.enemy_ring[s] = 1;
  if (kind == code::enemy_kind_of(code::flyer)) e.enemy_vx[s] = e.enemy_vy[s] = 0;
  play(pf, g, Sound::cursor18);
}

}  // namespace

int free_enemy_slot(const GameState& g) {
  for (int s = 1; s < enemy_slots; ++s)
    if (g.enemies.enemy_kind[s] == 0) return s;
  return -1;
}

void enemy_cell_pass(GameState& g, Platform& pf, int row, int col) {
  const int code = g.grids.map_codes.at(row, col);
  if (spawn_code(code)) spawn_from_cell(g, row, col, code);
  if (g.shell.tick161 != 0) return;
  if (code == code::leftover_dropper) drop_enemy(g, pf, code::enemy_kind_of(code::climber), 8 * col, 8 * row + 40);
  if (code == code::machine_drop)
    drop_enemy(g, pf, code::enemy_kind_of(code::flyer), 8 * col - 20, 8 * row - 20);
}

}  // namespace tamaruke
