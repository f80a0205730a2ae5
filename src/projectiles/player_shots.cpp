#include "projectiles/projectiles.h"

namespace tamaruke {

void fire_step(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(projectiles): fire step
}

void draw_player_shots(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(projectiles): draw player shots
}

void move_player_shots(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(projectiles): move player shots
}

}  // namespace tamaruke
