#include "tools/plan.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <queue>
#include <sstream>
#include <unordered_map>

#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "records/records.h"
#include "replay/input_limits.h"
#include "replay/replay_platform.h"
#include "stage/stage.h"
#include "tools/play_plan.h"
#include "tools/proof_run.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

bool to_real(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

}  // namespace

bool parse_route(const std::string& text, std::vector<RoutePoint>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream line(raw);
    std::string col, row;
    if (!(line >> col)) continue;
    long long c = 0, r = 0;
    if (!(line >> row) || !parse_whole(col, c) || !parse_whole(row, r) || c < 0 || c >= 600 || r < 0 || r >= 120) {
      error = "route line " + std::to_string(line_no) + ": want \"col row [label]\" inside the 600x120 map";
      return false;
    }
    RoutePoint p;
    p.col = static_cast<int>(c);
    p.row = static_cast<int>(r);
    std::getline(line >> std::ws, p.label);
    while (!p.label.empty() && (p.label.back() == ' ' || p.label.back() == '\r')) p.label.pop_back();
    out.push_back(p);
  }
  return true;
}

bool parse_plan_args(int argc, const char* const* argv, PlanOptions& o, std::string& error) {
  ArgCursor args(argc, argv, error);
  while (args.next()) {
    const std::string& opt = args.opt();
    long long n = 0;
    std::string v;
    if (opt == "--dir") {
      if (!args.value(o.dir)) return false;
    } else if (opt == "--stage") {
      if (!args.number(n, 1, stage_count)) return false;
      o.stage = static_cast<int>(n);
    } else if (opt == "--seed") {
      if (!args.number(n, 0, LLONG_MAX)) return false;
      o.seed = static_cast<unsigned long long>(n);
    } else if (opt == "--route") {
      if (!args.value(o.route_file)) return false;
    } else if (opt == "--play") {
      if (!args.value(o.play_file)) return false;
    } else if (opt == "--time-limit") {
      if (!args.value(v)) return false;
      if (!to_real(v, o.time_limit) || o.time_limit <= 0) {
        error = "bad value for --time-limit: " + v;
        return false;
      }
    } else if (opt == "--max-passes") {
      if (!args.number(n, 1, replay_max_passes / 2)) return false;
      o.max_passes = static_cast<int>(n);
    } else if (opt == "--out") {
      if (!args.value(o.out_file)) return false;
    } else if (opt == "--beam") {
      if (!args.number(n, 1, 4096)) return false;
      o.beam = static_cast<int>(n);
      o.max_beam = std::max(o.max_beam, o.beam);
    } else if (opt == "--max-beam") {
      if (!args.number(n, 1, 4096)) return false;
      o.max_beam = static_cast<int>(n);
    } else if (opt == "--verbose") {
      o.verbose = true;
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  o.beam = std::min(o.beam, o.max_beam);
  if (!o.play_file.empty() && !o.route_file.empty()) {
    error = "--play takes its way from the plan; drop --route";
    return false;
  }
  return true;
}

namespace {

// The macros, each held for macro_passes passes: a direction and a way of
// using the jump button, with fire tapped 3 passes on, 3 off all the way
// (shots cost nothing and clear the way). The search keeps to input a
// person could give: every change falls on the 3-pass beat of the fire
// taps, so no input is kept for less than 3 passes and no 10 passes hold
// more than 4 changes, and a new jump press waits jump_gap passes after the
// last one. A jump held through several macros in a row climbs the whole
// arc; a half-macro jump lets go on the beat for a lower hop.
constexpr int beat = 3;
constexpr int macro_passes = 2 * beat;
constexpr int jump_gap = 12;  // 5 presses a second at most
struct Macro {
  int dir;   // input bits of the direction
  int jump;  // passes the jump button is held (macro_passes: all)
};
constexpr Macro macros[] = {
    {input_right, 0}, {input_right, macro_passes}, {input_right, beat}, {0, 0},          {0, macro_passes},
    {0, beat},        {input_left, 0},             {input_left, macro_passes}, {input_left, beat},
};
constexpr int macro_count = sizeof macros / sizeof macros[0];

int macro_mask(int macro, int p) {
  const Macro& m = macros[macro];
  int mask = m.dir;
  if (p < m.jump) mask |= input_button1;
  if (p < beat) mask |= input_button2;
  return mask;
}

// Passes of nothing held before the first macro: the stage loads in the
// first, and the first input then has been kept for a whole beat.
constexpr int idle_passes = beat;

constexpr int cols = 600, rows = 120;
constexpr int unreachable = INT_MAX / 4;

// Path cost of every anchor cell (the body's top-left cell) to the nearest
// target anchor: the 4x6 body through free cells costs 1 a step. Cells that
// can go away (crumbling blocks, gates, enemies not yet spawned) cost a
// little more, and solid terrain a lot, so walls are walked around while a
// target sealed in by terrain still gets a finite cost.
struct Field {
  std::vector<int> cost;
  int at(int row, int col) const {
    row = std::clamp(row, 0, rows - 1);
    col = std::clamp(col, 0, cols - 1);
    return cost[static_cast<size_t>(row * cols + col)];
  }
};

struct Rect {
  int row0, row1, col0, col1;
};

enum CellKind { open_cell, soft_cell, hard_cell };

CellKind kind_of(int code) {
  switch (code) {
    case 0:
    case 5:  // one-way platforms are jumped through from below
      return open_cell;
    case 1:
    case 2:
    case 4:
    case 6:
      return hard_cell;
    default:
      return soft_cell;
  }
}

Field make_field(const GameState& g, const std::vector<Rect>& targets) {
  // Cells of each kind under the body: prefix sums over the map.
  const size_t stride = cols + 1;
  std::vector<int> hard((rows + 1) * stride, 0), soft((rows + 1) * stride, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const CellKind k = kind_of(g.grids.map_codes.cell[r][c]);
      const size_t i = (r + 1) * stride + (c + 1);
      hard[i] = hard[i - 1] + hard[i - stride] - hard[i - stride - 1] + (k == hard_cell);
      soft[i] = soft[i - 1] + soft[i - stride] - soft[i - stride - 1] + (k == soft_cell);
    }
  auto count = [&](const std::vector<int>& s, int r, int c) {
    const int r1 = std::min(r + 6, rows), c1 = std::min(c + 4, cols);
    return s[r1 * stride + c1] - s[r * stride + c1] - s[r1 * stride + c] + s[r * stride + c];
  };
  auto step_cost = [&](int r, int c) { return count(hard, r, c) > 0 ? 40 : count(soft, r, c) > 0 ? 4 : 1; };
  Field f;
  f.cost.assign(static_cast<size_t>(rows * cols), unreachable);
  using Item = std::pair<int, int>;  // cost, cell
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  for (const Rect& t : targets)
    for (int r = std::max(0, t.row0); r <= std::min(rows - 1, t.row1); ++r)
      for (int c = std::max(0, t.col0); c <= std::min(cols - 1, t.col1); ++c) {
        f.cost[static_cast<size_t>(r * cols + c)] = 0;
        open.push({0, r * cols + c});
      }
  while (!open.empty()) {
    const auto [d, cell] = open.top();
    open.pop();
    if (d != f.cost[static_cast<size_t>(cell)]) continue;
    const int r = cell / cols, c = cell % cols;
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const int nr = r + dr[k], nc = c + dc[k];
      if (nr < 0 || nc < 0 || nr >= rows || nc >= cols) continue;
      const int nd = d + step_cost(nr, nc);
      int& slot = f.cost[static_cast<size_t>(nr * cols + nc)];
      if (nd < slot) {
        slot = nd;
        open.push({nd, nr * cols + nc});
      }
    }
  }
  return f;
}

// A token (or route point) is taken from two cells left of and above the
// body down to its own cells: the anchor cells that reach cell (r, c).
Rect reach_of(int r, int c) { return {r - 5, r + 2, c - 3, c + 2}; }

// The goal test wants goal_x < player_x < goal_x + 70, likewise for y.
Rect goal_rect(const GameState& g) {
  const int c = g.shell.goal_x / 8, r = g.shell.goal_y / 8;
  return {r + 1, r + 8, c + 1, c + 8};
}

std::vector<std::pair<int, int>> token_cells(const GameState& g) {
  std::vector<std::pair<int, int>> out;
  for (int r = 0; r < grid_rows; ++r)
    for (int c = 0; c < grid_cols; ++c)
      if (g.grids.pickup_grid.cell[r][c] == 3) out.push_back({r, c});
  return out;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

struct Node {
  std::unique_ptr<GameState> g;
  int trace = -1;      // last macro in the trace arena
  int passes = 0;      // passes played
  int route = 0;       // route points passed
  int level = 0;       // objectives done: route points + tokens (+ boss damage)
  int jump_press = -jump_gap;  // pass of the last jump press
  bool jump_held = false;      // the jump button is down at the end of the trace
  long long score = 0;
  int dist = 0;
  bool done = false;
};

struct Trace {
  int parent;
  unsigned char macro;
};

class Planner {
 public:
  Planner(const PlanOptions& o, std::FILE* log, std::vector<RoutePoint> route)
      : o_(o), log_(o.verbose ? log : nullptr), route_(std::move(route)) {}

  PlanResult run();

 private:
  bool boss_stage(const GameState& g) const { return g.boss.boss_type >= 0; }
  bool finished(const GameState& g) const { return stage_finished(g); }
  bool lost(const GameState& g) const { return stage_lost(g) || (falling_out(g) && !finished(g)); }
  // A falling player with no floor below within steering reach will leave
  // the world: pruned at once, before a beam full of such runs goes down
  // together. A floor is a map cell with free space above it, or anything
  // solid that moves.
  static bool falling_out(const GameState& g) {
    const PlayerState& p = g.player;
    if (p.player_state != player_falling) return false;
    const StageGrids& gr = g.grids;
    for (int r = std::max(1, p.player_row + 6); r < grid_rows; ++r)
      for (int c = std::max(0, p.player_col - 12); c <= std::min(grid_cols - 1, p.player_col + 15); ++c)
        if ((gr.map_codes.cell[r][c] && !gr.map_codes.cell[r - 1][c]) || gr.body_marks.cell[r][c] ||
            gr.machine_solid_marks.cell[r][c] || gr.platform_solid_marks.cell[r][c])
          return false;
    return true;
  }
  // Fields are kept per target set and per side of the world turn, which
  // turns the map itself.
  const Field& field_for(std::uint64_t key, const GameState& g, const std::vector<Rect>& targets) {
    key = mix(key, static_cast<std::uint64_t>(g.effects.world_turned));
    auto it = fields_.find(key);
    if (it != fields_.end()) return it->second;
    if (fields_.size() > 64) fields_.clear();
    return fields_.emplace(key, make_field(g, targets)).first->second;
  }
  void evaluate(Node& n);
  std::string objective_text(const Node& n);
  std::vector<int> inputs_of(int trace) const;
  void say(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  const PlanOptions& o_;
  std::FILE* log_;
  std::vector<RoutePoint> route_;
  int tokens_wanted_ = 0;
  std::unordered_map<std::uint64_t, Field> fields_;
  std::vector<Trace> traces_;
  std::chrono::steady_clock::time_point t0_ = std::chrono::steady_clock::now();
  double elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count(); }
};

void Planner::say(const char* fmt, ...) {
  if (!log_) return;
  va_list ap;
  va_start(ap, fmt);
  std::fprintf(log_, "[%7.1fs] ", elapsed());
  std::vfprintf(log_, fmt, ap);
  std::fputc('\n', log_);
  va_end(ap);
}

// Higher is better. Objectives count in whole steps; inside a step the path
// cost to the next objective decides, and life lost weighs like a long detour.
void Planner::evaluate(Node& n) {
  const GameState& g = *n.g;
  const PlayerState& p = g.player;
  const int life_lost = std::max(0, 3 - p.life);
  long long level = n.route + std::min(p.tokens, tokens_wanted_);
  int dist = 0;
  if (finished(g)) {
    n.done = true;
    level += 1000;
  } else if (n.route < static_cast<int>(route_.size())) {
    const RoutePoint& rp = route_[static_cast<size_t>(n.route)];
    const std::uint64_t key = mix(1, static_cast<std::uint64_t>(rp.row * cols + rp.col));
    dist = field_for(key, g, {reach_of(rp.row, rp.col)}).at(p.player_row, p.player_col);
  } else if (p.tokens < tokens_wanted_) {
    const auto cells = token_cells(g);
    std::uint64_t key = 2;
    std::vector<Rect> targets;
    for (const auto& [r, c] : cells) {
      key = mix(key, static_cast<std::uint64_t>(r * grid_cols + c));
      targets.push_back(reach_of(r, c));
    }
    dist = targets.empty() ? 0 : field_for(key, g, targets).at(p.player_row, p.player_col);
  } else if (boss_stage(g)) {
    // Damage is the progress; standing level with the boss and facing it,
    // a few body widths away, lines the shots up.
    level += (528 - std::max(0, g.boss.boss_hp)) / 14;
    const int bx = g.boss.boss_x + 49, by = g.boss.boss_y + 49;
    const int px = p.player_x + 16, py = p.player_y + 24;
    const int facing_right = p.player_facing == 0;
    dist = std::abs(py - by) / 8 + (((bx > px) == (facing_right != 0)) ? 0 : 8) +
           std::max(0, 12 - std::abs(bx - px) / 8);
  } else {
    const Rect gr = goal_rect(g);
    const std::uint64_t key = mix(3, static_cast<std::uint64_t>(gr.row0 * cols + gr.col0));
    dist = field_for(key, g, {gr}).at(p.player_row, p.player_col);
  }
  n.level = static_cast<int>(level);
  n.dist = dist;
  n.score = level * 1000000LL - static_cast<long long>(dist) * 10 - life_lost * 3000 - (p.hurt_timer > 0 ? 200 : 0);
}

std::string Planner::objective_text(const Node& n) {
  const GameState& g = *n.g;
  char buf[200];
  if (n.route < static_cast<int>(route_.size())) {
    const RoutePoint& rp = route_[static_cast<size_t>(n.route)];
    std::snprintf(buf, sizeof buf, "route point %d%s%s at col %d row %d", n.route + 1, rp.label.empty() ? "" : " ",
                  rp.label.c_str(), rp.col, rp.row);
  } else if (g.player.tokens < tokens_wanted_) {
    const auto cells = token_cells(g);
    std::string where;
    for (const auto& [r, c] : cells) where += " (" + std::to_string(c) + "," + std::to_string(r) + ")";
    std::snprintf(buf, sizeof buf, "token %d of %d (left at col,row:%s)", g.player.tokens + 1, tokens_wanted_,
                  where.c_str());
  } else if (boss_stage(g)) {
    std::snprintf(buf, sizeof buf, "boss defeat (boss_hp %d)", g.boss.boss_hp);
  } else {
    std::snprintf(buf, sizeof buf, "goal at col %d row %d", g.shell.goal_x / 8, g.shell.goal_y / 8);
  }
  return buf;
}

std::vector<int> Planner::inputs_of(int trace) const {
  std::vector<int> chain;
  for (int t = trace; t >= 0; t = traces_[static_cast<size_t>(t)].parent)
    chain.push_back(traces_[static_cast<size_t>(t)].macro);
  std::vector<int> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (int p = 0; p < macro_passes; ++p) out.push_back(macro_mask(*it, p));
  return out;
}

PlanResult Planner::run() {
  PlanResult res;
  HeadlessPlatform hp{HeadlessOptions{}};
  SteeredPlatform pf(hp);
  EmptyRecords records;

  // The start exactly as the runner makes it: start-up, the stage entered
  // directly, then one idle pass that loads the map and resets the stage.
  auto root = std::make_unique<GameState>();
  if (!start_stage(*root, pf, o_.stage, o_.seed, res.failure)) return res;
  tokens_wanted_ = static_cast<int>(token_cells(*root).size());
  res.tokens_wanted = tokens_wanted_;
  say("stage %d: scroll mode %d, %d tokens, %zu route points, start at col %d row %d%s", o_.stage,
      stage_scroll_mode(*root), tokens_wanted_, route_.size(), root->player.player_col, root->player.player_row,
      boss_stage(*root) ? ", boss fight" : "");

  for (int k = 2; k <= idle_passes; ++k) pf.pass(*root, k, 0);
  constexpr int first_pass = idle_passes;
  std::vector<Node> beam;
  {
    Node n;
    n.g = std::move(root);
    n.passes = first_pass;
    evaluate(n);
    beam.push_back(std::move(n));
  }
  std::vector<std::unique_ptr<GameState>> spare;
  int allocated = 0;
  auto take_state = [&spare, &allocated]() {
    // Every state is overwritten by a snapshot at once: no need to zero it.
    if (spare.empty()) {
      ++allocated;
      return std::make_unique_for_overwrite<GameState>();
    }
    auto s = std::move(spare.back());
    spare.pop_back();
    return s;
  };

  // Coarse cells visited per objective step: a crowd that stays put pays
  // for it, so a stalled beam spreads out instead of pressing on a wall.
  std::unordered_map<std::uint64_t, int> visits;
  int width = o_.beam, stall = 0, best_level = -1;
  long long best_score = LLONG_MIN;
  Node* finisher = nullptr;
  std::vector<Node> next;
  const auto better = [](const Node& a, const Node& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.trace < b.trace;  // equal scores: the order stays the same run to run
  };
  // Keeps the best `keep` nodes, best first, but a third of the places go to
  // the best runs standing on something: runs in mid-air score well while
  // nothing tells yet that they are headed for a pit or, on a scrolling
  // stage, for a jump the screen edge will not let them finish.
  const auto cut = [&](std::vector<Node>& nodes, size_t keep) {
    std::sort(nodes.begin(), nodes.end(), better);
    if (nodes.size() <= keep) return;
    const auto standing = [](const Node& n) {
      const int st = n.g->player.player_state;
      return st == player_standing || st == player_riding;
    };
    std::vector<Node> kept;
    std::vector<char> taken(nodes.size(), 0);
    const size_t quota = keep / 3;
    for (size_t i = 0; i < nodes.size() && kept.size() < quota; ++i)
      if (standing(nodes[i])) {
        taken[i] = 1;
        kept.push_back(std::move(nodes[i]));
      }
    for (size_t i = 0; i < nodes.size() && kept.size() < keep; ++i)
      if (!taken[i]) {
        taken[i] = 1;
        kept.push_back(std::move(nodes[i]));
      }
    for (size_t i = 0; i < nodes.size(); ++i)
      if (!taken[i]) spare.push_back(std::move(nodes[i].g));
    std::sort(kept.begin(), kept.end(), better);
    nodes = std::move(kept);
  };
  while (true) {
    if (elapsed() > o_.time_limit || beam.front().passes + macro_passes > o_.max_passes) break;
    next.clear();
    std::unordered_map<std::uint64_t, size_t> by_key;
    for (Node& parent : beam) {
      for (int m = 0; m < macro_count; ++m) {
        const bool presses = macros[m].jump > 0 && !parent.jump_held;
        if (presses && parent.passes + 1 - parent.jump_press < jump_gap) continue;
        Node child;
        child.g = take_state();
        std::memcpy(static_cast<void*>(child.g.get()), parent.g.get(), sizeof(GameState));
        child.route = parent.route;
        child.passes = parent.passes;
        child.jump_press = presses ? parent.passes + 1 : parent.jump_press;
        child.jump_held = macros[m].jump == macro_passes;
        bool bad = false;
        for (int p = 0; p < macro_passes && !bad; ++p) {
          pf.pass(*child.g, ++child.passes, macro_mask(m, p));
          const GameState& g = *child.g;
          if (child.route < static_cast<int>(route_.size())) {
            const RoutePoint& rp = route_[static_cast<size_t>(child.route)];
            const Rect r = reach_of(rp.row, rp.col);
            if (g.player.player_row >= r.row0 && g.player.player_row <= r.row1 && g.player.player_col >= r.col0 &&
                g.player.player_col <= r.col1)
              ++child.route;
          }
          // The goal ends the play: touching it before every token is a loss.
          if (lost(g) || (finished(g) && (child.route < static_cast<int>(route_.size()) ||
                                          (!boss_stage(g) && g.player.tokens < tokens_wanted_))))
            bad = true;
        }
        ++res.nodes;
        if (bad) {
          spare.push_back(std::move(child.g));
          continue;
        }
        evaluate(child);
        const PlayerState& pl = child.g->player;
        const int air = pl.player_state == player_standing || pl.player_state == player_riding ? 0
                        : pl.player_state == player_rising                                   ? 1
                                                                                             : 2;
        const std::uint64_t cell_key = mix(mix(static_cast<std::uint64_t>(child.level), 7),
                                           static_cast<std::uint64_t>((pl.player_row / 4) * 1000 + pl.player_col / 4));
        if (auto v = visits.find(cell_key); v != visits.end()) child.score -= v->second * 25LL;
        std::uint64_t key = mix(static_cast<std::uint64_t>(child.level), static_cast<std::uint64_t>(pl.player_row / 2));
        key = mix(key, static_cast<std::uint64_t>(pl.player_col / 2));
        key = mix(key, static_cast<std::uint64_t>(air * 16 + (pl.player_vx > 4 ? 2 : pl.player_vx < -4 ? 1 : 0)));
        key = mix(key, static_cast<std::uint64_t>(pl.life));
        if (child.done) key = mix(key, static_cast<std::uint64_t>(child.passes));
        traces_.push_back({parent.trace, static_cast<unsigned char>(m)});
        child.trace = static_cast<int>(traces_.size()) - 1;
        auto [it, fresh] = by_key.try_emplace(key, next.size());
        if (fresh) {
          next.push_back(std::move(child));
        } else if (child.score > next[it->second].score) {
          spare.push_back(std::move(next[it->second].g));
          next[it->second] = std::move(child);
        } else {
          spare.push_back(std::move(child.g));
        }
      }
      // Bound the snapshots held: past 2 x width children, keep the best width.
      if (next.size() > static_cast<size_t>(width) * 2) {
        cut(next, static_cast<size_t>(width));
        // The survivors' keys are forgotten: a later duplicate merely
        // competes on score in the final cut.
        by_key.clear();
      }
    }
    if (next.empty()) {
      const Node& best = beam.front();
      res.failure = "every run was lost after pass " + std::to_string(best.passes) +
                    " (fell, died or touched the goal too early) on the way to " + objective_text(best) +
                    "; the best run stood at col " + std::to_string(best.g->player.player_col) + " row " +
                    std::to_string(best.g->player.player_row);
      beam.clear();
      break;
    }
    for (Node& n : beam) spare.push_back(std::move(n.g));
    beam.clear();
    cut(next, static_cast<size_t>(width));
    std::swap(beam, next);

    const Node& best = beam.front();
    for (const Node& n : beam) {
      const PlayerState& pl = n.g->player;
      ++visits[mix(mix(static_cast<std::uint64_t>(n.level), 7),
                   static_cast<std::uint64_t>((pl.player_row / 4) * 1000 + pl.player_col / 4))];
    }
    if (best.level > best_level) {
      const PlayerState& pl = best.g->player;
      if (best.done)
        say("pass %d: stage done at col %d row %d (life %d, tokens %d, %lld macros)", best.passes, pl.player_col,
            pl.player_row, pl.life, pl.tokens, res.nodes);
      else if (best_level >= 0)
        say("pass %d: %d route points, %d tokens%s%s at col %d row %d (life %d, %lld macros)", best.passes,
            best.route, pl.tokens, boss_stage(*best.g) ? ", boss_hp " : "",
            boss_stage(*best.g) ? std::to_string(best.g->boss.boss_hp).c_str() : "", pl.player_col, pl.player_row,
            pl.life, res.nodes);
      best_level = best.level;
    }
    const long long raw = best.level * 1000000LL - best.dist * 10LL;
    if (raw > best_score) {
      best_score = raw;
      stall = 0;
      width = o_.beam;
    } else if (++stall % 12 == 0 && width < o_.max_beam) {
      width = std::min(o_.max_beam, width * 2);
      say("pass %d: stalled at col %d row %d, beam %d", best.passes, best.g->player.player_col,
          best.g->player.player_row, width);
    }
    if (best.done) {
      finisher = &beam.front();
      break;
    }
  }
  res.seconds = elapsed();
  say("search over: %lld macros, %d snapshots held at most", res.nodes, allocated + 1);

  if (!finisher) {
    if (!beam.empty()) {
      const Node& best = beam.front();
      res.failure = "could not reach " + objective_text(best) + "; the best run stood at col " +
                    std::to_string(best.g->player.player_col) + " row " + std::to_string(best.g->player.player_row) +
                    " after " + std::to_string(best.passes) + " passes (" +
                    (elapsed() > o_.time_limit ? "time limit" : "pass limit") + ")";
    }
    return res;
  }

  // Play on with no input until the tally and the result step have run and
  // the select screen is back.
  std::vector<int> inputs(idle_passes, 0);
  const std::vector<int> found = inputs_of(finisher->trace);
  inputs.insert(inputs.end(), found.begin(), found.end());
  res.goal_pass = finisher->passes;
  GameState& g = *finisher->g;
  int k = finisher->passes;
  play_to_select(g, pf, k, inputs);
  const std::uint64_t searched_hash = state_hash(g);
  say("stage done at pass %d, select screen back at pass %d", res.goal_pass, k);

  finish_proof(o_, inputs, searched_hash, res);
  return res;
}

}  // namespace

bool enter_stage_dir(WorkDir& work, const PlanOptions& o, PlanResult& res) {
  if (use_data_dir(work, o.dir, o.stage, res.failure)) return true;
  res.bad_input = true;
  return false;
}

void finish_proof(const PlanOptions& o, const std::vector<int>& inputs, std::uint64_t played_hash, PlanResult& res) {
  RecordedRun rec;
  if (!record_run(o.stage, o.seed, inputs, rec, res.failure)) return;
  if (rec.hash != played_hash) {
    res.failure = "the recorded run drifted from the one played";
    return;
  }
  if (!rec.finished) {
    res.failure = "the goal was reached but the clear did not stand (a hit during the tally)";
    return;
  }
  if (const LimitBreak b = check_person_limits(rec.replay.inputs); b.broken()) {
    res.failure = "the input breaks a person's limits at pass " + std::to_string(b.pass) + ": " + b.what;
    return;
  }
  res.replay = std::move(rec.replay);
  res.hash = rec.hash;
  res.tokens = rec.tokens;
  res.life = rec.life;
  res.kills = rec.kills;
  res.stage_seconds = rec.stage_seconds;
  res.cleared = true;
}

PlanResult plan_stage(const PlanOptions& o, std::FILE* log) {
  PlanResult res;
  std::vector<RoutePoint> route;
  if (!o.route_file.empty()) {
    std::ifstream in(o.route_file);
    if (!in) {
      res.failure = "cannot read route file " + o.route_file;
      res.bad_input = true;
      return res;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!parse_route(ss.str(), route, error)) {
      res.failure = o.route_file + ": " + error;
      res.bad_input = true;
      return res;
    }
  }
  WorkDir work(o.dir);
  if (!enter_stage_dir(work, o, res)) return res;
  Planner planner(o, log, std::move(route));
  return planner.run();
}

int run_plan(const PlanOptions& o) {
  const PlanResult r = o.play_file.empty() ? plan_stage(o, stderr) : play_stage_plan(o, stderr);
  if (!r.cleared) {
    std::fprintf(stderr, "tamaruke-plan: stage %d: %s\n", o.stage, r.failure.c_str());
    return r.bad_input ? 2 : 1;
  }
  if (!o.out_file.empty()) {
    std::string error;
    if (!save_replay(o.out_file, r.replay, error)) {
      std::fprintf(stderr, "tamaruke-plan: %s\n", error.c_str());
      return 2;
    }
  }
  char how[96];
  if (o.play_file.empty())
    std::snprintf(how, sizeof how, "%lld macros in %.1f s", r.nodes, r.seconds);
  else
    std::snprintf(how, sizeof how, "played from its plan");
  std::printf(
      "stage %d cleared: goal at pass %d (%.1f s of play), %d passes in all, tokens %d/%d, life %d, kills %d, "
      "stage_seconds %d, %s, hash %016" PRIx64 "\n",
      o.stage, r.goal_pass, r.goal_pass / 60.0, r.replay.passes(), r.tokens, r.tokens_wanted, r.life, r.kills,
      r.stage_seconds, how, r.hash);
  return 0;
}

}  // namespace tamaruke
