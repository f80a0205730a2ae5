/*
 * Turns a command line into one headless run of the game. parse_sim_args fills SimOptions and
 * refuses clashing options; run_sim then either hands a replay file to replay_sim or plays a seed,
 * a stage and an input script itself. Both check names and input files before the game starts,
 * note the starting directory, and change to the run's directory with enter_dirs, after which
 * relative output paths need absolute(). Watched fields and timings go to stdout as JSON lines,
 * messages to stderr.
 */
#include "tools/sim.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/field_registry.h"
#include "core/stage_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "replay/replay_stream.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

// Carriage returns count as blanks because getline drops just the newline, so a script with CRLF
// line ends would otherwise keep one on each line.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits at the first '=', so "a=b=c" gives a and "b=c". "a=" is accepted with an empty value,
// while "=5" has no name and is refused.
bool split_assignment(const std::string& arg, std::pair<std::string, std::string>& out) {
  const size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  out = {arg.substr(0, eq), arg.substr(eq + 1)};
  return true;
}

// Splits at the first colon, so the file name may hold more of them: "12:a:b" is pass 12 and file
// "a:b". Passes count from 1, so 0 is refused.
bool split_pass_file(const std::string& arg, int& pass, std::string& file) {
  const size_t colon = arg.find(':');
  long long k = 0;
  if (colon == std::string::npos || !parse_whole(std::string_view(arg).substr(0, colon), k, true) || k < 1) return false;
  pass = static_cast<int>(k);
  file = arg.substr(colon + 1);
  return !file.empty();
}

}  // namespace

