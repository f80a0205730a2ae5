// The game's random numbers. The generator's state is part of the game state,
// so a snapshot of the state also fixes every future draw.
#pragma once

#include <cstdint>

namespace tamaruke {

struct RandomState {
  std::uint64_t state = 0;
  std::uint64_t inc = 1;
};

void seed_random(RandomState& rng, std::uint64_t seed);
// Uniform over 0..n inclusive; n < 0 gives 0.
int random(RandomState& rng, int n);

}  // namespace tamaruke
