#include "gimmicks/gimmicks.h"

namespace tamaruke {

void bar_switch_step(GameState& g) {
  GimmickState& gm = g.gimmicks;
  for (int s = 0; s < bar_slots; ++s) {
    int& kind = gm.bar_kind[s];
    if (kind == 6 && gm.bar_spin[s] == 0) {
      gm.bar_arm[s] = (gm.bar_arm[s] + 1) % 4;
      gm.bar_spin[s] = 16;
    } else if (kind == 5) {
      kind = 7;
    } else if (kind == 7) {
      kind = 5;
    }
  }
}

void bar_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): rotating bars
}

}  // namespace tamaruke
