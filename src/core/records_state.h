// Progress and best records, one decimal digit per entry.
#pragma once

namespace tamaruke {

inline constexpr int record_entries = 100;

struct RecordsState {
  int progress_digits[record_entries] = {};  // [0] * 10 + [1] = highest unlocked stage
  int best_tokens[record_entries] = {};
  int best_life[record_entries] = {};
  int best_time_1[record_entries] = {}, best_time_10[record_entries] = {}, best_time_100[record_entries] = {};
  int best_kills_1[record_entries] = {}, best_kills_10[record_entries] = {};
  // Stage whose record was just set or equalled (shown highlighted), 0 for none.
  int new_life_record_stage = 0, new_token_record_stage = 0, new_kill_record_stage = 0,
      new_time_record_stage = 0;
};

}  // namespace tamaruke
