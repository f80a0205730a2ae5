#include "records/records.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace tamaruke {

namespace {

bool is_regular_file(const char* file) {
  struct stat st;
  return ::stat(file, &st) == 0 && S_ISREG(st.st_mode);
}

// While a replay plays, the record files live here: the game reads back what
// it wrote earlier in the same run, exactly as it did from disk when recorded.
bool replay_active = false;
RecordsState replay_files;

int* replay_file(const char* file) {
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
  const std::string tmp = std::string(file) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  for (int i = 0; i < count && ok; ++i) {
    int v = values[i];
    if (v < 0) v = 0;
    if (v > 9) v = 9;
    ok = std::fputc('0' + v, f) != EOF;
  }
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), file) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

void read_progress(RecordsState& r) { read_digit_file("system.txt", r.progress_digits, progress_file_digits); }
void read_best_tokens(RecordsState& r) { read_digit_file("system2.txt", r.best_tokens, record_file_digits); }
void read_best_life(RecordsState& r) { read_digit_file("system3.txt", r.best_life, record_file_digits); }
void read_best_time_1(RecordsState& r) { read_digit_file("tm1.txt", r.best_time_1, record_file_digits); }
void read_best_time_10(RecordsState& r) { read_digit_file("tm10.txt", r.best_time_10, record_file_digits); }
void read_best_time_100(RecordsState& r) { read_digit_file("tm100.txt", r.best_time_100, record_file_digits); }
void read_best_kills_1(RecordsState& r) { read_digit_file("ki1.txt", r.best_kills_1, record_file_digits); }
void read_best_kills_10(RecordsState& r) { read_digit_file("ki10.txt", r.best_kills_10, record_file_digits); }

void write_progress(const RecordsState& r) { write_digit_file("system.txt", r.progress_digits, progress_file_digits); }
void write_best_tokens(const RecordsState& r) { write_digit_file("system2.txt", r.best_tokens, record_file_digits); }
void write_best_life(const RecordsState& r) { write_digit_file("system3.txt", r.best_life, record_file_digits); }
void write_best_time_1(const RecordsState& r) { write_digit_file("tm1.txt", r.best_time_1, record_file_digits); }
void write_best_time_10(const RecordsState& r) { write_digit_file("tm10.txt", r.best_time_10, record_file_digits); }
void write_best_time_100(const RecordsState& r) { write_digit_file("tm100.txt", r.best_time_100, record_file_digits); }
void write_best_kills_1(const RecordsState& r) { write_digit_file("ki1.txt", r.best_kills_1, record_file_digits); }
void write_best_kills_10(const RecordsState& r) { write_digit_file("ki10.txt", r.best_kills_10, record_file_digits); }

int token_total_of(const RecordsState& r) {
  int total = 0;
  for (int k = 1; k <= 15; ++k) total += r.best_tokens[k];
  return total;
}

void load_all_records(RecordsState& r) {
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
