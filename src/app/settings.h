// The player's settings file, "settings.txt" in the user directory:
//   # tamaruke settings
//   fullscreen = 0          (0 or 1)
//   scale = 0               (0 fit keeping 4:3; 1..16 whole multiples)
//   window_width = 1280     (0 or 160..16384; 0 picks from the desktop)
//   window_height = 960
//   music_volume = 10       (0..10; 10 plays the tunes as the game made them)
//   effects_volume = 10     (0..10)
//   pause_on_focus_loss = 1 (0 or 1: pause when the window loses focus or is minimised)
//   key_left = Left, Keypad 4   (key names as SDL gives them; see key_bindings.h)
//   key_right = Right, Keypad 6
//   key_up = Up, Keypad 8
//   key_down = Down, Keypad 2
//   key_jump = Z, C
//   key_fire = X, A
// One "key = value" a line; '#' starts a comment; unknown keys are ignored.
#pragma once

#include <string>

#include "platform/desktop.h"
#include "platform/key_bindings.h"
#include "platform/window_settings.h"

namespace tamaruke {

inline constexpr char settings_file_name[] = "settings.txt";
// A settings file is a few dozen bytes; anything past this is not one.
inline constexpr std::size_t settings_max_bytes = 64 * 1024;

struct Settings {
  WindowSettings window;
  int music_volume = max_sound_level;
  int effects_volume = max_sound_level;
  bool pause_on_focus_loss = true;
  KeyBindings keys = KeyBindings::defaults();
  bool operator==(const Settings&) const = default;
};

// Reads the text over defaults. Values that are damaged (not a number, out
// of range, a key name that is no key, a line without '=' or with control
// bytes, too long a file) keep their defaults; warning then names what was
// wrong, in one line, else stays empty.
Settings parse_settings(const std::string& text, std::string& warning);
std::string format_settings(const Settings& s);

// A missing file gives the defaults without a warning.
Settings load_settings(const std::string& path, std::string& warning);
bool save_settings(const std::string& path, const Settings& s);

}  // namespace tamaruke
