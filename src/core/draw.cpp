/*
 * Covers a grid from (0, 0) to (600, 500) with copies of one kikai tile, 7 across and 6 down.
 */
#include "core/draw.h"

namespace tamaruke {

void draw_fade_cover(Platform& pf, const GameState& g, int fade_alpha) {
  if (fade_alpha < 255) pf.set_blend(blend_alpha, fade_alpha);
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= 5; ++j) draw_tile(pf, g, Sheet::kikai, 102, 100 * i, 100 * j);
  // Reset even when no alpha was set above, so whatever is drawn next starts out opaque.
  pf.set_blend(blend_opaque, 0);
}

}  // namespace tamaruke
