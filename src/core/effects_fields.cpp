/*
 * Enters each member of EffectsState in the registry under its own name, so that text such as
 * popup_x[2] can be resolved to a place in GameState. field_registry() calls this once while
 * building its table; a member left out here stays unknown to resolve().
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_effects_fields(FieldRegistry& r) {
  // The macro reads the extent from the member's type: with 200 spark slots, spark_x[199] resolves
  // and spark_x[200] is refused.
  TAMARUKE_FIELD(r, effects, spark_timer);
  TAMARUKE_FIELD(r, effects, spark_x);
  TAMARUKE_FIELD(r, effects, spark_y);
  TAMARUKE_FIELD(r, effects, puff_timer);
  TAMARUKE_FIELD(r, effects, puff_x);
  TAMARUKE_FIELD(r, effects, puff_y);
  TAMARUKE_FIELD(r, effects, stage_start_ms);
  TAMARUKE_FIELD(r, effects, stage_seconds);
  TAMARUKE_FIELD(r, effects, time_digit_1);
  TAMARUKE_FIELD(r, effects, time_digit_10);
  TAMARUKE_FIELD(r, effects, time_digit_100);
  TAMARUKE_FIELD(r, effects, turn_phase);
  TAMARUKE_FIELD(r, effects, turn_angle);
  TAMARUKE_FIELD(r, effects, turn_image);
  TAMARUKE_FIELD(r, effects, world_turned);
  TAMARUKE_FIELD(r, effects, popup_kind);
  TAMARUKE_FIELD(r, effects, popup_x);
  TAMARUKE_FIELD(r, effects, popup_y);
  TAMARUKE_FIELD(r, effects, popup_timer);
}

}  // namespace tamaruke
