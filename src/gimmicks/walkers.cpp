#include "gimmicks/gimmicks.h"

namespace tamaruke {

int release_walker(GameState& g, int kind, int column, int row) {
  GimmickState& gm = g.gimmicks;
  for (int s = 1; s < walker_slots; ++s) {
    if (gm.walker_kind[s] != 0) continue;
    gm.walker_kind[s] = kind;
    gm.walker_x[s] = 8 * column;
    gm.walker_y[s] = 8 * row;
    gm.walker_anim[s] = 0;
    gm.walker_dir[s] = 0;
    gm.walker_count[s] = 10;
    gm.walker_landed[s] = 0;
    return s;
  }
  return -1;
}

void walker_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(gimmicks): walkers
}

}  // namespace tamaruke
