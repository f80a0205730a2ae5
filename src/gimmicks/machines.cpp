/*
 * Moves, draws and collides the stage's machines: lifts, platforms, ride blocks, path movers and
 * switchable blocks, all kept in the parallel gadget arrays of GimmickState. machine_pass walks
 * the slots once a frame and, for each, updates its cell and timer, lets the player land on it or
 * bump it, draws it, then moves it and pushes it out of obstacles. Objects know of each other
 * through two grids of marks, which each writes around its own cell and the others read in their
 * checks. A kind of 0 means a free slot, and changing the kind is how objects turn round, open or
 * disappear. The player's riding state is written directly from here.
 */
#include "core/codes.h"
#include "core/draw.h"
#include "core/player_state.h"
#include "gimmicks/gimmicks.h"
#include "projectiles/projectiles.h"

namespace tamaruke {

// Only kind and position are written. Timer, mode, direction, home height, bump and signal keep
// what the slot held before unless the caller sets them through the returned slot.
int release_gadget(GameState& g, int kind, int x, int y) {
  GimmickState& gm = g.gimmicks;
  for (int s = 1; s < gadget_slots; ++s) {
    if (gm.gadget_kind[s] != 0) continue;
    gm.gadget_kind[s] = kind;
    gm.gadget_x[s] = x;
    gm.gadget_y[s] = y;
    return s;
  }
  return -1;
}

namespace {

using namespace machine;

// The mode is mostly decided anew each frame. Ridden means carrying the player on platforms and
// movers, but bumped from below on switch and turn blocks; blocked is set only for ride blocks
// that meet an obstacle.
constexpr int mode_idle = 0, mode_ridden = 1, mode_blocked = 3;

bool is_lift(int k) { return k == shaft_lift || k == single_lift; }
bool is_path(int k) {
  return k == square_right || k == square_down || k == square_left || k == square_up || k == shuttle_up ||
         k == shuttle_down || k == shuttle_right || k == shuttle_left;
}
// Range tests like this rely on the numeric order of the machine codes: a code inserted between
// the two ends joins the group.
bool is_ride_block(int k) { return k >= ride_right && k <= ride_down; }
bool is_bump_block(int k) { return k == switch_block || k == turn_block; }
// Blocks the player stands on and bumps from below.
bool is_standing_block(int k) { return k == switch_block || k == toggle_shut || k == turn_block; }
bool is_block(int k) {
  return k == switch_block || k == toggle_open || k == toggle_shut || k == turn_block || k == toggle2_shut ||
         k == toggle2_open;
}
// Everything the per-object steps handle; lifts and dissolved objects only meet shots.
bool is_furniture(int k) {
  return (k >= sinking_platform && k <= toggle_shut) || (k >= turn_block && k <= square_up) || k == shuttle_down ||
         k == shuttle_right || k == shuttle_left;
}
// Objects that sit on the map and stop being "ridden" when something is under them.
bool checks_ground(int k) { return k == sinking_platform || is_path(k); }
bool leaves_mover_marks(int k) { return (k >= sinking_platform && k <= ride_down) || is_path(k); }
// Open toggles are left out, so an open block writes no marks for others to collide with.
bool leaves_block_marks(int k) {
  return k == switch_block || k == toggle_shut || k == turn_block || k == toggle2_shut;
}

// Ends a ride or a jump alike: the player drops straight down with no speed or jump time left.
void knock_off(PlayerState& p) {
  p.jump_time = 0;
  p.player_state = player_falling;
  p.jump_hold = 0;
  p.player_vx = 0;
}

// Something above a carried player's head: the two middle head columns of the
// map (a one-way platform cell right above does not count) or any machine mark.
bool head_blocked(const GameState& g) {
  const Grid& map = g.grids.map_codes;
  const Grid& solid = g.grids.machine_solid_marks;
  const int r = g.player.player_row, c = g.player.player_col;
  if (map.at(r, c + 1) != 0 && map.at(r - 1, c + 1) != 5) return true;
  if (map.at(r, c + 2) != 0 && map.at(r - 1, c + 2) != 5) return true;
  return solid.at(r, c + 1) != 0 || solid.at(r, c + 2) != 0;
}

// The object always moves; the player moves by the same amount only when carried and not at top
// speed.
void move_carrying(GameState& g, int s, int dx, int dy, bool carry) {
  GimmickState& gm = g.gimmicks;
  gm.gadget_x[s] += dx;
  gm.gadget_y[s] += dy;
  if (carry && g.player.at_top_speed != 1) {
    g.player.player_x += dx;
    g.player.player_y += dy;
  }
}

void lift_step(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  const int k = gm.gadget_kind[s];
  const int x = gm.gadget_x[s], y = gm.gadget_y[s];
  draw_tile(pf, g, Sheet::kikai, k == shaft_lift ? 1 : 40, x + g.render.camera_x, y + g.render.camera_y);

  // The landing span reaches left of the lift's x by 28 or 24 pixels and right by 100 or 48,
  // because the shaft lift is the wider one.
  const int left = k == shaft_lift ? x - 28 : x - 24;
  const int right = k == shaft_lift ? x + 100 : x + 48;
  // Catches a player whose y is 39 to 57 above the lift and snaps it to 48 above. With the lift at
  // 300, a player at 243 to 261 lands on 252. The snap also does the carrying: the lift moves 1
  // pixel afterwards, the rider is still inside the window on the next frame and is snapped again.
  if (p.support_count < 2 && (p.player_state == player_falling || p.player_state == player_riding) &&
      p.player_y + 38 < y && y < p.player_y + 58 && left < p.player_x && p.player_x < right) {
    p.player_state = player_riding;
    p.riding = 1;
    p.player_y = y - 48;
  }
  // Something above a riding player's head ends the ride and frees this slot, so the player is not
  // pressed into it.
  if (p.player_state == player_riding && head_blocked(g)) {
    knock_off(p);
    gm.gadget_kind[s] = 0;
  }
  // Direction 0 goes down and 1 goes up; any other value leaves the lift at its height.
  if (gm.gadget_vdir[s] == 0) gm.gadget_y[s] += 1;
  if (gm.gadget_vdir[s] == 1) gm.gadget_y[s] -= 1;
}

// Lands a falling player, or keeps a riding one on top. A rising player never passes can_land, so
// jumping up through an object does not catch on its top.
void board(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  const int k = gm.gadget_kind[s];
  const int x = gm.gadget_x[s], y = gm.gadget_y[s];
  const bool can_land =
      p.support_count < 2 && (p.player_state == player_falling || p.player_state == player_riding);
  // For an object at y = 200, a player at 143 to 189 is snapped to 153. The deep window tolerates
  // fast falls and small shifts of the object between frames.
  if (can_land && !is_block(k) && x - 26 < p.player_x && p.player_x < x + 44 && p.player_y + 10 < y &&
      y < p.player_y + 58) {
    p.player_state = player_riding;
    p.riding = 1;
    p.player_y = y - 47;
    gm.gadget_mode[s] = mode_ridden;
  }
  // Standing on a block leaves its mode alone, since ridden there would mean bumped and change how
  // the block is drawn.
  if (can_land && is_standing_block(k) && x - 26 < p.player_x && p.player_x < x + 26 && p.player_y + 32 < y &&
      y < p.player_y + 58) {
    p.player_state = player_riding;
    p.riding = 1;
    p.player_y = y - 48;
  }
}

// Stops a rising player that hits an object from below. knock_off turns the player to falling, so
// later slots in the same pass fail the first test and one jump bumps a single block.
void jump_stop(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  if (p.player_state != player_rising) return;
  const int k = gm.gadget_kind[s];
  const int x = gm.gadget_x[s], y = gm.gadget_y[s];
  if (k >= sinking_platform && k <= ride_down && x - 26 < p.player_x && p.player_x < x + 44 && p.player_y - 50 < y &&
      y < p.player_y - 30) {
    knock_off(p);
  }
  if (is_standing_block(k) && x - 24 < p.player_x && p.player_x < x + 24 && p.player_y - 34 < y &&
      y < p.player_y - 20) {
    knock_off(p);
    if (is_bump_block(k)) {
      gm.gadget_mode[s] = mode_ridden;
      gm.gadget_bump[s] = 1;
      // The signal is only raised here; signals() acts on it later in the same step. A pending one
      // is not overwritten.
      if (gm.gadget_signal[s] == 0) gm.gadget_signal[s] = k == switch_block ? 1 : 3;
    }
  }
}

void draw_furniture(GameState& g, Platform& pf, int s) {
  const GimmickState& gm = g.gimmicks;
  const int k = gm.gadget_kind[s];
  const int mode = gm.gadget_mode[s];
  const int sx = gm.gadget_x[s] + g.render.camera_x, sy = gm.gadget_y[s] + g.render.camera_y;
  const int blink = g.shell.blink_phase;
  const bool ridden = mode == mode_ridden;
  // Blocks have a bumped tile only for the switch and turn block. Open toggles alternate between
  // two tiles with blink_phase, for example 10 and 20.
  if (is_block(k)) {
    int idle = 0, bumped = -1;
    switch (k) {
      case switch_block: idle = 9, bumped = 19; break;
      case toggle_open: idle = 10 + 10 * blink; break;
      case toggle_shut: idle = 11; break;
      case turn_block: idle = 28, bumped = 29; break;
      case toggle2_shut: idle = 71; break;
      default: idle = 70 + 10 * blink; break;  // toggle2_open
    }
    if (mode == mode_idle) draw_tile(pf, g, Sheet::kikai, idle, sx, sy);
    if (mode == mode_ridden && bumped >= 0) draw_tile(pf, g, Sheet::kikai, bumped, sx, sy);
    return;
  }
  if (is_path(k)) {
    draw_tile(pf, g, Sheet::kikai, ridden ? 3 : 4, sx, sy);
    if (k == shuttle_up && g.effects.world_turned == 1) draw_tile(pf, g, Sheet::kikai, ridden ? 64 : 54, sx, sy);
    return;
  }
  // Sinking platform and ride blocks: their own tile, another set when the world is upside down.
  const int base = g.effects.world_turned == 1 ? k + 50 : k;
  // The kind code doubles as the tile number: add 50 when the world is upside down and 10 while
  // ridden.
  draw_tile(pf, g, Sheet::kikai, ridden ? base + 10 : base, sx, sy);
}

// A counter of 1 to 8 raises the block, -8 to -1 lowers it. On the eighth frame the counter jumps
// to -8 and the second test runs at once, so that frame nets zero. An undisturbed bump peaks 7
// pixels up, takes 15 frames and ends at the starting height with the mode idle again.
void bump_animation(GimmickState& gm, int s) {
  if (gm.gadget_bump[s] > 0) {
    gm.gadget_y[s] -= 1;
    gm.gadget_bump[s] += 1;
    if (gm.gadget_bump[s] > 8) gm.gadget_bump[s] = -8;
  }
  if (gm.gadget_bump[s] < 0) {
    gm.gadget_y[s] += 1;
    gm.gadget_bump[s] += 1;
  }
  if (gm.gadget_bump[s] == 0) gm.gadget_mode[s] = mode_idle;
}

// Clearing the signal first makes each bump act once. A turn block only files request 2; a switch
// block files request 1 and also flips the toggles.
void signals(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  if (gm.gadget_signal[s] == 3) {
    gm.gadget_signal[s] = 0;
    gm.switch_request = 2;
    play(pf, g, Sound::pi21);
  }
  if (gm.gadget_signal[s] == 1) {
    gm.gadget_signal[s] = 0;
    play(pf, g, Sound::pi21);
    gm.switch_request = 1;
    for (int t = 0; t < gadget_slots; ++t) {
      // The else chain flips each toggle exactly once. Slots after this one already act with their
      // new kind in this pass, earlier ones from the next frame.
      int& k = gm.gadget_kind[t];
      if (k == toggle_open) k = toggle_shut;
      else if (k == toggle_shut) k = toggle_open;
      else if (k == toggle2_shut) k = toggle2_open;
      else if (k == toggle2_open) k = toggle2_shut;
    }
  }
}

// A mover with ground (or another object) right under it is not carried along
// by its rider; the sinking platform sinks while ridden and rises back when free.
void ground_check(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  const Grid& map = g.grids.map_codes;
  const Grid& slots = g.grids.machine_slot_marks;
  const int r = gm.gadget_row[s], c = gm.gadget_col[s];
  for (int dr = 5; dr <= 6; ++dr)
    for (int dc = 0; dc <= 4; ++dc) {
      if (map.at(r + dr, c + dc) != 0) gm.gadget_mode[s] = mode_idle;
      const int mark = slots.at(r + dr, c + dc);
      // The object's own marks reach row r + 5, so its mark value must be exempt; otherwise it
      // would take its own marks for ground.
      if (mark != 0 && mark != gadget_mark(s)) gm.gadget_mode[s] = mode_idle;
    }
  if (gm.gadget_kind[s] != sinking_platform) return;
  // Ground found above has already cleared the mode, so a ridden platform stops sinking on contact
  // and takes the second branch, which never goes above its home height.
  if (gm.gadget_mode[s] == mode_ridden) gm.gadget_y[s] += 1;
  if (gm.gadget_mode[s] == mode_idle && gm.gadget_home_y[s] < gm.gadget_y[s]) gm.gadget_y[s] -= 1;
}

// Looks one step ahead of a ridden ride block and must run before motion, which reads the mode set
// here. Machine marks are tested just outside the block's own six columns, at c + 6 or one cell
// left of it, so it does not stop itself.
void blocked_check(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  if (gm.gadget_mode[s] != mode_ridden) return;
  const Grid& map = g.grids.map_codes;
  const int r = gm.gadget_row[s], c = gm.gadget_col[s];
  bool blocked = false;
  switch (gm.gadget_kind[s]) {
    case ride_right:
      for (int dr = 0; dr <= 5; ++dr) {
        for (int dc = 4; dc <= 6; ++dc) blocked = blocked || map.at(r + dr, c + dc) != 0;
        blocked = blocked || g.grids.machine_slot_marks.at(r + dr, c + 6) != 0;
      }
      break;
    case ride_left: {
      const int left = gm.gadget_x[s] / 8 - 1;
      for (int dr = 0; dr <= 5; ++dr) blocked = blocked || map.at(r + dr, left) != 0;
      for (int dr = 0; dr <= 4; ++dr) blocked = blocked || g.grids.machine_solid_marks.at(r + dr, left) != 0;
      break;
    }
    case ride_down:
      for (int dc = 0; dc <= 5; ++dc) blocked = blocked || map.at(r + 6, c + dc) != 0;
      break;
    default: break;  // a block riding upwards never stops
  }
  if (blocked) gm.gadget_mode[s] = mode_blocked;
}

void motion(GameState& g, int s) {
  const GimmickState& gm = g.gimmicks;
  const int k = gm.gadget_kind[s];
  const int mode = gm.gadget_mode[s];
  int dx = 0, dy = 0;
  switch (k) {
    case ride_right: case shuttle_right: dx = 1; break;
    case ride_left: case shuttle_left: dx = -1; break;
    case ride_up: case shuttle_up: dy = -1; break;
    case ride_down: case shuttle_down: dy = 1; break;
    case square_right: dx = 2; break;
    case square_down: dy = 2; break;
    case square_left: dx = -2; break;
    case square_up: dy = -2; break;
    default: return;
  }
  // Ride blocks move only while ridden. Path movers keep going when idle, but then leave the
  // player behind. A ride block blocked on its way down backs up 1 pixel with its rider, while the
  // other directions simply stand still.
  if (mode == mode_ridden) move_carrying(g, s, dx, dy, true);
  else if (mode == mode_idle && is_path(k)) move_carrying(g, s, dx, dy, false);
  else if (mode == mode_blocked && k == ride_down) move_carrying(g, s, 0, -1, true);
}

void solid_marks(GameState& g, int s) {
  const GimmickState& gm = g.gimmicks;
  Grid& solid = g.grids.machine_solid_marks;
  Grid& slots = g.grids.machine_slot_marks;
  const int k = gm.gadget_kind[s];
  const int r = gm.gadget_row[s], c = gm.gadget_col[s];
  // A mover covers six by six cells. Sides and bottom are marked solid, while the top row gets
  // only slot marks, which carry the object's own value so that it can recognise itself. Cells
  // come from the start of the pass, so the marks sit where the object was before this frame's
  // motion.
  if (leaves_mover_marks(k)) {
    const int mark = gadget_mark(s);
    for (int dr = 1; dr <= 4; ++dr) {
      solid.set(r + dr, c, 2);
      solid.set(r + dr, c + 5, 2);
    }
    for (int dc = 0; dc <= 5; ++dc) solid.set(r + 5, c + dc, 2);
    for (int dc = 0; dc <= 5; ++dc) slots.set(r, c + dc, mark);
    for (int dr = 0; dr <= 5; ++dr) {
      slots.set(r + dr, c, mark);
      slots.set(r + dr, c + 5, mark);
    }
    for (int dc = 0; dc <= 5; ++dc) slots.set(r + 4, c + dc, mark);
  } else if (leaves_block_marks(k)) {
    for (int dr = 0; dr <= 2; ++dr)
      for (int dc = 0; dc <= 3; ++dc) solid.set(r + dr, c + dc, 2);
    solid.set(r + 3, c + 1, 2);
    solid.set(r + 3, c + 2, 2);
    for (int dr = 0; dr <= 2; ++dr)
      for (int dc = 0; dc <= 2; ++dc) slots.set(r + dr, c + dc, 2);
    slots.set(r + 3, c + 1, 2);
    slots.set(r + 3, c + 2, 2);
  }
}

// The map shoves a sinking platform or ride block out of solid cells, and a
// ride block out of other objects; crumbling blocks it is pushed into break.
void push_out(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  const int k = gm.gadget_kind[s];
  if (k != sinking_platform && !is_ride_block(k)) return;
  Grid& map = g.grids.map_codes;
  const Grid& slots = g.grids.machine_slot_marks;
  const int r = gm.gadget_row[s], c = gm.gadget_col[s];
  // Each filled cell pushes on its own, so a deeper overlap is left faster: three solid cells in
  // this row lift the object 3 pixels in one frame. Row and column are not refreshed between the
  // pushes.
  for (int dc = 0; dc <= 4; ++dc)
    if (map.at(r + 4, c + dc) != 0) gm.gadget_y[s] -= 1;
  for (int dc = 0; dc <= 5; ++dc)
    if (map.at(r, c + dc) != 0) gm.gadget_y[s] += 1;
  if (is_ride_block(k)) {
    // Rows r - 1 and r + 6 lie just outside the block's own marks, so only other objects push
    // here.
    for (int dc = 0; dc <= 5; ++dc)
      if (slots.at(r - 1, c + dc) != 0) gm.gadget_y[s] += 1;
    for (int dc = 0; dc <= 5; ++dc)
      if (slots.at(r + 6, c + dc) != 0) gm.gadget_y[s] -= 1;
    for (int dr = 0; dr <= 5; ++dr) {
      if (map.at(r + dr, c + 4) != 0) gm.gadget_x[s] -= 2;
      if (map.at(r + dr, c + 5) != 0) gm.gadget_x[s] -= 2;
    }
    for (int dr = 0; dr <= 5; ++dr)
      if (map.at(r + dr, c) != 0) gm.gadget_x[s] += 2;
  }
  // Runs after the pushes, so a crumbling cell still shoves the object once before it is cleared.
  for (int dr = 0; dr <= 5; ++dr) {
    if (map.at(r + dr, c) == 3) map.set(r + dr, c, 0);
    if (map.at(r + dr, c + 5) == 3) map.set(r + dr, c + 5, 0);
  }
  for (int dc = 0; dc <= 5; ++dc)
    if (map.at(r + 6, c + dc) == 3) map.set(r + 6, c + dc, 0);
}

// Separates idle ride blocks from neighbours by 1 pixel for every marked row beside them. Equal
// contact on both sides cancels out.
void push_apart(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  if (!is_ride_block(gm.gadget_kind[s]) || gm.gadget_mode[s] != mode_idle) return;
  const Grid& slots = g.grids.machine_slot_marks;
  const int r = gm.gadget_row[s], c = gm.gadget_col[s];
  for (int dr = 0; dr <= 5; ++dr) {
    if (slots.at(r + dr, c + 6) != 0) gm.gadget_x[s] -= 1;
    if (slots.at(r + dr, c - 1) != 0) gm.gadget_x[s] += 1;
  }
}

void shot_test(GameState& g, int s) {
  GimmickState& gm = g.gimmicks;
  ProjectileState& pr = g.projectiles;
  const int k = gm.gadget_kind[s];
  int width = 0, height = 0;
  bool nudged = false;
  // Sets the hit box by kind; kinds that match none of these let shots through. The nudged group
  // also relies on the order of the codes.
  if (k == shaft_lift) width = 100, height = 16;
  else if (k >= square_right && k <= ride_down) width = height = 50, nudged = true;
  else if (k == sinking_platform || k == switch_block || k == toggle_shut || k == turn_block) width = height = 36;
  else return;
  for (int i = 0; i < shot_slots; ++i) {
    if (pr.shot_active[i] != 1) continue;
    // Read again for every shot, because a nudge from an earlier one has moved the object.
    // Direction 0 pushes it right, any other left, and each hit uses up its shot.
    const int x = gm.gadget_x[s], y = gm.gadget_y[s];
    if (!(x < pr.shot_x[i] && pr.shot_x[i] < x + width && y < pr.shot_y[i] && pr.shot_y[i] < y + height)) continue;
    if (nudged) gm.gadget_x[s] += pr.shot_dir[i] == 0 ? 1 : -1;
    consume_shot(g, i);
  }
}

}  // namespace

// Inside the loop the order matters: cells are computed before any grid test, the ground and
// blocked checks set the mode before motion reads it, and the pushes come after the move.
void machine_pass(GameState& g, Platform& pf) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  // Cleared once before the loop, so that whichever object carries the player can set it.
  p.riding = 0;
  for (int s = 0; s < gadget_slots; ++s) {
    // An object that has left the world at the bottom or top gives its slot back.
    if (gm.gadget_y[s] > fall_limit_y || gm.gadget_y[s] < 0) gm.gadget_kind[s] = 0;

    gm.gadget_col[s] = gm.gadget_x[s] / 8;
    gm.gadget_row[s] = gm.gadget_y[s] / 8;
    gm.gadget_timer[s] += 1;
    // The timer wraps after 150 frames, or after 50 for kinds below 20 other than shuttle_up. At 1
    // pixel a frame, a 150-frame leg covers 150 pixels.
    if (gm.gadget_timer[s] > 149) gm.gadget_timer[s] = 0;
    if (gm.gadget_kind[s] < 20 && gm.gadget_kind[s] != shuttle_up && gm.gadget_timer[s] > 49) gm.gadget_timer[s] = 0;

    int& kind = gm.gadget_kind[s];
    // Each wrap of the timer starts a new leg: square movers go right, down, left, up and round
    // again, shuttles reverse.
    if (gm.gadget_timer[s] == 0) {
      switch (kind) {
        case square_right: kind = square_down; break;
        case square_down: kind = square_left; break;
        case square_left: kind = square_up; break;
        case square_up: kind = square_right; break;
        case shuttle_up: kind = shuttle_down; break;
        case shuttle_down: kind = shuttle_up; break;
        case shuttle_right: kind = shuttle_left; break;
        case shuttle_left: kind = shuttle_right; break;
        default: break;
      }
    }

    // freeze_world gives this kind to every slot when the goal is reached; the object is then
    // shown as a short animation at its last position.
    if (kind == frozen_kind)
      draw_tile(pf, g, Sheet::hoka, 8 + g.shell.anim_phase2, gm.gadget_x[s] + g.render.camera_x,
                gm.gadget_y[s] + g.render.camera_y);
    if (is_lift(kind)) lift_step(g, pf, s);

    if (is_furniture(kind)) {
      // Riding has to be earned again by board each frame. A switch block keeps its mode so that
      // its bumped tile stays up until bump_animation ends.
      if (kind != switch_block && kind != toggle_open) gm.gadget_mode[s] = mode_idle;
      board(g, s);
      jump_stop(g, s);
      draw_furniture(g, pf, s);
      // Besides dropping the rider, the object moves down 2 pixels, away from whatever is
      // overhead.
      if (gm.gadget_mode[s] == mode_ridden && p.player_state == player_riding && head_blocked(g)) {
        knock_off(p);
        gm.gadget_y[s] += 2;
      }
      if (is_bump_block(kind)) bump_animation(gm, s);
      signals(g, pf, s);
      if (checks_ground(kind)) ground_check(g, s);
      if (is_ride_block(kind)) blocked_check(g, s);
      motion(g, s);
      solid_marks(g, s);
      push_out(g, s);
      push_apart(g, s);
    }

    // Outside the furniture branch, because the shaft lift stops shots as well.
    shot_test(g, s);
  }
}

}  // namespace tamaruke
