#include "core/draw.h"
#include "gimmicks/gimmicks.h"

namespace tamaruke {
namespace {

// A coin only counts once the body covers its cell; with all pop-up slots
// busy it is still taken, just without the pop-up.
bool take_coins(GameState& g) {
  Grid& pickups = g.grids.pickup_grid;
  EffectsState& e = g.effects;
  const int row = g.player.player_row, col = g.player.player_col;
  bool taken = false;
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 3; ++j) {
      if (pickups.at(row + i, col + j) != 1) continue;
      for (int s = 0; s < popup_slots; ++s) {
        if (e.popup_kind[s] != 0) continue;
        e.popup_kind[s] = 1;
        e.popup_timer[s] = 80;
        e.popup_x[s] = (col + j) * 8;
        e.popup_y[s] = (row + i) * 8;
        break;
      }
      pickups.set(row + i, col + j, 0);
      taken = true;
    }
  return taken;
}

// Lives, tokens and power-ups are drawn 32x32 from their cell, so the body
// already takes them from two cells further left and up (not right or down).
bool take_others(GameState& g) {
  Grid& pickups = g.grids.pickup_grid;
  PlayerState& p = g.player;
  const int row = p.player_row, col = p.player_col;
  bool taken = false;
  for (int i = -2; i <= 5; ++i)
    for (int j = -2; j <= 3; ++j) {
      const int v = pickups.at(row + i, col + j);
      if (v < 2 || v > 4) continue;
      pickups.set(row + i, col + j, 0);
      if (v == 2) p.life += 1;
      if (v == 3) p.tokens += 1;
      if (v == 4) g.projectiles.rapid_fire_level += 1;
      taken = true;
    }
  return taken;
}

}  // namespace

void pickups_pass(GameState& g, Platform& pf) {
  if (take_coins(g)) play(pf, g, Sound::pi77);
  if (take_others(g)) play(pf, g, Sound::pi77);
}

}  // namespace tamaruke
