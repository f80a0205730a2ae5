/*
 * Plays a written plan of held keys through the headless game and turns a run that clears the
 * stage into a proof. The text becomes a list of steps: each holds keys for a count of passes or
 * until conditions on the game state are met, or switches firing on or off. PlanExecutor::run
 * walks them with a Cursor that carries the pass number, fire switch and jump history onward, and
 * lead_in must first bring that cursor to the end of the idle passes. Without shifts a run is
 * strict; with them, holds can end sooner or later. play_stage_plan makes one strict run and gives
 * its inputs to finish_proof.
 */
#include "tools/play_plan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "replay/input_limits.h"
#include "stage/stage.h"
#include "tools/proof_run.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

// Passes in a beat. Fixed counts must be multiples of it and conditional holds run on to its end,
// so in a strict run every step starts a whole number of beats after the idle passes.
constexpr int beat = 3;
constexpr int idle_passes = beat;  // the stage loads in the first
// Counted in passes from press to press: at 60 passes a second, 12 passes make 5 presses.
constexpr int jump_gap = 12;       // 5 presses a second at most
constexpr int fire_bit = input_button2;
constexpr int jump_bit = input_button1;
// Stage maps are written 600 cells wide (the file's last column is the line end).
constexpr int stage_cols = map_file_cols - 1;

// Reads names joined by '+' into a mask, so "right+jump" sets both bits. Firing is no key here,
// because it has its own step kind.
bool parse_keys(const std::string& word, int& keys) {
  keys = 0;
  if (word == "none" || word == "wait") return true;
  std::istringstream in(word);
  std::string k;
  while (std::getline(in, k, '+')) {
    if (k == "right") keys |= input_right;
    else if (k == "left") keys |= input_left;
    else if (k == "up") keys |= input_up;
    else if (k == "down") keys |= input_down;
    else if (k == "jump") keys |= jump_bit;
    else return false;
  }
  // getline yields no empty last piece, so "right+" would pass the loop unnoticed; an empty piece
  // elsewhere, as in "right++jump", already failed there as an unknown name.
  return !word.empty() && word.back() != '+';
}

// Reads one condition whose first word the caller has already taken, and leaves the stream just
// behind it so that the caller can look for "and" or "within". c must arrive with kind field,
// since that is what sends other words on to the registry lookup.
bool parse_condition(std::istringstream& in, std::string first, PlayCondition& c, std::string& error) {
  if (first == "standing") c.kind = PlayCondition::standing;
  else if (first == "airborne") c.kind = PlayCondition::airborne;
  else if (first == "cleared") c.kind = PlayCondition::cleared;
  if (first == "clear") {
    c.kind = PlayCondition::clear;
    std::string w[4];
    long long v[4] = {};
    for (int i = 0; i < 4; ++i)
      if (!(in >> w[i]) || !parse_whole(w[i], v[i]) || v[i] < 0 || v[i] >= (i % 2 ? map_file_rows : stage_cols)) {
        error = "want clear COL0 ROW0 COL1 ROW1 inside the map";
        return false;
      }
    // The two corners may come in either order: "clear 12 5 10 3" gives columns 10 to 12 and rows
    // 3 to 5, both ends included.
    c.c0 = static_cast<int>(std::min(v[0], v[2]));
    c.c1 = static_cast<int>(std::max(v[0], v[2]));
    c.r0 = static_cast<int>(std::min(v[1], v[3]));
    c.r1 = static_cast<int>(std::max(v[1], v[3]));
    return true;
  }
  if (c.kind != PlayCondition::field) return true;
  if (first == "x") first = "player_x";
  if (first == "y") first = "player_y";
  const auto ref = field_registry().resolve(first, &error);
  if (!ref) return false;
  c.ref = *ref;
  std::string op, value;
  if (!(in >> op >> value)) {
    error = "want FIELD OP NUMBER after until";
    return false;
  }
  static const std::pair<const char*, PlayCondition::Op> ops[] = {
      {">=", PlayCondition::ge}, {"<=", PlayCondition::le}, {">", PlayCondition::gt},
      {"<", PlayCondition::lt},  {"==", PlayCondition::eq}, {"!=", PlayCondition::ne}};
  bool known = false;
  for (const auto& [name, o] : ops)
    if (op == name) {
      c.op = o;
      known = true;
    }
  if (!known) {
    error = "unknown comparison " + op;
    return false;
  }
  char* end = nullptr;
  c.value = std::strtod(value.c_str(), &end);
  // strtod stops at the first character it cannot use, so anything left over, as in "12x", rejects
  // the word.
  if (value.empty() || *end != '\0') {
    error = "not a number: " + value;
    return false;
  }
  return true;
}

