// The window keys of the SDL backend: they change the settings the player
// keeps, and never reach the game's input mask.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_platform.h"

namespace tamaruke {
namespace {

void press(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

TEST(WindowKeys, F11AndAltEnterToggleFullscreenAndF10TheScaleMode) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::vector<WindowSettings> reported;
  auto p = make_sdl_platform(WindowSettings{false, 0, 800, 600},
                             [&](const WindowSettings& s) { reported.push_back(s); });
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();

  press(SDL_SCANCODE_F11);
  EXPECT_EQ(p->pump_messages(), 0);
  EXPECT_EQ(p->read_input(), 0);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_TRUE(reported.back().fullscreen);

  press(SDL_SCANCODE_RETURN, KMOD_LALT);
  p->pump_messages();
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_FALSE(reported.back().fullscreen);

  press(SDL_SCANCODE_F10);
  p->pump_messages();
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported.back().scale, 1);
  EXPECT_EQ(reported.back().window_width, 800);

  // A plain Enter is no window key.
  press(SDL_SCANCODE_RETURN);
  p->pump_messages();
  EXPECT_EQ(reported.size(), 3u);
  p->platform_shutdown();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace tamaruke
