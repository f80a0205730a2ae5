// Stage data: map files, the per-stage tables and the stage reset.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Map code of a map-file character; 0 for anything outside the alphabet.
int map_code_of(unsigned char ch);
// "moji<n-1>.txt" for stage number n.
std::string map_file_name(int stage_number);

// Reads the map file of stage_number into map_codes (clearing map_scratch).
// A file that cannot be opened leaves both grids as they were.
void load_stage_map(GameState& g);

// Puts every table of a play into its starting state and scans the freshly
// loaded map for start positions and objects.
void reset_stage(GameState& g, Platform& pf);
// The column tables and clouds of the parallax layers in their starting
// places. Part of the reset (it draws from the random generator between the
// two map scans), so it lives here, below the drawing that reads them.
void reset_background_positions(GameState& g);

// Theme and scroll mode of the current stage; 0 for a stage outside the tables.
int stage_theme(const GameState& g);
int stage_scroll_mode(const GameState& g);
int theme_of_stage_number(int stage_number);

// Every play frame, before the camera: clear colour and tint of the theme.
void theme_frame_setup(GameState& g);
// Every play frame before the background; acts only on the first play frame.
void stage_tune(GameState& g, Platform& pf);

// Fills the three sparkle layers with fresh random dots.
void fill_sparkle_layers(GameState& g);

}  // namespace tamaruke
