// A sound of any bytes, through the header check and into the mixer (on
// SDL's dummy audio driver), then played once.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl_audio.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SoundBank* bank = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* b = new SoundBank;
    if (!b->open()) std::abort();
    return b;
  }();
  std::string why;
  if (bank->load_from_memory(1, data, size, why)) {
    bank->play(1, play_once);
    bank->stop(1);
  }
  return 0;
}
