// Stage gimmicks: map upkeep scalars, machine objects, walkers and rotating bars.
#pragma once

namespace tamaruke {

inline constexpr int gadget_slots = 150;
inline constexpr int walker_slots = 60;
inline constexpr int bar_slots = 60;
inline constexpr int bar_points = 30;
inline constexpr int frozen_kind = 777;  // dissolved at the end of a stage

// What a machine object writes into machine_slot_marks: its slot plus one, so
// the object in slot 0 leaves a mark like any other (0 means "no object").
constexpr int gadget_mark(int slot) { return slot + 1; }

struct GimmickState {
  int switch_request = 0;  // 0 none, 1 toggle, 2 turn the world
  int turn_delay = 0;
  int sand_pool = 0;

  // Machine objects.
  int gadget_kind[gadget_slots] = {};
  int gadget_x[gadget_slots] = {}, gadget_y[gadget_slots] = {};
  int gadget_col[gadget_slots] = {}, gadget_row[gadget_slots] = {};
  int gadget_mode[gadget_slots] = {};
  int gadget_timer[gadget_slots] = {};
  int gadget_bump[gadget_slots] = {};
  int gadget_signal[gadget_slots] = {};
  int gadget_home_y[gadget_slots] = {};
  int gadget_vdir[gadget_slots] = {};

  // Walkers.
  int walker_kind[walker_slots] = {};
  int walker_x[walker_slots] = {}, walker_y[walker_slots] = {};
  int walker_col[walker_slots] = {}, walker_row[walker_slots] = {};
  int walker_landed[walker_slots] = {};
  int walker_fall_flag[walker_slots] = {};
  int walker_count[walker_slots] = {};
  int walker_anim[walker_slots] = {};
  int walker_dir[walker_slots] = {};

  // Rotating bars and turning platforms.
  int bar_kind[bar_slots] = {};
  int bar_touch[bar_slots] = {};
  int bar_spin[bar_slots] = {};
  int bar_phase[bar_slots] = {};
  int bar_arm[bar_slots] = {};
  double bar_dx[bar_slots][bar_points] = {}, bar_dy[bar_slots][bar_points] = {};
  double bar_rx[bar_slots][bar_points] = {}, bar_ry[bar_slots][bar_points] = {};
  int bar_pivot_x[bar_slots][bar_points] = {}, bar_pivot_y[bar_slots][bar_points] = {};
  int bar_point_x[bar_slots][bar_points] = {}, bar_point_y[bar_slots][bar_points] = {};
  int bar_cell_col[bar_slots][bar_points] = {}, bar_cell_row[bar_slots][bar_points] = {};
  int bar_touched_any = 0;
};

}  // namespace tamaruke
