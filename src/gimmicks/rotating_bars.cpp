/*
 * Moves, draws and hit-tests objects built from points that circle a pivot. bar_pass first lets
 * touch_test compare the player with the stored points of every slot, then hands each slot to the
 * routine for its kind, which turns, places and draws the points. Platforms and turnstiles also
 * write marks into the stage grids; these fade unless rewritten, so the pass has to run each
 * frame. bar_switch_step is a separate entry that reverses turning platforms and starts turnstile
 * quarter turns, which later bar_pass calls carry out.
 */
#include "core/angles.h"
#include "core/codes.h"
#include "core/draw.h"
#include "gimmicks/gimmicks.h"

namespace tamaruke {

namespace {

constexpr int fire_bar_points = 15;
constexpr int turnstile_points = 8;

// Turns one point's offset about the pivot; positive degrees turn clockwise on screen.
void turn(GimmickState& gm, int s, int k, double degrees) {
  Turn(radians(degrees)).apply(gm.bar_dx[s][k], gm.bar_dy[s][k]);
}

// The offset keeps its fraction and only the resulting point is cut to whole pixels, so steps as
// small as 0.02 degrees still add up over many frames.
void place(GimmickState& gm, int s, int k) {
  gm.bar_point_x[s][k] = static_cast<int>(gm.bar_pivot_x[s][k] + gm.bar_dx[s][k]);
  gm.bar_point_y[s][k] = static_cast<int>(gm.bar_pivot_y[s][k] + gm.bar_dy[s][k]);
}

void place_and_cell(GimmickState& gm, int s, int k) {
  place(gm, s, k);
  gm.bar_cell_col[s][k] = gm.bar_point_x[s][k] / 8;
  gm.bar_cell_row[s][k] = gm.bar_point_y[s][k] / 8;
}

void draw_point(Platform& pf, const GameState& g, int tile, int s, int k) {
  const GimmickState& gm = g.gimmicks;
  draw_tile(pf, g, Sheet::hoka, tile, gm.bar_point_x[s][k] + g.render.camera_x,
            gm.bar_point_y[s][k] + g.render.camera_y);
}

// Callers test hurt_timer == 0 first, so the 20 set here keeps the remaining points of the same
// bar from taking another life in that frame.
void hurt(PlayerState& p, int bounce) {
  p.life -= 1;
  p.hurt_timer = 20;
  p.bounce_frames = bounce;
}

// The two rows of cells under a platform point that the player stands on.
// Rocking platforms put their outer lower cells into the machine grids.
void mark_platform(GameState& g, int s, int k, bool rocking) {
  StageGrids& gr = g.grids;
  const int c = g.gimmicks.bar_cell_col[s][k], r = g.gimmicks.bar_cell_row[s][k];
  // grid_upkeep lowers this value by one per call inside the view (2, 1, 0), so a mark outlives
  // the upkeep between two frames but is gone soon after the platform moves on.
  gr.platform_solid_marks.set(r + 1, c, 2);
  gr.platform_marks.set(r + 1, c, 9999);
  if (k >= 1) {
    gr.platform_solid_marks.set(r + 1, c + 1, 2);
    gr.platform_marks.set(r + 1, c + 1, 9999);
  }
  gr.platform_solid_marks.set(r + 2, c, 2);
  gr.platform_marks.set(r + 2, c, 9999);
  if (k >= 1) {
    if (rocking) {
      gr.machine_solid_marks.set(r + 2, c + 1, 2);
      gr.machine_slot_marks.set(r + 2, c + 1, 9999);
    } else {
      gr.platform_solid_marks.set(r + 2, c + 1, 2);
      gr.platform_marks.set(r + 2, c + 1, 9999);
    }
  }
}

void draw_platform_point(Platform& pf, const GameState& g, int s, int k) {
  const int a = g.shell.anim_phase;
  draw_point(pf, g, k == 0 ? 60 : (g.gimmicks.bar_touch[s] > 0 ? 140 + a : 120 + a), s, k);
}

// Uses the point positions of the previous frame.
void touch_test(GameState& g) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  gm.bar_touched_any = 0;
  for (int s = 0; s < bar_slots; ++s) {
    // The timer runs down once per point index, 17 steps a frame while untouched.
    for (int k = 0; k <= 16; ++k) {
      // A touch at point 1 alone sets 80 and the 15 later steps leave 65; untouched frames then
      // give 48, 31, 14 and 0, so the bar still counts as touched for three more frames.
      if (gm.bar_touch[s] > 0) gm.bar_touch[s] -= 1;
      if (k < 1 || k > 14) continue;
      const int x = gm.bar_point_x[s][k], y = gm.bar_point_y[s][k];
      if (p.player_x - 18 < x && x < p.player_x + 23 && p.player_y - 19 < y && y < p.player_y + 48) {
        gm.bar_touch[s] = 80;
        gm.bar_touched_any = 1;
        if (gm.bar_spin[s] > 0) p.hurt_timer = 20;  // a blink, no life lost
      }
    }
  }
}

void fire_bar(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  const double step = gm.bar_kind[s] == bar::fire_bar_cw ? 1.0 : -1.0;
  for (int k = 0; k < fire_bar_points; ++k) {
    turn(gm, s, k, step);
    place(gm, s, k);
    draw_point(pf, g, k == 0 ? 60 : 148 + g.shell.anim_phase, s, k);
    const int x = gm.bar_point_x[s][k], y = gm.bar_point_y[s][k];
    if (x - 20 < p.player_x && p.player_x < x + 20 && y - 40 < p.player_y && p.player_y < y + 20 &&
        p.hurt_timer == 0)
      hurt(p, 10);
  }
}

void spiked_ball(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
  const double step = gm.bar_kind[s] == bar::ball_cw ? 0.5 : -0.5;
  for (int k = 0; k < fire_bar_points; ++k) {
    turn(gm, s, k, step);
    place(gm, s, k);
    draw_point(pf, g, 2, s, k);
    if (k != fire_bar_points - 1) continue;
    // Only the ball at the end of the chain hurts.
    const int bx = gm.bar_point_x[s][k] - 8, by = gm.bar_point_y[s][k] - 8;
    // For a ball these two hold the pixel corner of its sprite, not a grid cell as place_and_cell
    // stores.
    gm.bar_cell_col[s][k] = bx;
    gm.bar_cell_row[s][k] = by;
    draw_tile(pf, g, Sheet::obu, 123, bx + g.render.camera_x, by + g.render.camera_y);
    if (bx - 31 < p.player_x && p.player_x < bx + 31 && by - 41 < p.player_y && p.player_y < by + 41 &&
        p.hurt_timer == 0)
      hurt(p, 2);
  }
  // Drawn after the loop so that the hub covers the chain tile already drawn at point 0.
  draw_point(pf, g, 60, s, 0);
}

void turning_platform(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  const bool kind5 = gm.bar_kind[s] == bar::turning_platform_back;
  // Someone on it makes it creep back the other way.
  const double step = gm.bar_touch[s] < 1 ? (kind5 ? -0.5 : 0.5) : (kind5 ? 0.02 : -0.02);
  for (int k = 0; k < fire_bar_points; ++k) {
    turn(gm, s, k, step);
    place_and_cell(gm, s, k);
    mark_platform(g, s, k, false);
    draw_platform_point(pf, g, s, k);
  }
}

void rocking_platform(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  // It holds still in any frame where the player touches any rotating object.
  const bool moving = gm.bar_touched_any == 0;
  if (moving) {
    gm.bar_arm[s] += 1;
    // bar_arm is a frame counter here, whereas a turnstile uses it as its rest position. A full
    // phase lasts 1501 moving frames, about 600 degrees at 0.4 each.
    if (gm.bar_arm[s] > 1500) {
      gm.bar_arm[s] = 0;
      gm.bar_phase[s] = gm.bar_phase[s] >= 3 ? 0 : gm.bar_phase[s] + 1;
    }
  }
  const int phase = gm.bar_phase[s];
  // Phases 0 to 3 turn +, -, -, +, so the platform swings out, back, out the other way and back,
  // and a whole cycle adds up to zero.
  const double step = (phase == 0 || phase == 3) ? 0.4 : -0.4;
  for (int k = 0; k < fire_bar_points; ++k) {
    if (moving) turn(gm, s, k, step);
    place_and_cell(gm, s, k);
    mark_platform(g, s, k, true);
    draw_platform_point(pf, g, s, k);
  }
}

void turnstile(GameState& g, Platform& pf, int s) {
  GimmickState& gm = g.gimmicks;
  StageGrids& gr = g.grids;
  // The unturned offset (10k, 10k) points down and right at 45 degrees, so these turns leave the
  // arm pointing right, up, left and down for bar_arm 0 to 3.
  static constexpr double rest_degrees[4] = {-45.0, -135.0, -225.0, 45.0};
  for (int k = 0; k < turnstile_points; ++k) {
    if (gm.bar_spin[s] == 0) {
      const int arm = gm.bar_arm[s];
      gm.bar_dx[s][k] = gm.bar_dy[s][k] = 10.0 * k;
      turn(gm, s, k, rest_degrees[arm >= 0 && arm < 4 ? arm : 0]);
    } else {
      // The pivot counts the quarter turn down before the arm moves.
      if (k == 0) gm.bar_spin[s] -= 1;
      // From a spin of 16 the outer points turn in 15 frames, 15 * 6 = 90 degrees. In the 16th,
      // point 0 brings the spin to 0 and the other points take the rest branch, which rebuilds
      // them exactly and drops any rounding error.
      turn(gm, s, k, -6.0);
    }
    place_and_cell(gm, s, k);
    const int c = gm.bar_cell_col[s][k], r = gm.bar_cell_row[s][k];
    gr.platform_solid_marks.set(r + 1, c, 2);
    gr.platform_marks.set(r + 1, c, 9999);
    gr.platform_solid_marks.set(r + 1, c + 1, 2);
    gr.platform_marks.set(r + 1, c + 1, 9999);
    const int a = g.shell.anim_phase;
    draw_point(pf, g, k == 0 ? 60 : (gm.bar_touch[s] > 0 ? 220 + a : 240 + a), s, k);
  }
}

}  // namespace

