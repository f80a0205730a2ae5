/*
 * Enters the scene flow, clocks, select screen and stage-end members of ShellState in the field
 * registry under shell, in struct order. The list is not the whole struct: sheet_first and
 * sound_handle, the handles of loaded data, are not entered. Whoever relies on the registry to
 * cover the shell state must deal with those two arrays separately.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_shell_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, shell, scene);
  TAMARUKE_FIELD(r, shell, stage_loaded);
  TAMARUKE_FIELD(r, shell, stage_number);
  TAMARUKE_FIELD(r, shell, stage_index);
  TAMARUKE_FIELD(r, shell, input_mask);
  TAMARUKE_FIELD(r, shell, frame_counter);
  // The three colours have the type Colour, while the other entries here are ints or int arrays.
  TAMARUKE_FIELD(r, shell, text_colour);
  TAMARUKE_FIELD(r, shell, clear_colour);
  TAMARUKE_FIELD(r, shell, tint_colour);
  TAMARUKE_FIELD(r, shell, stage_ticks);
  TAMARUKE_FIELD(r, shell, spin_angle);
  TAMARUKE_FIELD(r, shell, tick22);
  TAMARUKE_FIELD(r, shell, tick4);
  TAMARUKE_FIELD(r, shell, tick10);
  TAMARUKE_FIELD(r, shell, blink_phase);
  TAMARUKE_FIELD(r, shell, anim_phase);
  TAMARUKE_FIELD(r, shell, anim_phase2);
  TAMARUKE_FIELD(r, shell, anim_wave);
  TAMARUKE_FIELD(r, shell, tick161);
  TAMARUKE_FIELD(r, shell, tick61);
  TAMARUKE_FIELD(r, shell, tick151);
  // Each sparkle array is two-dimensional, 3 layers of 500 dots, and the same layer and dot index
  // picks one sparkle in all three.
  TAMARUKE_FIELD(r, shell, sparkle_x);
  TAMARUKE_FIELD(r, shell, sparkle_y);
  TAMARUKE_FIELD(r, shell, sparkle_frame);
  TAMARUKE_FIELD(r, shell, max_stage);
  TAMARUKE_FIELD(r, shell, token_total);
  TAMARUKE_FIELD(r, shell, select_frames);
  TAMARUKE_FIELD(r, shell, input_lock);
  TAMARUKE_FIELD(r, shell, title_state);
  TAMARUKE_FIELD(r, shell, drift_frame);
  TAMARUKE_FIELD(r, shell, icon_x);
  TAMARUKE_FIELD(r, shell, icon_y);
  TAMARUKE_FIELD(r, shell, fade_alpha);
  TAMARUKE_FIELD(r, shell, goal_x);
  TAMARUKE_FIELD(r, shell, goal_y);
  TAMARUKE_FIELD(r, shell, goal_col);
  TAMARUKE_FIELD(r, shell, goal_row);
  TAMARUKE_FIELD(r, shell, flag_x);
  TAMARUKE_FIELD(r, shell, flag_y);
  TAMARUKE_FIELD(r, shell, flag_state);
  TAMARUKE_FIELD(r, shell, goal_timer);
  TAMARUKE_FIELD(r, shell, exit_timer);
  TAMARUKE_FIELD(r, shell, boss_defeated);
  TAMARUKE_FIELD(r, shell, boss_clear_steps);
  TAMARUKE_FIELD(r, shell, ending_timer);
}

}  // namespace tamaruke
