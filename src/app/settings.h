// The player's settings file, "settings.txt" in the user directory:
//   # tamaruke settings
//   fullscreen = 0        (0 or 1)
//   scale = 0             (0 fit keeping 4:3; 1..16 whole multiples)
//   window_width = 1280   (0 or 160..16384; 0 picks from the desktop)
//   window_height = 960
// One "key = value" a line; '#' starts a comment; unknown keys are ignored.
#pragma once

#include <string>

#include "platform/window_settings.h"

namespace tamaruke {

inline constexpr char settings_file_name[] = "settings.txt";
// A settings file is a few dozen bytes; anything past this is not one.
inline constexpr std::size_t settings_max_bytes = 64 * 1024;

// Reads the text over defaults. Values that are damaged (not a number, out
// of range, a line without '=' or with control bytes, too long a file) keep
// their defaults; warning then names what was wrong, else stays empty.
WindowSettings parse_settings(const std::string& text, std::string& warning);
std::string format_settings(const WindowSettings& s);

// A missing file gives the defaults without a warning.
WindowSettings load_settings(const std::string& path, std::string& warning);
bool save_settings(const std::string& path, const WindowSettings& s);

}  // namespace tamaruke
