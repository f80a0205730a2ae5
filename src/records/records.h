// The eight record files: a plain row of decimal digits, one per entry.
#pragma once

#include <string>

#include "core/records_state.h"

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

// The eight files as bits, for writing several of them as one set.
enum RecordFile : unsigned {
  record_progress = 1u << 0,
  record_tokens = 1u << 1,
  record_life = 1u << 2,
  record_time_1 = 1u << 3,
  record_time_10 = 1u << 4,
  record_time_100 = 1u << 5,
  record_kills_1 = 1u << 6,
  record_kills_10 = 1u << 7,
};
// The eight files in RecordFile bit order: name, digits, and where their
// digits live in memory.
struct RecordSetFile {
  const char* name;
  int digits;
  const int* (*values)(const RecordsState&);
};
inline constexpr int record_set_file_count = 8;
extern const RecordSetFile record_set_files[record_set_file_count];

// The small file that names a set of record files while it is being put in
// place, in the user directory.
inline constexpr char record_journal_name[] = "records.journal";

// Writes the named files (RecordFile bits) as one set: after a crash at any
// moment either all of them hold the new digits or all the old. Each new
// file is written beside its record ("<target>.new") and flushed, then the
// journal naming them is put in place, the files are renamed over the
// records, the directories flushed and the journal removed; start-up
// finishes a set whose journal is there and drops one whose journal is not.
// A failure leaves the old records, says once on the terminal which file
// failed and why, and is kept for record_save_problem until a set is
// written. True when the whole set is on disk.
bool write_record_set(const RecordsState& r, unsigned files);
// Empty after a successful write; else "FILE: reason" of the last failure.
const std::string& record_save_problem();
// Start-up: puts a set whose journal names it fully in place, or removes
// the new files of a set that never got its journal.
void settle_record_set();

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
