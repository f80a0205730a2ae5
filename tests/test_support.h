// Shared fixtures: a scratch working directory, tiny map files built in code,
// and a headless game whose platform calls can be captured as JSON lines.
#pragma once

#include <cstdio>
#include <memory>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "platform/headless_platform.h"

namespace tamaruke::test {

// Creates a fresh directory and makes it the working directory for the
// lifetime of the object; the previous working directory is restored after.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_, previous_;
};

void write_file(const std::string& path, const std::string& content);
// A 16-bit mono PCM WAV file of the samples; false when it could not be written.
bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples, int rate);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

// A stage map: 120 rows of 600 cells ('0' = empty), written as lines.
class MapBuilder {
 public:
  MapBuilder();
  MapBuilder& put(int row, int col, char symbol);
  MapBuilder& fill(int row0, int col0, int row1, int col1, char symbol);  // inclusive
  // Writes "moji<stage-1>.txt" in the working directory.
  void write(int stage) const;
  std::string text() const;

 private:
  std::vector<std::string> rows_;
};

// Collects the platform calls of the passes being logged.
class CallLog {
 public:
  CallLog();
  ~CallLog();
  std::FILE* file() { return file_; }
  std::vector<std::string> lines();  // flushes and splits
  // Lines containing every fragment, e.g. {"\"sheet\":\"map6.bmp\"", "\"tile\":41,"}.
  std::vector<std::string> matching(std::initializer_list<const char*> fragments);
  // How often a sound was played; how often a tile was drawn (anywhere, or at a spot).
  size_t plays(const std::string& sound);
  size_t draws(const std::string& sheet, int tile);
  size_t draws_at(const std::string& sheet, int tile, int x, int y);
  // The tiles drawn from one sheet, in drawing order.
  std::vector<int> tiles(const std::string& sheet);

 private:
  std::FILE* file_ = nullptr;
  char* buffer_ = nullptr;
  size_t size_ = 0;
};

// A headless game after start-up. The platform logs calls made while its pass
// number equals log_pass (0 logs start-up); input[k-1] is the mask of pass k.
struct Game {
  explicit Game(std::vector<int> input = {}, int log_pass = -1, std::FILE* log = nullptr, unsigned long long seed = 1);
  // Runs one main-loop pass (numbered from 1); returns main_pass's result.
  bool pass();
  // Runs n passes through the game's own pass loop.
  void passes(int n);
  // Enters play of a stage the way the select screen does.
  void enter_stage(int stage);

  std::unique_ptr<GameState> state;
  std::unique_ptr<HeadlessPlatform> platform;
  int pass_number = 0;
  GameState& g() { return *state; }
};

// A row of a replay table (tests/replays/expected.txt, tests/stage-proofs/expected.txt):
//   name stage seed passes | cleared tokens life kills stage_seconds hash
struct ReplayRow {
  std::string name;
  int stage = 0, passes = 0;
  unsigned long long seed = 0;
  std::string cleared, hash;
  int tokens = -1, life = -1, kills = -1, seconds = -1;
};
// Rows of a table; '#' lines and blank lines are skipped. A malformed row
// fails with a message quoting it.
bool parse_replay_table(const std::string& text, std::vector<ReplayRow>& rows, std::string& error);
// One row's line as the table writes it.
std::string replay_row_line(const ReplayRow& row);

// Plays name.replay from replay_dir headless in the working directory (which
// must hold the stage maps) and compares it with its row. Empty when all
// agrees; otherwise every difference, each naming the row. A run that goes
// out of step names the first check pass that differed. final_state, when
// given, receives the state the playback ended in.
std::string check_replay_row(const ReplayRow& row, const std::string& replay_dir, GameState* final_state = nullptr);

// tamaruke-sim as a program: its exit status and everything it printed.
struct SimRun {
  int status;
  std::string out;
};
SimRun run_sim_binary(const std::string& args);
// Any shell command line, the same way (stderr merged into the output).
SimRun run_program(const std::string& command);

// A started game whose platform logs every call: tests call passes directly
// on it between begin_pass(pass) calls, and read what was drawn and played.
struct LoggedGame {
  static constexpr int pass = 7;
  TempDir work_dir;
  CallLog log;
  Game game{{}, pass, log.file()};
  GameState& g = game.g();
  HeadlessPlatform& pf = *game.platform;
  LoggedGame() { pf.begin_pass(pass); }
};

}  // namespace tamaruke::test
