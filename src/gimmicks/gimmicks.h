// Stage gimmicks: map upkeep, touched terrain, pickups, machines, walkers, bars.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace tamaruke {

// Cell animations, droppers (and enemy spawning), switches, grid decay.
void map_upkeep_pass(GameState& g, Platform& pf);
void pickups_pass(GameState& g, Platform& pf);
void touched_terrain_pass(GameState& g, Platform& pf);
void machine_pass(GameState& g, Platform& pf);
void walker_pass(GameState& g, Platform& pf);
void bar_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
