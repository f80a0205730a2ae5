// Stage gimmicks: map upkeep, touched terrain, pickups, machines, walkers, bars.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Cell animations, droppers (and enemy spawning), switches, grid decay.
void map_upkeep_pass(GameState& g, Platform& pf);
void pickups_pass(GameState& g, Platform& pf);
void touched_terrain_pass(GameState& g, Platform& pf);
void machine_pass(GameState& g, Platform& pf);
void walker_pass(GameState& g, Platform& pf);
void bar_pass(GameState& g, Platform& pf);

// Droppers: the first free slot from slot 1 on takes the new object at
// (column * 8, row * 8). Both return the slot, or -1 when the table is full.
int release_walker(GameState& g, int kind, int column, int row);
int release_gadget(GameState& g, int kind, int x, int y);

// The rotating objects' answer to a switch request.
void bar_switch_step(GameState& g);

}  // namespace tamaruke
