#include "core/draw.h"
#include "effects/effects.h"

namespace tamaruke {

// The coin hops 40 pixels out of its cell, drops back and ends in a sparkle.
void coin_popup_pass(GameState& g, Platform& pf) {
  EffectsState& e = g.effects;
  const int cx = g.render.camera_x, cy = g.render.camera_y;
  const int phase = g.shell.anim_phase;
  for (int i = 0; i < popup_slots; ++i) {
    if (e.popup_kind[i] <= 0) continue;
    const int t = e.popup_timer[i];
    const int x = e.popup_x[i] + cx, y = e.popup_y[i] + cy;
    if (t > 40)
      draw_tile(pf, g, Sheet::hoka, 80 + phase, x, y + t - 80);
    else if (t >= 10)
      draw_tile(pf, g, Sheet::hoka, 80 + phase, x, y - t);
    else
      draw_tile(pf, g, Sheet::hoka, 200 + phase, x, y);
    e.popup_timer[i] -= 4;
    if (e.popup_timer[i] < -20) e.popup_kind[i] = 0;
  }
}

}  // namespace tamaruke
