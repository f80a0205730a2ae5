#include "enemies/enemy_steps.h"

namespace tamaruke {

void kind_steps_before_timer(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): kinds 16-18, 4, 71, homing, 5
}

void kind_steps_after_timer(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): kinds 8, 10, jump counter, 41, 42, 11, 13, 15
}

void kind_steps_before_walk(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): kind 72, ring kinds 12 and 11
}

void kind_steps_after_walk(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): kind 4's second vertical step
}

void ring_emitter_trigger(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): kind 45 trigger
}

void boss_cannon_fire(GameState& g, int s) {
  (void)g, (void)s;  // TODO(enemies): boss cannon
}

}  // namespace tamaruke
