// Scene flow, animation clocks, the select screen, the goal marker and the
// handles of the loaded sheets and sounds.
#pragma once

#include "core/assets.h"
#include "core/platform.h"

namespace tamaruke {

// scene values.
inline constexpr int scene_select = 0;
inline constexpr int scene_play = 1;
inline constexpr int scene_result = 2;
inline constexpr int scene_back_to_select = 3;
inline constexpr int scene_ending = 6;

inline constexpr int sparkle_layers = 3;
inline constexpr int sparkle_dots = 500;
inline constexpr int fall_limit_y = 980;

struct ShellState {
  int scene = scene_select;
  int stage_loaded = 0;
  int stage_number = 1;
  int stage_index = 0;
  int input_mask = 0;
  int frame_counter = 0;

  Colour text_colour = 0, clear_colour = 0, tint_colour = 0;

  // Animation clocks, advanced once per play frame.
  int stage_ticks = 0;
  int spin_angle = 0;
  int tick22 = 0, tick4 = 0, tick10 = 0;
  int blink_phase = 0;
  int anim_phase = 0, anim_phase2 = 0, anim_wave = 0;
  int tick161 = 0, tick61 = 0, tick151 = 0;

  int sparkle_x[sparkle_layers][sparkle_dots] = {};
  int sparkle_y[sparkle_layers][sparkle_dots] = {};
  int sparkle_frame[sparkle_layers][sparkle_dots] = {};

  // Select screen.
  int max_stage = 0;
  int token_total = 0;
  int select_frames = 0;
  int input_lock = 0;  // key-repeat lock, shared with the player's jump latch
  int title_state[8] = {};
  int drift_frame = 0;
  int icon_x[20] = {}, icon_y[20] = {};
  int fade_alpha = 0;

  // Goal marker and stage end.
  int goal_x = 0, goal_y = 0;
  int goal_col = 0, goal_row = 0;
  int flag_x = 0, flag_y = 0;
  int flag_state = 0;
  int goal_timer = 0;
  int exit_timer = 0;
  int boss_defeated = 0;
  int boss_clear_steps = 0;  // boss-clear steps already run, one bit each
  int ending_timer = 0;

  // Handles of the loaded data: tile n of a sheet is sheet_first[sheet] + n.
  ImageHandle sheet_first[sheet_count] = {};
  SoundHandle sound_handle[sound_count] = {};
};

}  // namespace tamaruke
