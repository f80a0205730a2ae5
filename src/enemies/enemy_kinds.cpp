// The movement of each enemy kind: ground pacers and bobbers, flyers, homing
// machines, shuttles, the ring emitter's cycle and the boss cannon's firing.
// The enemy pass calls these pieces at fixed places of an enemy's frame; r and
// c below are the cell position the pass took at the start of that frame, even
// after a rule has moved the body.
#include <cmath>
#include <cstdlib>

#include "core/codes.h"
#include "enemies/enemy_steps.h"
#include "projectiles/projectiles.h"

namespace tamaruke {
namespace {

bool any_in_row(const Grid& grid, int r, int c0, int c1) {
  for (int c = c0; c <= c1; ++c)
    if (grid.at(r, c) != 0) return true;
  return false;
}

bool any_in_box(const Grid& grid, int r0, int r1, int c0, int c1) {
  for (int r = r0; r <= r1; ++r)
    if (any_in_row(grid, r, c0, c1)) return true;
  return false;
}

bool is_homing(int move) { return kind_traits(move).homing; }

// Kinds 17 and 18 drift on a random course, hover on course 9 and home in on
// the player's side on course 8. A moving kind 17 holds its firing clock at 1
// so that it only fires while hovering.
void wander(GameState& g, int s, int period) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  int& x = e.enemy_x[s];
  int& y = e.enemy_y[s];
  int& dir = e.enemy_dir[s];
  e.enemy_count[s] += 1;
  if (e.enemy_count[s] > period) {
    e.enemy_count[s] = 0;
    dir = random(g, 9);
  }
  if (dir >= 0 && dir <= 8) e.enemy_clock[s] = 1;
  switch (dir) {
    case 0: x -= 1, y -= 1; break;
    case 1: x -= 1, y += 1; break;
    case 2: x += 1, y -= 1; break;
    case 3: x += 1, y += 1; break;
    case 4: y -= 1; break;
    case 5: y += 1; break;
    case 6:
    case 7: x += 1; break;
    case 8:
      if (p.player_x < x && p.player_y + 20 < y) dir = 0;
      if (p.player_x < x && y < p.player_y + 20) dir = 1;
      if (x < p.player_x && p.player_y + 20 < y) dir = 2;
      if (x < p.player_x && y < p.player_y + 20) dir = 3;
      break;
    default: break;
  }
  if (dir == 9) e.enemy_clock[s] += random(g, 26);
  if (y + 260 < p.player_y) dir = 5;
  if (g.grids.map_codes.at(e.enemy_row[s] + 6, e.enemy_col[s]) != 0) dir = 4;
}

// Pacing on a 161-frame count, whatever the turning step decided.
void pace(EnemyState& e, int s) {
  e.enemy_count[s] += 1;
  e.enemy_dir[s] = e.enemy_count[s] > 79 ? 1 : 0;
  if (e.enemy_count[s] > 160) e.enemy_count[s] = 0;
}

// Up 2 until the head meets the map or y 80, down until the feet do. A kind 5
// that flew into the map bounces here and goes back to homing on its way down.
void bounce(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const Grid& map = g.grids.map_codes;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& dir = e.enemy_dir[s];
  if (dir == 0) e.enemy_y[s] -= 2;
  else if (dir == 1) e.enemy_y[s] += 3;
  if (e.enemy_y[s] > fall_limit_y - 150) dir = 0;
  if (e.enemy_y[s] < 80) dir = 1;
  if (dir == 1) {
    if (any_in_row(map, r + 5, c, c + 3)) dir = 0;
    if (e.enemy_kind[s] == kind::homer) {
      e.enemy_move[s] = kind::homer;
      e.enemy_fx[s] = e.enemy_x[s];
      e.enemy_fy[s] = e.enemy_y[s];
    }
  }
  if (dir == 0 && any_in_row(map, r, c, c + 3)) dir = 1;
}

bool near_player(const GameState& g, int s) {
  const EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const int x = e.enemy_x[s], y = e.enemy_y[s];
  return p.player_x - 160 < x && x < p.player_x + 280 && p.player_y - 160 < y && y < p.player_y + 280;
}

// Kind 43 speeds up with the horizontal distance to the player.
int machine_homing_speed(int distance) {
  int n = 1;
  const int limits[] = {300, 350, 400, 450, 500, 550, 600};
  for (int k = 0; k < 7; ++k)
    if (distance > limits[k]) n = k + 2;
  return n;
}

// A new velocity towards a point scattered around the player.
void aim(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const int move = e.enemy_move[s];
  const int tx = p.player_x - 50 + random(g, 50);
  const int ty = p.player_y - 50 + random(g, 50);
  double speed = move == kind::charger ? 4.0 : 2.0;
  if (move == kind::homing_machine) {
    const int far_x = std::abs(p.player_x - e.enemy_x[s]);
    const int far_y = std::abs(p.player_y - e.enemy_y[s]);
    // Close in it keeps its course, so it overshoots instead of circling.
    if (!(far_x > 199 || far_y > 199)) return;
    speed = machine_homing_speed(far_x);
  }
  const double dx = tx - e.enemy_fx[s], dy = ty - e.enemy_fy[s];
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d != 0) {
    e.enemy_vx[s] = dx / d * speed;
    e.enemy_vy[s] = dy / d * speed;
  }
}

