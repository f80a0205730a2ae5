/*
 * Draws a stage far larger than the screen by running the game's own pass once for each
 * screen-sized tile and pasting the tiles into one world picture. run_stagepic starts one platform
 * and one game state, then gives each stage a fresh copy of that state, has render_stage_picture
 * draw it and scale_down shrink it. What it saves is that single picture or the sheet laid out by
 * contact_picture. GameState is copied and restored as raw bytes here, so it must stay trivially
 * copyable.
 */
#include "tools/stage_picture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/random.h"
#include "platform/sdl_canvas.h"
#include "render/render.h"
#include "shell/shell.h"
#include "tools/tool_args.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

constexpr int screen_w = 640, screen_h = 480;

// Carries the current tile's position into the pass hooks and the outcome back, since the hooks
// capture nothing and receive only a user pointer.
struct TileHook {
  HeadlessPlatform* pf = nullptr;
  int x = 0, y = 0;  // world position of the screen's top left corner
  std::vector<std::uint32_t>* pixels = nullptr;
  // taken says the pass reached the read-back hook at all; ok says the read itself succeeded.
  bool taken = false, ok = false;
};

// Screen positions covering the world; the last one in each direction is
// pulled back to the world's edge, so it overlaps the one before it.
std::vector<int> screen_starts(int world, int screen) {
  // For 4800 and 640 the starts run 0, 640 and so on to 3840, then 4160 in place of 4480. The
  // world must be at least as large as the screen, or the start turns negative.
  std::vector<int> starts;
  for (int p = 0; p < world; p += screen) starts.push_back(std::min(p, world - screen));
  return starts;
}

// These factors divide both 4800 and 960 exactly, so a scaled stage loses no edge columns or rows;
// 16 gives 300 x 60.
bool valid_scale(long long n) { return n == 1 || n == 2 || n == 4 || n == 8 || n == 16; }

// A directory that happens to bear the name of a map doesn't count.
bool regular_file(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// 3x5 digits for the contact picture's labels, one row of three bits per entry.
constexpr unsigned char digit_rows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// The rectangle is clipped to the picture, so a label that runs over an edge is cut off instead of
// writing outside the pixels.
void fill(Picture& p, int x0, int y0, int w, int h, std::uint32_t colour) {
  for (int y = std::max(0, y0); y < std::min(p.height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(p.width, x0 + w); ++x) p.pixels[static_cast<size_t>(y) * p.width + x] = colour;
}

// n must not be negative, because digit_rows has no entry for a minus sign.
void draw_number(Picture& p, int x, int y, int n, int dot, std::uint32_t colour) {
  const std::string text = std::to_string(n);
  for (char ch : text) {
    const auto& rows = digit_rows[ch - '0'];
    // Bit 4 is the left column, so row value 6 lights the left and middle dots. Each digit is
    // three dots wide and the step of four leaves one blank column.
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (rows[r] & (4 >> c)) fill(p, x + c * dot, y + r * dot, dot, dot, colour);
    x += 4 * dot;
  }
}

std::string absolute(const std::string& path, const std::string& base) {
  return (path.empty() || path[0] == '/') ? path : base + "/" + path;
}

}  // namespace

// The hooks aim the camera and grab the pixels inside main_pass, while the snapshot undoes
// whatever that pass changed in g.
bool render_stage_picture(GameState& g, HeadlessPlatform& pf, Picture& out) {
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
  // The camera is the negated world position, so the tile at x 640 needs camera_x -640. The view
  // has to be derived again afterwards, or it would still belong to the camera the pass had
  // chosen.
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

  // A failed tile leaves its area at 0 and the loop goes on; the caller learns of it only through
  // the result.
  bool ok = true;
  for (int y : screen_starts(world_height, screen_h))
    for (int x : screen_starts(world_width, screen_w)) {
      tile.x = x;
      tile.y = y;
      // Cleared for each tile, so that a pass which never reaches the hook can't pass off the
      // previous tile's success as its own.
      tile.taken = tile.ok = false;
      // Every screen is drawn by the same pass from the same state.
      main_pass(g, pf, &hooks);
      // Restored before the result is checked, so g is back in its first state after a failed tile
      // as well.
      std::memcpy(static_cast<void*>(&g), snapshot.get(), sizeof(GameState));
      // The size test guards the row copies below, which read exactly 640 x 480 pixels.
      if (!tile.taken || !tile.ok || screen.size() != static_cast<size_t>(screen_w) * screen_h) {
        ok = false;
        continue;
      }
      // Where the last column of tiles overlaps its neighbour, x 4160 to 4479, the later tile
      // overwrites the earlier one.
      for (int r = 0; r < screen_h; ++r)
        std::copy_n(screen.begin() + static_cast<std::ptrdiff_t>(r) * screen_w, screen_w,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(y + r) * world_width + x);
    }
  return ok;
}

Picture scale_down(const Picture& in, int factor) {
  if (factor <= 1) return in;
  Picture out;
  // Whole-number division: rows and columns that don't fill a complete block at the right and
  // bottom are dropped.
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
      // Adding n / 2 rounds to nearest: with factor 2, a channel sum of 10 gives (10 + 2) / 4 = 3.
      // The top byte stays 0.
      out.pixels[static_cast<size_t>(y) * out.width + x] = ((r + n / 2) / n) << 16 | ((gr + n / 2) / n) << 8 | ((b + n / 2) / n);
    }
  return out;
}

