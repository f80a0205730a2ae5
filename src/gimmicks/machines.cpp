#include "gimmicks/gimmicks.h"

namespace tamaruke {

int release_gadget(GameState& g, int kind, int x, int y) {
  GimmickState& gm = g.gimmicks;
  for (int s = 1; s < gadget_slots; ++s) {
    if (gm.gadget_kind[s] != 0) continue;
    gm.gadget_kind[s] = kind;
    gm.gadget_x[s] = x;
    gm.gadget_y[s] = y;
    return s;
  }
  return -1;
}

void machine_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): machine objects
}

}  // namespace tamaruke
