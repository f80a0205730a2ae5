// The windowed backend: an SDL2 window showing the 640x480 picture scaled to
// fit with its aspect kept, SDL_mixer sound, keyboard and first game
// controller, paced at 60 passes per second whatever the display does.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace tamaruke {

std::unique_ptr<Platform> make_sdl_platform();

}  // namespace tamaruke
