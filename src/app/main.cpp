// The game: start-up, the main loop in a real window, shut-down.
#include <chrono>
#include <memory>

#include "platform/sdl_platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"

int main() {
  auto platform = tamaruke::make_sdl_platform();
  auto game = std::make_unique<tamaruke::GameState>();
  // Each run plays differently; replays pin the seed through tamaruke-sim.
  tamaruke::seed_random(game->rng, static_cast<unsigned long long>(
                                                std::chrono::system_clock::now().time_since_epoch().count()));
  return tamaruke::run_game(*game, *platform);
}
