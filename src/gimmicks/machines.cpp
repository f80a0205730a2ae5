#include "gimmicks/gimmicks.h"

namespace tamaruke {

void machine_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): machine objects
}

}  // namespace tamaruke
