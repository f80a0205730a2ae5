#include <cmath>

#include "core/angles.h"
#include "core/codes.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "enemies/enemy_steps.h"
#include "projectiles/projectiles.h"

namespace tamaruke {

namespace {

constexpr int moving_points = 18;


bool valid_slot(int s) { return s >= 0 && s < enemy_slots; }

// Turning angle per frame of the rings that turn, in degrees; 0 for the others.
double turn_degrees(int ring) {
  switch (ring) {
    case 1:
    case 4:
      return 1.0;
    case 6:
      return 1.2;
    case 7:
      return 0.6;
    case 8:
      return 0.3;
    case 9:
      return 80.0;
    default:
      return 0.0;
  }
}

void draw_point(GameState& g, Platform& pf, int s, int i, int base_tile) {
  const EnemyState& e = g.enemies;
  const int x = static_cast<int>(g.render.camera_x + e.ring_px[s][i]);
  const int y = static_cast<int>(g.render.camera_y + e.ring_py[s][i]);
  draw_tile(pf, g, Sheet::hoka, base_tile + g.shell.anim_phase2, x, y);
}

// A fireball hurts a player who is not already hurting, and eats every shot it
// overlaps; the fireball itself is never destroyed.
void point_contact(GameState& g, int s, int i) {
  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
  const double px = e.ring_px[s][i];
  const double py = e.ring_py[s][i];
  if (p.hurt_timer == 0 && p.player_x - 8 < px && px < p.player_x + 24 && p.player_y - 14 < py &&
      py < p.player_y + 46) {
    p.life -= 1;
    p.hurt_timer = 20;
    p.bounce_frames = 10;
    hit_burst(g, s, e.enemy_x[s], e.enemy_y[s]);
  }
  const ProjectileState& pr = g.projectiles;
  for (int j = 0; j < shot_slots; ++j) {
    if (pr.shot_active[j] != 1) continue;
    if (px - 8 < pr.shot_x[j] && pr.shot_x[j] < px + 16 && py - 14 < pr.shot_y[j] && pr.shot_y[j] < py + 16)
      consume_shot(g, j);
  }
}

// Turning rings: the centre follows the carrier (the player for ring 3, the
// boss for the cannon), then every point turns about it.
void turn_ring(GameState& g, int s, int ring) {
  EnemyState& e = g.enemies;
  if (ring == 3) {
    e.ring_cx[s] = g.player.player_x + 8;
    e.ring_cy[s] = g.player.player_y + 16;
  } else if (ring == 1 && e.enemy_kind[s] == kind::cannon) {
    // The cannon rides the boss: its body and its ring move together.
    e.enemy_x[s] = e.ring_cx[s] = g.boss.boss_x + 42;
    e.enemy_y[s] = e.ring_cy[s] = g.boss.boss_y + 42;
  } else {
    e.ring_cx[s] = e.enemy_x[s] + 8;
    e.ring_cy[s] = e.enemy_y[s] + 16;
  }

  const Turn turn{radians(ring == 3 ? 1.0 : turn_degrees(ring))};
  for (int i = 0; i < moving_points; ++i) {
    const double x = e.ring_dx[s][i];
    const double y = e.ring_dy[s][i];
    if (ring == 3) {
      // A mirror, not a turn: each point flips between two places.
      e.ring_dx[s][i] = turn.cs * x + turn.sn * y;
      e.ring_dy[s][i] = turn.sn * x - turn.cs * y;
    } else {
      turn.apply(e.ring_dx[s][i], e.ring_dy[s][i]);
    }
    e.ring_px[s][i] = e.ring_cx[s] + e.ring_dx[s][i];
    e.ring_py[s][i] = e.ring_cy[s] + e.ring_dy[s][i];
  }
  if (ring == 4) {
    // Four points parked left of the world leave a gap in the ring of fire.
    for (int i = 0; i < 4; ++i) e.ring_px[s][i] = -50;
  }
}

// Rings 5 and 10: each point travels along the line through the fixed centre,
// outward when `outward`, inward otherwise. The slot's velocity fields carry
// the step, so a point sitting on the centre reuses the previous point's step.
void fly_points(GameState& g, Platform& pf, int s, double length, bool outward) {
  EnemyState& e = g.enemies;
  for (int i = 0; i < moving_points; ++i) {
    e.ring_dx[s][i] = e.ring_px[s][i];
    e.ring_dy[s][i] = e.ring_py[s][i];
    const double dx = e.ring_cx[s] - e.ring_dx[s][i];
    const double dy = e.ring_cy[s] - e.ring_dy[s][i];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d != 0) {
      e.enemy_vx[s] = dx / d * length;
      e.enemy_vy[s] = dy / d * length;
    }
    if (outward) {
      e.ring_dx[s][i] -= e.enemy_vx[s];
      e.ring_dy[s][i] -= e.enemy_vy[s];
    } else {
      e.ring_dx[s][i] += e.enemy_vx[s];
      e.ring_dy[s][i] += e.enemy_vy[s];
    }
    e.ring_px[s][i] = e.ring_dx[s][i];
    e.ring_py[s][i] = e.ring_dy[s][i];
    draw_point(g, pf, s, i, 228);
    point_contact(g, s, i);
  }
}

}  // namespace

