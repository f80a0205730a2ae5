#include "effects/effects.h"

namespace tamaruke {

void world_rotation_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): world rotation
}

}  // namespace tamaruke
