/*
 * Support code shared by the tests, covering scratch directories, map files, a log held in memory,
 * replay checks, child processes and a headless game. Map files are written by relative path, so a
 * TempDir has to be alive first: it makes its own directory the current one. CallLog picks drawing
 * and sound calls out of logged text lines, and Game passes a caller's stream to the platform as
 * its draw log. Replay rows are parsed from a table, then played and compared field by field.
 */
#include "test_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "flow/flow.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"

namespace tamaruke::test {

// The working directory belongs to the whole process, so nested objects must be destroyed in
// reverse order for each to restore the right one.
TempDir::TempDir() {
  char cwd[4096];
  previous_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
  // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/tamaruke-test-XXXXXX";
  if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  if (::chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

TempDir::~TempDir() {
  // Leaves the directory before deleting it; if the way back fails, the tree is kept. Symbolic
  // links inside are removed without touching their targets.
  if (::chdir(previous_.c_str()) != 0) return;
  const std::string cmd = "rm -rf '" + path_ + "'";
  [[maybe_unused]] const int rc = std::system(cmd.c_str());
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// A file that cannot be opened reads as an empty string, so callers that must tell the two apart
// check file_exists first.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool file_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

MapBuilder::MapBuilder() : rows_(120, std::string(600, '0')) {}

// Both at() calls check the range: a cell off the map throws std::out_of_range, as does a negative
// index, which the cast turns into a huge one.
MapBuilder& MapBuilder::put(int row, int col, char symbol) {
  rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)) = symbol;
  return *this;
}

// Both corners are included, so rows 56-63 by columns 76-83 set 64 cells. Later calls overwrite
// earlier ones, and reversed corners set nothing.
MapBuilder& MapBuilder::fill(int row0, int col0, int row1, int col1, char symbol) {
  for (int r = row0; r <= row1; ++r)
    for (int c = col0; c <= col1; ++c) put(r, c, symbol);
  return *this;
}

std::string MapBuilder::text() const {
  std::string out;
  for (const std::string& row : rows_) out += row + "\n";
  return out;
}

// File numbers start at zero: stage 1 goes to moji0.txt in the current directory.
void MapBuilder::write(int stage) const { write_file("moji" + std::to_string(stage - 1) + ".txt", text()); }

CallLog::CallLog() { file_ = ::open_memstream(&buffer_, &size_); }

CallLog::~CallLog() {
  // The stream must be closed before its buffer is freed, because closing may still write to or
  // move the buffer.
  if (file_) std::fclose(file_);
  std::free(buffer_);
}

std::vector<std::string> CallLog::lines() {
  // buffer_ and size_ are only brought up to date by a flush or close.
  std::fflush(file_);
  std::vector<std::string> out;
  std::istringstream in(std::string(buffer_, size_));
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// A line matches when it holds every fragment, in whatever order; an empty list matches all lines.
std::vector<std::string> CallLog::matching(std::initializer_list<const char*> fragments) {
  std::vector<std::string> out;
  for (const std::string& line : lines()) {
    bool all = true;
    for (const char* f : fragments) all = all && line.find(f) != std::string::npos;
    if (all) out.push_back(line);
  }
  return out;
}

size_t CallLog::plays(const std::string& sound) {
  const std::string fragment = "\"op\":\"play\",\"sound\":\"" + sound + "\"";
  return matching({fragment.c_str()}).size();
}

size_t CallLog::draws(const std::string& sheet, int tile) {
  // The trailing comma ends the number, so tile 1 does not also count tile 12.
  const std::string fragment = "\"sheet\":\"" + sheet + "\",\"tile\":" + std::to_string(tile) + ",";
  return matching({fragment.c_str()}).size();
}

size_t CallLog::draws_at(const std::string& sheet, int tile, int x, int y) {
  const std::string fragment = "\"sheet\":\"" + sheet + "\",\"tile\":" + std::to_string(tile) +
                               ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
  return matching({fragment.c_str()}).size();
}

std::vector<int> CallLog::tiles(const std::string& sheet) {
  std::vector<int> out;
  const std::string fragment = "\"sheet\":\"" + sheet + "\",\"tile\":";
  for (const std::string& line : lines()) {
    const size_t at = line.find(fragment);
    if (at != std::string::npos) out.push_back(std::stoi(line.substr(at + fragment.size())));
  }
  return out;
}

bool parse_replay_table(const std::string& text, std::vector<ReplayRow>& rows, std::string& error) {
  std::istringstream table(text);
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    ReplayRow r;
    std::string bar, extra;
    in >> r.name >> r.stage >> r.seed >> r.passes >> bar >> r.cleared >> r.tokens >> r.life >> r.kills >> r.seconds >>
        r.hash;
    // The bar must stand between inputs and results, and a leftover word fails the row. Rows
    // parsed before a bad one stay in the list.
    if (!in || bar != "|" || (in >> extra)) {
      error = "bad table row: " + line;
      return false;
    }
    rows.push_back(r);
  }
  return true;
}

std::string replay_row_line(const ReplayRow& r) {
  std::ostringstream out;
  out << r.name << ' ' << r.stage << ' ' << r.seed << ' ' << r.passes << " | " << r.cleared << ' ' << r.tokens << ' '
      << r.life << ' ' << r.kills << ' ' << r.seconds << ' ' << r.hash;
  return out.str();
}

// Returns an empty string when all agrees, otherwise one line per mismatch. final_state is filled
// even if play fails, but not if loading does.
std::string check_replay_row(const ReplayRow& row, const std::string& replay_dir, GameState* final_state) {
  Replay r;
  std::string error;
  if (!load_replay(replay_dir + "/" + row.name + ".replay", r, error)) return row.name + ": " + error;
  std::ostringstream problems;
  auto expect = [&](const char* what, const auto& want, const auto& got) {
    if (!(want == got)) problems << row.name << ": " << what << " " << got << ", the table says " << want << "\n";
  };
  expect("replay stage", row.stage, r.stage);
  expect("replay seed", row.seed, static_cast<unsigned long long>(r.seed));
  expect("replay passes", row.passes, r.passes());
  HeadlessPlatform hp(HeadlessOptions{});
  auto g = std::make_unique<GameState>();
  const ReplayOutcome out = play_replay(r, hp, *g, false, [&hp](int k) { hp.begin_pass(k); });
  if (final_state) *final_state = *g;
  if (!out.ok) {
    problems << row.name << ": " << out.error << "\n";
    return problems.str();
  }
  expect("passes played", row.passes, out.passes);
  expect("stage", row.stage, out.stage);
  expect("cleared", row.cleared, std::string(out.cleared ? "true" : "false"));
  expect("tokens", row.tokens, out.tokens);
  expect("life", row.life, out.life);
  expect("kills", row.kills, out.kills);
  expect("stage_seconds", row.seconds, out.stage_seconds);
  char got[20];
  // Padded to 16 digits because the table's hash is compared as text.
  std::snprintf(got, sizeof got, "%016" PRIx64, out.hash);
  expect("final hash", row.hash, std::string(got));
  return problems.str();
}

SimRun run_sim_binary(const std::string& args) { return run_program(std::string(TAMARUKE_SIM) + " " + args); }

SimRun run_program(const std::string& command) {
  const std::string cmd = command + " 2>&1";
  SimRun r{0, ""};
  std::FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int raw = ::pclose(p);
  // A child ended by a signal has no exit code and reports -1, like a failed popen.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

Game::Game(std::vector<int> input, int log_pass, std::FILE* log, unsigned long long seed) {
  HeadlessOptions options;
  options.input = std::move(input);
  options.draw_log_pass = log_pass;
  options.draw_log = log;
  platform = std::make_unique<HeadlessPlatform>(std::move(options));
  state = std::make_unique<GameState>();
  seed_random(state->rng, seed);
  if (startup(*state, *platform) != 0) throw std::runtime_error("headless start-up failed");
}

bool Game::pass() {
  platform->begin_pass(++pass_number);
  return main_pass(*state, *platform);
}

void Game::passes(int n) {
  PassLoop loop;
  loop.last = n;
  // Ignores the loop's own number and carries on from pass_number, so after two pass() calls the
  // next pass begun is 3.
  loop.before = [this](int) {
    platform->begin_pass(++pass_number);
    return PassStep::run;
  };
  loop.after = [](int, bool) { return true; };
  run_passes(*state, *platform, loop);
}

void Game::enter_stage(int stage) { enter_stage_directly(*state, stage); }

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of data
  // header, plus samples. 100 samples give 236.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return static_cast<bool>(out);
}

}  // namespace tamaruke::test
