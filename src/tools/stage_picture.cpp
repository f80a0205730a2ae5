/*
 * Makes pictures of stages with the game's own drawing: whole maps stitched from screens, contact
 * pictures of reduced maps, and one shot per pit. run_stagepic starts the game once, and each
 * stage then begins from a byte copy of that started state. The drawing functions steer the passes
 * through PassHooks, whose user pointer leads to data owned by the caller: one hook moves the
 * camera or the player, another reads the pixels back. Pits are searched for in the map as
 * captured right after the stage reset. Failures surface as a false return or as an exit status
 * with a message on stderr.
 */
#include "tools/stage_picture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "core/codes.h"
#include "core/player_state.h"
#include "core/random.h"
#include "flow/flow.h"
#include "platform/sdl_canvas.h"
#include "render/render.h"
#include "stage/stage.h"
#include "tools/tool_args.h"

namespace tamaruke {

namespace {

constexpr int screen_w = 640, screen_h = 480;

// Shared between render_stage_picture and its hooks: x and y go in before a pass, taken and ok
// come out. taken says that the drawing hook ran at all, ok that read_pixels succeeded.
struct TileHook {
  HeadlessPlatform* pf = nullptr;
  int x = 0, y = 0;  // world position of the screen's top left corner
  std::vector<std::uint32_t>* pixels = nullptr;
  bool taken = false, ok = false;
};

// Screen positions covering the world; the last one in each direction is
// pulled back to the world's edge, so it overlaps the one before it.
std::vector<int> screen_starts(int world, int screen) {
  // For 4800 and 640 this gives 0, 640 and so on to 3840, then 4160 in place of 4480; 960 and 480
  // give 0 and 480. world must be at least screen, or a start would be negative.
  std::vector<int> starts;
  for (int p = 0; p < world; p += screen) starts.push_back(std::min(p, world - screen));
  return starts;
}

// Each of these divides 4800 and 960 exactly, so scale_down loses no edge of a stage picture.
bool valid_scale(long long n) { return n == 1 || n == 2 || n == 4 || n == 8 || n == 16; }

// stat follows symbolic links, so a link to a file counts; a missing name gives false.
bool regular_file(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// 3x5 digits for the contact picture's labels, one row of three bits per entry.
constexpr unsigned char digit_rows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// Clipped to the picture on all four sides, so a box that sticks out is cut off instead of writing
// outside pixels.
void fill(Picture& p, int x0, int y0, int w, int h, std::uint32_t colour) {
  for (int y = std::max(0, y0); y < std::min(p.height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(p.width, x0 + w); ++x) p.pixels[static_cast<size_t>(y) * p.width + x] = colour;
}

// n must not be negative, since a minus sign has no row in the digit table. Both callers' geometry
// follows from dot: a digit is 3 dots wide and 5 high, and the next one starts 4 dots on.
void draw_number(Picture& p, int x, int y, int n, int dot, std::uint32_t colour) {
  const std::string text = std::to_string(n);
  for (char ch : text) {
    // The high bit is the left column: a row value of 6, binary 110, fills columns 0 and 1.
    const auto& rows = digit_rows[ch - '0'];
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (rows[r] & (4 >> c)) fill(p, x + c * dot, y + r * dot, dot, dot, colour);
    x += 4 * dot;
  }
}

// An empty path stays empty. The tool resolves its output with this before it changes directory,
// so a relative name still refers to where the tool was started.
std::string absolute(const std::string& path, const std::string& base) {
  return (path.empty() || path[0] == '/') ? path : base + "/" + path;
}

}  // namespace

bool render_stage_picture(GameState& g, HeadlessPlatform& pf, Picture& out) {
  // The state is saved and restored as raw bytes, so GameState must not gain a member that owns
  // memory, such as a string or vector.
  auto snapshot = std::make_unique<GameState>();
  std::memcpy(static_cast<void*>(snapshot.get()), &g, sizeof(GameState));

  out.width = world_width;
  out.height = world_height;
  out.pixels.assign(static_cast<size_t>(world_width) * world_height, 0);
  std::vector<std::uint32_t> screen;
  TileHook tile;
  tile.pf = &pf;
  tile.pixels = &screen;
  PassHooks hooks;
  hooks.user = &tile;
  // The camera is the negated world corner: the screen starting at x 640 needs camera_x -640.
  // derive_view has to come after both values are set.
  hooks.after_camera = [](GameState& state, void* user) {
    const auto* t = static_cast<TileHook*>(user);
    state.render.camera_x = -t->x;
    state.render.camera_y = -t->y;
    derive_view(state.render);
  };
  hooks.after_world_drawn = [](GameState&, void* user) {
    auto* t = static_cast<TileHook*>(user);
    t->taken = true;
    t->ok = t->pf->read_pixels(*t->pixels);
  };

  bool ok = true;
  for (int y : screen_starts(world_height, screen_h))
    for (int x : screen_starts(world_width, screen_w)) {
      tile.x = x;
      tile.y = y;
      // Cleared for each screen, so that pixels left from the one before cannot pass for this one.
      tile.taken = tile.ok = false;
      // Every screen is drawn by the same pass from the same state.
      main_pass(g, pf, &hooks);
      // Restored before the result is tested, so a failed screen also leaves g as it was found.
      std::memcpy(static_cast<void*>(&g), snapshot.get(), sizeof(GameState));
      if (!tile.taken || !tile.ok || screen.size() != static_cast<size_t>(screen_w) * screen_h) {
        // The other screens are still drawn; the failed one stays 0 except where a neighbour
        // overlaps it, and the function returns false at the end.
        ok = false;
        continue;
      }
      // Copies row by row to the screen's place in the world. Columns 4160 to 4479 are written
      // twice, because the last screen is pulled back over them.
      for (int r = 0; r < screen_h; ++r)
        std::copy_n(screen.begin() + static_cast<std::ptrdiff_t>(r) * screen_w, screen_w,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(y + r) * world_width + x);
    }
  return ok;
}

Picture scale_down(const Picture& in, int factor) {
  if (factor <= 1) return in;
  Picture out;
  // Whole blocks only: columns or rows left over from the division are dropped.
  out.width = in.width / factor;
  out.height = in.height / factor;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  const unsigned n = static_cast<unsigned>(factor * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned r = 0, gr = 0, b = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const std::uint32_t p = in.at(x * factor + dx, y * factor + dy);
          r += (p >> 16) & 0xFF;
          gr += (p >> 8) & 0xFF;
          b += p & 0xFF;
        }
      // Adding n / 2 rounds to nearest: reds 10, 10, 11 and 11 sum to 42, and (42 + 2) / 4 gives
      // 11 where plain division gives 10. The top byte of the input is not carried over.
      out.pixels[static_cast<size_t>(y) * out.width + x] = ((r + n / 2) / n) << 16 | ((gr + n / 2) / n) << 8 | ((b + n / 2) / n);
    }
  return out;
}

Picture contact_picture(const std::vector<std::pair<int, Picture>>& stages) {
  constexpr int gap = 8, strip = 16, per_row = 3;
  constexpr std::uint32_t backing = 0x202020, label = 0xFFFFFF;
  Picture out;
  // No stages give a picture of size 0 x 0.
  if (stages.empty()) return out;
  // The largest width and height set one cell size for all, so smaller pictures sit at the top
  // left of their cell with backing around them.
  int cell_w = 0, cell_h = 0;
  for (const auto& [n, p] : stages) {
    cell_w = std::max(cell_w, p.width);
    cell_h = std::max(cell_h, p.height);
  }
  const int count = static_cast<int>(stages.size());
  // Rows round up: 5 stages make 3 columns and 2 rows. Fifteen pictures of 600 x 120 make 1832 x
  // 728.
  const int cols = std::min(per_row, count), rows = (count + per_row - 1) / per_row;
  out.width = cols * cell_w + (cols + 1) * gap;
  out.height = rows * (strip + cell_h) + (rows + 1) * gap;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, backing);
  for (int i = 0; i < count; ++i) {
    const auto& [number, p] = stages[static_cast<size_t>(i)];
    // With cells of 600 x 120, entry 4 falls in column 1 of row 1, at x0 616 and y0 152.
    const int x0 = gap + (i % per_row) * (cell_w + gap);
    const int y0 = gap + (i / per_row) * (strip + cell_h + gap);
    // At 2 pixels a dot the digits are 10 high, so from offset 3 they end inside the 16-pixel
    // strip.
    draw_number(out, x0 + 2, y0 + 3, number, 2, label);
    for (int y = 0; y < p.height; ++y)
      std::copy_n(p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y0 + strip + y) * out.width + x0);
  }
  return out;
}

