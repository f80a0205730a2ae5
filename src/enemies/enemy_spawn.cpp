#include "enemies/enemy_steps.h"

namespace tamaruke {

void enemy_cell_pass(GameState& g, Platform& pf, int row, int col) {
  (void)g, (void)pf, (void)row, (void)col;  // TODO(enemies): spawning and enemy droppers
}

}  // namespace tamaruke
