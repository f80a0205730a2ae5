/*
 * Plays a stage proof again and again with mistimed inputs and counts how the runs end. run_jitter
 * hands a plan to jitter_plan and a replay to jitter_replay. Both first play the proof unchanged,
 * give up if it does not clear, and keep snapshots of GameState on the way. A changed run then
 * gets its slips from choose_slips, copies back a snapshot from before the first slip and plays on
 * from there. One random state, seeded from o.seed, runs through all the runs, so the order of the
 * draws decides the result.
 */
#include "tools/jitter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "records/records.h"
#include "replay/replay.h"
#include "stage/stage.h"
#include "tools/play_plan.h"
#include "tools/proof_run.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

// Masked out wherever two inputs are compared, so a fire tap never counts as a movement change.
// Every other bit does count.
constexpr int fire_bits = input_button2 | input_button4;
constexpr int snapshot_every = 300;

std::uint64_t next_random(std::uint64_t& s) {
  // splitmix64: the same errors on every machine.
  std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1. n must be above 0, since it is the divisor.
int below(std::uint64_t& s, int n) { return static_cast<int>(next_random(s) % static_cast<std::uint64_t>(n)); }

}  // namespace

// Options are written to o as they are read, so after a false return o may be partly filled.
bool parse_jitter_args(int argc, const char* const* argv, JitterOptions& o, std::string& error) {
  ArgCursor args(argc, argv, error);
  while (args.next()) {
    const std::string& opt = args.opt();
    long long n = 0;
    if (opt == "--dir") {
      if (!args.value(o.dir)) return false;
    } else if (opt == "--replay") {
      if (!args.value(o.replay_file)) return false;
    } else if (opt == "--play") {
      if (!args.value(o.play_file)) return false;
    } else if (opt == "--stage") {
      if (!args.number(n, 1, stage_count)) return false;
      o.stage = static_cast<int>(n);
    } else if (opt == "--runs") {
      if (!args.number(n, 1, 100000)) return false;
      o.runs = static_cast<int>(n);
    } else if (opt == "--errors") {
      if (!args.number(n, 1, 100)) return false;
      o.errors = static_cast<int>(n);
    } else if (opt == "--rate") {
      std::string v;
      if (!args.value(v)) return false;
      char* end = nullptr;
      o.rate = std::strtod(v.c_str(), &end);
      // The range test is negated so that NaN, which fails both comparisons, is refused as well.
      if (v.empty() || *end != '\0' || !(o.rate > 0 && o.rate <= 1)) {
        error = "bad value for --rate: " + v;
        return false;
      }
    } else if (opt == "--shift") {
      if (!args.number(n, 1, 60)) return false;
      o.shift = static_cast<int>(n);
    } else if (opt == "--seed") {
      if (!args.number(n, 0, LLONG_MAX)) return false;
      o.seed = static_cast<std::uint64_t>(n);
    } else if (opt == "--game-seed") {
      if (!args.number(n, 0, LLONG_MAX)) return false;
      o.game_seed = static_cast<std::uint64_t>(n);
    } else if (opt == "--verbose") {
      o.verbose = true;
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  // The two are equal when both files are missing and also when both are given, so one test
  // refuses both cases.
  if (o.replay_file.empty() == o.play_file.empty()) {
    error = "give either --replay PROOF.replay or --play PLAN with --stage N";
    return false;
  }
  // 0 can only mean that --stage was not given, because the option itself accepts nothing below 1.
  if (!o.play_file.empty() && o.stage == 0) {
    error = "--play needs --stage N";
    return false;
  }
  return true;
}

std::vector<std::pair<int, int>> choose_slips(int n, const JitterOptions& o, std::uint64_t& rng) {
  std::vector<std::pair<int, int>> slips;
  const auto slip = [&](int i) {
    // The size is drawn first and the direction second, so a slip is never 0: a shift of 4 gives
    // -4 to -1 or 1 to 4.
    int s = 1 + below(rng, o.shift);
    if (below(rng, 2)) s = -s;
    slips.push_back({i, s});
  };
  if (o.errors > 0) {
    // A fixed count of distinct changes: a partial shuffle.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    // Asking for more errors than there are changes slips every change once.
    const int k = std::min(o.errors, n);
    for (int i = 0; i < k; ++i) {
      // The pick comes from places i to n - 1, so an entry already moved to the front cannot be
      // drawn twice.
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + below(rng, n - i))]);
      slip(order[static_cast<size_t>(i)]);
    }
  } else {
    // A rate of 0.05 becomes 50000000 out of 1000000000. A rate of 1 gives 1000000000, which every
    // draw is below.
    const std::uint64_t threshold = static_cast<std::uint64_t>(o.rate * 1e9);
    for (int i = 0; i < n; ++i)
      if (static_cast<std::uint64_t>(below(rng, 1000000000)) < threshold) slip(i);
  }
  // The shuffle leaves its picks in random order. jitter_inputs needs them by time, as each move
  // works on what the moves before it left.
  std::sort(slips.begin(), slips.end());
  return slips;
}

