// tamaruke-sim: the game's start-up and main loop on the headless backend,
// driven by a seed and an input script, watched field by field.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tamaruke {

struct SimOptions {
  std::string dir = ".";  // the working directory of the run: data and user files
  std::string data_dir;   // shipped data instead of dir
  std::string user_dir;   // user files (records, overrides) instead of dir
  unsigned long long seed = 1;
  int stage = 0;  // 0: start at the select screen
  int frames = 1;
  std::string input_file;
  std::vector<std::pair<std::string, std::string>> sets, sets_after_reset;
  std::vector<std::string> watch;
  int draw_log_pass = 0;
  std::string draw_log_file;
  std::vector<std::pair<int, std::string>> screenshots;
  bool bench = false;
  bool seed_given = false;
  std::string record_file;  // write the run as a replay
  std::string replay_file;  // play a replay instead of seed, stage and input
};

// Parses the command line; false with a one-line message on a bad option.
bool parse_sim_args(int argc, const char* const* argv, SimOptions& out, std::string& error);

// Parses an input script: one mask per pass, decimal or 0x-hex, "N*MASK" for
// N passes; blank lines and text after '#' are ignored.
bool parse_input_script(const std::string& text, std::vector<int>& masks, std::string& error);

// Runs the game; returns the process exit status (2 for a bad name or file).
int run_sim(const SimOptions& options);

}  // namespace tamaruke
