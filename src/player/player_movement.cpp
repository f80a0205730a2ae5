/*
 * Turns the input mask into speed, facing and jump state, then settles the player vertically
 * against the map. The two steps meet in PlayerState: the input step raises jump_hold while a jump
 * button is down, and the physics pass turns that count into upward pixels and ends the rise once
 * jump_time passes jump_limit. The body is treated as 4 columns by 6 rows of 8-pixel cells. The
 * physics pass refreshes those cells first, since its later grid tests depend on them.
 */
#include <initializer_list>

#include "core/codes.h"
#include "core/draw.h"
#include "player/player.h"
#include "projectiles/projectiles.h"

namespace tamaruke {

void player_input_step(GameState& g, Platform& pf) {
  PlayerState& p = g.player;
  const int mask = g.shell.input_mask;
  const bool right = mask & input_right, left = mask & input_left;

  if (p.hurt_timer > 0) p.hurt_timer -= 1;
  // Speed restarts from 0 on each stunned step, so a held direction walks the body only 1 pixel.
  if (p.push_stun > 0) {
    p.push_stun -= 1;
    p.player_vx = 0;
  }
  p.at_top_speed = 0;
  if (p.player_vx > player_top_speed) p.player_vx = player_top_speed;
  if (p.player_vx < -player_top_speed) p.player_vx = -player_top_speed;

  if (p.life > 0 && p.player_state == player_standing) {
    if (right) {
      p.player_facing = 0;
      p.player_vx += p.push_stun > 0 ? 1 : 2;
      if (p.player_vx > player_top_speed) {
        p.player_vx = player_top_speed;
        p.at_top_speed = 1;
      }
    }
    if (left) {
      p.player_facing = 1;
      p.player_vx -= p.push_stun > 0 ? 1 : 2;
      if (p.player_vx < -player_top_speed) {
        p.player_vx = -player_top_speed;
        p.at_top_speed = 1;
      }
    }
  }

  // Taken before the jump buttons are read, so air steering begins on the step after take-off.
  const bool airborne = p.player_state == player_falling || p.player_state == player_rising;
  if (airborne) {
    if (p.player_vx < 0) p.player_vx += 1;
    if (p.player_vx > 0) p.player_vx -= 1;
  }

  if (p.player_state == player_riding && p.life > 0) {
    if (right) {
      p.player_vx += 2;
      p.player_facing = 0;
    }
    if (left) {
      p.player_vx -= 2;
      p.player_facing = 1;
    }
  }

  const bool on_something = p.player_state == player_standing || p.player_state == player_riding;
  // Division drops toward zero, so both directions mirror: vx 8 moves 3 pixels, vx -8 moves -3. On
  // the ground 2 gained above and 1 lost here leave a held direction 1 faster per step.
  if (p.player_vx > 0) {
    p.player_x += p.player_vx / 4 + 1;
    if (on_something) p.player_vx -= 1;
  }
  if (p.player_vx < 0) {
    p.player_x += p.player_vx / 4 - 1;
    if (on_something) p.player_vx += 1;
  }

  // Steering against the direction faced at take-off is half as fast.
  if (airborne && p.life > 0) {
    if (right) {
      p.player_x += p.jump_facing == 0 ? 4 : 2;
      p.player_facing = 0;
    }
    if (left) {
      p.player_x -= p.jump_facing == 1 ? 4 : 2;
      p.player_facing = 1;
    }
  }

  if (p.life > 0)
    for (int button : {input_button1, input_button3}) {
      if (!(mask & button)) continue;
      // A rise zeroes ground_frames and input_lock holds until both buttons are up, so keeping a
      // button down does not jump again on landing.
      if ((p.player_state == player_standing || p.player_state == player_riding) && p.ground_frames > 0 &&
          g.shell.input_lock == 0) {
        if (p.player_state == player_riding) p.riding = 0;
        p.jump_facing = p.player_facing;
        p.player_state = player_rising;
        g.shell.input_lock = 1;
        play(pf, g, Sound::jump00);
      }
      // The take-off frame already counts one hold frame.
      if (p.player_state == player_rising) p.jump_hold += 1;
    }

  // A bounce needs no button. With none held, its last step also runs into the release below,
  // which cuts the rise short.
  if (p.bounce_frames > 0) {
    p.player_state = player_rising;
    p.jump_hold += 1;
    p.bounce_frames -= 1;
  }

  // Setting jump_time to 40 ends the rise in the next physics pass if jump_limit is below 40, so a
  // short press gives a lower jump.
  if (p.bounce_frames < 1 && !(mask & (input_button1 | input_button3))) {
    if (p.player_state == player_rising) p.jump_time = 40;
    g.shell.input_lock = 0;
  }

  fire_step(g, pf);
}

namespace {

void cell_step(GameState& g) {
  PlayerState& p = g.player;
  if (p.player_y < 0) p.player_y = 1;
  // At 0 or below the last cell is kept, so the main column never goes negative here.
  if (p.player_x > 0) {
    p.player_col = p.player_x / 8;
    p.player_col16 = p.player_x / 16;
  }
  if (p.player_y > 0) {
    p.player_row = p.player_y / 8;
    p.player_row16 = p.player_y / 16;
  }
  p.player_col48 = p.player_x / 48;
  p.player_row48 = p.player_y / 48;
  p.player_col64 = p.player_x / 64;
  p.player_row64 = p.player_y / 64;
  // The player's own cells, on which enemy bodies can rest.
  for (int r = p.player_row + 1; r <= p.player_row + 4; ++r)
    for (int c = p.player_col; c <= p.player_col + 3; ++c) g.grids.player_marks.set(r, c, 1);
  p.player_y_sub = p.player_y - (p.player_y / 8) * 8;
}

// A cell marked in several grids counts once for each, so a single column can already supply the
// two that landing needs. Enemy bodies count only under the middle columns.
int count_support(const GameState& g) {
  const PlayerState& p = g.player;
  const StageGrids& gr = g.grids;
  const int r = p.player_row + 6, c = p.player_col;
  int n = 0;
  for (int i = 0; i < 4; ++i) n += gr.map_codes.at(r, c + i) != 0;
  for (int i = 1; i < 3; ++i) n += gr.body_marks.at(r, c + i) != 0;
  for (int i = 0; i < 4; ++i) n += gr.machine_solid_marks.at(r, c + i) != 0;
  for (int i = 0; i < 4; ++i) n += gr.platform_solid_marks.at(r, c + i) != 0;
  return n;
}

bool ceiling_hit(const GameState& g) {
  const PlayerState& p = g.player;
  const StageGrids& gr = g.grids;
  const int r = p.player_row - 1, c = p.player_col;
  // The outer columns of the head do not bump on the map, and platforms never do.
  for (int i : {1, 2}) {
    const int k = gr.map_codes.at(r, c + i);
    if (k != 0 && k != 5) return true;
  }
  // Machine marks stop the head only when they cover all four columns.
  bool machine = true;
  for (int i = 0; i < 4; ++i) machine = machine && gr.machine_solid_marks.at(r, c + i) != 0;
  if (machine) return true;
  return gr.platform_solid_marks.at(r, c + 1) != 0 && gr.platform_solid_marks.at(r, c + 2) != 0;
}

// jump_hold has to be cleared too: the physics pass lifts the body whenever it is above 0,
// whatever the state.
void end_rise(PlayerState& p) {
  p.jump_time = 0;
  p.player_state = player_falling;
  p.jump_hold = 0;
}

}  // namespace

void player_physics_pass(GameState& g, Platform& pf) {
  (void)pf;
  PlayerState& p = g.player;
  const StageGrids& gr = g.grids;
  cell_step(g);

  if (p.riding != 1) {
    if (p.player_state == player_riding) p.player_state = player_falling;
    p.support_count = count_support(g);
    // Snaps to the cell top: y 203 becomes 200. The row stays 25, so the support just counted
    // still holds.
    if (p.player_y_sub > 0 && p.player_state == player_standing) p.player_y -= p.player_y_sub;
    // Landing needs two supporting cells; one is enough to keep standing.
    if (p.support_count > 1 && p.player_state == player_falling) p.player_state = player_standing;
    if (p.support_count < 1 && p.player_state == player_standing) p.player_state = player_falling;
  }
  if (p.player_state == player_standing) {
    p.ground_frames += 1;
    p.fall_speed = 0;
  }
  // jump_time grows by 2 a pass, once below and once with the lift at the end: with a jump_limit
  // of 20, a held jump rises for 11 passes.
  if (p.jump_time > p.jump_limit) end_rise(p);
  if (p.player_state == player_rising) p.jump_time += 1;
  if (p.player_state == player_rising && ceiling_hit(g)) {
    end_rise(p);
    p.player_vx = 0;
  }

  const int r = p.player_row, c = p.player_col;
  const bool push_top = gr.body_marks.at(r, c + 3) != 0 || gr.machine_solid_marks.at(r, c + 3) != 0;
  const bool push_below = gr.body_marks.at(r + 1, c + 3) != 0 || gr.machine_solid_marks.at(r + 1, c + 3) != 0;
  if (push_top && push_below) p.push_stun = 10;

  // Half of fall_speed is added, so a fall from rest starts 0, 1, 1, 2 pixels. The cap of 16 means
  // at most 8 pixels, one cell, so no row of support is skipped.
  if (p.player_state == player_falling && p.support_count < 2) {
    p.fall_speed += 1;
    if (p.fall_speed > 16) p.fall_speed = 16;
    if (p.fall_speed > p.jump_limit) p.fall_speed = p.jump_limit;
    p.player_y += p.fall_speed / 2;
    p.jump_hold = 0;
    p.jump_time = 0;
    p.player_vx = 0;  // momentum is lost in the air; only steering moves the body
  }

  // Map ground under any column ends the ride; the next pass can then land the player normally.
  if (p.riding == 1) {
    p.ground_frames += 1;
    p.fall_speed = 0;
    for (int i = 0; i < 4; ++i)
      if (gr.map_codes.at(p.player_row + 6, p.player_col + i) != 0) {
        p.riding = 0;
        p.player_state = player_falling;
        break;
      }
  }

  // The lift fades as the hold count grows: 1 gives 35 / 4 = 8 pixels, 20 gives 4, and from 29 on
  // it stays at 1.
  if (p.jump_hold > 0) {
    int rise = (36 - p.jump_hold) / 4;
    if (rise < 1) rise = 1;
    if (rise > 8) rise = 8;
    p.player_y -= rise;
    p.jump_time += 1;
    p.ground_frames = 0;
  }
}

}  // namespace tamaruke
