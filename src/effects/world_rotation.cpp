#include <cmath>

#include "core/angles.h"
#include "core/codes.h"
#include "effects/effects.h"
#include "platform/file_places.h"

namespace tamaruke {

namespace {

// Bar offsets turn by pi as the original single-precision constant, not the
// exact one: the last bits decide where a truncated point lands.
constexpr double float_pi = 3.1415927410125732;
static_assert(float_pi == static_cast<double>(3.14159265358979323846f));

constexpr char picture_file[] = "mawaru.jpg";

void turn_grids(GameState& g) {
  StageGrids& gr = g.grids;
  for (int r = 0; r <= map_rows; ++r)
    for (int c = 0; c <= map_cols; ++c) {
      gr.map_scratch.set(r, map_cols - c, gr.map_codes.at(r, c));
      gr.pickup_scratch.set(r, map_cols - c, gr.pickup_grid.at(r, c));
    }
  // Row 120 looks up scratch row -1, which lies outside the grid and reads as
  // empty: the row below the map stays clear instead of picking up whatever
  // sits next to the scratch grid.
  for (int r = 0; r <= map_rows; ++r)
    for (int c = 1; c <= map_cols; ++c) {
      gr.map_codes.set(r, c - 1, gr.map_scratch.at(map_rows - 1 - r, c));
      gr.pickup_grid.set(r, c - 1, gr.pickup_scratch.at(map_rows - 1 - r, c));
    }

  gr.body_marks.clear(0, 124, 0, 599);
  gr.machine_solid_marks.clear(0, 124, 0, 599);
  gr.machine_slot_marks.clear(0, 124, 0, 599);
  gr.walker_slot_marks.clear(0, 124, 0, 599);
}

void turn_player_and_goal(GameState& g) {
  PlayerState& p = g.player;
  p.player_x = 4784 - p.player_x;
  p.player_y = 920 - p.player_y;
  p.player_facing = p.player_facing == 0 ? 1 : 0;

  ShellState& s = g.shell;
  s.goal_x = 4700 - s.goal_x;
  s.goal_y = 860 - s.goal_y;
  s.flag_x = s.goal_x;
  s.flag_y = s.goal_y;
}

void turn_machines(GimmickState& gm) {
  for (int s = 0; s < gadget_slots; ++s) {
    int& k = gm.gadget_kind[s];
    if (k >= 9 && k <= 15) {
      gm.gadget_x[s] = 4768 - gm.gadget_x[s];
      gm.gadget_y[s] = 928 - gm.gadget_y[s];
    } else if (k >= 1 && k <= 8) {
      gm.gadget_x[s] = 4752 - gm.gadget_x[s];
      gm.gadget_y[s] = 912 - gm.gadget_y[s];
      // A ride heading right heads left in the turned world, up becomes down.
      if (k == 5) k = 6;
      else if (k == 6) k = 5;
      else if (k == 7) k = 8;
      else if (k == 8) k = 7;
    }
  }
}

// Rings are point-reflected with their carriers. Turning rings rebuild their
// centre from the carrier every frame, so negating the offsets keeps their
// shape; rings 5 and 10 keep a fixed centre and world positions in their
// offsets, which must move too, or their fireballs would keep flying about
// the old place while the hub stands elsewhere.
void turn_ring(EnemyState& e, int s) {
  e.ring_cx[s] = 4800 - e.ring_cx[s];
  e.ring_cy[s] = 960 - e.ring_cy[s];
  const bool world_points = e.enemy_ring[s] == 5 || e.enemy_ring[s] == 10;
  for (int i = 0; i < ring_points; ++i) {
    if (world_points) {
      e.ring_dx[s][i] = 4800.0 - e.ring_dx[s][i];
      e.ring_dy[s][i] = 960.0 - e.ring_dy[s][i];
    } else {
      e.ring_dx[s][i] = -e.ring_dx[s][i];
      e.ring_dy[s][i] = -e.ring_dy[s][i];
    }
    e.ring_px[s][i] = 4800.0 - e.ring_px[s][i];
    e.ring_py[s][i] = 960.0 - e.ring_py[s][i];
  }
}

void turn_enemies(EnemyState& e) {
  for (int s = 0; s < enemy_slots; ++s) {
    e.enemy_x[s] = 4782 - e.enemy_x[s];
    e.enemy_y[s] = 920 - e.enemy_y[s];
    e.enemy_fx[s] = e.enemy_x[s];
    e.enemy_fy[s] = e.enemy_y[s];
    e.enemy_col[s] = e.enemy_x[s] / 8;
    e.enemy_row[s] = e.enemy_y[s] / 8;
    e.enemy_vx[s] = -e.enemy_vx[s];
    e.enemy_vy[s] = -e.enemy_vy[s];
    turn_ring(e, s);
  }
}

void turn_projectiles(ProjectileState& pr) {
  for (int j = 0; j < shot_slots; ++j) {
    if (pr.shot_active[j] == 0) continue;
    pr.shot_x[j] = 4800 - pr.shot_x[j];
    pr.shot_y[j] = 960 - pr.shot_y[j];
    pr.shot_col[j] = pr.shot_x[j] / 8;
    pr.shot_row[j] = pr.shot_y[j] / 8;
    pr.shot_dir[j] = pr.shot_dir[j] == 0 ? 1 : 0;
  }
  for (int b = 0; b < bullet_slots; ++b) {
    if (pr.bullet_kind[b] <= 0) continue;
    pr.bullet_x[b] = 4800 - pr.bullet_x[b];
    pr.bullet_y[b] = 960 - pr.bullet_y[b];
    pr.bullet_fx[b] = pr.bullet_x[b];
    pr.bullet_fy[b] = pr.bullet_y[b];
    pr.bullet_vx[b] = -pr.bullet_vx[b];
    pr.bullet_vy[b] = -pr.bullet_vy[b];
  }
}

void turn_walkers(GimmickState& gm) {
  for (int w = 0; w < walker_slots; ++w) {
    if (gm.walker_kind[w] <= 0) continue;
    gm.walker_x[w] = 4790 - gm.walker_x[w];
    gm.walker_y[w] = 960 - gm.walker_y[w];
    gm.walker_col[w] = (gm.walker_x[w] + 4) / 8;
    gm.walker_row[w] = (gm.walker_y[w] + 4) / 8;
  }
}

void turn_bars(GimmickState& gm) {
  const double a = -float_pi;
  const double cs = std::cos(a), sn = std::sin(a);
  for (int s = 0; s < bar_slots; ++s) {
    for (int k = 0; k <= 14; ++k) {
      gm.bar_pivot_x[s][k] = 4784 - gm.bar_pivot_x[s][k];
      gm.bar_pivot_y[s][k] = 944 - gm.bar_pivot_y[s][k];
      const double dx = gm.bar_dx[s][k], dy = gm.bar_dy[s][k];
      gm.bar_rx[s][k] = dx * cs - dy * sn;
      gm.bar_ry[s][k] = dy * cs + dx * sn;
      gm.bar_dx[s][k] = gm.bar_rx[s][k];
      gm.bar_dy[s][k] = gm.bar_ry[s][k];
      gm.bar_point_x[s][k] = static_cast<int>(gm.bar_pivot_x[s][k] + gm.bar_dx[s][k]);
      gm.bar_point_y[s][k] = static_cast<int>(gm.bar_pivot_y[s][k] + gm.bar_dy[s][k]);
    }
    if (gm.bar_kind[s] == 6) gm.bar_arm[s] = (gm.bar_arm[s] + 2) % 4;
  }
}

void turn_world(GameState& g) {
  turn_grids(g);
  turn_player_and_goal(g);
  turn_machines(g.gimmicks);
  turn_enemies(g.enemies);
  turn_projectiles(g.projectiles);
  turn_walkers(g.gimmicks);
  turn_bars(g.gimmicks);
}

}  // namespace

void world_rotation_pass(GameState& g, Platform& pf) {
  EffectsState& fx = g.effects;
  if (fx.turn_phase == 1) {
    // The picture is this frame's world: the display was left out above.
    // A scratch file of the player's, never the shipped data; the path is
    // built on the first turn only.
    const char* path = user_file(picture_file).c_str();
    pf.save_screen(0, 0, 640, 480, path);
    fx.turn_image = pf.load_image(path);
    fx.turn_phase = 2;
    fx.world_turned = 1 - fx.world_turned;
    return;  // the picture starts turning with the next frame
  }
  if (fx.turn_phase == 2) {
    fx.turn_angle += 4;
    if (fx.turn_angle > 179) {
      fx.turn_angle = 180;
      fx.turn_phase = 3;
    }
    pf.draw_image_rotated(320, 240, 320, 240, 1.0, radians(fx.turn_angle), fx.turn_image, 1, 0);
  }
  if (fx.turn_phase == 3) {
    turn_world(g);
    fx.turn_angle = 0;
    fx.turn_phase = 0;
  }
}

}  // namespace tamaruke
