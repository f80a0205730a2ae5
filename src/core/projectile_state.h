// Player shots and enemy bullets.
#pragma once

namespace tamaruke {

// Stores shots and bullets as fixed parallel arrays: one slot number, used across a set, describes
// one object. Valid slots are 0..199 for shots and 0..99 for bullets.
inline constexpr int shot_slots = 200;
inline constexpr int bullet_slots = 100;

struct ProjectileState {
  int shot_active[shot_slots] = {};
  int shot_x[shot_slots] = {}, shot_y[shot_slots] = {};
  int shot_col[shot_slots] = {}, shot_row[shot_slots] = {};
  int shot_dir[shot_slots] = {};
  int shot_life[shot_slots] = {};
  int shot_speed[shot_slots] = {};
  int fire_step = 0;
  int rapid_fire_level = 0;

  int bullet_kind[bullet_slots] = {};
  int bullet_x[bullet_slots] = {}, bullet_y[bullet_slots] = {};
  int bullet_col[bullet_slots] = {}, bullet_row[bullet_slots] = {};
  int bullet_turn[bullet_slots] = {};
  int bullet_anim[bullet_slots] = {};
  // Doubles can hold the fractions that the int bullet_x and bullet_y would drop.
  double bullet_fx[bullet_slots] = {}, bullet_fy[bullet_slots] = {};
  double bullet_vx[bullet_slots] = {}, bullet_vy[bullet_slots] = {};
  int bullet_spin = 0;
  int fire_sound_request = 0;
  int fire_sound_request_2 = 0;
};

}  // namespace tamaruke
