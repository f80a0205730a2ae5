// tamaruke-soak: many passes of play that nobody planned, for the sanitizer
// build to look at. Every stage is played again and again from its start,
// by turns its proof with a person's timing errors (tamaruke-jitter's
// slips) and runs of random input held for a while, on a scratch user
// directory whose records the result step really writes. After each run the
// record files must be whole (every file its usual length in digits, no new
// file or journal left over) and hold what the game holds in memory; a run
// whose pass does not return within the time allowed is a hang.
#pragma once

#include <cstdint>
#include <string>

namespace tamaruke {

struct SoakOptions {
  std::string dir = ".";       // the data set: maps, sheets, sounds
  std::string proofs;          // the stage proofs (stageNN.replay)
  std::string user_dir;        // scratch records; must exist
  long long passes = 100000;   // in all, shared over the stages
  int first_stage = 1, last_stage = 15;
  std::uint64_t seed = 1;
  int render_every = 10;       // one run in so many draws its pictures as well (slow)
  int hang_seconds = 120;      // a run that takes longer is a hang
};

bool parse_soak_args(int argc, const char* const* argv, SoakOptions& o, std::string& error);

struct SoakResult {
  bool ok = false;
  std::string failure;
  long long passes = 0;
  int runs = 0, proof_runs = 0, random_runs = 0, clears = 0;
  double seconds = 0;
};

SoakResult run_soak(const SoakOptions& o);
std::string soak_json(const SoakResult& r);

}  // namespace tamaruke
