/*
 * Moves the camera for the current scroll mode and then derives the first visible cells from it.
 * Modes 0 and 1 hold the player at screen x 280 except near the world's ends, mode 3 pins the
 * camera, and modes 4 and 5 scroll by themselves and push the player along. derive_view comes last
 * because it reads the finished offsets.
 */
#include "render/render.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

void follow_vertically(GameState& g) {
  const int y = g.player.player_y;
  int& cy = g.render.camera_y;
  if (y > 239) cy = 240 - y;
  if (y < 240) cy = 0;
  if (y > 715) cy = -475;
}

// In the scrolling modes the screen edges push the player along; one caught
// far behind the left edge (pressed there by a wall) loses life every frame.
void screen_edge_push(GameState& g) {
  PlayerState& p = g.player;
  const int cx = g.render.camera_x;
  // Each hit shifts the player before the next test: at screen x -12 four thresholds hit and the
  // player ends at -8.
  for (int threshold : {0, -2, -4, -6, -8, -10})
    if (p.player_x + cx < threshold) {
      p.player_x += 1;
      p.player_vx += 1;
    }
  for (int threshold : {610, 612, 614, 616, 618})
    if (p.player_x + cx > threshold) {
      p.player_x -= 1;
      p.player_vx -= 1;
    }
  if (p.player_x + cx < -50) {
    p.life -= 1;
    p.hurt_timer = 25;
  }
}

}  // namespace

void camera_pass(GameState& g) {
  RenderState& r = g.render;
  const int mode = stage_scroll_mode(g);
  if (mode == 0 || mode == 1) {
    const int x = g.player.player_x;
    if (280 < x && x < 4440) r.camera_x = 280 - x;
    if (x >= 4440) r.camera_x = -4160;
    if (x < 281) r.camera_x = 0;
    follow_vertically(g);
  } else if (mode == 3) {
    r.camera_x = r.camera_y = 0;
  } else if (mode == 4) {
    follow_vertically(g);
    r.camera_x = -r.autoscroll_x;
    if (r.autoscroll_x < 4100) r.autoscroll_x += 1;
    screen_edge_push(g);
  } else if (mode == 5) {
    r.camera_x = -r.autoscroll_x;
    // Advances on even ticks only, half of mode 4's speed.
    if (g.shell.tick22 % 2 == 0 && r.autoscroll_x < 4100) r.autoscroll_x += 1;
    screen_edge_push(g);
  }
  derive_view(r);
}

void derive_view(RenderState& r) {
  r.view_col = -r.camera_x / 8;
  r.view_col16 = -r.camera_x / 16;
  r.view_col32 = -r.camera_x / 32;
  r.view_row = -r.camera_y / 8;
  r.view_row16 = -r.camera_y / 16;
}

}  // namespace tamaruke