// Kind 46: charge while the timer runs to 120, pause (count 2) for 41 frames,
// then charge again along a fresh aim.
void charge_cycle(EnemyState& e, int s) {
  int& timer = e.enemy_timer[s];
  int& count = e.enemy_count[s];
  if (timer > 120 && count == 0) timer = 0, count = 2;
  if (timer > 40 && count == 1) timer = 0;
  if (timer > 40 && count == 2) timer = 0, count = 0;
  // The timer step leaves a pausing timer alone; it must not sit at 0 either,
  // or the next frame would take the pause for a fresh start.
  if (count == 2) timer += 1;
}

void home(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const int move = e.enemy_move[s];
  if (!is_homing(move)) return;
  int& timer = e.enemy_timer[s];
  int& count = e.enemy_count[s];
  if (move != kind::flyer && timer == 0) count = near_player(g, s) ? 1 : 0;
  if (move == kind::risen && e.enemy_clock[s] == 0) timer = 0;
  if (move == kind::homing_machine && timer > 5) timer = 0;
  if (move == kind::charger) charge_cycle(e, s);
  if (timer == 0) aim(g, s);
  if (move == kind::flyer || count == 0) {
    e.enemy_fx[s] += e.enemy_vx[s];
    e.enemy_fy[s] += e.enemy_vy[s];
  } else if (count == 1) {
    e.enemy_fx[s] -= e.enemy_vx[s];
    e.enemy_fy[s] -= e.enemy_vy[s];
  }
  e.enemy_x[s] = static_cast<int>(e.enemy_fx[s]);
  e.enemy_y[s] = static_cast<int>(e.enemy_fy[s]);
}

// Kind 8 wanders on a 26-frame course, and flees upwards from a close player,
// leaving diggers behind in empty cells.
void drift(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  int& x = e.enemy_x[s];
  int& y = e.enemy_y[s];
  int& dir = e.enemy_dir[s];
  int& timer = e.enemy_timer[s];
  timer += 1;
  if (timer > 50) timer = 0;
  if (timer == 0) dir = 1 + random(g, 5);
  if (p.player_x - 100 < x && x < p.player_x + 100 && p.player_y - 120 < y && y < p.player_y + 120) dir = 7;
  switch (dir) {
    case 2: x -= 1, y -= 1; break;
    case 3: x -= 1, y += 1; break;
    case 4: x += 1, y -= 1; break;
    case 5: x += 1, y += 1; break;
    case 6:
      x += p.player_x < x ? -1 : 1;
      y += p.player_y < y ? -1 : 1;
      break;
    case 7: {
      x += p.player_x < x ? 3 : -3;
      y -= 3;
      const int r = e.enemy_row[s] + 6, c = e.enemy_col[s] + 2;
      Grid& map = g.grids.map_codes;
      if (timer % 10 == 0 && map.at(r, c) == 0) map.set(r, c, 200);
      break;
    }
    default: break;  // courses 0 and 1 go by the plain walk
  }
}

