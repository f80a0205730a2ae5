#include "effects/effects.h"

namespace tamaruke {

void effects_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(effects): puffs and sparks
}

}  // namespace tamaruke
