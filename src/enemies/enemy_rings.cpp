#include "enemies/enemy_steps.h"

namespace tamaruke {

void init_ring(GameState& g, int s, int code) {
  (void)g, (void)s, (void)code;  // TODO(enemies): ring kind and points at spawn
}

void ring_update(GameState& g, Platform& pf, int s) {
  (void)g, (void)pf, (void)s;  // TODO(enemies): ring update
}

void draw_ring_overlay(GameState& g, Platform& pf, int s) {
  (void)g, (void)pf, (void)s;  // TODO(enemies): ring overlay drawing
}

}  // namespace tamaruke