// Codes not listed here, such as 0, 100 or 110, count as open. find_pits uses this test for
// floors, headroom and depth alike, so changing one code can both add and remove pits.
bool is_pit_solid(int code) {
  if (code >= 1 && code <= 8) return true;
  if (code >= 101 && code <= 109) return true;  // block-layout panels, springs and switches
  switch (code) {
    case 24: case 49: case 50: case 300: case 301: case 400: case 500: return true;
    default: return false;
  }
}

// First marks the cells that are open all the way down, then lets each floor cell with standing
// room look one column to either side for such an opening and follow it to its far end. Example:
// floor at row 80 in column 10, with columns 11 to 14 open from there down and 15 solid, gives a
// pit 11-14 with edge_col 10 and floor_left true.
std::vector<Pit> find_pits(const Grid& map) {
  constexpr int rows = map_rows, cols = map_cols, body_rows = 6;
  // Cells outside the map count as not solid.
  auto solid = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < cols && is_pit_solid(map.at(r, c)); };
  // clear[r][c]: nothing solid in column c from row r down to the bottom.
  std::vector<char> clear(static_cast<size_t>(rows + 1) * cols, 1);
  auto at = [&](int r, int c) -> char& { return clear[static_cast<size_t>(r) * cols + c]; };
  // Goes upward because each cell depends on the one below it; the extra row under the map stays 1
  // and starts the chain. If row 80 is a column's lowest solid cell, rows 0 to 80 become 0 and 81
  // downward stay 1.
  for (int r = rows - 1; r >= 0; --r)
    for (int c = 0; c < cols; ++c) at(r, c) = at(r + 1, c) && !solid(r, c);

  // A pit met from both its sides has the same key and so becomes one entry. The key's order is
  // also the order of the result.
  std::map<std::tuple<int, int, int>, Pit> found;  // (first, row, last)
  for (int c = 0; c < cols; ++c)
    for (int r = 1; r < rows; ++r) {
      if (!solid(r, c)) continue;
      // Near the top there are fewer than six rows to test: for r = 3 only rows 0 to 2 are
      // checked.
      bool room = true;  // a standing body fits above the floor cell
      for (int k = std::max(0, r - body_rows); k < r; ++k) room = room && !solid(k, c);
      if (!room) continue;
      for (int d : {+1, -1}) {
        const int n = c + d;
        // No pit on this side if the map ends there or the next column has something solid at row
        // r or below.
        if (n < 0 || n >= cols || !at(r, n)) continue;
        // Walks away from the floor until a column is blocked at or below row r or the map ends,
        // so a pit may reach the map's edge.
        int m = n;
        while (m + d >= 0 && m + d < cols && at(r, m + d)) m += d;
        Pit pit;
        pit.row = r;
        pit.first_col = std::min(n, m);
        pit.last_col = std::max(n, m);
        pit.edge_col = c;
        pit.floor_left = d > 0;
        auto [it, fresh] = found.try_emplace({pit.first_col, pit.row, pit.last_col}, pit);
        if (!fresh && pit.floor_left && !it->second.floor_left) it->second = pit;
      }
    }
  std::vector<Pit> pits;
  for (const auto& [key, pit] : found) pits.push_back(pit);
  return pits;
}