// Nothing that hurts or stands in the way inside the cells of c.
bool way_clear(const PlayCondition& c, const GameState& g) {
  // Cells are 8 units wide and high, and the far edge is exclusive: columns 10 to 12 cover x from
  // 80 up to but not including 104.
  const int x0 = 8 * c.c0, x1 = 8 * c.c1 + 8, y0 = 8 * c.r0, y1 = 8 * c.r1 + 8;
  const auto inside = [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
  const EnemyState& e = g.enemies;
  for (int s = 0; s < enemy_slots; ++s)
    if (e.enemy_ring[s] >= 4 && e.enemy_ring[s] <= 10)
      for (int i = 0; i < 18; ++i)
        if (inside(e.ring_px[s][i], e.ring_py[s][i])) return false;
  const GimmickState& m = g.gimmicks;
  for (int s = 0; s < bar_slots; ++s) {
    const int k = m.bar_kind[s];
    // Kinds 1 and 2 count with all 15 of their points, kinds 3 and 4 only with the last one, index
    // 14.
    if (k == 1 || k == 2) {
      for (int i = 0; i < 15; ++i)
        if (inside(m.bar_point_x[s][i], m.bar_point_y[s][i])) return false;
    } else if ((k == 3 || k == 4) && inside(m.bar_point_x[s][14], m.bar_point_y[s][14])) {
      return false;
    }
  }
  for (int s = 0; s < walker_slots; ++s)
    if (m.walker_kind[s] != 0 && inside(m.walker_x[s], m.walker_y[s])) return false;
  const ProjectileState& p = g.projectiles;
  for (int s = 0; s < bullet_slots; ++s)
    if (p.bullet_kind[s] != 0 && inside(p.bullet_x[s], p.bullet_y[s])) return false;
  for (int r = c.r0; r <= c.r1; ++r)
    for (int col = c.c0; col <= c.c1; ++col)
      if (g.grids.body_marks.cell[r][col] != 0) return false;
  return true;
}

// Tests one condition against the state as it stands, without changing it; run joins several by
// asking for each in turn.
bool holds(const PlayCondition& c, const GameState& g) {
  switch (c.kind) {
    case PlayCondition::clear:
      return way_clear(c, g);
    case PlayCondition::standing:
      return g.player.player_state == player_standing || g.player.player_state == player_riding;
    case PlayCondition::airborne:
      return g.player.player_state == player_falling || g.player.player_state == player_rising;
    case PlayCondition::cleared:
      return stage_finished(g);
    case PlayCondition::field:
      break;
  }
  // The registry hands the value over as text, and text that does not start with a number compares
  // as 0.
  const double v = std::strtod(FieldRegistry::get(g, c.ref).c_str(), nullptr);
  switch (c.op) {
    case PlayCondition::ge: return v >= c.value;
    case PlayCondition::le: return v <= c.value;
    case PlayCondition::gt: return v > c.value;
    case PlayCondition::lt: return v < c.value;
    case PlayCondition::eq: return v == c.value;
    case PlayCondition::ne: return v != c.value;
  }
  return false;
}

// One line of position and counters for failure messages and the verbose log; the boss's hit
// points appear only when boss_type is not negative.
std::string where(const GameState& g, int pass) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "pass %d: x %d y %d state %d life %d tokens %d%s", pass, g.player.player_x,
                g.player.player_y, g.player.player_state, g.player.life, g.player.tokens,
                g.boss.boss_type >= 0 ? (" boss_hp " + std::to_string(g.boss.boss_hp)).c_str() : "");
  return buf;
}

}  // namespace

