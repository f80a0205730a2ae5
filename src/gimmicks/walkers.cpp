#include "gimmicks/gimmicks.h"

namespace tamaruke {

void walker_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): walkers
}

}  // namespace tamaruke