bool parse_sim_args(int argc, const char* const* argv, SimOptions& o, std::string& error) {
  ArgCursor args(argc, argv, error, true);
  while (args.next()) {
    const std::string& opt = args.opt();
    std::string v;
    long long n = 0;
    if (opt == "--dir") {
      if (!args.value(o.dir)) return false;
    } else if (opt == "--data-dir") {
      if (!args.value(o.data_dir)) return false;
    } else if (opt == "--user-dir") {
      if (!args.value(o.user_dir)) return false;
    } else if (opt == "--seed") {
      if (!args.number(n, 0)) return false;
      o.seed = static_cast<unsigned long long>(n);
      o.seed_given = true;
    } else if (opt == "--stage") {
      if (!args.number(n, 1, stage_count)) return false;
      o.stage = static_cast<int>(n);
    } else if (opt == "--frames") {
      if (!args.number(n, 0, INT_MAX)) return false;
      o.frames = static_cast<int>(n);
    } else if (opt == "--input") {
      if (!args.value(o.input_file)) return false;
    } else if (opt == "--set" || opt == "--set-after-reset") {
      // Assignments keep their command line order, and a field named twice ends with the later
      // value.
      std::pair<std::string, std::string> a;
      if (!args.value(v)) return false;
      if (!split_assignment(v, a)) {
        error = "bad value for " + opt + ": " + v + " (want NAME=VALUE)";
        return false;
      }
      (opt == "--set" ? o.sets : o.sets_after_reset).push_back(a);
    } else if (opt == "--watch") {
      if (!args.value(v)) return false;
      std::stringstream ss(v);
      std::string name;
      // Empty names are skipped, so "x,,y" watches x and y. Repeating --watch adds to the list.
      while (std::getline(ss, name, ','))
        if (!name.empty()) o.watch.push_back(name);
    } else if (opt == "--draw-log") {
      if (!args.value(v)) return false;
      if (!split_pass_file(v, o.draw_log_pass, o.draw_log_file)) {
        error = "bad value for --draw-log: " + v + " (want K:FILE)";
        return false;
      }
    } else if (opt == "--screenshot") {
      int k = 0;
      std::string file;
      if (!args.value(v)) return false;
      if (!split_pass_file(v, k, file)) {
        error = "bad value for --screenshot: " + v + " (want K:FILE)";
        return false;
      }
      o.screenshots.emplace_back(k, file);
    } else if (opt == "--bench") {
      o.bench = true;
    } else if (opt == "--record") {
      if (!args.value(o.record_file)) return false;
    } else if (opt == "--replay") {
      if (!args.value(o.replay_file)) return false;
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  // Clashes are looked for after the loop, so the order of options does not matter. The seed needs
  // its own flag because the default 1 is also a value a user may give; stage 0 cannot be given,
  // so above 0 is test enough.
  if (!o.replay_file.empty()) {
    // The file decides the whole run; anything else would change it.
    const char* clash = o.seed_given ? "--seed" : o.stage > 0 ? "--stage" : !o.input_file.empty() ? "--input"
                        : !o.sets.empty() ? "--set" : !o.sets_after_reset.empty() ? "--set-after-reset"
                        : !o.record_file.empty() ? "--record" : nullptr;
    if (clash) {
      error = std::string("--replay takes the run from the file; drop ") + clash;
      return false;
    }
  }
  if (!o.record_file.empty() && (!o.sets.empty() || !o.sets_after_reset.empty())) {
    error = "--record cannot keep --set or --set-after-reset in the replay";
    return false;
  }
  return true;
}

// Appends to masks, which on success grows by one entry per pass: the lines "3*2" and "0" add 2,
// 2, 2, 0. On a bad line it stops, with the masks of the earlier lines already added.
bool parse_input_script(const std::string& text, std::vector<int>& masks, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    std::string_view line = raw;
    // The comment is cut before trimming, so a line holding nothing but a comment becomes empty
    // and is skipped, though it still counts for line numbers in messages.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    long long count = 1, mask = 0;
    std::string_view mask_text = line;
    if (const size_t star = line.find('*'); star != std::string_view::npos) {
      // A count of 0 is allowed and adds no passes.
      if (!parse_whole(trim(line.substr(0, star)), count, true) || count < 0) {
        error = "bad repeat count on input line " + std::to_string(line_no);
        return false;
      }
      mask_text = trim(line.substr(star + 1));
    }
    // The upper bound is the largest 32-bit int, so the cast to int below keeps the value.
    if (!parse_whole(mask_text, mask, true) || mask < 0 || mask > 0x7FFFFFFF) {
      error = "bad input mask on input line " + std::to_string(line_no);
      return false;
    }
    // A script longer than a replay may be is no run anyone can play back.
    if (count > static_cast<long long>(replay_max_passes) - static_cast<long long>(masks.size())) {
      error = "input line " + std::to_string(line_no) + " goes past " + std::to_string(replay_max_passes) +
              " passes (a day of play)";
      return false;
    }
    // The count was compared with the room left rather than added to the size, so a huge count can
    // neither overflow the sum nor reach this insert.
    masks.insert(masks.end(), static_cast<size_t>(count), static_cast<int>(mask));
  }
  return true;
}

namespace {

// A field looked up once, with its value kept as text that FieldRegistry::set parses again
// whenever it is applied.
struct Assignment {
  FieldRegistry::Ref ref;
  std::string value;
};

// Tries each value on a throwaway state, in order, and stops at the first name or value that
// fails. The state of the real run is not touched.
bool resolve_assignments(const std::vector<std::pair<std::string, std::string>>& in, std::vector<Assignment>& out,
                         GameState& probe) {
  for (const auto& [name, value] : in) {
    std::string error;
    const auto ref = field_registry().resolve(name, &error);
    if (!ref) {
      std::fprintf(stderr, "tamaruke-sim: %s\n", error.c_str());
      return false;
    }
    // Check the value parses now rather than mid-run.
    GameState& scratch = probe;
    if (!FieldRegistry::set(scratch, *ref, value)) {
      std::fprintf(stderr, "tamaruke-sim: bad value for %s: %s\n", name.c_str(), value.c_str());
      return false;
    }
    out.push_back({*ref, value});
  }
  return true;
}

void apply_assignments(GameState& g, const std::vector<Assignment>& list) {
  // The results of set are not looked at because resolve_assignments has already had the same
  // values accepted on the probe.
  for (const Assignment& a : list) FieldRegistry::set(g, a.ref, a.value);
}

// Screenshot paths are taken relative to where the runner was started, not to --dir.
std::string absolute(const std::string& path, const std::string& base) {
  // With base "/home/me", "out.png" becomes "/home/me/out.png". An empty path stays empty, so an
  // option that was not given does not turn into a directory.
  return (path.empty() || path[0] == '/') ? path : base + "/" + path;
}

// Handed to the reset hook through its void pointer. The list and this object live in run_sim and
// must outlast run_passes.
struct ResetHook {
  const std::vector<Assignment>* sets;
  bool done = false;
};

}  // namespace

namespace {

// --dir is both the data and the user directory, as the working directory;
// --data-dir and --user-dir, taken relative to where the runner started,
// stand in for either.
bool enter_dirs(const SimOptions& o, const std::string& invocation_dir) {
  if (::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "tamaruke-sim: cannot enter directory %s\n", o.dir.c_str());
    return false;
  }
  // The working directory has already changed here, so relative paths are joined to the starting
  // directory. An option not given is passed on as an empty string.
  configure_file_places(o.data_dir.empty() ? std::string() : absolute(o.data_dir, invocation_dir),
                        o.user_dir.empty() ? std::string() : absolute(o.user_dir, invocation_dir));
  return true;
}

// Returns 2 when the file, a watched name or the directory is bad, and 1 when playback itself
// fails. The replay is loaded before enter_dirs, so its path is relative to where the runner
// started.
int replay_sim(const SimOptions& o, const std::string& invocation_dir) {
  Replay r;
  std::string error;
  std::string note;
  if (!load_replay_or_cut_short(o.replay_file, r, error, note)) {
    std::fprintf(stderr, "tamaruke-sim: %s\n", error.c_str());
    return 2;
  }
  // A note goes with a replay that did load, so it is printed and the run goes on.
  if (!note.empty()) std::fprintf(stderr, "tamaruke-sim: %s\n", note.c_str());
  std::vector<FieldRegistry::Ref> watch;
  for (const std::string& name : o.watch) {
    const auto ref = field_registry().resolve(name, &error);
    if (!ref) {
      std::fprintf(stderr, "tamaruke-sim: %s\n", error.c_str());
      return 2;
    }
    // A failed lookup returns at once, so watch[i] belongs to o.watch[i], which print_watch relies
    // on for its labels.
    watch.push_back(*ref);
  }
  if (!enter_dirs(o, invocation_dir)) return 2;
  HeadlessOptions ho;
  ho.screenshots = o.screenshots;
  // Rendering is switched on just when a screenshot was asked for.
  ho.render = !o.screenshots.empty();
  for (auto& [pass, file] : ho.screenshots) file = absolute(file, invocation_dir);
  HeadlessPlatform pf(std::move(ho));
  auto g = std::make_unique<GameState>();
  // Watched fields of a pass are printed when the next one begins, and the
  // last pass's once playback is over.
  const auto print_watch = [&](int pass) {
    // Before pass 1 the callback asks for pass 0, which has no fields to print.
    if (watch.empty() || pass < 1) return;
    std::string line = "{\"frame\":" + std::to_string(pass);
    for (size_t i = 0; i < watch.size(); ++i) line += ",\"" + o.watch[i] + "\":" + FieldRegistry::get(*g, watch[i]);
    line += "}\n";
    std::fputs(line.c_str(), stdout);
  };
  const auto t0 = std::chrono::steady_clock::now();
  // The callback runs ahead of pass k, when the state still shows the end of pass k - 1. That is
  // why the fields are printed first and the last pass needs the call after playback.
  const ReplayOutcome out = play_replay(r, pf, *g, false, [&](int k) {
    print_watch(k - 1);
    pf.begin_pass(k);
  });
  print_watch(out.passes);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!out.ok) {
    std::fprintf(stderr, "tamaruke-sim: %s: %s\n", o.replay_file.c_str(), out.error.c_str());
    return 1;
  }
  std::printf("%s\n", outcome_json(out).c_str());
  if (o.bench)
    std::printf("{\"frames\":%d,\"seconds\":%.6f,\"fps\":%.1f}\n", out.passes, seconds,
                seconds > 0 ? out.passes / seconds : 0.0);
  return 0;
}

}  // namespace