// Appends a step per meaningful line and stops at the first bad one, with its number in the error;
// out then keeps the steps before it. For example, "right+jump until x >= 400 and airborne within
// 90" becomes one hold with two conditions and a limit of 90 passes.
bool parse_play_plan(const std::string& text, std::vector<PlayStep>& out, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int line_no = 0;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (std::getline(lines, raw)) {
    ++line_no;
    // Cut before the text is kept, so messages that quote a step show it without its comment.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream in(raw);
    std::string first;
    if (!(in >> first)) continue;
    PlayStep step;
    step.line = line_no;
    step.text = raw;
    while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r')) step.text.pop_back();
    if (first == "fire") {
      std::string how, rest;
      in >> how;
      if ((how != "on" && how != "off") || (in >> rest)) return fail("want \"fire on\" or \"fire off\"");
      step.kind = how == "on" ? PlayStep::fire_on : PlayStep::fire_off;
      out.push_back(step);
      continue;
    }
    if (!parse_keys(first, step.keys)) return fail("unknown keys " + first + " (right, left, up, down, jump, none)");
    std::string word;
    if (!(in >> word)) return fail("want a count of passes or \"until\" after the keys");
    if (word == "until") {
      // COND [and COND]... [within N]
      std::string cw;
      while (true) {
        if (!(in >> cw)) return fail("want a condition after " + std::string(step.until.empty() ? "until" : "and"));
        PlayCondition c;
        std::string why;
        if (!parse_condition(in, cw, c, why)) return fail(why);
        step.until.push_back(c);
        if (!(in >> cw)) break;
        if (cw == "and") continue;
        if (cw != "within") return fail("join conditions with \"and\", not " + cw);
        std::string n;
        long long v = 0;
        if (!(in >> n) || !parse_whole(n, v) || v < 1 || v > 60 * 60 * 10) return fail("bad count after within");
        step.within = static_cast<int>(v);
        if (in >> cw) return fail("nothing may follow within N");
        break;
      }
    } else {
      long long n = 0;
      if (!parse_whole(word, n) || n < 1 || n > 60 * 60 * 10) return fail("bad count " + word);
      // Keeps the following step on a beat: "right 6" is two beats, while "right 7" would leave
      // every later step one pass off.
      if (n % beat != 0) return fail("counts go by the beat: " + word + " is not a multiple of 3");
      step.count = static_cast<int>(n);
      std::string rest;
      if (in >> rest) return fail("unexpected " + rest);
    }
    out.push_back(step);
  }
  return true;
}

bool load_play_plan(const std::string& file, std::vector<PlayStep>& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read play plan " + file;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (!parse_play_plan(ss.str(), out, error)) {
    error = file + ": " + error;
    return false;
  }
  return true;
}

// Brings a cursor to pass 3 with no keys held. From pass 0 it counts the pass already played, then
// plays two more, and inputs gets a zero for each of the three, so its length matches the pass
// number. A cursor already at pass 3 or beyond is left alone.
void PlanExecutor::lead_in(GameState& g, Cursor& c, std::vector<int>* inputs) {
  if (c.pass == 0) {
    c.pass = 1;  // played by start_stage
    if (inputs) inputs->push_back(0);
  }
  while (c.pass < idle_passes) {
    pf_.pass(g, ++c.pass, 0);
    if (inputs) inputs->push_back(0);
  }
}

// Plays one pass with the step's keys plus fire, and returns false when the run must stop. A
// refused jump stops before the game moves, so neither the pass number nor inputs changes. A clear
// stops only a shifted run; a strict one goes on to the end of its step.
bool PlanExecutor::play(GameState& g, Cursor& c, int keys, bool strict, std::vector<int>* inputs,
                        std::string& message) {
  // Fire is held on even beats and released on odd ones, counted from the idle passes and not from
  // "fire on": passes 4 to 6 press, 7 to 9 release. A step that turns fire on at an odd beat
  // therefore starts with a released beat.
  const int beat_no = (c.pass - idle_passes) / beat;
  const int mask = keys | (c.fire && beat_no % 2 == 0 ? fire_bit : 0);
  // Only a change from released to held is a press. "jump 3", "none 6", "jump 3" puts the presses
  // 9 passes apart and is refused; "none 9" makes it 12 and is allowed.
  if ((mask & jump_bit) && !(c.previous & jump_bit)) {
    if (strict && c.pass + 1 - c.jump_press < jump_gap) {
      message = "jump pressed " + std::to_string(c.pass + 1 - c.jump_press) +
                " passes after the last press (at least " + std::to_string(jump_gap) + ")";
      return false;
    }
    c.jump_press = c.pass + 1;
  }
  pf_.pass(g, ++c.pass, mask);
  if (on_pass) on_pass(g);
  if (inputs) inputs->push_back(mask);
  c.previous = mask;
  if (!c.done && stage_finished(g)) {
    c.goal_pass = c.pass;
    c.done = true;
    if (!strict) return false;  // a jittered run needs no more
  }
  if (stage_lost(g)) {
    message = "the run was lost at " + where(g, c.pass);
    return false;
  }
  return true;
}

