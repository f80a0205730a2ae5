// The whole mutable state of a game, in one trivially copyable aggregate:
// copying it is a snapshot, comparing two copies compares two games.
#pragma once

#include <type_traits>

#include "boss/boss_state.h"
#include "effects/effects_state.h"
#include "enemies/enemy_state.h"
#include "gimmicks/gimmick_state.h"
#include "platform/random.h"
#include "player/player_state.h"
#include "projectiles/projectile_state.h"
#include "records/records_state.h"
#include "render/render_state.h"
#include "shell/shell_state.h"
#include "stage/stage_grids.h"
#include "stage/stage_state.h"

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
