/*
 * Plays the game headless in runs that alternate between a stage proof with slips and random held
 * input, until enough passes have been made. run_soak loads the proofs first, then gives each run
 * its own GameState and platform, while one random stream continues from run to run. The loop
 * keeps its position in three volatile variables, which the alarm handler prints if a run
 * overstays its time. After a completed run the record files are compared with the game's memory,
 * and the first failure ends the soak with its text in the result.
 */
#include "tools/soak.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "records/records.h"
#include "replay/replay.h"
#include "stage/stage.h"
#include "tools/jitter.h"
#include "tools/proof_run.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

// SplitMix64: the state moves on by a fixed odd step and a mixed copy of it is returned, so a seed
// of 0 works as well as any other. The caller's s is changed.
std::uint64_t next_random(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
// Gives 0 to n - 1. n must be positive, since 0 would divide by zero; the modulo's bias is
// negligible for the small ranges used here.
int below(std::uint64_t& s, int n) { return static_cast<int>(next_random(s) % static_cast<std::uint64_t>(n)); }

// Where the soak is, for the message of a hang.
volatile sig_atomic_t at_stage = 0, at_run = 0, at_pass = 0;

// Runs on SIGALRM and leaves through _exit, so no destructor or stdio flush can wait on the stuck
// pass. Status 3 keeps a hang apart from main's 1 and 2.
void on_hang(int) {
  char line[160];
  const int n = std::snprintf(line, sizeof line, "tamaruke-soak: hang: stage %d, run %d, pass %d did not return\n",
                              static_cast<int>(at_stage), static_cast<int>(at_run), static_cast<int>(at_pass));
  // Even with three ints at full width the line stays under 100 characters, so n never exceeds the
  // buffer.
  if (n > 0) (void)!::write(2, line, static_cast<std::size_t>(n));
  ::_exit(3);
}


// The files whole, in their usual form, and the same as the game's memory:
// nothing is shown as kept that is not on disk.
bool records_whole(const GameState& g, std::string& why) {
  for (const RecordSetFile& f : record_set_files) {
    const std::string& path = user_file(f.name);
    const int* held = f.values(g.records);
    std::string text, problem;
    const ReadStatus st = read_regular_file(path, 1000, text, problem);
    if (st == ReadStatus::refused) {
      why = path + ": " + problem;
      return false;
    }
    // Checking the length first keeps the digit loop below inside text.
    if (st == ReadStatus::ok && text.size() != static_cast<std::size_t>(f.digits)) {
      why = path + ": " + std::to_string(text.size()) + " bytes, not " + std::to_string(f.digits);
      return false;
    }
    // A missing file stands for all zeros, so it passes only while the game holds zeros too. On
    // disk '7' counts as 7 and 'A' as 17, so a byte that is no digit cannot match a held value
    // from 0 to 9.
    for (int i = 0; i < f.digits; ++i) {
      const int on_disk = st == ReadStatus::missing ? 0 : text[static_cast<std::size_t>(i)] - '0';
      if (on_disk != held[i]) {
        why = path + ": digit " + std::to_string(i) + " is " + std::to_string(on_disk) + " on disk, " +
              std::to_string(held[i]) + " in the game";
        return false;
      }
    }
    for (const char* leftover : {".new", ".tmp"}) {
      std::string unused;
      if (is_regular_file(path + leftover, unused)) {
        why = path + leftover + " left behind";
        return false;
      }
    }
  }
  std::string unused;
  if (is_regular_file(user_file(record_journal_name), unused)) {
    why = std::string(record_journal_name) + " left behind";
    return false;
  }
  return true;
}

// A person's input held for a while: mostly running, sometimes back,
// jumping, ducking or standing, with fire tapped or held.
int random_held_input(std::uint64_t& rng) {
  // Repeated entries are the weights: four of the ten hold right, two hold left and one holds
  // nothing.
  static constexpr int moves[] = {input_right,
                                  input_right,
                                  input_right | input_button1,
                                  input_right | input_button1,
                                  input_left,
                                  input_left | input_button1,
                                  input_button1,
                                  input_up,
                                  input_down,
                                  0};
  int m = moves[below(rng, static_cast<int>(std::size(moves)))];
  // Of the four values 0 and 3 add no fire, so half the draws are without it and button2 and
  // button4 get a quarter each.
  const int fire = below(rng, 4);
  if (fire == 1) m |= input_button2;
  if (fire == 2) m |= input_button4;
  if (below(rng, 16) == 0) m |= input_button3;
  return m;
}

}  // namespace

