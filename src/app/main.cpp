// The game: start-up, the main loop in a real window, shut-down.
//   tamaruke                 play
//   tamaruke --record FILE   play, and write the session as a replay at the end
//   tamaruke --replay FILE   watch a replay (Esc ends it)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/sdl_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  std::string record, replay;
  if (argc == 3 && std::strcmp(argv[1], "--record") == 0) {
    record = argv[2];
  } else if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) {
    replay = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: tamaruke [--record FILE | --replay FILE]\n");
    return 2;
  }

  tamaruke::Replay r;
  if (!replay.empty()) {
    std::string error;
    // Read before the window opens, so a bad file fails without flashing one.
    if (!tamaruke::load_replay(replay, r, error)) {
      std::fprintf(stderr, "tamaruke: %s\n", error.c_str());
      return 2;
    }
  }

  auto platform = tamaruke::make_sdl_platform();
  auto game = std::make_unique<tamaruke::GameState>();
  if (!replay.empty()) {
    const tamaruke::ReplayOutcome out = tamaruke::play_replay(r, *platform, *game, true);
    if (!out.ok) {
      std::fprintf(stderr, "tamaruke: %s: %s\n", replay.c_str(), out.error.c_str());
      return 1;
    }
    return 0;
  }
  // Each run plays differently; a recording keeps the seed it drew.
  const auto seed = static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
  if (!record.empty()) return tamaruke::run_recorded_game(*game, *platform, seed, record);
  tamaruke::seed_random(game->rng, seed);
  return tamaruke::run_game(*game, *platform);
}
