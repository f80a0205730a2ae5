/*
 * Enters each member of RecordsState in the field registry under records, in struct order.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_records_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, records, progress_digits);
  TAMARUKE_FIELD(r, records, best_tokens);
  TAMARUKE_FIELD(r, records, best_life);
  // A time is split over three arrays by decimal place: digits 5, 2 and 1 here stand for 125.
  TAMARUKE_FIELD(r, records, best_time_1);
  TAMARUKE_FIELD(r, records, best_time_10);
  TAMARUKE_FIELD(r, records, best_time_100);
  TAMARUKE_FIELD(r, records, best_kills_1);
  TAMARUKE_FIELD(r, records, best_kills_10);
  TAMARUKE_FIELD(r, records, new_life_record_stage);
  TAMARUKE_FIELD(r, records, new_token_record_stage);
  TAMARUKE_FIELD(r, records, new_kill_record_stage);
  TAMARUKE_FIELD(r, records, new_time_record_stage);
}

}  // namespace tamaruke