int jitter_inputs(std::vector<int>& in, int before, const JitterOptions& o, std::uint64_t& rng,
                  std::string* described) {
  const int n = std::min(before, static_cast<int>(in.size()));
  std::vector<int> changes;
  // An index counts as a change when its movement differs from the pass before, so index 0, which
  // has none before it, cannot be one.
  for (int i = 1; i < n; ++i)
    if ((in[static_cast<size_t>(i)] & ~fire_bits) != (in[static_cast<size_t>(i - 1)] & ~fire_bits)) changes.push_back(i);
  std::vector<std::pair<int, int>> moves;
  for (auto [i, s] : choose_slips(static_cast<int>(changes.size()), o, rng))
    moves.push_back({changes[static_cast<size_t>(i)], s});
  const int size = static_cast<int>(in.size());
  auto move_of = [](int v) { return v & ~fire_bits; };
  int first = -1;
  for (auto& [t, s] : moves) {
    const int a = move_of(in[static_cast<size_t>(t - 1)]), b = move_of(in[static_cast<size_t>(t)]);
    // The earlier input held longer (late) or the later one taken sooner
    // (early), never past the input on the far side.
    int moved = 0;
    // Late: the count stops while one pass of b is still left, so the next change stays a change.
    // With movements a a b b b c, t = 2 and s = 4, moved ends at 2: indexes 2 and 3 become a and
    // index 4 stays b.
    if (s > 0) {
      while (moved < s && t + moved + 1 < size && move_of(in[static_cast<size_t>(t + moved + 1)]) == b) ++moved;
      for (int i = t; i < t + moved; ++i) in[static_cast<size_t>(i)] = (in[static_cast<size_t>(i)] & fire_bits) | a;
      if (moved > 0 && (first < 0 || t < first)) first = t;
    } else {
      while (moved < -s && t - moved - 2 >= 0 && move_of(in[static_cast<size_t>(t - moved - 2)]) == a) ++moved;
      // Early works the same way backwards and leaves at least one pass of a. With a a a b, t = 3
      // and s = -4, indexes 1 and 2 become b and index 0 stays a.
      for (int i = t - moved; i < t; ++i) in[static_cast<size_t>(i)] = (in[static_cast<size_t>(i)] & fire_bits) | b;
      if (moved > 0 && (first < 0 || t - moved < first)) first = t - moved;
    }
    s = s > 0 ? moved : -moved;
    // The text gives the one-based pass and the distance really moved, so a change with no room to
    // move reads as +0.
    if (described) *described += " " + std::to_string(t + 1) + (s >= 0 ? ":+" : ":") + std::to_string(s);
  }
  return first;
}

