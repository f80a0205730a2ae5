// Sparks and puffs, the heads-up display, the world turn and coin pop-ups.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Smoke puffs, then hit sparks.
void effects_pass(GameState& g, Platform& pf);
// A spark and a puff in effect slot i (the destroyed object's own slot number).
void hit_burst(GameState& g, int i, int x, int y);
// A puff alone (the boss's death throes).
void puff_at(GameState& g, int i, int x, int y);
void coin_popup_pass(GameState& g, Platform& pf);
void stage1_captions(GameState& g, Platform& pf);
void boss_bar(GameState& g, Platform& pf);
void hud_pass(GameState& g, Platform& pf);
void world_rotation_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
