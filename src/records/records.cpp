/*
 * Loads and saves the player's records as small text files holding one digit character per value.
 * A set of files is replaced as a unit: new contents go beside the old files, a journal naming
 * them is written, and only then are they renamed into place. Loading first finishes or discards a
 * set that was interrupted, then reads the files. While a replay is active, reads and writes go to
 * a copy in memory and the disk records stay untouched.
 */
#include "records/records.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_places.h"

namespace tamaruke {

namespace {

// Used to find leftover temporary files. A new record file has to be added here, in the table of
// replay_file and in record_set_files.
constexpr const char* record_file_names[] = {"system.txt", "system2.txt", "system3.txt", "tm1.txt",
                                             "tm10.txt",   "tm100.txt",   "ki1.txt",     "ki10.txt"};

// While a replay plays, the record files live here: the game reads back what
// it wrote earlier in the same run, exactly as it did from disk when recorded.
bool replay_active = false;
RecordsState replay_files;

// The records live in the user directory.
const char* at(const char* name) { return user_file(name).c_str(); }

// Matches only the part after the last slash, so a full path and a bare name find the same entry.
// An unknown name gives nullptr; reads then leave the values alone and writes do nothing.
int* replay_file(const char* path) {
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

// The preset is copied, so writes during the replay do not reach the caller's records. Passing
// null ends replay mode and clears the copy.
void set_replay_records(const RecordsState* preset) {
  replay_active = preset != nullptr;
  replay_files = preset ? *preset : RecordsState{};
}
bool replay_records_active() { return replay_active; }

// If the file cannot be read, the values keep what they held, so callers set their defaults first.
// Once it is read, each of the count values is set: the text "70x" with a count of 4 gives 7, 0,
// 0, 0.
void read_digit_file(const char* file, int* values, int count) {
  if (replay_active) {
    if (const int* digits = replay_file(file))
      for (int i = 0; i < count && i < record_entries; ++i) values[i] = digits[i];
    return;
  }
  std::string text, why;
  const ReadStatus st = read_regular_file(file, count > 0 ? static_cast<std::size_t>(count) : 0, text, why);
  if (st == ReadStatus::refused) tell_file_problem(file, why + ", not read as a record");
  if (st != ReadStatus::ok) return;
  for (int i = 0; i < count; ++i) {
    // A position past the end of the text becomes -1, which fails the digit test and so reads as
    // 0.
    const int ch = static_cast<std::size_t>(i) < text.size() ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) : -1;
    values[i] = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
  }
}

// Values are held to one digit, so 12 is stored as 9 and -3 as 0. In replay mode the result is
// true even for a name that matches no entry.
bool write_digit_file(const char* file, const int* values, int count) {
  if (replay_active) {
    if (int* digits = replay_file(file))
      for (int i = 0; i < count && i < record_entries; ++i) digits[i] = values[i] < 0 ? 0 : values[i] > 9 ? 9 : values[i];
    return true;
  }
  char digits[record_entries];
  // The count is limited to the size of the buffer above.
  const int n = count < 0 ? 0 : count > record_entries ? record_entries : count;
  for (int i = 0; i < n; ++i) digits[i] = static_cast<char>('0' + (values[i] < 0 ? 0 : values[i] > 9 ? 9 : values[i]));
  return write_file_atomically(file, digits, static_cast<std::size_t>(n));
}

void read_progress(RecordsState& r) { read_digit_file(at("system.txt"), r.progress_digits, progress_file_digits); }
void read_best_tokens(RecordsState& r) { read_digit_file(at("system2.txt"), r.best_tokens, record_file_digits); }
void read_best_life(RecordsState& r) { read_digit_file(at("system3.txt"), r.best_life, record_file_digits); }
void read_best_time_1(RecordsState& r) { read_digit_file(at("tm1.txt"), r.best_time_1, record_file_digits); }
void read_best_time_10(RecordsState& r) { read_digit_file(at("tm10.txt"), r.best_time_10, record_file_digits); }
void read_best_time_100(RecordsState& r) { read_digit_file(at("tm100.txt"), r.best_time_100, record_file_digits); }
void read_best_kills_1(RecordsState& r) { read_digit_file(at("ki1.txt"), r.best_kills_1, record_file_digits); }
void read_best_kills_10(RecordsState& r) { read_digit_file(at("ki10.txt"), r.best_kills_10, record_file_digits); }

// These replace one file each, without the journal, and drop the result. Files that must agree
// with one another go through write_record_set.
void write_progress(const RecordsState& r) { write_digit_file(at("system.txt"), r.progress_digits, progress_file_digits); }
void write_best_tokens(const RecordsState& r) { write_digit_file(at("system2.txt"), r.best_tokens, record_file_digits); }
void write_best_life(const RecordsState& r) { write_digit_file(at("system3.txt"), r.best_life, record_file_digits); }
void write_best_time_1(const RecordsState& r) { write_digit_file(at("tm1.txt"), r.best_time_1, record_file_digits); }
void write_best_time_10(const RecordsState& r) { write_digit_file(at("tm10.txt"), r.best_time_10, record_file_digits); }
void write_best_time_100(const RecordsState& r) { write_digit_file(at("tm100.txt"), r.best_time_100, record_file_digits); }
void write_best_kills_1(const RecordsState& r) { write_digit_file(at("ki1.txt"), r.best_kills_1, record_file_digits); }
void write_best_kills_10(const RecordsState& r) { write_digit_file(at("ki10.txt"), r.best_kills_10, record_file_digits); }

// The order here gives the bit numbers of the mask passed to write_record_set: a mask of 9, bits 0
// and 3, selects system.txt and tm1.txt. The journal stores names, not positions. Each accessor
// returns a pointer into the state it is given, valid only while that state lives.
const RecordSetFile record_set_files[record_set_file_count] = {
    {"system.txt", progress_file_digits, [](const RecordsState& r) -> const int* { return r.progress_digits; }},
    {"system2.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_tokens; }},
    {"system3.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_life; }},
    {"tm1.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_time_1; }},
    {"tm10.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_time_10; }},
    {"tm100.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_time_100; }},
    {"ki1.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_kills_1; }},
    {"ki10.txt", record_file_digits, [](const RecordsState& r) -> const int* { return r.best_kills_10; }},
};

namespace {
// A journal with any other first line is not accepted, so changing this text makes an unfinished
// set from before the change be discarded.
constexpr char journal_head[] = "tamaruke-records 1";

// Keeps the latest failure until a later set is written completely.
std::string save_problem;

// The new file lies in the target's own directory, so the rename does not cross file systems.
std::string new_file_of(const std::string& target) { return target + ".new"; }

void failed(const std::string& file, const std::string& why) {
  save_problem = file + ": " + why;
  tell_file_problem(file, "records could not be saved: " + why);
}

// The journal's names, when it is whole: the head line, record names, "end".
bool parse_journal(const std::string& text, std::vector<int>& files) {
  // The lines "tamaruke-records 1", "system.txt", "tm1.txt" and "end" give positions 0 and 3. The
  // list may be partly filled when the result is false, so it counts only on true.
  files.clear();
  std::size_t at = 0;
  bool head = false;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;  // cut short
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!head) {
      if (line != journal_head) return false;
      head = true;
      continue;
    }
    // Text after the end line makes the journal invalid.
    if (line == "end") return at == text.size();
    int found = -1;
    for (int i = 0; i < record_set_file_count; ++i)
      if (line == record_set_files[i].name) found = i;
    // One unknown name rejects the whole journal, so a set is not finished in part.
    if (found < 0) return false;
    files.push_back(found);
  }
  return false;
}

void drop_new_files() {
  for (const RecordSetFile& f : record_set_files) {
    std::string why;
    const std::string target = checked_write_target(user_file(f.name), why);
    if (target.empty()) continue;
    struct stat st;
    const std::string fresh = new_file_of(target);
    // lstat looks at the entry itself, so a symbolic link or directory under this name is left
    // alone.
    if (::lstat(fresh.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(fresh.c_str());
  }
}

}  // namespace

const std::string& record_save_problem() { return save_problem; }

// Brings the directory back to one consistent set, either by finishing the renames a whole journal
// names or by discarding the new files. It can be repeated after an interruption: a file already
// renamed has no new file left and is passed over.
void settle_record_set() {
  const std::string& journal = user_file(record_journal_name);
  std::string text, why;
  const ReadStatus st = read_regular_file(journal, 4096, text, why);
  std::vector<int> files;
  if (st == ReadStatus::refused) tell_file_problem(journal, why + ", not read");
  if (st == ReadStatus::ok && parse_journal(text, files)) {
    // Every new file was on disk before the journal was: finish the set.
    for (int i : files) {
      const std::string target = checked_write_target(user_file(record_set_files[i].name), why);
      if (target.empty()) continue;
      const std::string fresh = new_file_of(target);
      struct stat fs;
      if (::lstat(fresh.c_str(), &fs) == 0 && S_ISREG(fs.st_mode) && std::rename(fresh.c_str(), target.c_str()) == 0)
        flush_directory_of(target);
    }
  }
  // No whole journal: the set never began to replace anything, so its new
  // files go and the old records stand.
  drop_new_files();
  // The journal goes last, so a crash during the renames above still finds it at the next start.
  if (st == ReadStatus::ok) {
    ::unlink(journal.c_str());
    flush_directory_of(journal);
  }
}

// Each set bit of the mask selects one entry of record_set_files. A false result before the
// journal is written means the old records still stand; after that, some files may already be
// replaced and the journal remains.
bool write_record_set(const RecordsState& r, unsigned files) {
  // The memory copy needs no journal, so the selected files are written directly.
  if (replay_active) {
    for (int i = 0; i < record_set_file_count; ++i)
      if (files & (1u << i)) write_digit_file(user_file(record_set_files[i].name).c_str(), record_set_files[i].values(r), record_set_files[i].digits);
    return true;
  }
  // A journal left by a set that did not finish would otherwise name the
  // new files of this one before they are whole.
  settle_record_set();
  // An empty string marks a file outside this set, and the later loops rely on that. All targets
  // are checked before the first new file is written, so a bad one stops the set with nothing to
  // undo.
  std::string targets[record_set_file_count];
  std::string why;
  for (int i = 0; i < record_set_file_count; ++i) {
    if (!(files & (1u << i))) continue;
    const std::string& path = user_file(record_set_files[i].name);
    targets[i] = checked_write_target(path, why);
    if (targets[i].empty()) {
      failed(path, why);
      return false;
    }
  }
  std::string journal_text = std::string(journal_head) + "\n";
  for (int i = 0; i < record_set_file_count; ++i) {
    if (targets[i].empty()) continue;
    // The digit counts in the table must not exceed record_entries, the size of this buffer.
    char digits[record_entries];
    const int* v = record_set_files[i].values(r);
    for (int k = 0; k < record_set_files[i].digits; ++k) digits[k] = static_cast<char>('0' + (v[k] < 0 ? 0 : v[k] > 9 ? 9 : v[k]));
    // Only new files exist at this point, so removing them undoes everything.
    if (!write_fresh_file(new_file_of(targets[i]), digits, static_cast<std::size_t>(record_set_files[i].digits), why)) {
      failed(user_file(record_set_files[i].name), why);
      drop_new_files();
      return false;
    }
    journal_text += std::string(record_set_files[i].name) + "\n";
  }
  journal_text += "end\n";
  const std::string& journal = user_file(record_journal_name);
  // The journal must come after all the new files are complete, because a start that finds it will
  // rename them without checking their contents.
  if (!write_file_atomically(journal, journal_text.data(), journal_text.size(), &why)) {
    failed(journal, why);
    drop_new_files();
    return false;
  }
  // From here the set counts as written: a crash is finished at start-up.
  bool ok = true;
  // A failed rename does not stop the others, but only the first failure is reported.
  for (int i = 0; i < record_set_file_count; ++i) {
    if (targets[i].empty()) continue;
    if (std::rename(new_file_of(targets[i]).c_str(), targets[i].c_str()) != 0) {
      if (ok) failed(user_file(record_set_files[i].name), std::strerror(errno));
      ok = false;
    }
  }
  // The renames are flushed before the journal is removed; otherwise a crash could lose a rename
  // together with the record that it was due.
  for (int i = 0; i < record_set_file_count; ++i)
    if (!targets[i].empty()) flush_directory_of(targets[i]);
  if (!ok) return false;  // the journal stays, for the next start to finish
  ::unlink(journal.c_str());
  flush_directory_of(journal);
  save_problem.clear();
  return true;
}

// Entry 0 is not part of the total.
int token_total_of(const RecordsState& r) {
  int total = 0;
  for (int k = 1; k <= 15; ++k) total += r.best_tokens[k];
  return total;
}

// These are the temporary files of single atomic writes, the journal's included. The ".new" files
// of a set are left to settle_record_set, which can tell whether they are still needed.
void remove_leftover_record_temps() {
  for (const char* name : record_file_names) {
    const std::string tmp = atomic_temp_of(user_file(name));
    if (!tmp.empty()) ::unlink(tmp.c_str());
  }
  const std::string tmp = atomic_temp_of(user_file(record_journal_name));
  if (!tmp.empty()) ::unlink(tmp.c_str());
}

void load_all_records(RecordsState& r) {
  // A write cut short by a crash leaves its temporary file behind; the
  // record itself is still whole, so the leftover only needs clearing away.
  if (!replay_active) {
    remove_leftover_record_temps();
    // Has to run before the reads below, or they could mix old and new files of an interrupted
    // set.
    settle_record_set();
  }
  // Zeroed first because read_digit_file changes nothing when a file is missing or refused.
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