void bar_switch_step(GameState& g) {
  GimmickState& gm = g.gimmicks;
  for (int s = 0; s < bar_slots; ++s) {
    int& kind = gm.bar_kind[s];
    if (kind == bar::turnstile_arm && gm.bar_spin[s] == 0) {
      // The target position is stored at once and bar_spin then animates towards it. A turnstile
      // still turning fails the test above and ignores the request.
      gm.bar_arm[s] = (gm.bar_arm[s] + 1) % 4;
      gm.bar_spin[s] = 16;
    } else if (kind == bar::turning_platform_back) {
      kind = bar::turning_platform;
    } else if (kind == bar::turning_platform) {
      kind = bar::turning_platform_back;
    }
  }
}

void bar_pass(GameState& g, Platform& pf) {
  GimmickState& gm = g.gimmicks;
  // Has to finish for all slots before the loop, because rocking platforms read the shared
  // bar_touched_any.
  touch_test(g);
  for (int s = 0; s < bar_slots; ++s) {
    switch (gm.bar_kind[s]) {
      case bar::fire_bar_cw:
      case bar::fire_bar_ccw:
        fire_bar(g, pf, s);
        break;
      case bar::ball_cw:
      case bar::ball_ccw:
        spiked_ball(g, pf, s);
        break;
      case bar::turning_platform_back:
      case bar::turning_platform:
        turning_platform(g, pf, s);
        break;
      case bar::turnstile_arm:
        turnstile(g, pf, s);
        break;
      case bar::rocking_platform:
        rocking_platform(g, pf, s);
        break;
      case frozen_kind:
        // Frozen points are drawn where they last stood; nothing turns them or renews their grid
        // marks.
        for (int k = 0; k < fire_bar_points; ++k) draw_point(pf, g, 28 + g.shell.anim_phase2, s, k);
        break;
      default:
        break;
    }
  }
}

}  // namespace tamaruke
