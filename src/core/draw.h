// Small helpers every pass uses to draw tiles and play sounds by name.
#pragma once

#include "core/assets.h"
#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Draws tile n of a sheet with the colour key; an index outside the sheet
// draws nothing (counts such as lives can run past what a sheet holds).
inline void draw_tile(Platform& pf, const GameState& g, Sheet sheet, int tile, int x, int y) {
  if (tile < 0 || tile >= sheet_info(sheet).count) return;
  pf.draw_image(x, y, g.shell.sheet_first[static_cast<int>(sheet)] + tile, 1);
}

// Rotated tile: the tile's point (cx, cy) lands on (x, y), turned clockwise by `radians`.
inline void draw_tile_rotated(Platform& pf, const GameState& g, Sheet sheet, int tile, int x, int y, int cx,
                              int cy, double radians) {
  if (tile < 0 || tile >= sheet_info(sheet).count) return;
  pf.draw_image_rotated(x, y, cx, cy, 1.0, radians, g.shell.sheet_first[static_cast<int>(sheet)] + tile, 1, 0);
}

inline void play(Platform& pf, const GameState& g, Sound s, int mode = play_once) {
  pf.play_sound(g.shell.sound_handle[static_cast<int>(s)], mode);
}

inline void stop(Platform& pf, const GameState& g, Sound s) {
  pf.stop_sound(g.shell.sound_handle[static_cast<int>(s)]);
}

inline void stop_tunes(Platform& pf, const GameState& g) {
  for (Sound s : looping_tunes) stop(pf, g, s);
}

// The fade cover: a grid of the opaque cover tile, blended while below 255.
void draw_fade_cover(Platform& pf, const GameState& g, int fade_alpha);

}  // namespace tamaruke
