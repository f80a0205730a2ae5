/*
 * Takes the enemy slots one after another through a frame: blend and animation frame, drawing,
 * ring, body, movement and combat. State sits in g.enemies, indexed by slot, and each step reads
 * what the one before it left, so the order matters and a slot can be freed partway through its
 * turn. A body is drawn before it moves, so new positions show in the next pass. Sound requests
 * are played together after the last slot, and a separate overlay pass draws rings and the
 * gear-driven kinds 43 to 46.
 */
#include <cmath>

#include "core/codes.h"
#include "core/draw.h"
#include "enemies/enemies.h"
#include "enemies/enemy_body.h"
#include "enemies/enemy_steps.h"

namespace tamaruke {
namespace {

constexpr double degrees = 3.14159265358979323846 / 180.0;

// The thresholds are tested from the highest down, so the first match wins: a fade of 470 gives
// level 80, 479 still does, and 480 drops to 40. Below 400 the body is opaque.
void set_enemy_blend(GameState& g, Platform& pf, int s) {
  const int fade = g.enemies.enemy_fade[s];
  if (fade > 479)
    pf.set_blend(blend_alpha, 40);
  else if (fade >= 460)
    pf.set_blend(blend_alpha, 80);
  else if (fade >= 440)
    pf.set_blend(blend_alpha, 120);
  else if (fade >= 420)
    pf.set_blend(blend_alpha, 160);
  else if (fade >= 400)
    pf.set_blend(blend_alpha, 200);
  else
    pf.set_blend(blend_opaque, 0);
}

// Spawning leaves enemy_anim as it was, so the limits are checked even when no step is taken. A
// frame 7 left by a machine becomes 0 here before a three-frame walker can use it as a tile
// offset.
void animate(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const int kind = e.enemy_kind[s];
  int& a = e.enemy_anim[s];
  if (kind_traits(kind).machine) {
    if (random(g, 9) == 0) a += kind == kind::shuttle_h ? 1 : -1;
    if (a > 7) a = 0;
    if (a < 0) a = 7;
  } else if (kind == kind::diver) {
    const int dir = e.enemy_dir[s];
    // Directions 4 and 5 step on every frame, while 0, 2 and 3 wait for a random draw, and 3 runs
    // the cycle backwards from 0 to 6.
    if (dir == 4 || dir == 5) a += 1;
    if ((dir == 0 || dir == 2) && random(g, 3) == 0) a += 1;
    if (dir == 3 && random(g, 3) == 0) a -= 1;
    if (a > 6) a = 0;
    if (a < 0) a = 6;
  } else {
    // The draw comes first in the test, so random is called for a defeated enemy too, though its
    // frame stays put.
    if (random(g, 4) == 0 && e.enemy_down[s] == 0) a += 1;
    if (a > 2) a = 0;
  }
}

// Five gear arms about the body's middle; `sign` -1 turns them the other way,
// `fixed` draws the scattered arms of a broken machine.
void gears(GameState& g, Platform& pf, int s, Sheet sheet, int tile, int cx, int cy, int sign, bool fixed = false) {
  const EnemyState& e = g.enemies;
  const int x = e.enemy_x[s] + g.render.camera_x + 16, y = e.enemy_y[s] + g.render.camera_y + 24;
  for (int k = 0; k < 5; ++k) {
    // Fixed arms stand at 0, 70, 140, 210 and 280 degrees whatever the boss gear angles are.
    const int angle = fixed ? 70 * k : sign * g.boss.gear_angle[k];
    draw_tile_rotated(pf, g, sheet, tile, x, y, cx, cy, angle * degrees);
  }
}

// Tiles are a base plus the animation frame, plus 30 for the second facing, taken from enemy_dir
// or from the player's side depending on the kind. Gears are drawn first so that the body lies
// over them.
void draw_enemy(GameState& g, Platform& pf, int s) {
  EnemyState& e = g.enemies;
  const int kind = e.enemy_kind[s];
  const int a = e.enemy_anim[s], d = e.enemy_dir[s], p = e.player_right;
  const bool down = e.enemy_down[s] == 1;
  const int x = e.enemy_x[s] + g.render.camera_x, y = e.enemy_y[s] + g.render.camera_y;
  auto body = [&](int tile, int dx = 0, int dy = 0) { draw_tile(pf, g, Sheet::obu, tile, x + dx, y + dy); };

  switch (kind) {
    case 1:
    case 2:
    case 3: {
      // Defeated tiles sit 60 further on: kind 2 at frame 1 facing 1 uses 6 + 1 + 30 = 37, or 97
      // once down.
      const int b = 3 * kind;
      body((down ? b + 60 : b) + a + 30 * d, -2);
      break;
    }
    case 4:
      gears(g, pf, s, Sheet::obu, 72, 16, 24, 1);
      body(down ? 102 + a : 12 + a + 30 * p);
      break;
    case 5:
    case 6:
    case 7:
    case 8: {
      const int b = 15 + 3 * (kind - 5);
      body((down ? b + 60 : b) + a + 30 * p);
      break;
    }
    case 9:
      body((down ? 87 : 27) + a + 30 * d);
      break;
    case 10:
      body((down ? 273 : 156) + a);
      break;
    case 11:
      body((down ? 195 : 135) + a);
      break;
    case 12:
    case 13:
    case 14:
    case 15: {
      const int b = 138 + 3 * (kind - 12);
      body((down ? b + 60 : b) + a + 30 * d);
      break;
    }
    case 16:
      if (down) {
        gears(g, pf, s, Sheet::obu, 74, 16, 24, 1, true);
        body(318 + a + 30 * d);
      } else {
        gears(g, pf, s, Sheet::obu, 73, 16, 24, 1);
        body(258 + a + 30 * d);
      }
      break;
    case 17:
      if (down)
        body(322, -4);
      else
        body(261 + a);
      break;
    case 18:
      if (down)
        body(321, 0, 2);
      else
        body(291 + a);
      break;
    case 40:
      gears(g, pf, s, Sheet::kikai, 42, 50, 50, 1);
      body(280 + a);
      break;
    case 41:
    case 42:
      gears(g, pf, s, Sheet::obu, 308, 16, 24, kind == kind::shuttle_h ? -1 : 1);
      body(309 + a);
      break;
    case 71:
      body(down ? 133 : 243 + a);
      break;
    case 72:
      if (down)
        body(133);
      else if (e.enemy_timer[s] < 251)
        body(153 + a);
      else if (e.enemy_timer[s] <= 270)
        body(183 + a);
      else
        body(213 + a);
      break;
    case 80: {
      const int n = e.enemy_count[s];
      // Freeing clears kind and defeat state, so the rest of this slot's turn skips the
      // defeated-body, push-out and movement steps, while the ring and combat steps still run.
      if (n > 174) {
        free_enemy(g, s);  // the explosion has burnt out
        break;
      }
      static constexpr int frames[][2] = {{120, 264}, {140, 265}, {150, 266}, {160, 267}, {165, 268}, {170, 269}};
      // The last threshold reached wins, so the table must stay in ascending order: a count of 155
      // passes 120, 140 and 150 and shows tile 266. Below 120 nothing is drawn.
      int tile = -1;
      for (const auto& f : frames)
        if (n >= f[0]) tile = f[1];
      if (tile >= 0) body(tile);
      break;
    }
    case frozen_kind:
      draw_tile(pf, g, Sheet::hoka, 8 + g.shell.anim_phase2, x, y);
      break;
    default:
      break;  // hubs, cannons and invisible walkers have no body; 43..46 come with the overlay
  }
}

void position_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_kind[s] == 0) e.enemy_x[s] = e.enemy_y[s] = 0;
  if (e.enemy_kind[s] == kind::bomb) e.enemy_dir[s] = 6;  // it never walks, it only slides
  if (e.enemy_y[s] > 960) {
    remove_lost_enemy(g, s);
    e.enemy_x[s] = e.enemy_y[s] = 0;
  }
}

