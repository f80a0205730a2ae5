// Enemies: the enemy table, its pass, rings and overlay.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Every slot drawn and updated, then the sound requests played.
void enemy_pass(GameState& g, Platform& pf);
// Ring fireballs and the machine bodies drawn over the world.
void enemy_overlay_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