// Kind 10: up to the ceiling, down diagonally towards the player's side, a
// fast drop onto a player right below, and back up after landing.
void dive(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const Grid& map = g.grids.map_codes;
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& x = e.enemy_x[s];
  int& y = e.enemy_y[s];
  int& dir = e.enemy_dir[s];
  if (any_in_row(map, r - 1, c, c + 3)) dir = 1;
  if (any_in_row(map, r + 5, c, c + 3) || any_in_row(g.grids.machine_slot_marks, r + 5, c, c + 3)) dir = 5;
  if (y < p.player_y - 280) dir = 1;
  if (dir == 0) y -= 1;
  if (dir == 1) {
    if (p.player_x < x) dir = 2;
    if (x < p.player_x) dir = 3;
  }
  if (dir == 2) x -= 1, y += 1;
  else if (dir == 3) x += 1, y += 1;
  if (x - 30 < p.player_x && p.player_x < x + 30 && y + 30 < p.player_y) dir = 4;
  if (dir == 4) {
    y += 6;
    if (any_in_box(map, r + 5, r + 7, c, c + 3)) dir = 5;
  }
  if (dir == 5) y -= 2;
}

// Shuttles 41 (vertical) and 42 (horizontal): travel until an obstacle or the
// timer runs out, pause, travel back. Directions 1 and 3 are the pauses.
void shuttle(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const StageGrids& gr = g.grids;
  const int move = e.enemy_move[s];
  const int r = e.enemy_row[s], c = e.enemy_col[s];
  int& timer = e.enemy_timer[s];
  int& dir = e.enemy_dir[s];
  auto blocked = [&](int rr, int cc) {
    return gr.map_codes.at(rr, cc) != 0 || gr.body_marks.at(rr, cc) != 0 || gr.machine_solid_marks.at(rr, cc) != 0;
  };
  auto blocked_column = [&](int cc) {
    for (int rr = r + 1; rr <= r + 4; ++rr)
      if (blocked(rr, cc)) return true;
    return false;
  };
  timer += 1;
  if (dir == 1 || dir == 3) timer += 40;
  bool obstacle = false;
  if (move == kind::shuttle_v) {
    if (dir == 0) obstacle = blocked(r + 5, c) || e.enemy_y[s] > 900;
    if (dir == 2) obstacle = blocked(r - 1, c) || e.enemy_y[s] < 20;
  } else {
    if (dir == 0) obstacle = blocked_column(c + 5);
    if (dir == 2) obstacle = blocked_column(c - 1);
  }
  if (obstacle) timer = 1400;
  if (timer > 850) {
    timer = 0;
    dir = dir >= 3 ? 0 : dir + 1;
  }
  if (move == kind::shuttle_v) {
    if (dir == 0 && e.enemy_y[s] < 910) e.enemy_y[s] += 1;
    if (dir == 2 && e.enemy_y[s] > 10) e.enemy_y[s] -= 1;
  } else {
    if (dir == 0) e.enemy_x[s] += 1;
    if (dir == 2) e.enemy_x[s] -= 1;
  }
}

}  // namespace

void kind_steps_before_timer(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const int move = e.enemy_move[s];
  if (move == kind::pacer_ring) pace(e, s);
  if (move == kind::spinner) wander(g, s, 40);
  if (move == kind::wanderer) wander(g, s, 10);
  if (e.enemy_move[s] == kind::bouncer) bounce(g, s);
  if (e.enemy_move[s] == kind::risen) {
    const Grid& map = g.grids.map_codes;
    const int r = e.enemy_row[s], c = e.enemy_col[s];
    // Brought down by the map, not by the player: no kill is counted.
    if (map.at(r + 3, c + 2) != 0 || map.at(r + 4, c + 1) != 0) e.enemy_down[s] = 1;
  }
  home(g, s);
  if (e.enemy_move[s] == kind::homer) {
    const int r = e.enemy_row[s], c = e.enemy_col[s];
    if (any_in_box(g.grids.map_codes, r, r + 4, c, c + 3) || any_in_box(g.grids.machine_solid_marks, r, r + 4, c, c + 3))
      e.enemy_move[s] = kind::bouncer;
  }
}

