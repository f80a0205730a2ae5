// The pieces of the enemy pass, shared by the files of the enemies folder.
// The pass itself (enemy_pass.cpp) calls them in the frame's fixed order.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Every freeing of a slot goes through here: kind, movement kind and defeat
// state are cleared together, so a freed slot never keeps acting.
void free_enemy(GameState& g, int s);

// Spawning: the enemy codes of one map cell and the enemy droppers (48, 55),
// called by the map upkeep's visible pass for each cell before its own tests.
void enemy_cell_pass(GameState& g, Platform& pf, int row, int col);

// Rings: the ring kind and the 18 starting points a spawn code gives slot s.
void init_ring(GameState& g, int s, int code);
// Ring update of slot s (centre, points, contact), every slot, every frame.
void ring_update(GameState& g, Platform& pf, int s);
// The ring points of slot s drawn over the world by the overlay pass.
void draw_ring_overlay(GameState& g, Platform& pf, int s);

// Per-kind movement, in the order the pass calls them around its own steps:
// before the timer step (kinds 16-18, 4, 71's map contact, homing, 5's map test),
void kind_steps_before_timer(GameState& g, int s);
// after the timer step (8, 10, jump counter, 41/42, 11's jump, 13/15),
void kind_steps_after_timer(GameState& g, int s);
// between the mutual bump and the plain walk (72, ring kinds 12 and 11),
void kind_steps_before_walk(GameState& g, int s);
// after the plain walk (kind 4's second vertical step).
void kind_steps_after_walk(GameState& g, int s);
// The ring emitter's trigger (kind 45), before the defeated-body step.
void ring_emitter_trigger(GameState& g, int s);
// The boss cannon's firing (kind 73), in the firing step.
void boss_cannon_fire(GameState& g, int s);

}  // namespace tamaruke
