#include "gimmicks/gimmicks.h"

namespace tamaruke {

void pickups_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): pickups
}

}  // namespace tamaruke