// The last column is not needed in the name: a pit spans as many columns as are open at its row,
// so first column and row already tell a stage's pits apart.
std::string pit_file_name(int stage, const Pit& pit) {
  char name[64];
  std::snprintf(name, sizeof name, "stage%02d-col%03d-row%03d.png", stage, pit.first_col, pit.row);
  return name;
}

namespace {

// pass is set before each pass and last is the one to photograph, so the drawing hook can tell
// when to read the screen.
struct PitHook {
  const Pit* pit = nullptr;
  HeadlessPlatform* pf = nullptr;
  std::vector<std::uint32_t>* pixels = nullptr;
  int pass = 0, last = 0;
  bool taken = false, ok = false;
};

}  // namespace

bool render_pit_picture(GameState& g, HeadlessPlatform& pf, const Pit& pit, int passes, Picture& out) {
  std::vector<std::uint32_t> screen;
  PitHook hook;
  hook.pit = &pit;
  hook.pf = &pf;
  hook.pixels = &screen;
  // At least one pass is made even when passes is 0 or negative.
  hook.last = std::max(1, passes);
  PassHooks hooks;
  hooks.user = &hook;
  // The player is placed after the reset, since an earlier position would not survive it.
  hooks.after_stage_reset = [](GameState& state, void* user) {
    const Pit& p = *static_cast<PitHook*>(user)->pit;
    // Cells are 8 units wide: with edge_col 10, player_x is 56 for a floor on the left and 80 for
    // one on the right.
    PlayerState& pl = state.player;
    // Standing on the edge cell, the body's near column over it, facing the pit.
    pl.player_x = 8 * (p.floor_left ? p.edge_col - 3 : p.edge_col);
    // 48 is six rows of 8, the body height that find_pits demands: for row 80 this gives 592, and
    // the feet at 640, the top of the floor cell.
    pl.player_y = 8 * p.row - 48;
    pl.player_vx = 0;
    pl.fall_speed = 0;
    pl.player_state = player_standing;
    pl.player_facing = p.floor_left ? 0 : 1;
    // A scrolling stage shows the player where the following camera would.
    if (stage_scroll_mode(state) == 4) state.render.autoscroll_x = std::clamp(pl.player_x - 280, 0, 4100);
  };
  hooks.after_world_drawn = [](GameState&, void* user) {
    auto* h = static_cast<PitHook*>(user);
    // Earlier passes are drawn too, but only the last one is read back.
    if (h->pass != h->last) return;
    h->taken = true;
    h->ok = h->pf->read_pixels(*h->pixels);
  };
  PassLoop loop;
  loop.last = hook.last;
  loop.hooks = &hooks;
  // Runs ahead of each pass, so the hook sees the number of the pass being drawn.
  loop.before = [&hook](int k) {
    hook.pass = k;
    return PassStep::run;
  };
  loop.after = [](int, bool) { return true; };
  run_passes(g, pf, loop);
  // out is written only after this test, so a failure leaves the caller's picture unchanged.
  if (!hook.taken || !hook.ok || screen.size() != static_cast<size_t>(screen_w) * screen_h) return false;
  out.width = screen_w;
  out.height = screen_h;
  out.pixels = std::move(screen);
  return true;
}

