// The enemy pass's own steps, split over the files of the enemies folder.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Lowest free slot 1..99, or -1 when the table is full.
int free_enemy_slot(const GameState& g);

// A crushed or fallen-out enemy is gone for good: its ring goes with it,
// except the burst of a defeated carrier, which flies on from where it died.
void remove_lost_enemy(GameState& g, int s);

// Body rules: crush refill, clamps, cell position and marks (every slot).
void body_cell_step(GameState& g, int s);
// The life of a defeated body: fade, fall, breaking, sliding.
void defeated_body_step(GameState& g, Platform& pf, int s);
// Push-out from walls, other enemies and machines.
void push_out_step(GameState& g, int s);
// World bounds and turning at obstacles.
void bounds_and_turning_step(GameState& g, int s);
// Climbing, ledges, sliding and falling of the ground kinds.
void ground_step(GameState& g, int s);
// Walkers meeting head on turn apart.
void mutual_bump_step(GameState& g, int s);
void plain_walk_step(GameState& g, int s);
// Push-out after walking, then the crush test.
void second_push_out_step(GameState& g, int s);

// Firing, shots, walkers, stomp and contact.
void combat_step(GameState& g, Platform& pf, int s);

}  // namespace tamaruke
