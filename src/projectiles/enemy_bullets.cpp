#include "projectiles/projectiles.h"

namespace tamaruke {

bool launch_aimed_bullet(GameState& g, int kind, int ox, int oy, int tx, int ty, double speed) {
  (void)g, (void)kind, (void)ox, (void)oy, (void)tx, (void)ty, (void)speed;  // TODO(projectiles): aimed launch
  return false;
}

bool launch_straight_bullet(GameState& g, int kind, int ox, int oy, int shooter_x) {
  (void)g, (void)kind, (void)ox, (void)oy, (void)shooter_x;  // TODO(projectiles): straight launch
  return false;
}

void enemy_bullet_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(projectiles): enemy bullets
}

}  // namespace tamaruke
