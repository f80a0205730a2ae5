/*
 * Launches, moves, draws and retires enemy bullets. A bullet is one index across the parallel
 * arrays of ProjectileState, and its kind selects both motion and tile, with 0 marking a free
 * slot. Each pass takes a slot through animation, movement, drawing, collision and the range check
 * in that order, so a bullet is still drawn at the place where it hits.
 */
#include <cmath>

#include "core/angles.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "projectiles/projectiles.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// A slot of this kind has its own tile but does not move and skips the hit tests, so it cannot
// hurt the player.
constexpr int dissolved = 777;

bool flies_along_velocity(int kind) { return kind == 1 || kind == 7 || kind == 8 || kind == 9 || kind == 11; }

// The fractional position is kept apart from the pixel one so that slow or slanted flight does not
// lose its remainder: from 100 at 1.5 a step, x reads 101, then 103. The other kinds change
// bullet_x alone.
void move_bullet(ProjectileState& pr, int i) {
  const int kind = pr.bullet_kind[i];
  if (flies_along_velocity(kind)) {
    pr.bullet_fx[i] += pr.bullet_vx[i];
    pr.bullet_fy[i] += pr.bullet_vy[i];
    pr.bullet_x[i] = static_cast<int>(pr.bullet_fx[i]);
    pr.bullet_y[i] = static_cast<int>(pr.bullet_fy[i]);
    return;
  }
  switch (kind) {
    case 2:
      pr.bullet_x[i] -= 4;
      break;
    case 3:
      pr.bullet_x[i] += 4;
      break;
    case 4:
      // bullet_turn was fixed at launch, so the bullet does not follow the player afterwards.
      if (pr.bullet_turn[i] == 0) pr.bullet_x[i] -= 2;
      if (pr.bullet_turn[i] == 1) pr.bullet_x[i] += 2;
      break;
    case 5:
      pr.bullet_x[i] -= 3;
      break;
    case 6:
      pr.bullet_x[i] += 3;
      break;
    default:
      break;
  }
}

void draw_bullet(GameState& g, Platform& pf, int i) {
  const ProjectileState& pr = g.projectiles;
  const int x = pr.bullet_x[i] + g.render.camera_x;
  const int y = pr.bullet_y[i] + g.render.camera_y;
  const int phase = g.shell.anim_phase;
  int tile = -1;
  switch (pr.bullet_kind[i]) {
    case 1:
      tile = 100 + phase;
      break;
    case 2:
      tile = 108 + phase;
      break;
    case 3:
      tile = 128 + phase;
      break;
    case 4:
    case 5:
      tile = 148 + phase;
      break;
    case 6:
    case 7:
    case 8:
      tile = 168 + phase;
      break;
    case 9:
      tile = 180 + pr.bullet_anim[i];
      break;
    case 11:
      // One shared angle turns all bullets of this kind together.
      draw_tile_rotated(pf, g, Sheet::hoka, 248 + pr.bullet_anim[i], x + 8, y + 8, 8, 8,
                        radians(pr.bullet_spin));
      return;
    case dissolved:
      tile = 8 + g.shell.anim_phase2;
      break;
    default:
      return;
  }
  draw_tile(pf, g, Sheet::hoka, tile, x, y);
}

// Freeing the slot leaves its position in place, which the burst still needs.
void destroy_bullet(GameState& g, int i) {
  ProjectileState& pr = g.projectiles;
  pr.bullet_kind[i] = 0;
  hit_burst(g, i, pr.bullet_x[i], pr.bullet_y[i]);
}

// Terrain (except code 5 cells), machine objects and the player stop a live
// bullet. A bullet hurts whether or not the player is still blinking.
void bullet_hits(GameState& g, int i) {
  // The kind is tested again before each later check, so a bullet that touches several things
  // bursts once and one already stopped by terrain cannot hurt.
  ProjectileState& pr = g.projectiles;
  const int row = pr.bullet_row[i];
  const int col = pr.bullet_col[i];
  const int code = g.grids.map_codes.at(row, col);
  if (code != 0 && code != 5) destroy_bullet(g, i);
  if (pr.bullet_kind[i] != 0 && g.grids.machine_solid_marks.at(row, col) != 0) destroy_bullet(g, i);
  PlayerState& p = g.player;
  const int x = pr.bullet_x[i];
  const int y = pr.bullet_y[i];
  // The bounds are exclusive: with the player at 100, 200 a bullet hits from x 93 to 123 and y 187
  // to 245.
  if (pr.bullet_kind[i] != 0 && p.player_x - 8 < x && x < p.player_x + 24 && p.player_y - 14 < y &&
      y < p.player_y + 46) {
    destroy_bullet(g, i);
    p.life -= 1;
    p.hurt_timer = 20;
    // The next input step turns this into a short forced rise.
    p.bounce_frames = 2;
    p.player_vx = 0;
  }
}

