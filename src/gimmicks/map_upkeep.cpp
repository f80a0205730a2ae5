#include "gimmicks/gimmicks.h"

namespace tamaruke {

void map_upkeep_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): map upkeep and enemy spawning
}

}  // namespace tamaruke
