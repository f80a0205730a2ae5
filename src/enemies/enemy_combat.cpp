/*
 * Settles an enemy's fighting for one frame: its firing, then hits from the player's shots and
 * from walkers, then the player's stomp and touch. combat_step advances the slot's clock first,
 * and the firing rules compare that clock with fixed values to time their bullets. The hit rules
 * share enemy_down, which marks a body as beaten: once set, it fires no more from here, cannot
 * hurt the player and is not counted as a kill again.
 */
#include "core/codes.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "enemies/enemy_body.h"
#include "enemies/enemy_steps.h"
#include "projectiles/projectiles.h"

namespace tamaruke {
namespace {

bool shot_proof(int kind) { return kind_traits(kind).shot_proof; }

void firing_clock(EnemyState& e, int s) {
  e.enemy_clock[s] += 1;
  // The clock runs from 0 to 240, so a rule waiting for 0 fires every 241 calls; a turret's runs
  // from 0 to 5 and comes round every 6.
  if (e.enemy_clock[s] > 240) e.enemy_clock[s] = 0;
  if (e.enemy_kind[s] == kind::turret && e.enemy_clock[s] > 5) e.enemy_clock[s] = 0;
}

void aimed_shots(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const int kind = e.enemy_kind[s];
  if (kind != kind::homer && kind != kind::spinner && kind != kind::turret) return;
  if (e.enemy_down[s] != 0 || e.enemy_clock[s] != 0) return;
  const int x = e.enemy_x[s];
  // Fires while the enemy is less than 440 pixels to the right of the player or less than 380 to
  // the left.
  if (!(x < p.player_x + 440 && p.player_x < x + 380)) return;
  if (launch_aimed_bullet(g, kind == kind::spinner ? 11 : 1, x + 10, e.enemy_y[s] + 20, p.player_x, p.player_y, 3))
    g.projectiles.fire_sound_request = 1;
}

void ring_volleys(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const int kind = e.enemy_kind[s];
  if (kind != kind::bobber_ring && kind != kind::ringer) return;
  const int x = e.enemy_x[s], clock = e.enemy_clock[s];
  if (e.enemy_down[s] != 0 || !(x < p.player_x + 420 && p.player_x < x + 320)) return;
  if (kind == kind::bobber_ring && clock != 0 && clock != 40 && clock != 80) return;
  // Fires at 0, 70, 140 and 210, then at 0 again 31 calls later, when the clock wraps.
  if (kind == kind::ringer && clock % 70 != 0) return;
  const int bullets = kind == kind::bobber_ring ? 9 : 2;
  for (int b = 0; b < bullets; ++b) {
    if (free_bullet_slot(g.projectiles) < 0) continue;  // a full table skips the bullet and keeps the aim
    int& aim = e.enemy_aim[s];
    // Nine steps of 2 go once round the ring: from 0 the aim takes 2, 4 and so on to 16, then 18
    // wraps to 0, where the next volley starts.
    if (kind == kind::bobber_ring)
      aim += 2;
    else
      aim = random(g, 18);
    if (aim > 17) aim = 0;
    const int tx = static_cast<int>(e.ring_px[s][aim]), ty = static_cast<int>(e.ring_py[s][aim]);
    if (launch_aimed_bullet(g, 7, x + 22, e.enemy_y[s] + 8, tx, ty, 2)) g.projectiles.fire_sound_request_2 = 1;
  }
}

void straight_shots(GameState& g, int s) {
  EnemyState& e = g.enemies;
  const PlayerState& p = g.player;
  const int kind = e.enemy_kind[s];
  if (kind != kind::jumper && kind != kind::bouncer && kind != kind::gunner) return;
  const int x = e.enemy_x[s], y = e.enemy_y[s], clock = e.enemy_clock[s];
  if (e.enemy_down[s] != 0) return;
  if (!(y < p.player_y + 160 && p.player_y < y + 160 && x < p.player_x + 400 && p.player_x < x + 350)) return;
  int bullet = 0;
  if (kind == kind::jumper && clock == 0) bullet = e.enemy_dir[s] == 0 ? 2 : 3;
  if (kind == kind::bouncer && clock % 50 == 0) bullet = 4;
  // Four shots, at 0, 30, 60 and 90, then a pause until the clock wraps.
  if (kind == kind::gunner && clock % 30 == 0 && clock < 110) bullet = e.enemy_dir[s] == 0 ? 5 : 6;
  if (bullet == 0) return;
  if (launch_straight_bullet(g, bullet, x + 10, y + 15, x)) g.projectiles.fire_sound_request = 1;
}

void shots(GameState& g, Platform& pf, int s) {
  EnemyState& e = g.enemies;
  ProjectileState& pr = g.projectiles;
  for (int j = 0; j < shot_slots; ++j) {
    // Read again for every shot, as are the coordinates, because an earlier hit in this loop may
    // have moved the body.
    const int kind = e.enemy_kind[s];
    if (pr.shot_active[j] != 1 || kind == 0 || kind_traits(kind).ring_hub || kind == kind::cannon) continue;
    const int x = e.enemy_x[s], y = e.enemy_y[s], sx = pr.shot_x[j], sy = pr.shot_y[j];
    // A shot at body height within 150 pixels makes a jumper leap, but only once its jump counter
    // is back at 0 after the last landing.
    if (kind == kind::jumper && x - 150 < sx && sx < x + 150 && y - 14 < sy && sy < y + 46 && e.enemy_jump[s] == 0)
      e.enemy_jump[s] = 1;
    if (!(x - 8 < sx && sx < x + 16 && y - 14 < sy && sy < y + 46)) continue;
    if (kind == kind::bomb) {
      // Every hit throws two pieces of debris, the map upkeep releases them.
      g.grids.map_codes.set(e.enemy_row[s], e.enemy_col[s], 112);
      g.grids.map_codes.set(e.enemy_row[s] + 1, e.enemy_col[s] + 2, 113);
    }
    if (!shot_proof(kind)) {
      // A dissolved slot still stops the shot, but there is nobody left to count.
      if (e.enemy_down[s] == 0 && kind != frozen_kind) g.player.kills += 1;
      e.enemy_down[s] = 1;
      if (pr.shot_dir[j] == 0) e.enemy_x[s] += 1;
      if (pr.shot_dir[j] == 1) e.enemy_x[s] -= 1;
    }
    // A shot-proof body takes no harm but still uses up the shot.
    consume_shot(g, j);
    play(pf, g, Sound::pyoro25);
  }
}

void walkers(GameState& g, int s) {
  EnemyState& e = g.enemies;
  GimmickState& gm = g.gimmicks;
  for (int j = 0; j < walker_slots; ++j) {
    const int kind = e.enemy_kind[s], wk = gm.walker_kind[j];
    if (kind_traits(kind).ring_hub || wk == 0 || wk == 4 || wk == 7) continue;
    const int x = e.enemy_x[s], y = e.enemy_y[s], wx = gm.walker_x[j], wy = gm.walker_y[j];
    if (!(x - 8 < wx && wx < x + 16 && y - 14 < wy && wy < y + 46)) continue;
    if (gm.walker_dir[j] == 0) e.enemy_x[s] += 1;
    if (gm.walker_dir[j] == 1) e.enemy_x[s] -= 1;
    // The burst takes the walker's slot number, not the enemy's; hit_burst ignores one beyond its
    // range.
    hit_burst(g, j, wx, wy);
    gm.walker_kind[j] = 0;
  }
}

// Kinds whose body the player can touch at all.
bool touchable(int kind) { return kind > 0 && kind < kind::cannon && !kind_traits(kind).ring_hub; }

void stomp(GameState& g, Platform& pf, int s) {
  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
  const int kind = e.enemy_kind[s];
  // A shot-proof kind cannot be stomped, so landing on it falls through to contact and costs a
  // life point.
  if (e.enemy_down[s] != 0 || !touchable(kind) || shot_proof(kind) || p.hurt_timer != 0) return;
  const int x = e.enemy_x[s], y = e.enemy_y[s];
  if (!(x - 32 < p.player_x && p.player_x < x + 32 && y - 48 < p.player_y && p.player_y < y - 24)) return;
  p.player_state = player_rising;
  p.bounce_frames = 4;
  p.fall_speed = 0;
  e.crumble_sound_request = 1;
  // Sets the spark directly, without the puff that hit_burst would add, and so needs its own bound
  // on the slot.
  if (s < spark_slots) {
    g.effects.spark_timer[s] = 20;
    g.effects.spark_x[s] = x;
    g.effects.spark_y[s] = y;
  }
  e.enemy_down[s] = 1;
  play(pf, g, Sound::pyoro25);
  p.kills += 1;
}

void contact(GameState& g, int s) {
  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
  const int kind = e.enemy_kind[s];
  if (e.enemy_down[s] != 0 || !touchable(kind) || p.hurt_timer != 0) return;
  const int x = e.enemy_x[s], y = e.enemy_y[s];
  if (!(x - 32 < p.player_x && p.player_x < x + 32 && y - 48 < p.player_y && p.player_y < y + 48)) return;
  p.life -= 1;
  // While this runs, neither contact nor stomp acts for any enemy, so overlapping bodies take one
  // life point between them.
  p.hurt_timer = 20;
  p.bounce_frames = 4;
  hit_burst(g, s, x, y);
  // Sends the enemy away from the player: with the enemy at 100, a player at 80 turns it right and
  // one at 90 turns it left.
  if (p.player_x + 16 < x)
    e.enemy_dir[s] = 1;
  else if (x < p.player_x + 16)
    e.enemy_dir[s] = 0;
  if (kind_traits(kind).spent_on_contact) free_enemy(g, s);
}

}  // namespace

void combat_step(GameState& g, Platform& pf, int s) {
  EnemyState& e = g.enemies;
  firing_clock(e, s);
  aimed_shots(g, s);
  ring_volleys(g, s);
  straight_shots(g, s);
  if (e.enemy_kind[s] == kind::cannon) boss_cannon_fire(g, s);
  shots(g, pf, s);
  walkers(g, s);
  // Must come before contact, whose box contains the stomp's. The stomp sets enemy_down, which
  // makes contact return; the other way round, each stomp would hurt the player.
  stomp(g, pf, s);
  contact(g, s);
}

}  // namespace tamaruke
