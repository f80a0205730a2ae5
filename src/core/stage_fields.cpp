/*
 * Enters stage values and the twelve grids in the field registry, under two groups: stage for
 * StageState and grids for StageGrids. The raw characters of the last map load, map_read_buffer,
 * are not entered.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_stage_fields(FieldRegistry& r) {
  // This table belongs here despite its constant-looking defaults, because placing a boss changes
  // it during a run.
  TAMARUKE_FIELD(r, stage, stage_scroll_mode_table);
  TAMARUKE_FIELD(r, stage, spawn_angle);
  TAMARUKE_FIELD(r, stage, tint_alpha);
  TAMARUKE_FIELD(r, grids, map_codes);
  TAMARUKE_FIELD(r, grids, map_scratch);
  TAMARUKE_FIELD(r, grids, pickup_scratch);
  TAMARUKE_FIELD(r, grids, pickup_grid);
  TAMARUKE_FIELD(r, grids, body_marks);
  TAMARUKE_FIELD(r, grids, enemy_slot_marks);
  TAMARUKE_FIELD(r, grids, machine_solid_marks);
  TAMARUKE_FIELD(r, grids, machine_slot_marks);
  TAMARUKE_FIELD(r, grids, walker_slot_marks);
  TAMARUKE_FIELD(r, grids, platform_solid_marks);
  TAMARUKE_FIELD(r, grids, platform_marks);
  TAMARUKE_FIELD(r, grids, player_marks);
}

}  // namespace tamaruke
