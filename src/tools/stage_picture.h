// tamaruke-stagepic: a whole stage map as one picture, every layer as the game
// draws it with the objects where the stage reset puts them, and a contact
// picture of many stages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "shell/game_state.h"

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

struct StagePicOptions {
  std::string dir = ".";
  int stage = 0;             // --stage N
  bool contact = false;      // --contact
  int first = 1, last = 15;  // --stages A-B
  int scale = 0;             // 0: 1 for a stage, 8 for the contact picture
  std::string out;
};

// Parses the command line; false with a one-line message on a bad option.
bool parse_stagepic_args(int argc, const char* const* argv, StagePicOptions& out, std::string& error);

// Runs the tool; returns the process exit status (2 for a missing map or bad file).
int run_stagepic(const StagePicOptions& options);

}  // namespace tamaruke