// Options are stored as they are read, so after a false return o may be partly filled.
bool parse_soak_args(int argc, const char* const* argv, SoakOptions& o, std::string& error) {
  ArgCursor args(argc, argv, error);
  while (args.next()) {
    const std::string& opt = args.opt();
    long long n = 0;
    if (opt == "--dir") {
      if (!args.value(o.dir)) return false;
    } else if (opt == "--proofs") {
      if (!args.value(o.proofs)) return false;
    } else if (opt == "--user-dir") {
      if (!args.value(o.user_dir)) return false;
    } else if (opt == "--passes") {
      if (!args.number(n, 1, 1000000000)) return false;
      o.passes = n;
    } else if (opt == "--stages") {
      std::string v;
      if (!args.value(v)) return false;
      // Splits at the first dash: "3-7" gives 3 and 7. A single stage has to be written as "5-5",
      // because a value without a dash is refused.
      const std::size_t dash = v.find('-');
      long long a = 0, b = 0;
      if (dash == std::string::npos || !parse_whole(v.substr(0, dash), a) || !parse_whole(v.substr(dash + 1), b) ||
          a < 1 || b > stage_count || a > b) {
        error = "bad value for --stages: " + v + " (FIRST-LAST within 1-" + std::to_string(stage_count) + ")";
        return false;
      }
      o.first_stage = static_cast<int>(a);
      o.last_stage = static_cast<int>(b);
    } else if (opt == "--seed") {
      if (!args.number(n, 0, LLONG_MAX)) return false;
      o.seed = static_cast<std::uint64_t>(n);
    } else if (opt == "--render-every") {
      if (!args.number(n, 1, 1000)) return false;
      o.render_every = static_cast<int>(n);
    } else if (opt == "--hang-seconds") {
      if (!args.number(n, 1, 3600)) return false;
      o.hang_seconds = static_cast<int>(n);
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  if (o.proofs.empty() || o.user_dir.empty()) {
    error = "give --proofs DIR (the stage proofs) and --user-dir DIR (scratch records)";
    return false;
  }
  return true;
}

// The pass limit is tested only between runs, so the total can go past it: even --passes 1 plays
// one whole run. On failure ok stays false and seconds stays 0.
SoakResult run_soak(const SoakOptions& o) {
  SoakResult res;
  const auto t0 = std::chrono::steady_clock::now();
  // Indexed by stage number, so slot 0 stays empty.
  std::vector<std::vector<int>> proofs(static_cast<std::size_t>(stage_count + 1));
  for (int s = o.first_stage; s <= o.last_stage; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "/stage%02d.replay", s);
    Replay r;
    if (!load_replay(o.proofs + name, r, res.failure)) return res;
    if (r.stage != s) {
      res.failure = o.proofs + name + ": not a proof of stage " + std::to_string(s);
      return res;
    }
    for (int v : r.inputs) proofs[static_cast<std::size_t>(s)].push_back(v & 0xFF);
  }
  WorkDir work(o.dir);
  if (!use_data_dir(work, o.dir, o.first_stage, res.failure)) return res;
  // Maps and pictures from the data set, records in the scratch directory.
  configure_file_places("", o.user_dir);
  // Must be in place before the first alarm, as SIGALRM's default action would end the process
  // without the message.
  struct sigaction sa {};
  sa.sa_handler = on_hang;
  ::sigaction(SIGALRM, &sa, nullptr);

  // Start seeds and random input draw from this one stream, which jitter_inputs also receives, so
  // one draw more or less changes the runs after it.
  std::uint64_t rng = o.seed;
  JitterOptions slips;
  slips.rate = 0.05;
  slips.shift = 4;
  const int stages = o.last_stage - o.first_stage + 1;
  for (int visit = 0; res.passes < o.passes; ++visit) {
    // Each stage by turns: its proof with slips, then random input.
    const int stage = o.first_stage + (visit / 2) % stages;
    const bool from_proof = visit % 2 == 0;
    at_stage = stage;
    at_run = res.runs;
    HeadlessOptions ho;
    // With render_every 10 the runs numbered 9, 19 and so on from 0 are drawn; with 1 every run
    // is.
    ho.render = res.runs % o.render_every == o.render_every - 1;
    HeadlessPlatform hp(std::move(ho));
    SteeredPlatform pf(hp);
    auto g = std::make_unique<GameState>();
    ::alarm(static_cast<unsigned>(o.hang_seconds));
    if (!start_stage(*g, pf, stage, next_random(rng), res.failure)) return res;
    std::vector<int> input;
    if (from_proof) {
      // A copy, so the slips do not pile up in the stored proof from visit to visit.
      input = proofs[static_cast<std::size_t>(stage)];
      jitter_inputs(input, static_cast<int>(input.size()), slips, rng);
      ++res.proof_runs;
    } else {
      // 1200 to 5999 passes, filled with stretches of 3 to 120 equal inputs; the last stretch may
      // run up to 119 past the length.
      const int length = 1200 + below(rng, 4800);
      while (static_cast<int>(input.size()) < length)
        input.insert(input.end(), static_cast<std::size_t>(3 + below(rng, 118)), random_held_input(rng));
      ++res.random_runs;
    }
    // Pass 1 (nothing held) entered the stage; then the input, and nothing
    // held until the select screen is back, a minute at most.
    bool finished = false, left_play = false;
    int pass = 1;
    // Entry i steers pass i + 1, and entry 0 belongs to the pass already made. With 1200 entries,
    // passes 2 to 1200 get input and up to 3600 empty passes follow.
    for (std::size_t i = 1; i < input.size() + 3600 && !left_play; ++i) {
      at_pass = ++pass;
      pf.pass(*g, pass, i < input.size() ? input[i] : 0);
      // Latched, so a finish seen in one pass still counts after the scene has changed.
      finished |= stage_finished(*g);
      left_play = g->shell.scene == scene_select;
    }
    ::alarm(0);
    res.passes += pass;
    res.clears += finished;
    ++res.runs;
    hp.release_sounds();
    hp.platform_shutdown();
    std::string why;
    if (!records_whole(*g, why)) {
      res.failure = "stage " + std::to_string(stage) + ", run " + std::to_string(res.runs) + ": " + why;
      return res;
    }
  }
  res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  res.ok = true;
  return res;
}

// One line without a newline. It carries neither ok nor failure, so it suits only a successful
// result.
std::string soak_json(const SoakResult& r) {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"passes\":%lld,\"runs\":%d,\"proof_runs\":%d,\"random_runs\":%d,\"clears\":%d,\"seconds\":%.1f}",
                r.passes, r.runs, r.proof_runs, r.random_runs, r.clears, r.seconds);
  return buf;
}

}  // namespace tamaruke