namespace {

JitterResult jitter_plan(const JitterOptions& o) {
  JitterResult res;
  res.from_plan = true;
  res.stage = o.stage;
  std::vector<PlayStep> steps;
  if (!load_play_plan(o.play_file, steps, res.failure)) return res;
  WorkDir work(o.dir);
  if (!use_data_dir(work, o.dir, o.stage, res.failure)) return res;
  HeadlessPlatform hp{HeadlessOptions{}};
  SteeredPlatform pf(hp);
  EmptyRecords records;
  auto g = std::make_unique<GameState>();
  if (!start_stage(*g, pf, o.stage, o.game_seed, res.failure)) return res;
  PlanExecutor ex(steps, pf);
  PlanExecutor::Cursor cur;
  ex.lead_in(*g, cur, nullptr);

  // The proof itself, with a snapshot at a step start every so often to
  // start the changed runs from.
  struct Snap {
    PlanExecutor::Cursor cursor;
    std::unique_ptr<GameState> state;
  };
  std::vector<Snap> snaps;
  int life = g->player.life;
  const auto keep = [&](const PlanExecutor::Cursor& c, const GameState& state) {
    // The first call always keeps a snapshot; later ones do so only when at least snapshot_every
    // passes have gone by since the last.
    if (!snaps.empty() && c.pass - snaps.back().cursor.pass < snapshot_every) return;
    snaps.push_back({c, std::make_unique_for_overwrite<GameState>()});
    // GameState is copied as raw bytes, here and on the way back. A member owning memory would end
    // up shared between the copies.
    std::memcpy(static_cast<void*>(snaps.back().state.get()), &state, sizeof(GameState));
  };
  std::string message;
  ex.on_pass = [&](const GameState& state) {
    // Counts passes on which life fell, not the amount lost: dropping from 3 to 1 in one pass is
    // one hit.
    if (state.shell.scene == scene_play && state.player.life < life) ++res.hits;
    life = state.player.life;
  };
  if (ex.run(*g, cur, nullptr, nullptr, keep, message) != PlanExecutor::cleared) {
    res.failure = o.play_file + ": the plan does not clear stage " + std::to_string(o.stage) + ": " + message;
    return res;
  }
  // The hits belong to the proof alone; left in place, the callback would add those of the changed
  // runs.
  ex.on_pass = nullptr;
  // The stage clock of the whole proof: it runs on through the tally.
  int pass = cur.pass;
  std::vector<int> rest;
  if (!play_to_select(*g, pf, pass, rest)) {
    res.failure = o.play_file + ": stage " + std::to_string(o.stage) + ": the goal was reached but the clear did not stand";
    return res;
  }
  res.goal_pass = cur.goal_pass;
  res.stage_seconds = g->effects.stage_seconds;

  // Steps whose end is a change of movement: moving the end of any other
  // step changes nothing.
  std::vector<size_t> candidates;
  int keys_next = -1;
  // Walks backwards so that keys_next is what the following hold step presses. For holds with keys
  // A, A, B only the second A is a candidate; the last hold has nothing after it and is never one.
  for (size_t i = steps.size(); i-- > 0;) {
    if (steps[i].kind != PlayStep::hold) continue;
    if (keys_next >= 0 && steps[i].keys != keys_next) candidates.push_back(i);
    keys_next = steps[i].keys;
  }
  std::reverse(candidates.begin(), candidates.end());
  res.change_points = static_cast<int>(candidates.size());

  // Set once, outside the loop, so raising the number of runs leaves the slips of the earlier runs
  // as they were.
  std::uint64_t rng = o.seed;
  std::vector<int> shifts(steps.size(), 0);
  for (int run = 0; run < o.runs; ++run) {
    std::fill(shifts.begin(), shifts.end(), 0);
    size_t first = steps.size();
    std::string moves;
    for (auto [i, s] : choose_slips(static_cast<int>(candidates.size()), o, rng)) {
      const size_t step = candidates[static_cast<size_t>(i)];
      shifts[step] = s;
      first = std::min(first, step);
      moves += " line " + std::to_string(steps[step].line) + (s > 0 ? " +" : " ") + std::to_string(s);
    }
    // No step slipped, so this run is the proof itself, which is already known to clear, and need
    // not be played.
    if (first == steps.size()) {
      ++res.runs;
      ++res.cleared;
      continue;
    }
    ++res.runs;
    size_t from = 0;
    // Ends on the last snapshot whose step is not past the first slipped one. Everything before it
    // is the same as in the proof.
    for (size_t i = 0; i < snaps.size(); ++i)
      if (snaps[i].cursor.step <= first) from = i;
    std::memcpy(static_cast<void*>(g.get()), snaps[from].state.get(), sizeof(GameState));
    PlanExecutor::Cursor c = snaps[from].cursor;
    PlanExecutor::Outcome out = ex.run(*g, c, &shifts, nullptr, {}, message);
    // Reaching the goal is not enough: the clear must also last to the end, otherwise the run
    // counts as lost.
    if (out == PlanExecutor::cleared && !play_out_clear(*g, pf, c.pass)) {
      out = PlanExecutor::lost;
      message = "the goal was reached, then a hit took it away (pass " + std::to_string(c.pass) + ")";
    }
    if (out == PlanExecutor::cleared) {
      ++res.cleared;
    } else {
      ++(out == PlanExecutor::lost ? res.lost : res.stuck);
      if (o.verbose)
        res.losses.push_back("run " + std::to_string(run + 1) + ": moved" + moves + "; " +
                             (out == PlanExecutor::lost ? "lost" : "stuck") + ": " + message);
    }
  }
  hp.release_sounds();
  hp.platform_shutdown();
  res.ok = true;
  return res;
}

JitterResult jitter_replay(const JitterOptions& o) {
  JitterResult res;
  Replay r;
  if (!load_replay(o.replay_file, r, res.failure)) return res;
  if (r.stage < 1) {
    res.failure = o.replay_file + ": not a replay of one stage (start stage N)";
    return res;
  }
  res.stage = r.stage;
  WorkDir work(o.dir);
  if (!use_data_dir(work, o.dir, r.stage, res.failure)) return res;
  HeadlessPlatform hp{HeadlessOptions{}};
  SteeredPlatform pf(hp);
  // The records the proof was made with: the stage start reads them again.
  struct Records {
    // Only the address is handed over, so r must outlive this object. The destructor takes it back
    // on every return, early failures included.
    explicit Records(const RecordsState& r) { set_replay_records(&r); }
    ~Records() { set_replay_records(nullptr); }
  } records(r.records);
  std::vector<int> base(r.inputs.size());
  for (size_t i = 0; i < r.inputs.size(); ++i) base[i] = r.inputs[i] & 0xFF;

  // The proof itself, with snapshots to start the changed runs from.
  std::vector<std::unique_ptr<GameState>> snaps;
  auto g = std::make_unique<GameState>();
  seed_random(g->rng, r.seed);
  if (startup(*g, pf) == -1) {
    res.failure = "the headless platform could not start";
    return res;
  }
  enter_stage_directly(*g, r.stage);
  // -1 means no play pass has been seen yet, so the first life value cannot be taken for a hit.
  int life = -1;
  for (int pass = 1; pass <= r.passes(); ++pass) {
    // Snapshot k holds the state after k * snapshot_every passes, before the next input. None is
    // needed past the goal, since only changes before it are moved.
    if ((pass - 1) % snapshot_every == 0 && !res.goal_pass) {
      snaps.push_back(std::make_unique_for_overwrite<GameState>());
      std::memcpy(static_cast<void*>(snaps.back().get()), g.get(), sizeof(GameState));
    }
    pf.pass(*g, pass, base[static_cast<size_t>(pass - 1)]);
    if (g->shell.scene == scene_play && life >= 0 && g->player.life < life) ++res.hits;
    if (g->shell.scene == scene_play) life = g->player.life;
    if (!res.goal_pass && stage_finished(*g)) res.goal_pass = pass;
  }
  res.stage_seconds = g->effects.stage_seconds;
  // The last recorded hash is compared with the final state, which is why the loop above plays on
  // after the goal.
  if (r.checks.empty() || state_hash(*g) != r.checks.back().hash) {
    res.failure = o.replay_file + ": does not play to its recorded end on this data set";
    return res;
  }
  if (!res.goal_pass) {
    res.failure = o.replay_file + ": the proof does not clear its stage";
    return res;
  }
  for (int i = 1; i < res.goal_pass; ++i)
    res.change_points += (base[static_cast<size_t>(i)] & ~fire_bits) != (base[static_cast<size_t>(i - 1)] & ~fire_bits);

  // A changed run may need longer: it plays on past the proof's length with
  // nothing held.
  const int limit = r.passes() + 600;
  std::uint64_t rng = o.seed;
  for (int run = 0; run < o.runs; ++run) {
    std::vector<int> in = base;
    std::string moves;
    const int first = jitter_inputs(in, res.goal_pass, o, rng, &moves);
    ++res.runs;
    if (first < 0) {
      ++res.cleared;
      continue;
    }
    // Pass numbers start at 1 but first is an index. If first is 650, snapshot 2 is taken, 600
    // passes count as played, and play resumes with index 600.
    const size_t snap = std::min(snaps.size() - 1, static_cast<size_t>(first / snapshot_every));
    std::memcpy(static_cast<void*>(g.get()), snaps[snap].get(), sizeof(GameState));
    bool cleared = false;
    int pass = static_cast<int>(snap) * snapshot_every;
    while (pass < limit) {
      ++pass;
      pf.pass(*g, pass, pass <= static_cast<int>(in.size()) ? in[static_cast<size_t>(pass - 1)] : 0);
      if (stage_finished(*g)) {
        cleared = play_out_clear(*g, pf, pass);
        break;
      }
      if (stage_lost(*g)) break;
    }
    if (cleared) {
      ++res.cleared;
    } else {
      // The pass reached alone picks the counter: at the limit or beyond is stuck, below it is
      // lost.
      ++(pass >= limit ? res.stuck : res.lost);
    }
    if (!cleared && o.verbose) {
      char buf[200];
      std::snprintf(buf, sizeof buf, "run %d: moved%s; %s at pass %d, x %d y %d life %d", run + 1, moves.c_str(),
                    pass >= limit ? "not cleared" : "lost", pass, g->player.player_x, g->player.player_y,
                    g->player.life);
      res.losses.push_back(buf);
    }
  }
  hp.release_sounds();
  hp.platform_shutdown();
  res.ok = true;
  return res;
}

}  // namespace