// Plays from c.step to the end of the plan or the first stop. Null shifts mean a strict run;
// otherwise shifts is indexed by step number, fire steps included, and so needs an entry for each
// step. Failures return stuck when a condition or the clear did not come, lost when play stopped
// the run, and failed when a strict plan does not fit the stage's end.
PlanExecutor::Outcome PlanExecutor::run(GameState& g, Cursor& c, const std::vector<int>* shifts,
                                        std::vector<int>* inputs,
                                        const std::function<void(const Cursor&, const GameState&)>& at_step,
                                        std::string& message) {
  const bool strict = shifts == nullptr;
  std::unique_ptr<GameState> rewind;
  for (; c.step < steps_.size(); ++c.step) {
    const PlayStep& s = steps_[c.step];
    if (c.done) {
      // A step that waits for the clear may follow one that already reached it; any other step
      // left over makes a strict run fail.
      const bool waits_for_it = !s.until.empty() && s.until.front().kind == PlayCondition::cleared;
      if (!strict || waits_for_it) return cleared;
      message = "line " + std::to_string(s.line) + " (" + s.text + "): the stage was already cleared at pass " +
                std::to_string(c.goal_pass);
      return failed;
    }
    if (at_step) at_step(c, g);
    if (s.kind != PlayStep::hold) {
      c.fire = s.kind == PlayStep::fire_on;
      continue;
    }
    const auto fail = [&](Outcome o) {
      // play also returns false when a shifted run clears the stage, so that stop must be told
      // apart from a lost run here.
      if (c.done && !strict) return cleared;
      message = "line " + std::to_string(s.line) + " (" + s.text + "): " + message;
      return o;
    };
    const int shift = strict ? 0 : (*shifts)[c.step];
    const Cursor start = c;
    // Only a conditional hold needs the snapshot: its length is not known until it has been played
    // once. A fixed count is simply played shorter, 12 passes with a shift of -3 ending after 9.
    if (shift < 0 && !s.until.empty()) {
      if (!rewind) rewind = std::make_unique_for_overwrite<GameState>();
      std::memcpy(static_cast<void*>(rewind.get()), &g, sizeof(GameState));
    }
    if (s.until.empty()) {
      while (c.pass - start.pass < s.count + shift)
        if (!play(g, c, s.keys, strict, inputs, message)) return fail(lost);
    } else {
      // Checked after every pass, but a step ends only with its beat.
      const auto all_hold = [&] {
        for (const PlayCondition& cond : s.until)
          if (!holds(cond, g)) return false;
        return true;
      };
      // Conditions that already hold on a beat end the step without a single pass.
      bool met = all_hold();
      while (!met || (c.pass - idle_passes) % beat != 0) {
        // Tested after the last pass has been judged, so a condition met on exactly pass N still
        // counts, and finishing the beat may then go past the limit.
        if (!met && c.pass - start.pass >= s.within) {
          message = "did not hold within " + std::to_string(s.within) + " passes; " + where(g, c.pass);
          return fail(stuck);
        }
        if (!play(g, c, s.keys, strict, inputs, message)) return fail(lost);
        // Once met stays met, even if the condition lapses before the beat is out. Met at pass 7,
        // the step still plays 8 and 9, as 9 - 3 is the next multiple of 3.
        met = met || all_hold();
      }
      if (shift > 0) {
        for (int k = 0; k < shift; ++k)
          if (!play(g, c, s.keys, strict, inputs, message)) return fail(lost);
      } else if (shift < 0) {
        // A person acting sooner: the step ends where it would have, less the
        // shift, played again from its start.
        const int passes = std::max(0, c.pass - start.pass + shift);
        std::memcpy(static_cast<void*>(&g), rewind.get(), sizeof(GameState));
        const size_t step = c.step;
        // The cursor must go back together with the game, or the pass number, fire rhythm and jump
        // history would belong to the undone passes.
        c = start;
        c.step = step;
        for (int k = 0; k < passes; ++k)
          if (!play(g, c, s.keys, strict, inputs, message)) return fail(lost);
      }
    }
  }
  if (c.done) return cleared;
  message = "the plan ends before the stage is cleared; " + where(g, c.pass);
  return strict ? failed : stuck;
}

