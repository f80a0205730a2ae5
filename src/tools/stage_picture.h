// tamaruke-stagepic: a whole stage map as one picture, every layer as the game
// draws it with the objects where the stage reset puts them, and a contact
// picture of many stages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/stage_grids.h"
#include "platform/headless_platform.h"

namespace tamaruke {

inline constexpr int world_width = 4800, world_height = 960;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row-major
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Draws the whole world of the stage g is playing (entered, loaded or not)
// screen by screen with the first play pass that follows, and leaves g as it
// found it. pf must render. False when the platform gives no pixels.
bool render_stage_picture(GameState& g, HeadlessPlatform& pf, Picture& out);

// Each factor x factor block becomes its average; factor 1 copies.
Picture scale_down(const Picture& in, int factor);

// Stages side by side, three to a row, each under a strip with its number.
Picture contact_picture(const std::vector<std::pair<int, Picture>>& stages);

// A pit: columns first..last where, from the walking level `row` (the row a
// standing player's feet rest on) down to the bottom of the map, no terrain
// lies, beside a floor the player can stand on. edge_col is that floor's last
// column; floor_left tells on which side of the pit it lies.
struct Pit {
  int row = 0;
  int first_col = 0, last_col = 0;
  int edge_col = 0;
  bool floor_left = true;
  friend bool operator==(const Pit&, const Pit&) = default;
};

// Terrain the player sees and lands on: the drawn ground codes and the
// wall-like states of touched terrain.
bool is_pit_solid(int code);

// Every pit of a loaded map (rows 0..119, columns 0..599), ordered by first
// column and then row. A pit with floor at the same level on both sides is
// listed once, from its left edge.
std::vector<Pit> find_pits(const Grid& map);

// The picture of one pit as in play: the stage reset, then the player placed
// standing at the pit's edge facing it, and `passes` play passes; the world
// as drawn by the last pass (without captions and HUD). g must be entered
// into the stage and not yet loaded; pf must render.
bool render_pit_picture(GameState& g, HeadlessPlatform& pf, const Pit& pit, int passes, Picture& out);

// File name of a pit's picture: stageNN-colCCC-rowRRR.png.
std::string pit_file_name(int stage, const Pit& pit);

struct StagePicOptions {
  std::string dir = ".";
  int stage = 0;             // --stage N
  bool contact = false;      // --contact
  int first = 1, last = 15;  // --stages A-B
  int scale = 0;             // 0: 1 for a stage, 8 for the contact picture
  bool pits = false;         // --pits OUTDIR: one screenshot per pit
  std::string out;           // output file, or the directory for --pits
};

// Parses the command line; false with a one-line message on a bad option.
bool parse_stagepic_args(int argc, const char* const* argv, StagePicOptions& out, std::string& error);

// Runs the tool; returns the process exit status (2 for a missing map or bad file).
int run_stagepic(const StagePicOptions& options);

}  // namespace tamaruke
