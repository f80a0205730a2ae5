// How the window shows the 640x480 picture; kept between runs in the
// player's settings file.
#pragma once

namespace tamaruke {

struct WindowSettings {
  bool fullscreen = false;  // borderless, on the whole desktop
  int scale = 0;            // 0: as large as fits, 4:3 kept; N >= 1: whole multiples only, N x 640x480 window
  int window_width = 0;     // 0: pick from the desktop size
  int window_height = 0;

  bool operator==(const WindowSettings&) const = default;
};

inline constexpr int max_scale = 16;
inline constexpr int min_window_side = 160;
inline constexpr int max_window_side = 16384;

}  // namespace tamaruke