// Checks that need no game come first, so a bad script, name or log path ends with 2 before
// start-up. Failures to start or to save the replay end with 1.
int run_sim(const SimOptions& o) {
  char cwd0[4096];
  if (!o.replay_file.empty()) {
    const std::string here = ::getcwd(cwd0, sizeof cwd0) ? cwd0 : ".";
    return replay_sim(o, here);
  }
  std::vector<int> masks;
  if (!o.input_file.empty()) {
    std::ifstream in(o.input_file);
    if (!in) {
      std::fprintf(stderr, "tamaruke-sim: cannot read input file %s\n", o.input_file.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!parse_input_script(ss.str(), masks, error)) {
      std::fprintf(stderr, "tamaruke-sim: %s: %s\n", o.input_file.c_str(), error.c_str());
      return 2;
    }
  }

  auto probe = std::make_unique<GameState>();
  std::vector<Assignment> sets, after_reset;
  if (!resolve_assignments(o.sets, sets, *probe) || !resolve_assignments(o.sets_after_reset, after_reset, *probe))
    return 2;
  std::vector<FieldRegistry::Ref> watch;
  for (const std::string& name : o.watch) {
    std::string error;
    const auto ref = field_registry().resolve(name, &error);
    if (!ref) {
      std::fprintf(stderr, "tamaruke-sim: %s\n", error.c_str());
      return 2;
    }
    watch.push_back(*ref);
  }
  // The probe has taken trial values and is dropped; the run gets a new GameState below.
  probe.reset();

  std::FILE* draw_log = nullptr;
  if (!o.draw_log_file.empty()) {
    // Opened before enter_dirs, so a relative path is taken from the starting directory. Early
    // returns from here on have to close it.
    draw_log = std::fopen(o.draw_log_file.c_str(), "w");
    if (!draw_log) {
      std::fprintf(stderr, "tamaruke-sim: cannot write %s\n", o.draw_log_file.c_str());
      return 2;
    }
  }
  char cwd[4096];
  // Must be read before enter_dirs changes the directory, since screenshot and replay paths are
  // built on it.
  const std::string invocation_dir = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  if (!enter_dirs(o, invocation_dir)) {
    if (draw_log) std::fclose(draw_log);
    return 2;
  }

  HeadlessOptions ho;
  ho.screenshots = o.screenshots;
  ho.render = !o.screenshots.empty();
  for (auto& [pass, file] : ho.screenshots) file = absolute(file, invocation_dir);
  ho.input = std::move(masks);
  ho.draw_log_pass = o.draw_log_pass;
  ho.draw_log = draw_log;
  HeadlessPlatform pf(std::move(ho));
  std::unique_ptr<ReplayRecorder> recorder;
  if (!o.record_file.empty()) recorder = std::make_unique<ReplayRecorder>(pf, o.stage, o.seed);
  // With --record the game talks to the recorder, which wraps pf; otherwise it talks to pf
  // directly. begin_pass, release_sounds and platform_shutdown still go to pf itself.
  Platform& game_pf = recorder ? static_cast<Platform&>(*recorder) : pf;

  auto g = std::make_unique<GameState>();
  seed_random(g->rng, o.seed);
  if (startup(*g, game_pf) == -1) {
    std::fprintf(stderr, "tamaruke-sim: the headless platform could not start\n");
    if (draw_log) std::fclose(draw_log);
    return 1;
  }
  // Called after start-up and before the stage is entered, the same order as in record_run.
  if (recorder) recorder->started(*g);
  if (o.stage > 0) enter_stage_directly(*g, o.stage);
  // Applied once, before the first pass. A field that the stage reset writes loses this value,
  // which is what the second list is for.
  apply_assignments(*g, sets);

  ResetHook hook_state{&after_reset};
  PassHooks hooks;
  hooks.user = &hook_state;
  hooks.after_stage_reset = [](GameState& state, void* user) {
    auto* h = static_cast<ResetHook*>(user);
    // Later resets, such as a stage entered again, are left alone: the values go in after the
    // first reset only.
    if (h->done) return;
    h->done = true;
    apply_assignments(state, *h->sets);
  };

  const auto t0 = std::chrono::steady_clock::now();
  int passes = 0;
  std::string line;
  PassLoop loop;
  loop.last = o.frames;
  loop.hooks = &hooks;
  loop.before = [&](int k) {
    pf.begin_pass(k);
    return PassStep::run;
  };
  // Handing go_on back lets the game end the run before o.frames passes, unlike record_run, which
  // plays its whole input. That is why passes is counted here and not taken from o.frames.
  loop.after = [&](int k, bool go_on) {
    if (recorder) recorder->end_pass(*g);
    ++passes;
    if (!watch.empty()) {
      line = "{\"frame\":" + std::to_string(k);
      for (size_t i = 0; i < watch.size(); ++i)
        line += ",\"" + o.watch[i] + "\":" + FieldRegistry::get(*g, watch[i]);
      line += "}\n";
      std::fputs(line.c_str(), stdout);
    }
    return go_on;
  };
  run_passes(*g, game_pf, loop);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // The game has run its last pass, and the draw log is closed after the shutdown because pf was
  // given the same handle.
  pf.release_sounds();
  pf.platform_shutdown();
  if (draw_log) std::fclose(draw_log);
  if (recorder) {
    std::string error;
    const Replay& r = recorder->finish(*g);
    // A run of no passes, as with --frames 0, is refused rather than saved. The path is made
    // absolute because the working directory is now the run's.
    if (r.passes() == 0 || !save_replay(absolute(o.record_file, invocation_dir), r, error)) {
      std::fprintf(stderr, "tamaruke-sim: %s\n", r.passes() == 0 ? "no passes to record" : error.c_str());
      return 1;
    }
  }
  // The time covers the whole loop, watch output included: 600 passes in 2 seconds print as 300.0
  // fps. A time of zero prints 0.0 instead of dividing.
  if (o.bench)
    std::printf("{\"frames\":%d,\"seconds\":%.6f,\"fps\":%.1f}\n", passes, seconds,
                seconds > 0 ? passes / seconds : 0.0);
  return 0;
}

}  // namespace tamaruke
