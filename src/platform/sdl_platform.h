// The windowed backend: an SDL2 window showing the 640x480 picture scaled to
// fit with its aspect kept (black bars, nearest-neighbour pixels, optionally
// whole multiples only), SDL_mixer sound, keyboard and first game controller,
// paced at 60 passes per second whatever the display does.
//
// Two environment variables serve measurements and tests:
//   TAMARUKE_PASS_LOG=FILE           writes each pass's present time (ns) at exit
//   TAMARUKE_EXIT_AFTER_PASSES=N     closes the window after N passes
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "platform/desktop.h"
#include "platform/window_settings.h"

namespace tamaruke {

// Without settings the window follows the game's own set_windowed call.
std::unique_ptr<DesktopPlatform> make_sdl_platform();
// With settings they decide the window; F11 or Alt+Enter (fullscreen), F10
// (whole multiples or fit) and resizing the window change them, and each
// change is reported, a resize once it has settled.
std::unique_ptr<DesktopPlatform> make_sdl_platform(const WindowSettings& settings,
                                                   std::function<void(const WindowSettings&)> changed);

// Whether the machine has a GPU for the renderer: a DRM render node
// (renderD*) in the given directory.
bool render_node_present(const std::string& dri_dir = "/dev/dri");
// Without a render node OpenGL would run on a software rasteriser, slower
// and far bigger than SDL's own software renderer: that one is used from the
// start unless the user named a driver (SDL_RENDER_DRIVER, given here).
bool use_software_renderer(const char* user_render_driver, bool render_node);

// The mouse cursor shows only in a window, and only while the mouse has
// moved within the last cursor_idle_ms.
inline constexpr Uint64 cursor_idle_ms = 2000;
bool cursor_wanted(bool fullscreen, Uint64 now_ms, Uint64 last_motion_ms);

// The window icon: the desktop menu's hero icon (64 x 64 PNG), painted by
// the data generator at build time.
const unsigned char* window_icon_png(std::size_t& size);

// Where the picture lands in the window, in window pixels; for tests of
// the scaling. {0, 0, 0, 0} without a window.
SDL_Rect shown_area(DesktopPlatform& platform);

}  // namespace tamaruke