void init_ring(GameState& g, int s, int code) {
  if (!valid_slot(s)) return;
  EnemyState& e = g.enemies;
  int ring = 1;
  double r = 120;
  switch (code) {
    case code::ringer:
      ring = 3, r = 120;
      break;
    case code::pacer_ring:
      ring = 4, r = 36;
      break;
    case code::hub_small:
      ring = 6, r = 80;
      break;
    case code::hub_large:
      ring = 7, r = 150;
      break;
    case code::homing_machine:
      ring = 8, r = 180;
      break;
    case code::emitter:
      ring = 9, r = 4;
      break;
    default:
      break;
  }
  e.enemy_ring[s] = ring;
  // Ring 6 leaves a gap (18 points 15 degrees apart); rings 7..9 stack three
  // points on each of six spokes.
  const double step = ring < 6 ? 20.0 : (ring == 6 ? 15.0 : 60.0);
  const Turn turn{radians(step)};
  e.ring_dx[s][0] = r;
  e.ring_dy[s][0] = r;
  for (int k = 0; k < 18; ++k) {
    e.ring_dx[s][k + 1] = e.ring_dx[s][k];
    e.ring_dy[s][k + 1] = e.ring_dy[s][k];
    turn.apply(e.ring_dx[s][k + 1], e.ring_dy[s][k + 1]);
  }
}

void ring_update(GameState& g, Platform& pf, int s) {
  if (!valid_slot(s)) return;
  EnemyState& e = g.enemies;
  const int ring = e.enemy_ring[s];
  switch (ring) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
      turn_ring(g, s, ring);
      if (ring != 1 && ring != 3)
        for (int i = 0; i < moving_points; ++i) point_contact(g, s, i);
      break;
    case 5:
      fly_points(g, pf, s, 3.0, true);
      break;
    case 10: {
      int& timer = e.enemy_timer[s];
      if (timer > 101) timer = -101;
      // The last inward step still moves, draws and hurts in this frame.
      if (timer == 0) e.enemy_ring[s] = 11;
      fly_points(g, pf, s, 2.0, timer > 0);
      break;
    }
    default:
      break;  // 0, 2: nothing; 11 and 12 belong to the emitter's own step
  }
}

void draw_ring_overlay(GameState& g, Platform& pf, int s) {
  if (!valid_slot(s)) return;
  int tile = 0;
  switch (g.enemies.enemy_ring[s]) {
    case 4:
      tile = 188;
      break;
    case 5:
      tile = 228;
      break;
    case 6:
    case 9:
    case 10:
    case 11:
      tile = 208;
      break;
    case 7:
    case 8:
      tile = 268;
      break;
    default:
      return;
  }
  for (int i = 0; i < moving_points; ++i) draw_point(g, pf, s, i, tile);
}

}  // namespace tamaruke
