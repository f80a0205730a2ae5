// Sparks, puffs, the stage clock, the world turn and coin pop-ups.
#pragma once

namespace tamaruke {

inline constexpr int spark_slots = 200;
inline constexpr int puff_slots = 220;
inline constexpr int popup_slots = 10;

struct EffectsState {
  int spark_timer[spark_slots] = {}, spark_x[spark_slots] = {}, spark_y[spark_slots] = {};
  int puff_timer[puff_slots] = {}, puff_x[puff_slots] = {}, puff_y[puff_slots] = {};

  int stage_start_ms = 0;
  int stage_seconds = 0;  // 0..999
  int time_digit_1 = 0, time_digit_10 = 0, time_digit_100 = 0;

  int turn_phase = 0;  // 0 off, 1 capture, 2 rotating, 3 turn the world
  int turn_angle = 0;
  int turn_image = 0;
  int world_turned = 0;

  int popup_kind[popup_slots] = {}, popup_x[popup_slots] = {}, popup_y[popup_slots] = {}, popup_timer[popup_slots] = {};
};

}  // namespace tamaruke
