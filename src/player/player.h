// The player: input, movement, collision with the map, sprite.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Countdowns, running, air steering, jump buttons and the fire step.
void player_input_step(GameState& g, Platform& pf);
// Cell step and vertical physics.
void player_physics_pass(GameState& g, Platform& pf);
// Step-up, walls and squeeze-out.
void player_collision_pass(GameState& g);
void player_sprite_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
