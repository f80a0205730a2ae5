// What the proof tools share: the stage entered exactly as the runner enters
// it, input steered pass by pass, the tests of a run being won or lost, and
// recording a found input through the normal recording path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records_state.h"
#include "platform/headless_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"

namespace tamaruke {

struct GameState;

// The runner's input script through the platform: read_input gives the mask
// of the pass, and Z counts as held exactly when button 1 is in the mask,
// as the headless backend answers for a scripted run.
class SteeredPlatform final : public ForwardingPlatform {
 public:
  explicit SteeredPlatform(HeadlessPlatform& inner) : ForwardingPlatform(inner), hp_(inner) {}
  int read_input() override { return mask; }
  int key_held(int key) override;
  void pass(GameState& g, int number, int input);
  int mask = 0;

 private:
  HeadlessPlatform& hp_;
};

// Records stay in memory and start empty, whatever lies in the directory.
struct EmptyRecords {
  RecordsState empty{};
  EmptyRecords();
  ~EmptyRecords();
};

// Enters a directory for the lifetime of the object.
struct WorkDir {
  std::string previous;
  bool ok = false;
  explicit WorkDir(const std::string& dir);
  ~WorkDir();
};

// Checks that `work` entered `dir` and that the stage's map is there (stage
// 0: no map needed), and points the game's files at that directory, as the
// runner's --dir does. False with a message when not.
bool use_data_dir(const WorkDir& work, const std::string& dir, int stage, std::string& error);

// Start-up and the stage entered directly; the first pass (input 0) loads
// the map and resets the stage. False with a message when it did not start.
bool start_stage(GameState& g, SteeredPlatform& pf, int stage, std::uint64_t seed, std::string& error);

// The goal touched, or on a boss stage the boss beaten.
bool stage_finished(const GameState& g);
// Out of life, or the play leaving (a fall) without the stage finished.
bool stage_lost(const GameState& g);

struct RecordedRun {
  Replay replay;
  std::uint64_t hash = 0;
  int tokens = 0, life = 0, kills = 0, stage_seconds = 0;
  // The result step ran after a clear: touching the goal is not enough, a
  // hit in the first passes of the tally takes the goal away again.
  bool finished = false;
};

// Plays inputs from a fresh start, recording them the way the runner records
// a scripted run. The directory must hold the maps (the working directory).
bool record_run(int stage, std::uint64_t seed, const std::vector<int>& inputs, RecordedRun& out, std::string& error);

// Inputs of nothing held until the select screen is back after a clear, at
// most a minute: the tally and the result step belong to the proof. Says
// whether the clear stood (the play reached the result step).
bool play_to_select(GameState& g, SteeredPlatform& pf, int& pass, std::vector<int>& inputs);

// The same for a run that is not recorded.
bool play_out_clear(GameState& g, SteeredPlatform& pf, int& pass);

}  // namespace tamaruke