// Makes one strict run of the plan file and, if it clears, the proof from its inputs. An
// unreadable or malformed plan sets bad_input; a plan that fails in play only fills failure.
PlanResult play_stage_plan(const PlanOptions& o, std::FILE* log) {
  PlanResult res;
  std::vector<PlayStep> steps;
  // Read before the directory changes, so a relative plan path is taken from where the caller
  // stands.
  if (!load_play_plan(o.play_file, steps, res.failure)) {
    res.bad_input = true;
    return res;
  }
  WorkDir work(o.dir);
  if (!enter_stage_dir(work, o, res)) return res;

  HeadlessPlatform hp{HeadlessOptions{}};
  SteeredPlatform pf(hp);
  EmptyRecords records;
  auto g = std::make_unique<GameState>();
  if (!start_stage(*g, pf, o.stage, o.seed, res.failure)) return res;
  for (int r = 0; r < grid_rows; ++r)
    for (int c = 0; c < grid_cols; ++c) res.tokens_wanted += g->grids.pickup_grid.cell[r][c] == 3;
  PlanExecutor ex(steps, pf);
  PlanExecutor::Cursor cur;
  std::vector<int> inputs;
  ex.lead_in(*g, cur, &inputs);
  std::function<void(const PlanExecutor::Cursor&, const GameState&)> trace;
  size_t last_step = 0;
  if (log && o.verbose)
    trace = [&](const PlanExecutor::Cursor& c, const GameState& state) {
      if (c.step > 0 && steps[c.step - 1].kind == PlayStep::hold)
        std::fprintf(log, "line %3d %-40s %s\n", steps[c.step - 1].line, steps[c.step - 1].text.c_str(),
                     where(state, c.pass).c_str());
      last_step = c.step;
    };
  std::string message;
  if (ex.run(*g, cur, nullptr, &inputs, trace, message) != PlanExecutor::cleared) {
    res.failure = o.play_file + ": " + message;
    // The run up to the failure, to watch where it went wrong.
    if (!o.out_file.empty()) {
      std::string file = o.out_file, error;
      // "a.replay" becomes "a-partial.replay", which leaves the name of the real output unused. A
      // relative name is then joined to work.previous, as the working directory is now the
      // stage's.
      if (file.size() > 7 && file.compare(file.size() - 7, 7, ".replay") == 0) file.resize(file.size() - 7);
      file += "-partial.replay";
      RecordedRun partial;
      if (record_run(o.stage, o.seed, inputs, partial, error) && save_replay(file[0] == '/' ? file : work.previous + "/" + file, partial.replay, error))
        res.failure += "; the run so far is in " + file;
    }
    return res;
  }
  // No step follows the last one to report it, so its line is printed here.
  if (trace && last_step < steps.size())
    std::fprintf(log, "line %3d %-40s %s\n", steps.back().line, steps.back().text.c_str(), where(*g, cur.pass).c_str());
  res.goal_pass = cur.goal_pass;
  int pass = cur.pass;
  play_to_select(*g, pf, pass, inputs);
  // Taken after play_to_select has added its passes, so that the hash belongs to the whole input
  // list finish_proof records and checks.
  const std::uint64_t played_hash = state_hash(*g);
  hp.release_sounds();
  hp.platform_shutdown();

  finish_proof(o, inputs, played_hash, res);
  return res;
}

}  // namespace tamaruke
