// The windowed backend: an SDL2 window showing the 640x480 picture scaled to
// fit with its aspect kept (black bars, nearest-neighbour pixels, optionally
// whole multiples only), SDL_mixer sound, keyboard and first game controller,
// paced at 60 passes per second whatever the display does.
//
// Two environment variables serve measurements and tests:
//   TAMARUKE_PASS_LOG=FILE           writes each pass's present time (ns) at exit
//   TAMARUKE_EXIT_AFTER_PASSES=N     closes the window after N passes
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/window_settings.h"

namespace tamaruke {

// Without settings the window follows the game's own set_windowed call.
std::unique_ptr<Platform> make_sdl_platform();
// With settings they decide the window; F11 or Alt+Enter (fullscreen), F10
// (whole multiples or fit) and resizing the window change them, and each
// change is reported, a resize once it has settled.
std::unique_ptr<Platform> make_sdl_platform(const WindowSettings& settings,
                                            std::function<void(const WindowSettings&)> changed);

}  // namespace tamaruke