bool parse_stagepic_args(int argc, const char* const* argv, StagePicOptions& o, std::string& error) {
  ArgCursor args(argc, argv, error);
  while (args.next()) {
    const std::string& opt = args.opt();
    std::string v;
    long long n = 0;
    if (opt == "--dir") {
      if (!args.value(o.dir)) return false;
    } else if (opt == "--stage") {
      if (!args.value(v)) return false;
      if (!parse_whole(v, n) || n < 1 || n > 99) {
        error = "bad value for --stage: " + v;
        return false;
      }
      o.stage = static_cast<int>(n);
    } else if (opt == "--contact") {
      o.contact = true;
      if (!args.value(o.out)) return false;
    } else if (opt == "--pits") {
      o.pits = true;
      if (!args.value(o.out)) return false;
    } else if (opt == "--stages") {
      if (!args.value(v)) return false;
      const size_t dash = v.find('-');
      long long a = 0, b = 0;
      // Without a dash the comma expression copies a into b, so "7" means 7-7, while "3-7" is
      // split at the first dash.
      const bool ok = dash == std::string::npos
                          ? (parse_whole(v, a) && (b = a, true))
                          : parse_whole(std::string_view(v).substr(0, dash), a) && parse_whole(std::string_view(v).substr(dash + 1), b);
      if (!ok || a < 1 || b < a || b > 99) {
        error = "bad value for --stages: " + v + " (want A-B)";
        return false;
      }
      o.first = static_cast<int>(a);
      o.last = static_cast<int>(b);
    } else if (opt == "--scale") {
      if (!args.value(v)) return false;
      if (!parse_whole(v, n) || !valid_scale(n)) {
        error = "bad value for --scale: " + v + " (want 1, 2, 4, 8 or 16)";
        return false;
      }
      o.scale = static_cast<int>(n);
    } else if (!opt.empty() && opt[0] != '-' && o.out.empty()) {
      // Only one bare word is taken: once out is filled, also by --contact or --pits, another one
      // is reported as an unknown option.
      o.out = opt;
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  if (o.pits && o.contact) {
    error = "give either --pits OUTDIR or --contact OUT.png";
    return false;
  }
  // True when both or neither are given: --contact alone compares true with false and passes, with
  // --stage added it compares true with true and is refused. --pits works with or without --stage.
  if (!o.pits && o.contact == (o.stage > 0)) {
    error = "give either --stage N or --contact OUT.png";
    return false;
  }
  if (o.out.empty()) {
    error = "no output file";
    return false;
  }
  return true;
}

namespace {

// The map of a stage as the stage reset leaves it (pickups and machines taken out).
void reset_map(const GameState& started, HeadlessPlatform& pf, int stage, Grid& map) {
  // Works on a copy, so the started state can be used again for the next stage and the rest of the
  // pass is thrown away.
  auto g = std::make_unique<GameState>();
  std::memcpy(static_cast<void*>(g.get()), &started, sizeof(GameState));
  enter_stage_directly(*g, stage);
  PassHooks hooks;
  hooks.user = &map;
  // The map is taken inside the pass, at the reset, because later steps of the same pass could
  // already change it.
  hooks.after_stage_reset = [](GameState& state, void* user) { *static_cast<Grid*>(user) = state.grids.map_codes; };
  main_pass(*g, pf, &hooks);
}

int write_pit_pictures(const GameState& started, HeadlessPlatform& pf, int first, int last, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The error code is not consulted; what counts is whether the directory exists now, whoever made
  // it.
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "tamaruke-stagepic: cannot make directory %s\n", dir.c_str());
    return 2;
  }
  auto map = std::make_unique<Grid>();
  auto g = std::make_unique<GameState>();
  // Counts the maps found: single gaps in the range are skipped with a message, and only a range
  // without any map is an error.
  int stages = 0;
  for (int n = first; n <= last; ++n) {
    if (!regular_file(map_file_name(n))) {
      std::fprintf(stderr, "tamaruke-stagepic: stage %d skipped: no %s\n", n, map_file_name(n).c_str());
      continue;
    }
    ++stages;
    reset_map(started, pf, n, *map);
    const std::vector<Pit> pits = find_pits(*map);
    std::printf("stage %d: %zu pit%s\n", n, pits.size(), pits.size() == 1 ? "" : "s");
    for (const Pit& pit : pits) {
      // Rebuilt for every pit, because render_pit_picture needs a stage that is entered but not
      // yet loaded, and its passes use that state up.
      std::memcpy(static_cast<void*>(g.get()), &started, sizeof(GameState));
      enter_stage_directly(*g, n);
      Picture shot;
      if (!render_pit_picture(*g, pf, pit, 3, shot)) {
        std::fprintf(stderr, "tamaruke-stagepic: stage %d, pit at column %d could not be drawn\n", n, pit.first_col);
        return 1;
      }
      const std::string name = pit_file_name(n, pit);
      if (!save_pixels_png((dir + "/" + name).c_str(), shot.pixels.data(), shot.width, shot.height)) {
        std::fprintf(stderr, "tamaruke-stagepic: cannot write %s/%s\n", dir.c_str(), name.c_str());
        return 2;
      }
      std::printf("  columns %d-%d below row %d, floor %s at column %d: %s\n", pit.first_col, pit.last_col, pit.row,
                  pit.floor_left ? "left" : "right", pit.edge_col, name.c_str());
    }
  }
  if (stages == 0) {
    std::fprintf(stderr, "tamaruke-stagepic: no stage maps in the data directory\n");
    return 2;
  }
  return 0;
}

}  // namespace

