// tamaruke-plan: searches the headless game for an input sequence that
// clears a stage from a fresh start with every token, and writes the run as
// a replay. The search is a beam over short held-input macros: every kept
// node is a snapshot of the whole game, scored by how far it is along its
// objectives (route points, then tokens, then the goal or the boss).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace tamaruke {

struct WorkDir;

// A route point the run must pass, in map cells.
struct RoutePoint {
  int col = 0, row = 0;
  std::string label;
};

// "col row [label]" per line; '#' starts a comment. Errors name the line.
bool parse_route(const std::string& text, std::vector<RoutePoint>& out, std::string& error);

struct PlanOptions {
  std::string dir = ".";
  int stage = 1;
  unsigned long long seed = 1;
  std::string route_file;
  std::string play_file;          // play this plan instead of searching
  double time_limit = 300;        // seconds of search
  int max_passes = 60 * 60 * 8;   // passes of play before the goal
  std::string out_file;
  bool verbose = false;
  int beam = 12;                  // nodes kept per step while progress is steady
  int max_beam = 32;              // widened up to this while progress stalls
};

bool parse_plan_args(int argc, const char* const* argv, PlanOptions& out, std::string& error);

struct PlanResult {
  bool cleared = false;
  bool bad_input = false;  // no map, unreadable or malformed route, no directory
  std::string failure;  // the objective not reached and where the best run stood
  Replay replay;        // the clearing run, recorded through the normal recording path
  int goal_pass = 0;    // pass that touched the goal or defeated the boss
  int tokens = 0, tokens_wanted = 0, life = 0, kills = 0, stage_seconds = 0;
  long long nodes = 0;  // macros simulated
  double seconds = 0;   // search time
  std::uint64_t hash = 0;  // final state of the recorded run
};

// Runs in opts.dir (the working directory is restored afterwards). Record
// files are neither read nor written: the run starts from empty records, as
// the runner does in a directory without them. Progress goes to log when
// opts.verbose.
PlanResult plan_stage(const PlanOptions& opts, std::FILE* log);

// What both ways of making a proof share. Enters the stage's directory
// (the working directory while `work` lives) and checks that the map is
// there; false with res.failure and res.bad_input set when not.
bool enter_stage_dir(WorkDir& work, const PlanOptions& opts, PlanResult& res);
// Records the inputs of a run that played to `played_hash` through the
// normal recording path, checks that the recording is the same run and keeps
// a person's limits, and fills res with the proof (res.cleared on success).
void finish_proof(const PlanOptions& opts, const std::vector<int>& inputs, std::uint64_t played_hash,
                  PlanResult& res);

// The command: plans, writes opts.out_file, prints a summary line. Exit 0 on
// a clear, 1 when the search failed within its limits, 2 on bad input.
int run_plan(const PlanOptions& opts);

}  // namespace tamaruke
