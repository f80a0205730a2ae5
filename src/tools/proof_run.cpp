/*
 * Plays the headless game one pass at a time under a chosen input and judges how a run ends. A
 * caller enters the directory with WorkDir, checks it with use_data_dir, calls start_stage, then
 * steers with SteeredPlatform::pass, asking stage_finished and stage_lost as it goes.
 * play_to_select or play_out_clear then lets a cleared stage run out with nothing held. record_run
 * plays a finished input list again on a new GameState, so that list has to begin with the 0
 * start_stage played as pass 1.
 */
#include "tools/proof_run.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "records/records.h"
#include "stage/stage.h"

namespace tamaruke {

int SteeredPlatform::key_held(int key) { return key == key_z && (mask & input_button1) ? 1 : 0; }

// The mask is set before the messages are pumped and the game runs, because read_input and
// key_held answer from it during the pass.
void SteeredPlatform::pass(GameState& g, int number, int input) {
  hp_.begin_pass(number);
  mask = input;
  hp_.pump_messages();
  main_pass(g, *this);
}

EmptyRecords::EmptyRecords() { set_replay_records(&empty); }
EmptyRecords::~EmptyRecords() { set_replay_records(nullptr); }

WorkDir::WorkDir(const std::string& dir) {
  char buf[4096];
  previous = ::getcwd(buf, sizeof buf) ? buf : ".";
  ok = ::chdir(dir.c_str()) == 0;
}

WorkDir::~WorkDir() {
  if (ok && ::chdir(previous.c_str()) != 0) std::perror("cannot return to the working directory");
}

bool use_data_dir(const WorkDir& work, const std::string& dir, int stage, std::string& error) {
  if (!work.ok) {
    error = "cannot enter directory " + dir;
    return false;
  }
  // The directory holds the maps and would take the files the game writes.
  configure_file_places("", "");
  if (stage > 0 && !std::ifstream(map_file_name(stage))) {
    error = "no map " + map_file_name(stage) + " in " + dir;
    return false;
  }
  return true;
}

bool start_stage(GameState& g, SteeredPlatform& pf, int stage, std::uint64_t seed, std::string& error) {
  // Seeding comes before startup, as in record_run, so that a recorded run starts from the same
  // random state as the steered one.
  seed_random(g.rng, seed);
  if (startup(g, pf) == -1) {
    error = "the headless platform could not start";
    return false;
  }
  enter_stage_directly(g, stage);
  pf.pass(g, 1, 0);
  if (g.shell.scene != scene_play) {
    error = "stage " + std::to_string(stage) + " did not start";
    return false;
  }
  return true;
}

bool stage_finished(const GameState& g) {
  return g.boss.boss_type >= 0 ? g.boss.boss_hp < 1 : g.player.player_state == player_goal;
}

// Life comes first, so touching the goal with life 0 is still a loss. Leaving the play scene
// counts as lost even after a clear, so ask before the tally ends.
bool stage_lost(const GameState& g) {
  if (g.player.life < 1 || g.shell.scene != scene_play) return true;
  return g.shell.exit_timer > 0 && !stage_finished(g);
}

// The play has ended, and it ended as a clear: the result step runs within
// the pass that leaves the play, so what is left to see is how it ended.
namespace {
bool clear_stood(const GameState& g) { return g.shell.scene != scene_play && stage_finished(g); }
}  // namespace

// pass holds the last pass played, hence the increment before use. A clear seen in one pass is
// kept, since later scenes may no longer show it.
bool play_to_select(GameState& g, SteeredPlatform& pf, int& pass, std::vector<int>& inputs) {
  bool stood = false;
  for (int guard = 0; g.shell.scene != scene_select && guard < 60 * 60; ++guard) {
    pf.pass(g, ++pass, 0);
    inputs.push_back(0);
    stood |= clear_stood(g);
  }
  return stood;
}

bool play_out_clear(GameState& g, SteeredPlatform& pf, int& pass) {
  // Stops at the first pass outside play; if 3600 passes do not get there, clear_stood gives
  // false.
  for (int guard = 0; g.shell.scene == scene_play && guard < 60 * 60; ++guard) pf.pass(g, ++pass, 0);
  return clear_stood(g);
}

bool record_run(int stage, std::uint64_t seed, const std::vector<int>& inputs, RecordedRun& out, std::string& error) {
  EmptyRecords fresh;
  HeadlessOptions ho;
  ho.input = inputs;
  HeadlessPlatform hp(std::move(ho));
  ReplayRecorder recorder(hp, stage, seed);
  auto g = std::make_unique<GameState>();
  seed_random(g->rng, seed);
  if (startup(*g, recorder) == -1) {
    error = "the headless platform could not start";
    return false;
  }
  recorder.started(*g);
  enter_stage_directly(*g, stage);
  PassLoop loop;
  // One pass for each input, so 600 inputs play passes 1 to 600.
  loop.last = static_cast<int>(inputs.size());
  loop.before = [&hp](int pass) {
    hp.begin_pass(pass);
    return PassStep::run;
  };
  // The whole input is recorded, Esc or not.
  loop.after = [&](int, bool) {
    recorder.end_pass(*g);
    out.finished |= clear_stood(*g);
    return true;
  };
  run_passes(*g, recorder, loop);
  out.replay = recorder.finish(*g);
  out.hash = state_hash(*g);
  out.tokens = g->player.tokens;
  out.life = g->player.life;
  out.kills = g->player.kills;
  out.stage_seconds = g->effects.stage_seconds;
  hp.release_sounds();
  hp.platform_shutdown();
  return true;
}

}  // namespace tamaruke
