// Camera, parallax backgrounds, terrain layers and scenery.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Camera and scroll mode, then the derived view values.
void camera_pass(GameState& g);
// The first visible cells, from the camera offsets.
void derive_view(RenderState& r);

void background_pass(GameState& g, Platform& pf);

void terrain_layer_pass(GameState& g, Platform& pf);  // 8-pixel layout
void block_layer_pass(GameState& g, Platform& pf);    // block layout
void gate_overlay_pass(GameState& g, Platform& pf);   // block layout

// The enemy dropper (map code 48): lit while it is about to release.
void draw_dropper_marker(const GameState& g, Platform& pf, int x, int y);

void block_backdrop_pass(GameState& g, Platform& pf);
void back_scenery_pass(GameState& g, Platform& pf);
void front_scenery_pass(GameState& g, Platform& pf);

}  // namespace tamaruke
