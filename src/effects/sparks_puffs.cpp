/*
 * Runs two pools of short-lived sprites, puffs and sparks, each slot holding a timer and a
 * position in g.effects. hit_burst starts one of each under the same index and puff_at starts a
 * puff alone; effects_pass then draws both pools shifted by the camera and ages them. Starting a
 * busy slot restarts it at the new place.
 */
#include "core/draw.h"
#include "effects/effects.h"

namespace tamaruke {

void hit_burst(GameState& g, int i, int x, int y) {
  if (i < 0 || i >= spark_slots) return;
  EffectsState& e = g.effects;
  e.spark_timer[i] = 20;
  e.spark_x[i] = x;
  e.spark_y[i] = y;
  puff_at(g, i, x, y);
}

void puff_at(GameState& g, int i, int x, int y) {
  if (i < 0 || i >= puff_slots) return;
  EffectsState& e = g.effects;
  e.puff_timer[i] = 20;
  e.puff_x[i] = x;
  e.puff_y[i] = y;
}

namespace {

// A timer of 0 or less gives -1, which effects_pass takes as nothing to draw; idle puffs rely on
// this, since their timers run on below zero.
int puff_tile(int timer) {
  if (timer >= 18 && timer <= 20) return 300;
  if (timer >= 16 && timer <= 17) return 301;
  if (timer >= 12 && timer <= 15) return 302;
  if (timer >= 9 && timer <= 11) return 303;
  if (timer >= 6 && timer <= 8) return 304;
  if (timer >= 3 && timer <= 5) return 305;
  if (timer >= 1 && timer <= 2) return 306;
  return -1;
}

int spark_tile(int timer) {
  if (timer >= 16 && timer <= 20) return 3;
  if (timer >= 11) return 4;
  if (timer >= 6) return 5;
  if (timer >= 1) return 6;
  return -1;
}

}  // namespace

void effects_pass(GameState& g, Platform& pf) {
  EffectsState& e = g.effects;
  const int cx = g.render.camera_x, cy = g.render.camera_y;
  // Idle puffs keep counting down and rising; only the timer decides what shows.
  for (int i = 0; i < puff_slots; ++i) {
    const int tile = puff_tile(e.puff_timer[i]);
    if (tile >= 0) draw_tile(pf, g, Sheet::obu, tile, e.puff_x[i] + cx - 12, e.puff_y[i] + cy - 16);
    e.puff_y[i] -= 1;
    if (g.shell.tick22 % 2 == 0) e.puff_timer[i] -= 1;
  }
  for (int i = 0; i < spark_slots; ++i) {
    const int tile = spark_tile(e.spark_timer[i]);
    if (tile >= 0) draw_tile(pf, g, Sheet::hoka, tile, e.spark_x[i] + cx, e.spark_y[i] + cy);
    // Sparks stop at 0, unlike puffs, and jitter only while alive.
    if (e.spark_timer[i] > 0) {
      e.spark_timer[i] -= 1;
      e.spark_x[i] += random(g, 10) - 5;
      e.spark_y[i] += random(g, 10) - 5;
    }
  }
}

}  // namespace tamaruke
