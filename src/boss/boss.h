// The bosses of the two boss stages.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace tamaruke {

void boss_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
