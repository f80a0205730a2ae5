// The player record.
#pragma once

namespace tamaruke {

// player_state values.
inline constexpr int player_standing = 0;
inline constexpr int player_falling = 1;
inline constexpr int player_rising = 2;
inline constexpr int player_riding = 4;
inline constexpr int player_goal = 5;
inline constexpr int player_squeezed_left = 6;
inline constexpr int player_squeezed_right = 7;

struct PlayerState {
  int player_x = 0, player_y = 0;  // top-left of the 32x48 body
  int player_col = 0, player_row = 0;
  int player_vx = 0;               // -22..22, about four times the pixels per frame
  int player_facing = 0;           // 0 right, 1 left
  int jump_facing = 0;
  int player_state = 0;
  int ground_frames = 0;
  int jump_hold = 0;
  int jump_time = 0;
  int jump_limit = 36;
  int fall_speed = 0;              // falls fall_speed / 2 pixels per frame
  int support_count = 0;
  int bounce_frames = 0;           // forced rise still to come
  int push_stun = 0;
  int riding = 0;                  // standing on a machine object
  int at_top_speed = 0;
  int player_y_sub = 0;
  int player_col16 = 0, player_row16 = 0;
  int player_col48 = 0, player_row48 = 0;
  int player_col64 = 0, player_row64 = 0;
  int wall_hit = 0;
  int life = 0;
  int hurt_timer = 0;
  int tokens = 0;
  int kills = 0;
  int fire_anim = 0;               // 0..7, the firing pose loop
};

}  // namespace tamaruke