Picture contact_picture(const std::vector<std::pair<int, Picture>>& stages) {
  constexpr int gap = 8, strip = 16, per_row = 3;
  constexpr std::uint32_t backing = 0x202020, label = 0xFFFFFF;
  Picture out;
  if (stages.empty()) return out;
  // Cells take the largest width and height, so a smaller picture leaves the backing colour
  // showing around it.
  int cell_w = 0, cell_h = 0;
  for (const auto& [n, p] : stages) {
    cell_w = std::max(cell_w, p.width);
    cell_h = std::max(cell_h, p.height);
  }
  const int count = static_cast<int>(stages.size());
  // Fifteen stages give 3 columns and (15 + 2) / 3 = 5 rows; with fewer than three stages the
  // sheet is only as wide as they need.
  const int cols = std::min(per_row, count), rows = (count + per_row - 1) / per_row;
  out.width = cols * cell_w + (cols + 1) * gap;
  out.height = rows * (strip + cell_h) + (rows + 1) * gap;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, backing);
  for (int i = 0; i < count; ++i) {
    const auto& [number, p] = stages[static_cast<size_t>(i)];
    // For 600 x 120 cells, index 4 is column 1 of row 1, so x0 = 8 + 608 = 616 and y0 = 8 + 144 =
    // 152.
    const int x0 = gap + (i % per_row) * (cell_w + gap);
    const int y0 = gap + (i / per_row) * (strip + cell_h + gap);
    draw_number(out, x0 + 2, y0 + 3, number, 2, label);
    for (int y = 0; y < p.height; ++y)
      std::copy_n(p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y0 + strip + y) * out.width + x0);
  }
  return out;
}

bool parse_stagepic_args(int argc, const char* const* argv, StagePicOptions& o, std::string& error) {
  // The cursor writes its own message into error when a value is absent, so those branches simply
  // return false.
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
    } else if (opt == "--stages") {
      if (!args.value(v)) return false;
      const size_t dash = v.find('-');
      long long a = 0, b = 0;
      // A single number stands for a range of one, so 7 means 7-7. With a dash both halves must
      // parse, which rejects -5 and 3- because one half is empty.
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
      // An explicit 0 is refused, which keeps 0 free to mean that no scale was given.
      if (!parse_whole(v, n) || !valid_scale(n)) {
        error = "bad value for --scale: " + v + " (want 1, 2, 4, 8 or 16)";
        return false;
      }
      // A bare word is the output file only while none is set; a second one falls through to the
      // unknown option error.
      o.scale = static_cast<int>(n);
    } else if (!opt.empty() && opt[0] != '-' && o.out.empty()) {
      o.out = opt;
    } else {
      error = "unknown option " + opt;
      return false;
    }
  }
  // Equal truth values mean both modes or neither were asked for.
  if (o.contact == (o.stage > 0)) {
    error = "give either --stage N or --contact OUT.png";
    return false;
  }
  if (o.out.empty()) {
    error = "no output file";
    return false;
  }
  return true;
}

int run_stagepic(const StagePicOptions& o) {
  char cwd[4096];
  // Worked out before chdir, because a relative output name belongs to the directory the tool was
  // started in, not to the data directory.
  const std::string out_file = absolute(o.out, ::getcwd(cwd, sizeof cwd) ? cwd : ".");
  if (::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "tamaruke-stagepic: cannot enter directory %s\n", o.dir.c_str());
    return 2;
  }
  const int first = o.contact ? o.first : o.stage, last = o.contact ? o.last : o.stage;
  // A single stage without a map is an error, found before the platform starts; a contact range
  // merely skips such stages later.
  if (!o.contact && !regular_file(map_file_name(o.stage))) {
    std::fprintf(stderr, "tamaruke-stagepic: no map for stage %d: %s/%s\n", o.stage, o.dir.c_str(),
                 map_file_name(o.stage).c_str());
    return 2;
  }
  const int scale = o.scale ? o.scale : (o.contact ? 8 : 1);

  HeadlessOptions ho;
  ho.render = true;
  HeadlessPlatform pf(std::move(ho));
  auto started = std::make_unique<GameState>();
  // A fixed seed gives each run the same starting random state.
  seed_random(started->rng, 1);
  if (startup(*started, pf) == -1) {
    std::fprintf(stderr, "tamaruke-stagepic: the headless platform could not start\n");
    return 1;
  }

  std::vector<std::pair<int, Picture>> pictures;
  auto g = std::make_unique<GameState>();
  for (int n = first; n <= last; ++n) {
    if (!regular_file(map_file_name(n))) {
      std::fprintf(stderr, "tamaruke-stagepic: stage %d skipped: no %s\n", n, map_file_name(n).c_str());
      continue;
    }
    // Every stage begins from the state as it was right after startup, so nothing in it carries
    // over from the stage drawn before.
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
    // Only the scaled copy is kept; a full picture takes 4800 x 960 x 4 bytes, about 18 MB.
    pictures.emplace_back(n, scale_down(whole, scale));
  }
  if (pictures.empty()) {
    std::fprintf(stderr, "tamaruke-stagepic: no stage maps in %s\n", o.dir.c_str());
    return 2;
  }
  // Without contact mode the loop ran for one stage, so the front picture is the only one.
  const Picture result = o.contact ? contact_picture(pictures) : pictures.front().second;
  if (!save_pixels_png(out_file.c_str(), result.pixels.data(), result.width, result.height)) {
    std::fprintf(stderr, "tamaruke-stagepic: cannot write %s\n", out_file.c_str());
    return 2;
  }
  return 0;
}

}  // namespace tamaruke