// The timer stands still while enemy_count is running. Homers cycle through 0 to 30, because 31 is
// turned back to 0 in the same call.
void timer_step(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_count[s] == 0) e.enemy_timer[s] += 1;
  if (e.enemy_move[s] == kind::homer && e.enemy_timer[s] > 30) e.enemy_timer[s] = 0;
}

// The movement of an active enemy, in the order the kinds rely on.
void movement_steps(GameState& g, int s) {
  bounds_and_turning_step(g, s);
  ground_step(g, s);
  kind_steps_before_timer(g, s);
  timer_step(g, s);
  kind_steps_after_timer(g, s);
  mutual_bump_step(g, s);
  kind_steps_before_walk(g, s);
  plain_walk_step(g, s);
  kind_steps_after_walk(g, s);
  second_push_out_step(g, s);
}

// Requests are flags, not counts, so several enemies asking for the same sound in one pass give a
// single play.
void flush_sounds(GameState& g, Platform& pf) {
  EnemyState& e = g.enemies;
  ProjectileState& pr = g.projectiles;
  if (e.crumble_sound_request == 1) play(pf, g, Sound::cursor18);
  e.crumble_sound_request = 0;
  if (pr.fire_sound_request == 1) play(pf, g, Sound::pi32);
  pr.fire_sound_request = 0;
  if (e.break_sound_request == 1) play(pf, g, Sound::pyoro05);
  e.break_sound_request = 0;
  if (pr.fire_sound_request_2 == 1) play(pf, g, Sound::push13_c);
  pr.fire_sound_request_2 = 0;
}

}  // namespace

