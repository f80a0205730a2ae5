/*
 * Makes the enemy table reachable by name for resolve(), get() and set(). Nothing here states a
 * type or a size: both come from the declarations in EnemyState, so changing an array there
 * changes the accepted indexes with it. Renaming a member also renames the text that callers must
 * pass.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_enemy_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, enemies, enemy_kind);
  TAMARUKE_FIELD(r, enemies, enemy_move);
  TAMARUKE_FIELD(r, enemies, enemy_down);
  TAMARUKE_FIELD(r, enemies, enemy_x);
  TAMARUKE_FIELD(r, enemies, enemy_y);
  // Registered as f64 because the member is double, so set() takes fractions here, while enemy_x
  // accepts whole numbers only.
  TAMARUKE_FIELD(r, enemies, enemy_fx);
  TAMARUKE_FIELD(r, enemies, enemy_fy);
  TAMARUKE_FIELD(r, enemies, enemy_vx);
  TAMARUKE_FIELD(r, enemies, enemy_vy);
  TAMARUKE_FIELD(r, enemies, enemy_col);
  TAMARUKE_FIELD(r, enemies, enemy_row);
  TAMARUKE_FIELD(r, enemies, enemy_col48);
  TAMARUKE_FIELD(r, enemies, enemy_row48);
  TAMARUKE_FIELD(r, enemies, enemy_dir);
  TAMARUKE_FIELD(r, enemies, enemy_anim);
  TAMARUKE_FIELD(r, enemies, enemy_timer);
  TAMARUKE_FIELD(r, enemies, enemy_count);
  TAMARUKE_FIELD(r, enemies, enemy_clock);
  TAMARUKE_FIELD(r, enemies, enemy_crush);
  TAMARUKE_FIELD(r, enemies, enemy_jump);
  TAMARUKE_FIELD(r, enemies, enemy_fade);
  TAMARUKE_FIELD(r, enemies, enemy_aim);
  TAMARUKE_FIELD(r, enemies, enemy_ring);
  TAMARUKE_FIELD(r, enemies, ring_cx);
  TAMARUKE_FIELD(r, enemies, ring_cy);
  // Two indexes, enemy slot then ring point: ring_dx[2][5] is element 2 * 20 + 5 = 45 of the
  // array.
  TAMARUKE_FIELD(r, enemies, ring_dx);
  TAMARUKE_FIELD(r, enemies, ring_dy);
  TAMARUKE_FIELD(r, enemies, ring_px);
  TAMARUKE_FIELD(r, enemies, ring_py);
  TAMARUKE_FIELD(r, enemies, crumble_sound_request);
  TAMARUKE_FIELD(r, enemies, break_sound_request);
  TAMARUKE_FIELD(r, enemies, player_right);
}

}  // namespace tamaruke
