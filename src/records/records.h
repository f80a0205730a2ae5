// The eight record files: a plain row of decimal digits, one per entry.
#pragma once

#include "records/records_state.h"

namespace tamaruke {

inline constexpr int progress_file_digits = 30;
inline constexpr int record_file_digits = 37;

// Reads count digits into values. A missing or unreadable file (or a
// directory) leaves values unchanged; characters that are not digits, and
// those past the end of a short file, read as 0.
void read_digit_file(const char* file, int* values, int count);
// Writes count digits, replacing the file atomically (temporary file, flushed,
// renamed, directory flushed), so a crash or power cut never leaves a
// truncated record; a symlinked record is written through to its target. Values are
// clamped to 0..9. Returns false (and leaves the old file) when it cannot write.
bool write_digit_file(const char* file, const int* values, int count);

void read_progress(RecordsState& r);
void read_best_tokens(RecordsState& r);
void read_best_life(RecordsState& r);
void read_best_time_1(RecordsState& r);
void read_best_time_10(RecordsState& r);
void read_best_time_100(RecordsState& r);
void read_best_kills_1(RecordsState& r);
void read_best_kills_10(RecordsState& r);

void write_progress(const RecordsState& r);
void write_best_tokens(const RecordsState& r);
void write_best_life(const RecordsState& r);
void write_best_time_1(const RecordsState& r);
void write_best_time_10(const RecordsState& r);
void write_best_time_100(const RecordsState& r);
void write_best_kills_1(const RecordsState& r);
void write_best_kills_10(const RecordsState& r);

// Sum of the best tokens of stages 1..15: above 69 it unlocks the extra stage.
int token_total_of(const RecordsState& r);

// While a replay plays, the record files are kept in memory, starting from
// the contents the replay holds: reads and writes go there, so the run sees
// what it saw when recorded and the player's files are never touched.
// nullptr goes back to the files.
void set_replay_records(const RecordsState* preset);
bool replay_records_active();

// Deletes the temporary files of record writes that never finished.
void remove_leftover_record_temps();

// Start-up: removes leftover temporary files, clears the record arrays and reads all eight files in order.
void load_all_records(RecordsState& r);

}  // namespace tamaruke
