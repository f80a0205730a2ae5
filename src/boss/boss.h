// The bosses of the two boss stages.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

void boss_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
