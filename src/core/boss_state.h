// The boss record.
#pragma once

namespace tamaruke {

struct BossState {
  int boss_type = -1;  // -1 none, 0 stage-7 boss, 1 stage-14 boss
  int boss_x = 0, boss_y = 0;
  int boss_col = 0, boss_row = 0;
  int boss_hp = 0;
  int boss_dir = 0;
  int boss_vdir = 0;
  int boss_hurt = 0;
  int boss_timer = 0;
  int boss_anim_step = 0;
  int boss_anim_frame = 0;
  int boss_fire = 0;
  int boss_phase = 0;
  int boss_phase_timer = 0;
  int boss_stage = 0;
  int boss_speed_factor = 0;
  int gear_angle[5] = {0, 72, 144, 216, 288};  // degrees, shared by every gear drawing
};

}  // namespace tamaruke
