/*
 * Enters each member of PlayerState in the field registry under player, in the order the struct
 * declares them. The lines refer to members by identifier, so a member added to or renamed in the
 * struct needs the same edit here. Nothing is kept in this function; its effect is on the registry
 * passed in.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_player_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, player, player_x);
  TAMARUKE_FIELD(r, player, player_y);
  TAMARUKE_FIELD(r, player, player_col);
  TAMARUKE_FIELD(r, player, player_row);
  TAMARUKE_FIELD(r, player, player_vx);
  TAMARUKE_FIELD(r, player, player_facing);
  TAMARUKE_FIELD(r, player, jump_facing);
  // The named values are 0, 1, 2 and 4 to 7, so 3 has no name.
  TAMARUKE_FIELD(r, player, player_state);
  TAMARUKE_FIELD(r, player, ground_frames);
  TAMARUKE_FIELD(r, player, jump_hold);
  TAMARUKE_FIELD(r, player, jump_time);
  // Unlike the other members, which start at 0, this one defaults to 36.
  TAMARUKE_FIELD(r, player, jump_limit);
  TAMARUKE_FIELD(r, player, fall_speed);
  TAMARUKE_FIELD(r, player, support_count);
  TAMARUKE_FIELD(r, player, bounce_frames);
  TAMARUKE_FIELD(r, player, push_stun);
  TAMARUKE_FIELD(r, player, riding);
  TAMARUKE_FIELD(r, player, at_top_speed);
  TAMARUKE_FIELD(r, player, player_y_sub);
  TAMARUKE_FIELD(r, player, player_col16);
  TAMARUKE_FIELD(r, player, player_row16);
  TAMARUKE_FIELD(r, player, player_col48);
  TAMARUKE_FIELD(r, player, player_row48);
  TAMARUKE_FIELD(r, player, player_col64);
  TAMARUKE_FIELD(r, player, player_row64);
  TAMARUKE_FIELD(r, player, wall_hit);
  TAMARUKE_FIELD(r, player, life);
  TAMARUKE_FIELD(r, player, hurt_timer);
  TAMARUKE_FIELD(r, player, tokens);
  TAMARUKE_FIELD(r, player, kills);
  TAMARUKE_FIELD(r, player, fire_anim);
}

}  // namespace tamaruke
