/*
 * Names the members of GimmickState for the registry: a few scalars, then the machine objects, the
 * walkers and the rotating bars. The three tables have separate slot numbers, so index 5 in one
 * has no tie to index 5 in another.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_gimmick_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, gimmicks, switch_request);
  TAMARUKE_FIELD(r, gimmicks, turn_delay);
  TAMARUKE_FIELD(r, gimmicks, sand_pool);
  // The index is the bare slot, 0 to 149, not the mark in machine_slot_marks, which is one higher:
  // mark 8 belongs to gadget_kind[7].
  TAMARUKE_FIELD(r, gimmicks, gadget_kind);
  TAMARUKE_FIELD(r, gimmicks, gadget_x);
  TAMARUKE_FIELD(r, gimmicks, gadget_y);
  TAMARUKE_FIELD(r, gimmicks, gadget_col);
  TAMARUKE_FIELD(r, gimmicks, gadget_row);
  TAMARUKE_FIELD(r, gimmicks, gadget_mode);
  TAMARUKE_FIELD(r, gimmicks, gadget_timer);
  TAMARUKE_FIELD(r, gimmicks, gadget_bump);
  TAMARUKE_FIELD(r, gimmicks, gadget_signal);
  TAMARUKE_FIELD(r, gimmicks, gadget_home_y);
  TAMARUKE_FIELD(r, gimmicks, gadget_vdir);
  TAMARUKE_FIELD(r, gimmicks, walker_kind);
  TAMARUKE_FIELD(r, gimmicks, walker_x);
  TAMARUKE_FIELD(r, gimmicks, walker_y);
  TAMARUKE_FIELD(r, gimmicks, walker_col);
  TAMARUKE_FIELD(r, gimmicks, walker_row);
  TAMARUKE_FIELD(r, gimmicks, walker_landed);
  TAMARUKE_FIELD(r, gimmicks, walker_fall_flag);
  TAMARUKE_FIELD(r, gimmicks, walker_count);
  TAMARUKE_FIELD(r, gimmicks, walker_anim);
  TAMARUKE_FIELD(r, gimmicks, walker_dir);
  TAMARUKE_FIELD(r, gimmicks, bar_kind);
  TAMARUKE_FIELD(r, gimmicks, bar_touch);
  TAMARUKE_FIELD(r, gimmicks, bar_spin);
  TAMARUKE_FIELD(r, gimmicks, bar_phase);
  TAMARUKE_FIELD(r, gimmicks, bar_arm);
  // From here to bar_cell_row the fields take a bar slot and then a point, 0 to 29; the bar fields
  // above take the slot alone.
  TAMARUKE_FIELD(r, gimmicks, bar_dx);
  TAMARUKE_FIELD(r, gimmicks, bar_dy);
  TAMARUKE_FIELD(r, gimmicks, bar_rx);
  TAMARUKE_FIELD(r, gimmicks, bar_ry);
  TAMARUKE_FIELD(r, gimmicks, bar_pivot_x);
  TAMARUKE_FIELD(r, gimmicks, bar_pivot_y);
  TAMARUKE_FIELD(r, gimmicks, bar_point_x);
  TAMARUKE_FIELD(r, gimmicks, bar_point_y);
  TAMARUKE_FIELD(r, gimmicks, bar_cell_col);
  TAMARUKE_FIELD(r, gimmicks, bar_cell_row);
  // A single value for the whole table, so it takes no index.
  TAMARUKE_FIELD(r, gimmicks, bar_touched_any);
}

}  // namespace tamaruke
