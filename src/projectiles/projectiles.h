// Player shots and enemy bullets.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Fire buttons: creates at most one shot per frame (called by the input step).
void fire_step(GameState& g, Platform& pf);
void draw_player_shots(GameState& g, Platform& pf);
// Movement, expiry and the terrain pass.
void move_player_shots(GameState& g, Platform& pf);
void enemy_bullet_pass(GameState& g, Platform& pf);
// The lowest free bullet slot, or -1.
int free_bullet_slot(const ProjectileState& pr);
// Launches take the lowest free bullet slot; false when the table is full (the
// caller then sets no fire-sound request).
bool launch_aimed_bullet(GameState& g, int kind, int ox, int oy, int tx, int ty, double speed);
// Kinds 2..6; shooter_x decides which way a kind 4 drifts.
bool launch_straight_bullet(GameState& g, int kind, int ox, int oy, int shooter_x);
// Every object that a shot hits uses it up this way: a burst where it was, slot freed.
void consume_shot(GameState& g, int i);

}  // namespace tamaruke
