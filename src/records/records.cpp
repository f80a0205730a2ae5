/*
 * Keeps the player's records as small text files of digits, or in memory while a replay plays. The
 * named read and write functions pair one array of RecordsState with one file and a digit count,
 * and pass through read_digit_file and write_digit_file, which choose between disk and
 * replay_files. set_replay_records makes that choice, so it has to come before the reads and
 * writes meant for the replay. load_all_records fills the whole set at start-up.
 */
#include "records/records.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_places.h"

namespace tamaruke {

namespace {

// stat follows links, so a link to a regular file passes. A directory or a pipe is turned away
// before fopen, which could open the one and block on the other.
bool is_regular_file(const char* file) {
  struct stat st;
  return ::stat(file, &st) == 0 && S_ISREG(st.st_mode);
}

// Used for clearing temporary files. The same names appear again in replay_file and in the read
// and write functions, so a new record file has to be added in all of these places.
constexpr const char* record_file_names[] = {"system.txt", "system2.txt", "system3.txt", "tm1.txt",
                                             "tm10.txt",   "tm100.txt",   "ki1.txt",     "ki10.txt"};

// While a replay plays, the record files live here: the game reads back what
// it wrote earlier in the same run, exactly as it did from disk when recorded.
bool replay_active = false;
RecordsState replay_files;

// The records live in the user directory.
const char* at(const char* name) { return user_file(name).c_str(); }

int* replay_file(const char* path) {
  // Only the part after the last slash is compared, so a full path still finds its array. An
  // unknown name gives nullptr: a read then leaves values alone and a write still returns true.
  const char* slash = std::strrchr(path, '/');
  const char* file = slash ? slash + 1 : path;
  struct Entry {
    const char* name;
    int* digits;
  } const table[] = {{"system.txt", replay_files.progress_digits}, {"system2.txt", replay_files.best_tokens},
                     {"system3.txt", replay_files.best_life},      {"tm1.txt", replay_files.best_time_1},
                     {"tm10.txt", replay_files.best_time_10},      {"tm100.txt", replay_files.best_time_100},
                     {"ki1.txt", replay_files.best_kills_1},        {"ki10.txt", replay_files.best_kills_10}};
  for (const Entry& e : table)
    if (std::strcmp(e.name, file) == 0) return e.digits;
  return nullptr;
}

}  // namespace

void set_replay_records(const RecordsState* preset) {
  replay_active = preset != nullptr;
  // The preset is copied, so replay writes change the copy and not the caller's records; nullptr
  // resets the store.
  replay_files = preset ? *preset : RecordsState{};
}
bool replay_records_active() { return replay_active; }

void read_digit_file(const char* file, int* values, int count) {
  if (replay_active) {
    if (const int* digits = replay_file(file))
      for (int i = 0; i < count && i < record_entries; ++i) values[i] = digits[i];
    return;
  }
  if (!is_regular_file(file)) return;
  std::FILE* f = std::fopen(file, "rb");
  if (!f) return;
  for (int i = 0; i < count; ++i) {
    const int ch = std::fgetc(f);
    // Past the end fgetc returns EOF, which is not a digit and so becomes 0: a file holding 305
    // read with count 5 gives 3, 0, 5, 0, 0.
    values[i] = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
  }
  std::fclose(f);
}

bool write_digit_file(const char* file, const int* values, int count) {
  if (replay_active) {
    if (int* digits = replay_file(file))
      for (int i = 0; i < count && i < record_entries; ++i) digits[i] = values[i] < 0 ? 0 : values[i] > 9 ? 9 : values[i];
    return true;
  }
  char digits[record_entries];
  // Keeps n within the buffer. The digits get no terminator, because the length is passed along
  // with them.
  const int n = count < 0 ? 0 : count > record_entries ? record_entries : count;
  for (int i = 0; i < n; ++i) digits[i] = static_cast<char>('0' + (values[i] < 0 ? 0 : values[i] > 9 ? 9 : values[i]));
  return write_file_atomically(file, digits, static_cast<std::size_t>(n));
}

// Progress is the odd one out with 30 digits; the other seven files hold 37.
void read_progress(RecordsState& r) { read_digit_file(at("system.txt"), r.progress_digits, progress_file_digits); }
void read_best_tokens(RecordsState& r) { read_digit_file(at("system2.txt"), r.best_tokens, record_file_digits); }
void read_best_life(RecordsState& r) { read_digit_file(at("system3.txt"), r.best_life, record_file_digits); }
void read_best_time_1(RecordsState& r) { read_digit_file(at("tm1.txt"), r.best_time_1, record_file_digits); }
void read_best_time_10(RecordsState& r) { read_digit_file(at("tm10.txt"), r.best_time_10, record_file_digits); }
void read_best_time_100(RecordsState& r) { read_digit_file(at("tm100.txt"), r.best_time_100, record_file_digits); }
void read_best_kills_1(RecordsState& r) { read_digit_file(at("ki1.txt"), r.best_kills_1, record_file_digits); }
void read_best_kills_10(RecordsState& r) { read_digit_file(at("ki10.txt"), r.best_kills_10, record_file_digits); }

void write_progress(const RecordsState& r) { write_digit_file(at("system.txt"), r.progress_digits, progress_file_digits); }
void write_best_tokens(const RecordsState& r) { write_digit_file(at("system2.txt"), r.best_tokens, record_file_digits); }
void write_best_life(const RecordsState& r) { write_digit_file(at("system3.txt"), r.best_life, record_file_digits); }
void write_best_time_1(const RecordsState& r) { write_digit_file(at("tm1.txt"), r.best_time_1, record_file_digits); }
void write_best_time_10(const RecordsState& r) { write_digit_file(at("tm10.txt"), r.best_time_10, record_file_digits); }
void write_best_time_100(const RecordsState& r) { write_digit_file(at("tm100.txt"), r.best_time_100, record_file_digits); }
void write_best_kills_1(const RecordsState& r) { write_digit_file(at("ki1.txt"), r.best_kills_1, record_file_digits); }
void write_best_kills_10(const RecordsState& r) { write_digit_file(at("ki10.txt"), r.best_kills_10, record_file_digits); }

int token_total_of(const RecordsState& r) {
  int total = 0;
  // Entry 0 is left out; with digits up to 9 the total can reach 15 * 9 = 135.
  for (int k = 1; k <= 15; ++k) total += r.best_tokens[k];
  return total;
}

void remove_leftover_record_temps() {
  for (const char* name : record_file_names) ::unlink(atomic_temp_of(user_file(name)).c_str());
}

void load_all_records(RecordsState& r) {
  // A write cut short by a crash leaves its temporary file behind; the
  // record itself is still whole, so the leftover only needs clearing away.
  if (!replay_active) remove_leftover_record_temps();
  // Reading a missing file leaves its array as it was, so these are zeroed first.
  for (int i = 0; i < record_entries; ++i) {
    r.best_tokens[i] = 0;
    r.best_life[i] = 0;
    r.best_time_1[i] = 0;
    r.best_time_10[i] = 0;
    r.best_time_100[i] = 0;
  }
  read_progress(r);
  read_best_tokens(r);
  read_best_life(r);
  read_best_time_1(r);
  read_best_time_10(r);
  read_best_time_100(r);
  read_best_kills_1(r);
  read_best_kills_10(r);
}

}  // namespace tamaruke
