/*
 * Advances the shared animation counters by one step per call, each wrapping on its own period;
 * tick161, for instance, runs from 0 to 160.
 */
#include "flow/flow.h"

namespace tamaruke {

void advance_anim_clocks(ShellState& s) {
  s.stage_ticks += 1;
  s.spin_angle += 4;
  if (s.spin_angle > 179) s.spin_angle = 0;
  s.tick22 += 1;
  if (s.tick22 > 21) {
    s.tick22 = 0;
    s.blink_phase = s.blink_phase >= 2 ? 0 : s.blink_phase + 1;
  }
  s.tick4 += 1;
  s.tick10 += 1;
  if (s.tick4 > 3) s.tick4 = 0;
  if (s.tick10 > 9) s.tick10 = 0;
  // Tested after the wrap above, so both phases move every fourth call and their eight steps take
  // 32.
  if (s.tick4 == 0) {
    s.anim_phase = s.anim_phase >= 7 ? 0 : s.anim_phase + 1;
    s.anim_phase2 = s.anim_phase2 >= 7 ? 0 : s.anim_phase2 + 1;
  }
  static constexpr int wave[8] = {0, 1, 2, 3, 4, 5, 4, 3};
  s.anim_wave = wave[s.anim_phase2 & 7];
  s.tick161 += 1;
  if (s.tick161 > 160) s.tick161 = 0;
  s.tick61 += 1;
  if (s.tick61 > 60) s.tick61 = 0;
  s.tick151 += 1;
  if (s.tick151 > 150) s.tick151 = 0;
}

}  // namespace tamaruke