void enemy_pass(GameState& g, Platform& pf) {
  EnemyState& e = g.enemies;
  // Starts at 1 like the search in free_enemy_slot, so slot 0 is never filled from there.
  for (int s = 1; s < enemy_slots; ++s) {
    set_enemy_blend(g, pf, s);
    animate(g, s);
    // One field serves all slots, so it has to be worked out again for each slot before draw_enemy
    // reads it.
    e.player_right = g.player.player_x >= e.enemy_x[s] ? 1 : 0;
    position_step(g, s);
    draw_enemy(g, pf, s);
    ring_update(g, pf, s);
    body_cell_step(g, s);
    ring_emitter_trigger(g, s);
    if (e.enemy_down[s] == 1) defeated_body_step(g, pf, s);
    // A free slot has no body to push, move or turn; it only keeps its
    // clocks and its part in the combat rules.
    if (e.enemy_kind[s] != 0) {
      push_out_step(g, s);
      if (e.enemy_down[s] == 0) movement_steps(g, s);
    }
    combat_step(g, pf, s);
  }
  flush_sounds(g, pf);
}

void enemy_overlay_pass(GameState& g, Platform& pf) {
  EnemyState& e = g.enemies;
  for (int s = 0; s < enemy_slots; ++s) {
    draw_ring_overlay(g, pf, s);
    const int kind = e.enemy_kind[s];
    if (!kind_traits(kind).overlay) continue;
    static constexpr int gear_tile[] = {368, 338, 398, 428};
    // Only kinds 43 to 46 may carry the overlay trait, since the table has four entries. Kind 45
    // takes entry 2: gear tile 398, with body frames starting at 399.
    const int tile = gear_tile[kind - 43];
    gears(g, pf, s, Sheet::obu, tile, 16, 24, -1);
    draw_tile(pf, g, Sheet::obu, tile + 1 + e.enemy_anim[s], e.enemy_x[s] + g.render.camera_x,
              e.enemy_y[s] + g.render.camera_y);
  }
}

}  // namespace tamaruke
