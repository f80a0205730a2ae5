/*
 * Hands the boss members of the game state to the field registry, one call for each. Every boss
 * member that boss_pass and its helpers use is listed, even those worked out afresh each pass,
 * such as boss_col and boss_row.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_boss_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, boss, boss_type);
  TAMARUKE_FIELD(r, boss, boss_x);
  TAMARUKE_FIELD(r, boss, boss_y);
  TAMARUKE_FIELD(r, boss, boss_col);
  TAMARUKE_FIELD(r, boss, boss_row);
  TAMARUKE_FIELD(r, boss, boss_hp);
  TAMARUKE_FIELD(r, boss, boss_dir);
  TAMARUKE_FIELD(r, boss, boss_vdir);
  TAMARUKE_FIELD(r, boss, boss_hurt);
  TAMARUKE_FIELD(r, boss, boss_timer);
  TAMARUKE_FIELD(r, boss, boss_anim_step);
  TAMARUKE_FIELD(r, boss, boss_anim_frame);
  TAMARUKE_FIELD(r, boss, boss_fire);
  TAMARUKE_FIELD(r, boss, boss_phase);
  TAMARUKE_FIELD(r, boss, boss_phase_timer);
  TAMARUKE_FIELD(r, boss, boss_stage);
  TAMARUKE_FIELD(r, boss, boss_speed_factor);
  TAMARUKE_FIELD(r, boss, gear_angle);
}

}  // namespace tamaruke
