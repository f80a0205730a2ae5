#include "enemies/enemy_steps.h"

namespace tamaruke {

// The fade and the death clock go too: a free slot still sets the blend mode
// from its fade, and a stale fade would tint whatever is drawn after it.
// Position, ring and the 48-pixel cell are left to the caller's own rules.
void free_enemy(GameState& g, int s) {
  if (s < 0 || s >= enemy_slots) return;
  EnemyState& e = g.enemies;
  e.enemy_kind[s] = e.enemy_move[s] = e.enemy_down[s] = 0;
  e.enemy_fade[s] = e.enemy_count[s] = 0;
}

}  // namespace tamaruke
