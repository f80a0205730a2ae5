#include "gimmicks/gimmicks.h"

namespace tamaruke {

void touched_terrain_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): terrain touched by the player
}

}  // namespace tamaruke