JitterResult run_jitter(const JitterOptions& o) { return o.play_file.empty() ? jitter_replay(o) : jitter_plan(o); }

std::string jitter_json(const JitterResult& r, const JitterOptions& o) {
  char errors[48];
  // Becomes a bare number such as 3 for a fixed count, or a string with its own quotes such as
  // "0.050 of changes" for a rate, so the format below adds none.
  if (o.errors > 0)
    std::snprintf(errors, sizeof errors, "%d", o.errors);
  else
    std::snprintf(errors, sizeof errors, "\"%.3f of changes\"", o.rate);
  char buf[400];
  std::snprintf(buf, sizeof buf,
                "{\"stage\":%d,\"runs\":%d,\"cleared\":%d,\"lost\":%d,\"stuck\":%d,\"share\":%.3f,\"errors\":%s,\"shift\":%d,\"seed\":%llu,"
                "\"change_points\":%d,\"goal_pass\":%d,\"stage_seconds\":%d,\"hits\":%d}",
                r.stage, r.runs, r.cleared, r.lost, r.stuck, r.runs ? static_cast<double>(r.cleared) / r.runs : 0.0, errors, o.shift,
                static_cast<unsigned long long>(o.seed), r.change_points, r.goal_pass, r.stage_seconds, r.hits);
  return buf;
}

}  // namespace tamaruke
