#include "enemies/enemies.h"

namespace tamaruke {

void enemy_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(enemies): enemy pass and sound flush
}

void enemy_overlay_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(enemies): overlay pass
}

}  // namespace tamaruke
