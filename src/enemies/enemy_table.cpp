#include "enemies/enemy_steps.h"

namespace tamaruke {

void free_enemy(GameState& g, int s) {
  if (s < 0 || s >= enemy_slots) return;
  EnemyState& e = g.enemies;
  e.enemy_kind[s] = e.enemy_move[s] = e.enemy_down[s] = 0;
}

}  // namespace tamaruke
