// The game's command line, and where its files are looked for.
#pragma once

#include <string>

#include "version.h"

namespace tamaruke {

inline constexpr char program_version[] = TAMARUKE_VERSION;

struct GameOptions {
  std::string data_dir;  // empty: found by find_data_dir
  std::string user_dir;  // empty: the desktop's per-user data place
  int fullscreen = -1;   // -1: as the settings file says; 0 window; 1 fullscreen
  int scale = -1;        // -1: as the settings file says; 0 fit; N whole multiples
  std::string record, replay;
};

std::string usage_text();

// Parses argv. Returns -1 when the game should run; otherwise the exit
// status (0 after --help or --version, 2 for a bad command line), with what
// to print in out (for stdout) or err (for stderr).
int parse_game_args(int argc, const char* const* argv, GameOptions& o, std::string& out, std::string& err);

// The shipped data: the given directory; else exe_dir/data or
// exe_dir/../share/tamaruke, whichever holds "map.bmp" first; else cwd.
std::string find_data_dir(const std::string& given, const std::string& exe_dir, const std::string& cwd);

// Creates dir and any missing parents; true when it exists afterwards.
bool make_directories(const std::string& dir);

}  // namespace tamaruke
