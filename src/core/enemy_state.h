// The enemy table and its rings.
#pragma once

namespace tamaruke {

inline constexpr int enemy_slots = 100;
inline constexpr int ring_points = 20;

// Parallel arrays: one index picks the same enemy in every array, so a slot has to be moved or
// cleared across all of them together.
struct EnemyState {
  // Numbered as in codes.h, map code less 27: a climber, code 29, is kind 2.
  int enemy_kind[enemy_slots] = {};
  int enemy_move[enemy_slots] = {};
  int enemy_down[enemy_slots] = {};
  int enemy_x[enemy_slots] = {}, enemy_y[enemy_slots] = {};
  // Kept as double beside the integer enemy_x and enemy_y, so these can hold fractions of a unit.
  double enemy_fx[enemy_slots] = {}, enemy_fy[enemy_slots] = {};
  double enemy_vx[enemy_slots] = {}, enemy_vy[enemy_slots] = {};
  int enemy_col[enemy_slots] = {}, enemy_row[enemy_slots] = {};
  int enemy_col48[enemy_slots] = {}, enemy_row48[enemy_slots] = {};
  int enemy_dir[enemy_slots] = {};
  int enemy_anim[enemy_slots] = {};
  int enemy_timer[enemy_slots] = {};
  int enemy_count[enemy_slots] = {};
  int enemy_clock[enemy_slots] = {};
  int enemy_crush[enemy_slots] = {};
  int enemy_jump[enemy_slots] = {};
  int enemy_fade[enemy_slots] = {};
  int enemy_aim[enemy_slots] = {};
  int enemy_ring[enemy_slots] = {};
  int ring_cx[enemy_slots] = {}, ring_cy[enemy_slots] = {};
  // One row of 20 points per enemy slot, addressed as [slot][point].
  double ring_dx[enemy_slots][ring_points] = {}, ring_dy[enemy_slots][ring_points] = {};
  double ring_px[enemy_slots][ring_points] = {}, ring_py[enemy_slots][ring_points] = {};

  int crumble_sound_request = 0;
  int break_sound_request = 0;
  int player_right = 0;  // per-slot temporary of the drawing
};

}  // namespace tamaruke
