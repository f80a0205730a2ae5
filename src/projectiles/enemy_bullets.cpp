#include "projectiles/projectiles.h"

namespace tamaruke {

void enemy_bullet_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(projectiles): enemy bullets
}

}  // namespace tamaruke