bool out_of_range(const GameState& g, int i) {
  const ProjectileState& pr = g.projectiles;
  const int x = pr.bullet_x[i];
  const int y = pr.bullet_y[i];
  // With view_col 100 the view starts at 800, so a bullet is dropped below x 740 or above 1500.
  const int from_view = x - 8 * g.render.view_col;
  if (from_view < -60 || from_view > 700 || x < 0 || y < 0 || x > 6000 || y > 1000) return true;
  return stage_scroll_mode(g) == 3 && (x > 700 || y > 500);
}

}  // namespace

int free_bullet_slot(const ProjectileState& pr) {
  for (int i = 0; i < bullet_slots; ++i)
    if (pr.bullet_kind[i] == 0) return i;
  return -1;
}

namespace {

// Puts a bullet of `kind` at the origin in the lowest free slot; -1 when full.
int take_bullet_slot(ProjectileState& pr, int kind, int ox, int oy) {
  const int i = free_bullet_slot(pr);
  if (i < 0) return -1;
  pr.bullet_kind[i] = kind;
  pr.bullet_x[i] = ox;
  pr.bullet_y[i] = oy;
  pr.bullet_fx[i] = ox;
  pr.bullet_fy[i] = oy;
  return i;
}

}  // namespace

bool launch_aimed_bullet(GameState& g, int kind, int ox, int oy, int tx, int ty, double speed) {
  ProjectileState& pr = g.projectiles;
  const int i = take_bullet_slot(pr, kind, ox, oy);
  if (i < 0) return false;
  const double dx = static_cast<double>(tx) - ox;
  const double dy = static_cast<double>(ty) - oy;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Fired from the target's own spot: the slot's old velocity stays.
  if (d != 0) {
    // Scales the direction to the wanted speed: an offset of 30, 40 has length 50, and speed 5
    // gives 3, 4.
    pr.bullet_vx[i] = dx / d * speed;
    pr.bullet_vy[i] = dy / d * speed;
  }
  return true;
}

bool launch_straight_bullet(GameState& g, int kind, int ox, int oy, int shooter_x) {
  ProjectileState& pr = g.projectiles;
  const int i = take_bullet_slot(pr, kind, ox, oy);
  if (i < 0) return false;
  // A player level with the shooter counts as being to the right.
  if (kind == 4) pr.bullet_turn[i] = g.player.player_x >= shooter_x ? 1 : 0;
  return true;
}

void enemy_bullet_pass(GameState& g, Platform& pf) {
  ProjectileState& pr = g.projectiles;
  pr.bullet_spin += 6;
  // The angle reaches 360 and then restarts at 0.
  if (pr.bullet_spin > 360) pr.bullet_spin = 0;
  for (int i = 0; i < bullet_slots; ++i) {
    // Free slots roll too, which keeps the random sequence the same whatever is in flight.
    if (random(g, 5) == 0) {
      pr.bullet_anim[i] += 1;
      if (pr.bullet_anim[i] > 7) pr.bullet_anim[i] = 0;
    }
    move_bullet(pr, i);
    draw_bullet(g, pf, i);
    // Cells must follow the move, because bullet_hits reads them rather than the pixel position.
    pr.bullet_col[i] = pr.bullet_x[i] / 8;
    pr.bullet_row[i] = pr.bullet_y[i] / 8;
    if (pr.bullet_kind[i] != 0 && pr.bullet_kind[i] != dissolved) bullet_hits(g, i);
    // Leaving the range frees the slot without a burst.
    if (out_of_range(g, i)) {
      pr.bullet_kind[i] = 0;
      pr.bullet_x[i] = 0;
      pr.bullet_y[i] = 0;
    }
  }
}

}  // namespace tamaruke
