/*
 * Draws the player with one tile chosen by priority: hurt, then firing, then rising, then the
 * plain pose. Once exit_timer runs, a separate tile replaces them, except at the goal, where only
 * the flag is drawn.
 */
#include "core/draw.h"
#include "player/player.h"

namespace tamaruke {

void player_sprite_pass(GameState& g, Platform& pf) {
  PlayerState& p = g.player;
  const ShellState& s = g.shell;
  // Runs through 0 to 7 on every pass, firing or not.
  p.fire_anim = p.fire_anim >= 7 ? 0 : p.fire_anim + 1;
  // Left-facing tiles sit 30 after the right-facing ones.
  const int f = p.player_facing * 30;
  const int x = p.player_x + g.render.camera_x, y = p.player_y + g.render.camera_y;
  const int fire = g.projectiles.fire_step;
  if (s.exit_timer == 0) {
    if (p.hurt_timer > 0)
      draw_tile(pf, g, Sheet::obu, 120 + f + s.blink_phase, x - 3, y);
    else if (fire > 0)
      draw_tile(pf, g, Sheet::obu, 186 + f + p.fire_anim, x - 2, y);  // firing hides the rising pose
    else if (p.player_state == player_rising)
      draw_tile(pf, g, Sheet::obu, 180 + f + s.blink_phase, x - 2, y);
    else
      draw_tile(pf, g, Sheet::obu, f + s.blink_phase, x - 2, y);
  }
  // At the goal the flag is drawn again, over the player.
  if (p.player_state == player_goal)
    draw_tile(pf, g, Sheet::map5, 13, s.flag_x + g.render.camera_x, s.flag_y + g.render.camera_y);
  if (s.exit_timer != 0 && p.player_state != player_goal) draw_tile(pf, g, Sheet::obu, 330 + s.blink_phase, x - 3, y);
}

}  // namespace tamaruke
