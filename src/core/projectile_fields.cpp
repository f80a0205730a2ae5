/*
 * Enters each member of ProjectileState in the field registry under projectiles, the shot data
 * first and the bullet data after it, following the struct. Per-slot data is listed as whole
 * arrays, one line per array, beside a few single ints.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_projectile_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, projectiles, shot_active);
  TAMARUKE_FIELD(r, projectiles, shot_x);
  TAMARUKE_FIELD(r, projectiles, shot_y);
  TAMARUKE_FIELD(r, projectiles, shot_col);
  TAMARUKE_FIELD(r, projectiles, shot_row);
  TAMARUKE_FIELD(r, projectiles, shot_dir);
  TAMARUKE_FIELD(r, projectiles, shot_life);
  TAMARUKE_FIELD(r, projectiles, shot_speed);
  // This level and the step are single ints, not one per shot slot.
  TAMARUKE_FIELD(r, projectiles, fire_step);
  TAMARUKE_FIELD(r, projectiles, rapid_fire_level);
  TAMARUKE_FIELD(r, projectiles, bullet_kind);
  TAMARUKE_FIELD(r, projectiles, bullet_x);
  TAMARUKE_FIELD(r, projectiles, bullet_y);
  TAMARUKE_FIELD(r, projectiles, bullet_col);
  TAMARUKE_FIELD(r, projectiles, bullet_row);
  TAMARUKE_FIELD(r, projectiles, bullet_turn);
  TAMARUKE_FIELD(r, projectiles, bullet_anim);
  // The next four are double arrays among int ones, so the registry has to accept both element
  // types.
  TAMARUKE_FIELD(r, projectiles, bullet_fx);
  TAMARUKE_FIELD(r, projectiles, bullet_fy);
  TAMARUKE_FIELD(r, projectiles, bullet_vx);
  TAMARUKE_FIELD(r, projectiles, bullet_vy);
  TAMARUKE_FIELD(r, projectiles, bullet_spin);
  TAMARUKE_FIELD(r, projectiles, fire_sound_request);
  TAMARUKE_FIELD(r, projectiles, fire_sound_request_2);
}

}  // namespace tamaruke