int run_stagepic(const StagePicOptions& o) {
  char cwd[4096];
  const std::string out_file = absolute(o.out, ::getcwd(cwd, sizeof cwd) ? cwd : ".");
  if (::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "tamaruke-stagepic: cannot enter directory %s\n", o.dir.c_str());
    return 2;
  }
  // --pits with --stage N handles that stage only; without it --pits covers first to last like
  // --contact.
  const bool range = o.contact || (o.pits && o.stage == 0);
  const int first = range ? o.first : o.stage, last = range ? o.last : o.stage;
  if (!range && !regular_file(map_file_name(o.stage))) {
    std::fprintf(stderr, "tamaruke-stagepic: no map for stage %d: %s/%s\n", o.stage, o.dir.c_str(),
                 map_file_name(o.stage).c_str());
    return 2;
  }
  const int scale = o.scale ? o.scale : (o.contact ? 8 : 1);

  HeadlessOptions ho;
  ho.render = true;
  HeadlessPlatform pf(std::move(ho));
  auto started = std::make_unique<GameState>();
  // A fixed seed, set before startup, so each run of the tool begins from the same random state.
  seed_random(started->rng, 1);
  if (startup(*started, pf) == -1) {
    std::fprintf(stderr, "tamaruke-stagepic: the headless platform could not start\n");
    return 1;
  }

  // The pit branch does not use scale; its pictures keep the screen's size.
  if (o.pits) return write_pit_pictures(*started, pf, first, last, out_file);

  std::vector<std::pair<int, Picture>> pictures;
  auto g = std::make_unique<GameState>();
  for (int n = first; n <= last; ++n) {
    if (!regular_file(map_file_name(n))) {
      std::fprintf(stderr, "tamaruke-stagepic: stage %d skipped: no %s\n", n, map_file_name(n).c_str());
      continue;
    }
    std::memcpy(static_cast<void*>(g.get()), started.get(), sizeof(GameState));
    enter_stage_directly(*g, n);
    const auto t0 = std::chrono::steady_clock::now();
    Picture whole;
    if (!render_stage_picture(*g, pf, whole)) {
      std::fprintf(stderr, "tamaruke-stagepic: stage %d could not be drawn\n", n);
      return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "tamaruke-stagepic: stage %d drawn in %.2f s\n", n, seconds);
    // Reduced at once, so only one full picture, over 18 million bytes of pixels, is held beside
    // the small ones.
    pictures.emplace_back(n, scale_down(whole, scale));
  }
  if (pictures.empty()) {
    std::fprintf(stderr, "tamaruke-stagepic: no stage maps in %s\n", o.dir.c_str());
    return 2;
  }
  // Without --contact the range is a single stage, so the front picture is the only one.
  const Picture result = o.contact ? contact_picture(pictures) : pictures.front().second;
  if (!save_pixels_png(out_file.c_str(), result.pixels.data(), result.width, result.height)) {
    std::fprintf(stderr, "tamaruke-stagepic: cannot write %s\n", out_file.c_str());
    return 2;
  }
  return 0;
}

}  // namespace tamaruke