void kind_steps_after_timer(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_move[s] == kind::drifter) drift(g, s);
  if (e.enemy_move[s] == kind::diver) dive(g, s);
  int& jump = e.enemy_jump[s];
  if (jump > 0) jump += 1;
  else if (jump < 0) jump += 1;
  if (e.enemy_move[s] == kind::shuttle_v || e.enemy_move[s] == kind::shuttle_h) shuttle(g, s);
  if (e.enemy_move[s] == kind::jumper && jump > 0) e.enemy_move[s] = kind::jumper_rising;
  if (e.enemy_move[s] == kind::jumper_rising) {
    e.enemy_y[s] -= 6;
    if (jump > 15) {
      jump = -20;
      e.enemy_move[s] = kind::jumper_landing;
    }
  }
  if (e.enemy_move[s] == kind::bobber_ring) {
    int& timer = e.enemy_timer[s];
    timer += 1;
    if (timer > 250) timer = -250;
    e.enemy_y[s] += timer > 0 ? -1 : 1;
  }
  if (e.enemy_move[s] == kind::bobber) {
    int& count = e.enemy_count[s];
    count += 1;
    if (count > 120) count = -120;
    e.enemy_y[s] += count < 1 ? 1 : -1;
  }
}

void kind_steps_before_walk(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_move[s] == kind::riser) {
    e.enemy_y[s] -= 2;
    e.enemy_timer[s] += 1;
    if (e.enemy_timer[s] > 299) {
      // A frozen riser stays frozen; only a live one takes flight.
      if (e.enemy_kind[s] == kind::riser) e.enemy_kind[s] = kind::risen;
      e.enemy_move[s] = kind::risen;
      e.enemy_timer[s] = 0;
      e.enemy_fx[s] = e.enemy_x[s];
      e.enemy_fy[s] = e.enemy_y[s];
    }
  }
  // The emitter's cycle ends one frame after it rebuilt its cell, so the ring
  // kind 12 check comes first.
  if (e.enemy_ring[s] == 12) {
    free_enemy(g, s);
    e.enemy_timer[s] = 0;
    e.enemy_ring[s] = 0;
    return;
  }
  if (e.enemy_ring[s] == 11) {
    g.grids.map_codes.set(e.enemy_row[s] + 3, e.enemy_col[s], 72);
    e.enemy_ring[s] = 12;
  }
}

void kind_steps_after_walk(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_move[s] != kind::bouncer) return;
  if (e.enemy_dir[s] == 1) e.enemy_y[s] -= 1;
  else if (e.enemy_dir[s] == 2) e.enemy_y[s] += 1;
}

void ring_emitter_trigger(GameState& g, int s) {
  EnemyState& e = g.enemies;
  if (e.enemy_kind[s] == kind::emitter && e.enemy_down[s] == 0 && e.enemy_ring[s] == 9 && g.shell.tick22 == 1)
    e.enemy_ring[s] = 10;
}

void boss_cannon_fire(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const BossState& b = g.boss;
  if (e.enemy_kind[s] != kind::cannon || b.boss_type != 0 || b.boss_hp <= 0) return;
  const int clock = e.enemy_clock[s];
  bool launched = false;
  if (b.boss_phase == 0 && clock % 40 == 0) {
    // Along the turning ring: successive shots leave 40 degrees apart.
    launched = launch_aimed_bullet(g, 1, e.enemy_x[s], e.enemy_y[s], static_cast<int>(e.ring_px[s][5]),
                                   static_cast<int>(e.ring_py[s][5]), 3.0);
  } else if (b.boss_phase == 1 && clock % 36 == 0) {
    static constexpr double speeds[4] = {0.1, 0.2, 0.5, 0.8};
    const int k = random(g, 17);
    const double speed = speeds[random(g, 3)];
    launched = launch_aimed_bullet(g, 9, e.enemy_x[s], e.enemy_y[s], static_cast<int>(e.ring_px[s][k]),
                                   static_cast<int>(e.ring_py[s][k]), speed);
  }
  if (launched) g.projectiles.fire_sound_request_2 = 1;
}

}  // namespace tamaruke
