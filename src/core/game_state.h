// The whole mutable state of a game, in one trivially copyable aggregate:
// copying it is a snapshot, comparing two copies compares two games.
#pragma once

#include <type_traits>

#include "core/boss_state.h"
#include "core/effects_state.h"
#include "core/enemy_state.h"
#include "core/gimmick_state.h"
#include "core/player_state.h"
#include "core/projectile_state.h"
#include "core/random.h"
#include "core/records_state.h"
#include "core/render_state.h"
#include "core/shell_state.h"
#include "core/stage_grids.h"
#include "core/stage_state.h"

namespace tamaruke {

struct GameState {
  ShellState shell;
  StageState stage;
  StageGrids grids;
  RenderState render;
  PlayerState player;
  GimmickState gimmicks;
  EnemyState enemies;
  ProjectileState projectiles;
  BossState boss;
  EffectsState effects;
  RecordsState records;
  RandomState rng;
};

static_assert(std::is_trivially_copyable_v<GameState>, "snapshots copy the state byte for byte");
static_assert(std::is_standard_layout_v<GameState>, "fields are addressed by offset");
static_assert(sizeof(int) == 4, "game arithmetic is 32-bit");

// The game's random(n): uniform over 0..n, from the generator in the state.
inline int random(GameState& g, int n) { return random(g.rng, n); }

}  // namespace tamaruke
