/*
 * Runs and draws the boss of a stage. boss_pass turns the gear angles and steps the animation,
 * draws the boss, then moves it, tests it against the player and the shots, and launches a bullet
 * if one was asked for. BossState carries the links between these steps: take_shots and
 * move_bobber leave a request in boss_fire, which fire answers and clears, and a hit starts
 * boss_hurt, which drives the flash in later passes. boss_type 0 is the roamer and 1 the bobber;
 * with a negative type there is no boss, but the scenery and gears still run.
 */
#include "boss/boss.h"

#include "core/draw.h"
#include "effects/effects.h"
#include "projectiles/projectiles.h"
#include "stage/stage.h"

namespace tamaruke {
namespace {

constexpr double degrees = 3.14159265358979323846 / 180.0;

// One image set of a boss: which way it shows and the tiles it uses.
struct BossLook {
  int body;             // first body frame; the flash frames follow it
  int small_gear, big_gear;
  int overlay;          // overlay base, stepped by anim_phase2
  int overlay_dx, overlay_dy;
  bool lamp;            // the second, slow overlay at (7, 60)
  bool left_set;        // gears at the left-facing points
};

// dx and dy count from the boss's position; angle is an index into gear_angle, not an angle.
struct Gear {
  int dx, dy, angle, big;
};

// Six gears per set; `big` picks the second gear tile.
constexpr Gear left_gears[6] = {{60, 5, 1, 0},  {100, 80, 2, 1}, {95, 25, 3, 0},
                                {70, 65, 4, 1}, {90, 60, 1, 0},  {55, 95, 0, 1}};
constexpr Gear right_gears[6] = {{3, 60, 1, 0},  {25, 100, 0, 1}, {40, 5, 1, 0},
                                 {20, 65, 4, 1}, {35, 95, 0, 1},  {10, 80, 1, 0}};

// Type 0 turns to the player's side, wherever it is heading. The other goes by boss_dir, which
// move_bobber uses for up and down, so it shows one set rising and the other falling.
BossLook look_of(const GameState& g) {
  const BossState& b = g.boss;
  if (b.boss_type == 0) {
    const bool left = g.player.player_x < b.boss_x;
    if (left) return {0, 28, 29, 20, 0, 0, true, true};
    return {10, 28, 29, 30, 0, 0, false, false};
  }
  if (b.boss_dir == 0) return {40, 68, 69, 60, 0, 0, true, true};
  return {50, 68, 69, 60, -40, 10, false, false};
}

// Flash frames run 3, 4, 5, 6 and back to 5 past the body's own frames.
int flash_offset(int hurt) {
  if (hurt <= 5) return 3;
  if (hurt <= 10) return 4;
  if (hurt <= 15) return 5;
  if (hurt <= 20) return 6;
  return 5;
}

void draw_boss(GameState& g, Platform& pf) {
  BossState& b = g.boss;
  const BossLook l = look_of(g);
  const int x = b.boss_x + g.render.camera_x, y = b.boss_y + g.render.camera_y;

  if (b.boss_hurt == 0) {
    draw_tile(pf, g, Sheet::bteki, l.body + b.boss_anim_frame, x, y);
  } else {
    draw_tile(pf, g, Sheet::bteki, l.body + flash_offset(b.boss_hurt), x, y);
  }
  // A hit sets boss_hurt to 1 after the drawing, and boss_pass makes it 2 before the next, so the
  // flash is drawn for 2 to 26, 25 passes, and ends here.
  if (b.boss_hurt > 25) b.boss_hurt = 0;

  for (const Gear& gear : l.left_set ? left_gears : right_gears) {
    const int tile = gear.big ? l.big_gear : l.small_gear;
    draw_tile_rotated(pf, g, Sheet::bteki, tile, x + gear.dx, y + gear.dy, 50, 50, b.gear_angle[gear.angle] * degrees);
  }

  draw_tile(pf, g, Sheet::bteki, l.overlay + g.shell.anim_phase2, x + l.overlay_dx, y + l.overlay_dy);
  if (l.lamp) draw_tile(pf, g, Sheet::bteki, l.overlay + g.shell.blink_phase, x + 7, y + 60);
}

// True when a map cell of the row is solid across the body's eleven columns.
bool row_blocked(const GameState& g, int row) {
  const BossState& b = g.boss;
  // One non-zero cell among the eleven is enough.
  bool blocked = false;
  for (int k = 0; k <= 10; ++k)
    if (g.grids.map_codes.at(row, b.boss_col + k) != 0) blocked = true;
  return blocked;
}

void move_roamer(GameState& g) {
  BossState& b = g.boss;
  ShellState& s = g.shell;
  if (s.tick22 % 2 == 0 && b.boss_phase != 2) {
    s.drift_frame += 1;
    if (s.drift_frame > 10) s.drift_frame = 0;
  }
  b.boss_timer += 1;

  // boss_stage lets each threshold act once. Health must fall below it: at 16 a hit, a boss at 352
  // needs one more, to 336, before it pauses.
  if (b.boss_hp < 352 && b.boss_stage == 0) {
    b.boss_stage = 1;
    b.boss_phase = 2;
  }
  if (b.boss_hp < 176 && b.boss_stage == 1) {
    b.boss_stage = 2;
    b.boss_phase = 2;
  }

  // Pause 50 frames, barrage 300, pause 50 more, then plain roaming again.
  if (b.boss_phase > 0) b.boss_phase_timer += 1;
  if (b.boss_phase_timer > 50) b.boss_phase = 1;
  // The later test wins: at 351 the phase becomes 1 on the line above and 3 here. At 401 it
  // returns to 0 and the timer restarts.
  if (b.boss_phase_timer > 350) b.boss_phase = 3;
  if (b.boss_phase_timer > 400 && b.boss_phase == 3) {
    b.boss_phase = 0;
    b.boss_phase_timer = 0;
  }

  if (row_blocked(g, b.boss_row - 1)) b.boss_vdir = 0;
  // vdir 0 is down and 1 is up. With both rows blocked this second test decides, and the boss goes
  // up.
  if (row_blocked(g, b.boss_row + 11)) b.boss_vdir = 1;

  if (b.boss_phase == 1 || (b.boss_phase == 0 && b.boss_hp > 0)) {
    // Whole-number division: a factor of 0 to 11 gives 1 pixel, 24 gives 3.
    const int speed = b.boss_speed_factor / 12 + 1;
    b.boss_x += b.boss_dir == 0 ? speed : -speed;
    b.boss_y += b.boss_vdir == 0 ? speed : -speed;
    // The limits are screen positions, so the boss turns within the view wherever the camera
    // stands.
    if (b.boss_x + g.render.camera_x > 540) b.boss_dir = 1;
    if (b.boss_x + g.render.camera_x < 20) b.boss_dir = 0;
  } else if (b.boss_phase == 0) {
    b.boss_y += 1;  // defeated: it sinks out of the arena
  }
}

void move_bobber(GameState& g) {
  BossState& b = g.boss;
  b.boss_timer += 1;
  // It keeps pace with the arena, which scrolls every second frame.
  if (g.shell.tick22 % 2 == 0 && g.render.camera_x > -4100) b.boss_x += 1;
  // Here boss_dir is vertical: 0 climbs by 1, 1 drops by 2.
  if (b.boss_dir == 0) b.boss_y -= 1;
  if (b.boss_dir == 1) b.boss_y += 2;
  if (b.boss_x + g.render.camera_x > 520) b.boss_x -= 1;
  // The timer also counts during a drop but is tested only while rising, so after a long drop the
  // shot comes on the first rising pass.
  if (b.boss_timer > 50 && b.boss_dir == 0 && b.boss_hp > 0) {
    b.boss_fire = 3;
    b.boss_timer = 0;
  }
  if (b.boss_y > 500) b.boss_dir = 0;
  if (row_blocked(g, b.boss_row - 1)) b.boss_dir = 1;
  if (row_blocked(g, b.boss_row + 11)) b.boss_dir = 0;
}

void touch_player(GameState& g) {
  const BossState& b = g.boss;
  PlayerState& p = g.player;
  // A running hurt_timer shields the player, so a lasting touch does not take a life every pass.
  if (b.boss_type < 0 || b.boss_hp <= 0 || p.hurt_timer != 0) return;
  // The player's tile is 32x48, hence the margins of 32 to the left here and 48 above on the next
  // line.
  if (!(b.boss_x - 32 < p.player_x && p.player_x < b.boss_x + 98)) return;
  if (!(b.boss_y - 48 < p.player_y && p.player_y < b.boss_y + 98)) return;
  p.life -= 1;
  p.hurt_timer = 25;
  p.bounce_frames = 2;
  hit_burst(g, 11, p.player_x, p.player_y);
}

void take_shots(GameState& g, Platform& pf) {
  BossState& b = g.boss;
  ProjectileState& pr = g.projectiles;
  if (b.boss_type < 0) return;
  const int damage = b.boss_type == 0 ? 16 : 14;
  // Stops once health is gone, so later shots fly on. Health may end below zero, 10 - 16 = -6,
  // which is why the tests ask for <= 0 or < 1.
  for (int i = 0; i < shot_slots && b.boss_hp > 0; ++i) {
    if (pr.shot_active[i] != 1) continue;
    if (!(b.boss_x - 8 < pr.shot_x[i] && pr.shot_x[i] < b.boss_x + 98)) continue;
    if (!(b.boss_y - 8 < pr.shot_y[i] && pr.shot_y[i] < b.boss_y + 98)) continue;
    b.boss_hp -= damage;
    // Replaces a 3 left by move_bobber in this pass; several hits together still bring one bullet.
    b.boss_fire = 1;
    if (b.boss_hurt == 0) b.boss_hurt = 1;  // a running flash runs on
    consume_shot(g, i);
    play(pf, g, Sound::pyoro25);
  }
}

void fire(GameState& g) {
  BossState& b = g.boss;
  // Request 1 answers a hit and 3 is the bobber's timed shot; they differ in bullet kind. The
  // sound is asked for only if the launch succeeds.
  if (b.boss_fire == 1 || b.boss_fire == 3) {
    const int kind = b.boss_fire == 1 ? 8 : 1;
    if (launch_aimed_bullet(g, kind, b.boss_x + 45, b.boss_y + 45, g.player.player_x, g.player.player_y, 4))
      g.projectiles.fire_sound_request = 1;
  }
  b.boss_fire = 0;
}

}  // namespace

void boss_pass(GameState& g, Platform& pf) {
  BossState& b = g.boss;
  const ShellState& s = g.shell;

  if (stage_theme(g) == 17) {
    static constexpr int wall_x[8] = {0, 200, 400, 600, 4000, 4200, 4400, 4600};
    for (int wx : wall_x) draw_tile(pf, g, Sheet::map7, 45, g.render.camera_x + wx, 25);
  }

  // Cells are 8 pixels wide. Taken before the move, these serve both the blocked-row tests and the
  // marks at the end of the pass.
  b.boss_col = b.boss_x / 8;
  b.boss_row = b.boss_y / 8;

  // The gears of every machine in every stage turn with these.
  for (int& angle : b.gear_angle) {
    angle += 1;
    if (angle > 360) angle = 0;
  }
  if (s.tick22 == 0) {
    // Runs up and back, so the cycle has no jump from 3 to 0.
    static constexpr int frames[6] = {0, 1, 2, 3, 2, 1};
    b.boss_anim_step += 1;
    if (b.boss_anim_step > 5) b.boss_anim_step = 0;
    b.boss_anim_frame = frames[b.boss_anim_step];
  }
  if (b.boss_hurt > 0) {
    b.boss_hurt += 1;
    // Holds the animation at its start, so it resumes from frame 0 after the flash.
    b.boss_anim_step = b.boss_anim_frame = 0;
  }

  const int mode = stage_scroll_mode(g);
  if (b.boss_type >= 0 && (mode == 3 || mode == 5) && b.boss_hp < 1) {
    // Separate statements fix the order of the draws; as arguments of one call C++ would leave it
    // open.
    const int slot = random(g, 50);
    const int px = b.boss_x + random(g, 100);
    const int py = b.boss_y + random(g, 100);
    puff_at(g, slot, px, py);
  }

  if (b.boss_type == 0 || b.boss_type == 1) draw_boss(g, pf);
  if (b.boss_type == 0) move_roamer(g);
  if (b.boss_type == 1) move_bobber(g);

  touch_player(g);
  take_shots(g, pf);
  fire(g);

  // Marks 11 rows by 12 columns, starting one row below the boss's own, also for a defeated boss.
  if (b.boss_type >= 0)
    for (int r = 1; r <= 11; ++r)
      for (int c = 0; c <= 11; ++c) g.grids.body_marks.set(b.boss_row + r, b.boss_col + c, 2);
}

}  // namespace tamaruke
