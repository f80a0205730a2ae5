// tamaruke-jitter: how forgiving a stage is. A stage proof is played again
// many times with the timing errors a person makes, and the share of runs
// that still clear the stage is counted. A forgiving stage shrugs such
// errors off; a hard one punishes them.
//
// With a play plan (--play) the plan is played as a person plays it: each
// step still waits for what it waits for ("until x >= 1200"), but a few
// steps end a few passes early or late, the way a person presses jump or
// lets go of a direction a little off. With a replay (--replay) the input is
// played blind, a few of its movement changes moved; an early slip then
// carries on to the end, so blind runs judge the proof as much as the stage.
// Fire taps keep their beat in both.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tamaruke {

struct JitterOptions {
  std::string dir = ".";      // the data directory: maps (the working directory of the runs)
  std::string replay_file;    // a stage-start replay that clears its stage
  std::string play_file;      // or a play plan of the stage
  int stage = 0;              // the plan's stage
  std::uint64_t game_seed = 1;  // the plan's random seed of the game
  int runs = 200;
  double rate = 0.05;         // each movement change is off with this chance,
  int errors = 0;             // or exactly this many are (when above 0)
  int shift = 4;              // each by 1..shift passes, early or late
  std::uint64_t seed = 1;     // of the errors, not of the game
  bool verbose = false;       // a line per run that did not clear
};

bool parse_jitter_args(int argc, const char* const* argv, JitterOptions& out, std::string& error);

struct JitterResult {
  bool ok = false;
  std::string failure;
  int stage = 0;
  int runs = 0, cleared = 0;
  int lost = 0;    // out of life or fallen out
  int stuck = 0;   // alive, but the route could not go on (a wait that never ended)
  int change_points = 0;   // movement changes before the clear
  int goal_pass = 0;       // of the proof itself
  int stage_seconds = 0;   // stage clock of the proof at its end
  int hits = 0;            // times the proof lost life
  std::vector<std::string> losses;  // one line per run that did not clear
  bool from_plan = false;
};

// Which of n movement changes a person gets wrong in one run, and by how
// many passes (negative: early), in order.
std::vector<std::pair<int, int>> choose_slips(int n, const JitterOptions& o, std::uint64_t& rng_state);

// Moves the movement changes of `inputs` before pass index `before` that
// choose_slips picks. Fire bits stay where they are; no input is moved past
// its neighbour. Returns the first pass index (0-based) that differs, or -1
// when nothing moved.
int jitter_inputs(std::vector<int>& inputs, int before, const JitterOptions& o, std::uint64_t& rng_state,
                  std::string* described = nullptr);

JitterResult run_jitter(const JitterOptions& opts);

// JSON line of the result.
std::string jitter_json(const JitterResult& r, const JitterOptions& o);

}  // namespace tamaruke
