#include "replay/replay_platform.h"

#include <cinttypes>
#include <cstdio>

#include "core/game_state.h"
#include "core/player_state.h"
#include "flow/flow.h"
#include "records/records.h"

namespace tamaruke {

// check_every must not be 0, since end_pass divides by it.
ReplayRecorder::ReplayRecorder(Platform& inner, int stage, std::uint64_t seed, int check_every)
    : ForwardingPlatform(inner) {
  r_.stage = stage;
  r_.seed = seed;
  r_.check_every = check_every;
  // A long session should not reallocate every few seconds.
  r_.inputs.reserve(60 * 60 * 10);
  r_.clock.reserve(60 * 60 * 10);
}

int ReplayRecorder::read_input() {
  // Keeping the low byte leaves bit 0x100 free for Z.
  const int mask = in_.read_input() & 0xFF;
  r_.inputs.push_back(mask);
  clock_this_pass_ = 0;
  return mask;
}

int ReplayRecorder::key_held(int key) {
  const int held = in_.key_held(key) != 0 ? 1 : 0;
  // Z joins the input already stored for this pass: mask 0x02 becomes 0x102. back() needs a stored
  // input, hence the empty test.
  if (key == key_z && held && !r_.inputs.empty()) r_.inputs.back() |= replay_z_held;
  return held;
}

int ReplayRecorder::now_ms() {
  const int t = in_.now_ms();
  // The file bounds readings per pass; past that the clock is held, which the
  // game sees as a pass taking no time, and playback does the same.
  if (clock_this_pass_ >= replay_max_clock_reads_per_pass && !r_.clock.empty()) return r_.clock.back();
  ++clock_this_pass_;
  r_.clock.push_back(t);
  return t;
}

void ReplayRecorder::started(const GameState& g) { r_.records = g.records; }

void ReplayRecorder::end_pass(const GameState& g) {
  const int pass = r_.passes();
  // The hash is taken after the pass has run, the same point at which play_replay compares it.
  if (pass > 0 && pass % r_.check_every == 0) r_.checks.push_back({pass, state_hash(g)});
}

const Replay& ReplayRecorder::finish(const GameState& g) {
  const int pass = r_.passes();
  // Adds a closing check unless the last pass already has one: 130 passes at 60 apart give checks
  // at 60, 120 and 130, while 120 passes give just 60 and 120. The returned reference lives as
  // long as the recorder.
  if (pass > 0 && (r_.checks.empty() || r_.checks.back().pass != pass)) r_.checks.push_back({pass, state_hash(g)});
  return r_;
}

// Keeps a reference to the replay, which must outlive the player.
ReplayPlayer::ReplayPlayer(Platform& inner, const Replay& r, bool watching)
    : ForwardingPlatform(inner), r_(r), watching_(watching) {}

int ReplayPlayer::read_input() {
  if (watching_) in_.read_input();  // keeps the window's own input state moving
  // Past the recorded passes the input is 0, with Z up.
  current_ = pass_ < r_.passes() ? r_.inputs[static_cast<size_t>(pass_)] : 0;
  ++pass_;
  return current_ & 0xFF;
}

int ReplayPlayer::key_held(int key) {
  // Answers from the input last fetched by read_input, so that call has to come first in a pass.
  if (key == key_z) return (current_ & replay_z_held) ? 1 : 0;
  if (key == key_escape && watching_) return in_.key_held(key);
  return 0;
}

int ReplayPlayer::now_ms() {
  // Readings form one stream without pass boundaries, including those taken during start-up.
  if (clock_pos_ < r_.clock.size()) return r_.clock[clock_pos_++];
  if (error_.empty())
    error_ = "out of step at pass " + std::to_string(pass_) + ": the run reads the clock more often than recorded";
  return r_.clock.empty() ? 0 : r_.clock.back();
}

int ReplayPlayer::pump_messages() { return watching_ ? in_.pump_messages() : 0; }

namespace {

// Start-up reads the records from the replay, and nothing gets written,
// for as long as the playback lasts.
struct RecordsFromReplay {
  explicit RecordsFromReplay(const RecordsState& r) { set_replay_records(&r); }
  ~RecordsFromReplay() { set_replay_records(nullptr); }
};

void fill_outcome(ReplayOutcome& o, const GameState& g) {
  o.stage = g.shell.stage_number;
  o.cleared = (g.player.player_state == player_goal || g.shell.boss_defeated != 0) ? 1 : 0;
  o.tokens = g.player.tokens;
  o.life = g.player.life;
  o.kills = g.player.kills;
  o.stage_seconds = g.effects.stage_seconds;
  o.hash = state_hash(g);
}

}  // namespace

ReplayOutcome play_replay(const Replay& r, Platform& platform, GameState& g, bool watching,
                          const std::function<void(int)>& before_pass) {
  ReplayOutcome o;
  RecordsFromReplay records(r.records);
  ReplayPlayer pf(platform, r, watching);
  seed_random(g.rng, r.seed);
  if (startup(g, pf) == -1) {
    o.error = "the platform could not start";
    return o;
  }
  if (r.stage > 0) enter_stage_directly(g, r.stage);
  size_t next_check = 0, next_leave = 0;
  PassLoop loop;
  loop.last = r.passes();
  loop.before = [&](int k) {
    if (before_pass) before_pass(k);
    // The pause menu's leaving happened between passes, where it happens again.
    while (next_leave < r.leaves.size() && r.leaves[next_leave] == k) {
      leave_stage(g);
      ++next_leave;
    }
    return PassStep::run;
  };
  loop.after = [&](int k, bool go_on) {
    o.passes = k;
    if (pf.failed()) {
      o.error = pf.error();
      return false;
    }
    if (next_check < r.checks.size() && r.checks[next_check].pass == k) {
      const std::uint64_t h = state_hash(g);
      if (h != r.checks[next_check].hash) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "out of step at pass %d: state hash %016" PRIx64 ", recorded %016" PRIx64, k, h,
                      r.checks[next_check].hash);
        o.error = buf;
        return false;
      }
      ++next_check;
    }
    // Only a viewer can end it early: headless playback never holds Esc.
    if (!go_on && k < r.passes()) {
      o.stopped = true;
      return false;
    }
    return true;
  };
  // The player's messages are the window's only while watching; a closed
  // window ends the watching before the replay's last pass.
  if (run_passes(g, pf, loop) < r.passes() && o.error.empty()) o.stopped = true;
  if (o.error.empty() && !o.stopped && pf.clock_left() > 0)
    o.error = "out of step at pass " + std::to_string(o.passes) + ": " + std::to_string(pf.clock_left()) +
              " recorded clock readings left unread";
  if (!o.error.empty() && r.game != game_version)
    o.error += " (recorded by game " + r.game + ", this is " + game_version + ")";
  fill_outcome(o, g);
  pf.release_sounds();
  pf.platform_shutdown();
  o.ok = o.error.empty();
  return o;
}

std::string outcome_json(const ReplayOutcome& o) {
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "{\"stage\":%d,\"cleared\":%s,\"tokens\":%d,\"life\":%d,\"kills\":%d,\"stage_seconds\":%d,"
                "\"passes\":%d,\"hash\":\"%016" PRIx64 "\"}",
                o.stage, o.cleared ? "true" : "false", o.tokens, o.life, o.kills, o.stage_seconds, o.passes, o.hash);
  return buf;
}

}  // namespace tamaruke
