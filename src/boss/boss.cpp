#include "boss/boss.h"

namespace tamaruke {

void boss_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(boss): boss pass
}

}  // namespace tamaruke
