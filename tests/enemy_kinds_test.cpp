#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "enemies/enemy_steps.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;

// The per-kind movement called directly on slots set up in code. step() runs
// one enemy's frame in the enemy pass's order from the cell position on, with
// small stand-ins for the pass's own pieces: the free-slot reset, the timer
// step, the plain walk and the firing clock. Push-outs, turning, ground rules
// and the mutual bump are left out, so the paths below are the kinds' own.
class EnemyKinds : public ::testing::Test, protected LoggedGame {
 protected:
  void SetUp() override {
    for (Grid* grid : {&g.grids.map_codes, &g.grids.body_marks, &g.grids.machine_solid_marks,
                       &g.grids.machine_slot_marks})
      grid->clear(0, grid_rows - 1, 0, grid_cols - 1);
    for (int s = 0; s < enemy_slots; ++s) e.enemy_kind[s] = e.enemy_move[s] = e.enemy_down[s] = e.enemy_ring[s] = 0;
    for (int b = 0; b < bullet_slots; ++b) g.projectiles.bullet_kind[b] = 0;
    g.projectiles.fire_sound_request_2 = 0;
    g.shell.tick22 = 0;
    g.boss.boss_type = -1;
    p.player_x = 5000;  // far away unless a test brings the player in
    p.player_y = 100;
    p.kills = 0;
  }

  // A fresh enemy as a spawn leaves it, its firing clock far from wrapping.
  void place(int s, int kind, int x, int y) {
    e.enemy_kind[s] = e.enemy_move[s] = kind;
    e.enemy_down[s] = 0;
    e.enemy_x[s] = x;
    e.enemy_y[s] = y;
    e.enemy_fx[s] = x;
    e.enemy_fy[s] = y;
    e.enemy_vx[s] = e.enemy_vy[s] = 0;
    e.enemy_dir[s] = 0;
    e.enemy_timer[s] = e.enemy_count[s] = e.enemy_jump[s] = e.enemy_fade[s] = 0;
    e.enemy_clock[s] = 50;
    e.enemy_crush[s] = 10;
    e.enemy_ring[s] = 1;
  }
  void fill(Grid& grid, int r0, int c0, int r1, int c1, int code = 1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) grid.set(r, c, code);
  }
  void fill(int r0, int c0, int r1, int c1, int code = 1) { fill(g.grids.map_codes, r0, c0, r1, c1, code); }

  void step(int s) {
    if (e.enemy_kind[s] == 0) e.enemy_x[s] = e.enemy_y[s] = 0;
    e.enemy_col[s] = e.enemy_x[s] / 8;
    e.enemy_row[s] = e.enemy_y[s] / 8;
    ring_emitter_trigger(g, s);
    if (e.enemy_down[s] == 0) {
      kind_steps_before_timer(g, s);
      if (e.enemy_count[s] == 0) {
        e.enemy_timer[s] += 1;
        if (e.enemy_move[s] == 5 && e.enemy_timer[s] > 30) e.enemy_timer[s] = 0;
      }
      kind_steps_after_timer(g, s);
      kind_steps_before_walk(g, s);
      const int m = e.enemy_move[s];
      const bool walks = !(m == 4 || m == 10 || m == 17 || m == 19 || m == 20 || (m >= 41 && m <= 46) || m == 71 || m == 72);
      if (walks && e.enemy_dir[s] == 0) e.enemy_x[s] -= 1;
      if (walks && e.enemy_dir[s] == 1) e.enemy_x[s] += 1;
      kind_steps_after_walk(g, s);
    }
    e.enemy_clock[s] += 1;
    if (e.enemy_clock[s] > 240) e.enemy_clock[s] = 0;
  }
  void steps(int s, int n) {
    for (int f = 0; f < n; ++f) step(s);
  }
  double speed(int s) const { return std::hypot(e.enemy_vx[s], e.enemy_vy[s]); }

  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
};

// Lengths of the runs of equal sign in a sequence of per-frame moves.
std::vector<int> run_lengths(const std::vector<int>& moves) {
  std::vector<int> runs;
  for (size_t i = 0; i < moves.size(); ++i) {
    if (i == 0 || (moves[i] > 0) != (moves[i - 1] > 0)) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

TEST_F(EnemyKinds, BouncerTurnsAtItsHeightLimitsOrWhereHeadAndFeetMeetTheMap) {
  const struct {
    const char* name;
    int ceiling_row, floor_row;
    int top, bottom;
  } cases[] = {
      // Open air: turns below y 80 and beyond fall_limit_y - 150 (830).
      {"open air", -1, -1, 77, 832},
      // Its top row in the ceiling row 20; the row under its feet (r+5) reaching row 60.
      {"ceiling and floor", 20, 60, 163, 444},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    if (k.ceiling_row >= 0) fill(k.ceiling_row, 0, k.ceiling_row, 200);
    if (k.floor_row >= 0) fill(k.floor_row, 0, k.floor_row + 1, 200);
    place(1, 4, 800, 300);
    int top = 10000, bottom = -1, turns = 0;
    for (int f = 0; f < 1200; ++f) {
      const int y0 = e.enemy_y[1], d0 = e.enemy_dir[1];
      step(1);
      const int dy = e.enemy_y[1] - y0;
      // 2 px a frame either way; the turning frame at the top adds the sinking
      // step's -1, the one at the bottom keeps the last +3.
      ASSERT_TRUE(dy == -2 || dy == 2 || dy == -3 || dy == 3) << f << " dy " << dy;
      if (e.enemy_dir[1] != d0) ++turns;
      top = std::min(top, e.enemy_y[1]);
      bottom = std::max(bottom, e.enemy_y[1]);
      EXPECT_EQ(e.enemy_x[1], 800);
    }
    EXPECT_EQ(top, k.top);
    EXPECT_EQ(bottom, k.bottom);
    EXPECT_GE(turns, 3);
  }
}

TEST_F(EnemyKinds, HomingKindsReAimOnTheirOwnPeriods) {
  const struct {
    int kind;
    int frames;
    std::vector<int> aims;  // frames (from 1) in which the velocity changes
    double speed;
  } cases[] = {
      {5, 100, {1, 32, 63, 94}, 2.0},
      {43, 40, {1, 7, 13, 19, 25, 31, 37}, 8.0},  // more than 600 px from the player
      {71, 400, {1, 142, 383}, 2.0},             // clock 100: wraps to 0 after 141 frames
      {44, 300, {1}, 2.0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    p.player_x = 4000;
    p.player_y = 500;
    place(1, k.kind, 1000, 400);
    e.enemy_clock[1] = 100;
    // Kind 5 is not spared the plain walk, which moves it 1 px left for the
    // rest of each frame; the next flight step starts from the precise position.
    const int walk = k.kind == 5 ? -1 : 0;
    std::vector<int> aims;
    for (int f = 1; f <= k.frames; ++f) {
      const double vx = e.enemy_vx[1], vy = e.enemy_vy[1];
      const double fx0 = e.enemy_fx[1];
      step(1);
      if (e.enemy_vx[1] != vx || e.enemy_vy[1] != vy) {
        aims.push_back(f);
        EXPECT_NEAR(speed(1), k.speed, 1e-9) << f;
      }
      EXPECT_GT(e.enemy_fx[1], fx0) << f;  // always closing in
      EXPECT_EQ(e.enemy_x[1], static_cast<int>(e.enemy_fx[1]) + walk);
      EXPECT_EQ(e.enemy_y[1], static_cast<int>(e.enemy_fy[1]));
      EXPECT_EQ(e.enemy_count[1], 0);
    }
    EXPECT_EQ(aims, k.aims);
  }
}

TEST_F(EnemyKinds, HomingKindsBackOffInsideTheNearWindowReAimingEveryFrame) {
  const struct {
    int kind;
    double speed;
  } cases[] = {{5, 2.0}, {71, 2.0}, {43, 1.0}, {46, 4.0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    // 250 px left of it: inside the window (which reaches 280 px to the left).
    place(1, k.kind, 1000, 400);
    p.player_x = 750;
    p.player_y = 400;
    int back_frames = 0;
    for (int f = 0; f < 40 && e.enemy_x[1] < p.player_x + 280; ++f) {
      const double fx0 = e.enemy_fx[1];
      const double vx = e.enemy_vx[1];
      step(1);
      ++back_frames;
      EXPECT_EQ(e.enemy_count[1], 1);
      EXPECT_EQ(e.enemy_timer[1], 0);
      EXPECT_NE(e.enemy_vx[1], vx);  // a fresh aim each frame
      EXPECT_NEAR(speed(1), k.speed, 1e-9);
      EXPECT_GT(e.enemy_fx[1], fx0);  // moving away from the player
    }
    EXPECT_GE(e.enemy_x[1], p.player_x + 280);
    EXPECT_NEAR(back_frames, 30 / k.speed, 1.0);
    // Out of the window: the next test sends it back at the player.
    const double fx0 = e.enemy_fx[1];
    step(1);
    EXPECT_EQ(e.enemy_count[1], 0);
    EXPECT_LT(e.enemy_fx[1], fx0);
    EXPECT_EQ(e.enemy_timer[1], 1);
  }
}

TEST_F(EnemyKinds, Kind44NeverBacksOffAndFliesStraightOnItsFirstAim) {
  place(1, 44, 1000, 400);
  p.player_x = 900;  // inside the near window
  p.player_y = 500;
  step(1);
  const double vx = e.enemy_vx[1], vy = e.enemy_vy[1];
  EXPECT_NEAR(speed(1), 2.0, 1e-9);
  EXPECT_LT(vx, 0);
  EXPECT_GT(vy, 0);
  p.player_x = 3000;  // the player moves away: it keeps its course
  for (int f = 2; f <= 200; ++f) {
    step(1);
    ASSERT_EQ(e.enemy_vx[1], vx);
    ASSERT_EQ(e.enemy_vy[1], vy);
    EXPECT_EQ(e.enemy_count[1], 0);
  }
  EXPECT_NEAR(e.enemy_fx[1], 1000 + 200 * vx, 1e-6);
  EXPECT_NEAR(e.enemy_fy[1], 400 + 200 * vy, 1e-6);
  EXPECT_EQ(e.enemy_x[1], static_cast<int>(e.enemy_fx[1]));
}

TEST_F(EnemyKinds, Kind43SpeedGrowsWithHorizontalDistanceAndCloseInKeepsItsCourse) {
  const struct {
    int dx, dy;
    double speed;  // 0: the old velocity stays
  } cases[] = {
      {-250, 0, 1}, {250, 0, 1}, {301, 0, 2}, {351, 0, 3}, {401, 0, 4}, {-451, 0, 5},
      {501, 0, 6},  {551, 0, 7}, {601, 0, 8}, {1500, 0, 8}, {300, 0, 1}, {150, 250, 1},
      {150, -200, 1}, {150, 199, 0}, {-199, 150, 0}, {0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
    SetUp();
    place(1, 43, 2000, 500);
    e.enemy_vx[1] = 0.3;
    e.enemy_vy[1] = -0.4;
    p.player_x = 2000 + k.dx;
    p.player_y = 500 + k.dy;
    step(1);
    if (k.speed == 0) {
      EXPECT_EQ(e.enemy_vx[1], 0.3);
      EXPECT_EQ(e.enemy_vy[1], -0.4);
    } else {
      EXPECT_NEAR(speed(1), k.speed, 1e-9);
      EXPECT_EQ(e.enemy_vx[1] > 0, k.dx > 0);
    }
  }
}

TEST_F(EnemyKinds, Kind46ChargesFor121FramesAnd484PixelsThenPauses41Frames) {
  place(1, 46, 3000, 500);
  p.player_x = 200;
  p.player_y = 300;
  std::vector<int> moving;
  std::vector<std::pair<double, double>> starts;
  bool was_moving = false;
  double fx = e.enemy_fx[1], fy = e.enemy_fy[1];
  for (int f = 0; f < 2 * (121 + 41) + 10; ++f) {
    step(1);
    const bool moved = e.enemy_fx[1] != fx || e.enemy_fy[1] != fy;
    if (moved && !was_moving) starts.push_back({fx, fy});
    if (!moved && was_moving) {
      const auto [x0, y0] = starts.back();
      EXPECT_NEAR(std::hypot(fx - x0, fy - y0), 484.0, 1e-6);
      EXPECT_EQ(e.enemy_count[1], 2);
    }
    moving.push_back(moved ? 1 : -1);
    was_moving = moved;
    fx = e.enemy_fx[1];
    fy = e.enemy_fy[1];
  }
  const std::vector<int> runs = run_lengths(moving);
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[0], 121);
  EXPECT_EQ(runs[1], 41);
  EXPECT_EQ(runs[2], 121);
  EXPECT_EQ(runs[3], 41);
  EXPECT_EQ(e.enemy_count[1], 0);
  EXPECT_NEAR(speed(1), 4.0, 1e-9);
}

TEST_F(EnemyKinds, Kind5BouncesWhileInsideTheMapAndHomesAgainOnItsWayDown) {
  const struct {
    const char* name;
    bool machine;    // the floor is a machine object's solid marks, not map cells
    int ceiling_row;  // -1: none, it turns below y 80
  } cases[] = {{"map floor", false, -1}, {"machine floor", true, -1}, {"map floor, ceiling", false, 20}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    fill(k.machine ? g.grids.machine_solid_marks : g.grids.map_codes, 60, 80, 61, 120);
    if (k.ceiling_row >= 0) fill(k.ceiling_row, 80, k.ceiling_row, 120);
    place(1, 5, 800, 300);
    p.player_x = 800;
    p.player_y = 1100;  // straight below, out of the near window
    int f = 0;
    for (; f < 300 && e.enemy_move[1] == 5; ++f) step(1);
    ASSERT_EQ(e.enemy_move[1], 4);
    // Switched in the frame in which its fourth row below the top (r+4) reached row 60.
    EXPECT_EQ(e.enemy_row[1] + 4, 60);
    EXPECT_EQ(e.enemy_dir[1], 0);
    int start_row = 0;
    for (; f < 600 && e.enemy_move[1] == 4; ++f) {
      const int y0 = e.enemy_y[1], d0 = e.enemy_dir[1];
      start_row = y0 / 8;
      step(1);
      if (e.enemy_move[1] == 4 && d0 == 0 && e.enemy_dir[1] == 0) {
        EXPECT_EQ(e.enemy_y[1] - y0, -2);
      }
    }
    ASSERT_EQ(e.enemy_move[1], 5);
    if (k.ceiling_row >= 0) {
      // Its head met the ceiling row and turned it down; while that row is
      // still its top row the map test sends it straight back to bouncing,
      // so it homes again once its head is one row lower.
      EXPECT_EQ(start_row, k.ceiling_row + 1);
    } else {
      EXPECT_LT(e.enemy_y[1], 90);
    }
    // Position taken over at the switch and flown on from there, downwards again.
    EXPECT_EQ(e.enemy_dir[1], 1);
    EXPECT_EQ(e.enemy_x[1], static_cast<int>(e.enemy_fx[1]) + 1);  // and walked 1 px by its direction
    EXPECT_EQ(e.enemy_y[1], static_cast<int>(e.enemy_fy[1]));
    EXPECT_GT(e.enemy_vy[1], 0);
    const int y0 = e.enemy_y[1];
    steps(1, 40);
    EXPECT_EQ(e.enemy_move[1], 5);
    EXPECT_GT(e.enemy_y[1], y0 + 60);
  }
}

TEST_F(EnemyKinds, Kind71IsBroughtDownByTwoCellsOfTheMapWithoutAKill) {
  const struct {
    int dr, dc;
    bool downed;
  } cases[] = {{3, 2, true}, {4, 1, true}, {3, 1, false}, {4, 2, false}, {5, 2, false}, {0, 0, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dr << "," << k.dc);
    SetUp();
    place(1, 71, 800, 400);  // cell (50, 100)
    g.grids.map_codes.set(50 + k.dr, 100 + k.dc, 1);
    step(1);
    EXPECT_EQ(e.enemy_down[1], k.downed ? 1 : 0);
    EXPECT_EQ(e.enemy_kind[1], 71);
    EXPECT_EQ(p.kills, 0);
  }
}

TEST_F(EnemyKinds, RiserBecomesAHomingKind71After150FramesAndFliesOnFromWhereItRose) {
  place(1, 72, 800, 700);
  e.enemy_fx[1] = e.enemy_fy[1] = 0;  // stale: the change takes the position over
  for (int f = 1; f < 150; ++f) {
    step(1);
    ASSERT_EQ(e.enemy_kind[1], 72) << f;
    EXPECT_EQ(e.enemy_timer[1], 2 * f);
    EXPECT_EQ(e.enemy_y[1], 700 - 2 * f);
    EXPECT_EQ(e.enemy_x[1], 800);
  }
  step(1);
  EXPECT_EQ(e.enemy_kind[1], 71);
  EXPECT_EQ(e.enemy_move[1], 71);
  EXPECT_EQ(e.enemy_timer[1], 0);
  EXPECT_EQ(e.enemy_y[1], 400);
  EXPECT_EQ(e.enemy_fx[1], 800);
  EXPECT_EQ(e.enemy_fy[1], 400);
  EXPECT_EQ(e.enemy_vx[1], 0);
  // Next frame: its first aim, and off it goes from there towards the player.
  step(1);
  EXPECT_NEAR(speed(1), 2.0, 1e-9);
  EXPECT_NEAR(e.enemy_fx[1], 800 + e.enemy_vx[1], 1e-9);
  EXPECT_NEAR(e.enemy_fy[1], 400 + e.enemy_vy[1], 1e-9);
}

TEST_F(EnemyKinds, Kind8DriftsOnA26FrameCourseAndCourseZeroIsTheFirst) {
  place(1, 8, 2000, 500);
  std::set<int> seen;
  for (int f = 1; f <= 26 * 40; ++f) {
    const int x0 = e.enemy_x[1], y0 = e.enemy_y[1], d0 = e.enemy_dir[1];
    step(1);
    const int d = e.enemy_dir[1];
    if (f % 26 == 0) {
      EXPECT_GE(d, 1);
      EXPECT_LE(d, 6);
      seen.insert(d);
    } else {
      ASSERT_EQ(d, d0) << f;
    }
    if (f < 26) {
      ASSERT_EQ(d, 0);
    }
    int dx = 0, dy = 0;
    switch (d) {
      case 0: dx = -1; break;
      case 1: dx = 1; break;
      case 2: dx = -1, dy = -1; break;
      case 3: dx = -1, dy = 1; break;
      case 4: dx = 1, dy = -1; break;
      case 5: dx = 1, dy = 1; break;
      case 6: dx = p.player_x < x0 ? -1 : 1, dy = p.player_y < y0 ? -1 : 1; break;
    }
    ASSERT_EQ(e.enemy_x[1] - x0, dx) << f << " course " << d;
    ASSERT_EQ(e.enemy_y[1] - y0, dy) << f << " course " << d;
  }
  EXPECT_GE(seen.size(), 5u);
}

TEST_F(EnemyKinds, Kind8FleesUpFromANearPlayerDroppingDiggersOnlyIntoEmptyCells) {
  place(1, 8, 2000, 800);
  // Every other row of the band it flies over is already taken.
  for (int r = 0; r < 130; r += 2) fill(r, 200, r, 300, 3);
  int drops = 0, skipped = 0;
  for (int f = 1; f <= 120; ++f) {
    p.player_x = e.enemy_x[1] + 50;  // the player keeps up, close on its right
    p.player_y = e.enemy_y[1] + 20;
    const int x0 = e.enemy_x[1], y0 = e.enemy_y[1];
    const int r = y0 / 8 + 6, c = x0 / 8 + 2;
    const int before = g.grids.map_codes.at(r, c);
    step(1);
    EXPECT_EQ(e.enemy_dir[1], 7);
    EXPECT_EQ(e.enemy_x[1] - x0, -3);
    EXPECT_EQ(e.enemy_y[1] - y0, -3);
    if (e.enemy_timer[1] % 10 == 0 && before == 0) {
      EXPECT_EQ(g.grids.map_codes.at(r, c), 200) << f;
      ++drops;
    } else {
      EXPECT_EQ(g.grids.map_codes.at(r, c), before) << f;
      if (e.enemy_timer[1] % 10 == 0) ++skipped;
    }
  }
  EXPECT_GE(drops, 5);
  EXPECT_GE(skipped, 5);
  // The timer grows by 2 and wraps after 50: six drop frames per 26, 27 in 120 frames.
  EXPECT_EQ(drops + skipped, 27);
}

TEST_F(EnemyKinds, Kind8FleesOnlyFromAPlayerStrictlyInsideItsZone) {
  const struct {
    int dx, dy;  // player relative to the enemy
    bool flees;
  } cases[] = {{99, 0, true},  {100, 0, false}, {-99, 0, true},  {-100, 0, false},
               {0, 119, true}, {0, 120, false}, {0, -119, true}, {0, -120, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
    SetUp();
    place(1, 8, 2000, 500);
    p.player_x = 2000 + k.dx;
    p.player_y = 500 + k.dy;
    step(1);
    EXPECT_EQ(e.enemy_dir[1], k.flees ? 7 : 0);
    EXPECT_EQ(e.enemy_y[1], k.flees ? 497 : 500);
  }
}

TEST_F(EnemyKinds, Kind10RisesToTheCeilingDivesOnThePlayerAndClimbsBack) {
  fill(60, 0, 60, 150);     // ceiling
  fill(100, 0, 101, 150);   // ground
  place(1, 10, 400, 600);
  p.player_x = 600;
  p.player_y = 752;
  // Up 1 px a frame until its head row (r-1) is the ceiling row: y 495 is row 61.
  for (int f = 1; f <= 105; ++f) {
    step(1);
    ASSERT_EQ(e.enemy_dir[1], 0);
    ASSERT_EQ(e.enemy_y[1], 600 - f);
  }
  EXPECT_EQ(e.enemy_x[1], 400);
  // Then diagonally down towards the player's side...
  step(1);
  EXPECT_EQ(e.enemy_dir[1], 3);
  EXPECT_EQ(e.enemy_x[1], 401);
  EXPECT_EQ(e.enemy_y[1], 496);
  int f = 0;
  while (e.enemy_dir[1] == 3 && f++ < 400) step(1);
  // ... until the player is within 30 px of its x: the drop starts in the same frame.
  EXPECT_EQ(e.enemy_dir[1], 4);
  EXPECT_EQ(e.enemy_x[1], 571);
  EXPECT_EQ(e.enemy_y[1], 672);
  std::vector<int> drop_ys;
  while (e.enemy_dir[1] == 4 && f++ < 400) {
    step(1);
    drop_ys.push_back(e.enemy_y[1]);
  }
  // 6 px a frame; the frame its rows r+5..r+7 reach the ground it lands and climbs 2.
  const std::vector<int> expected = {678, 684, 690, 696, 702, 708, 714, 720, 726, 732, 738, 744, 748};
  EXPECT_EQ(drop_ys, expected);
  EXPECT_EQ(e.enemy_dir[1], 5);
  EXPECT_EQ(e.enemy_x[1], 571);
  // The player walks away to the left: it climbs 2 px a frame back to the ceiling.
  p.player_x = 100;
  int y0 = e.enemy_y[1];
  while (e.enemy_dir[1] == 5 && f++ < 800) {
    step(1);
    if (e.enemy_dir[1] == 5) {
      ASSERT_EQ(e.enemy_y[1], y0 - 2);
    }
    y0 = e.enemy_y[1];
  }
  // At y 494 (row 61) the ceiling turns it: down and left this time.
  EXPECT_EQ(e.enemy_dir[1], 2);
  EXPECT_EQ(e.enemy_y[1], 495);
  EXPECT_EQ(e.enemy_x[1], 570);
  step(1);
  EXPECT_EQ(e.enemy_x[1], 569);
  EXPECT_EQ(e.enemy_y[1], 496);
}

TEST_F(EnemyKinds, Kind10MoreThan280PixelsAboveThePlayerStartsItsDescentAtOnce) {
  const struct {
    int player_y;
    int dir, x, y;
  } cases[] = {{681, 3, 401, 401}, {680, 0, 400, 399}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.player_y);
    SetUp();
    place(1, 10, 400, 400);
    p.player_x = 700;
    p.player_y = k.player_y;
    step(1);
    EXPECT_EQ(e.enemy_dir[1], k.dir);
    EXPECT_EQ(e.enemy_x[1], k.x);
    EXPECT_EQ(e.enemy_y[1], k.y);
  }
}

TEST_F(EnemyKinds, WanderersChangeCourseOnTheirPeriodAndKind17HoldsItsClockWhileMoving) {
  const struct {
    int kind, period;
  } cases[] = {{17, 41}, {18, 11}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    place(1, k.kind, 3000, 500);
    e.enemy_dir[1] = 9;  // hovering first
    p.player_x = 4500;   // a course-8 look at the player turns it down and right
    p.player_y = 500;
    int wraps = 0, hovers = 0, homes = 0;
    for (int f = 1; f <= 600; ++f) {
      const int x0 = e.enemy_x[1], y0 = e.enemy_y[1], clock0 = e.enemy_clock[1];
      int course = e.enemy_dir[1];
      const bool change = e.enemy_count[1] + 1 > k.period - 1;
      if (change) {
        RandomState probe = g.rng;
        course = random(probe, 9);
      }
      ASSERT_EQ(change, f % k.period == 0) << f;
      step(1);
      static const int course_dx[] = {-1, -1, 1, 1, 0, 0, 1, 1, 0, 0};
      static const int course_dy[] = {-1, 1, -1, 1, -1, 1, 0, 0, 0, 0};
      int dx = course_dx[course], dy = course_dy[course];
      int after = course;
      if (course == 8) {  // the player is far to the right
        if (p.player_y + 20 < y0) after = 2;
        if (y0 < p.player_y + 20) after = 3;
      }
      if (y0 + dy + 260 < p.player_y) after = 5;
      ASSERT_EQ(e.enemy_dir[1], after) << f;
      if (course == 8) ++homes;
      // Kind 18 also takes the plain walk on courses 0 and 1.
      if (k.kind == 18 && after == 0) dx -= 1;
      if (k.kind == 18 && after == 1) dx += 1;
      ASSERT_EQ(e.enemy_x[1] - x0, dx) << f << " course " << course;
      ASSERT_EQ(e.enemy_y[1] - y0, dy) << f << " course " << course;
      if (course == 9) {
        ++hovers;
        if (e.enemy_clock[1] == 0) {
          ++wraps;
        } else {
          EXPECT_GE(e.enemy_clock[1], clock0 + 1);
          EXPECT_LE(e.enemy_clock[1], clock0 + 27);
        }
      } else {
        EXPECT_EQ(e.enemy_clock[1], 2) << f;  // held at 1, then the firing clock's own tick
      }
    }
    EXPECT_GE(hovers, k.period - 1);
    EXPECT_GE(wraps, 1);
    if (k.kind == 18) {
      EXPECT_GE(homes, 1);
    }
  }
}

TEST_F(EnemyKinds, WanderersHeadDownWhenFarAboveThePlayerAndUpOverTheMap) {
  const struct {
    const char* name;
    int player_y;
    int cell_row;  // -1: none
    int dir;
  } cases[] = {{"far above", 760, -1, 5}, {"not quite", 759, -1, 0}, {"map under its left column", 500, 56, 4}};
  for (int kind : {17, 18}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << kind << " " << k.name);
      SetUp();
      place(1, kind, 800, 500);  // cell (62, 100); course 0 first: up to y 499
      p.player_x = 800;
      p.player_y = k.player_y;
      if (k.cell_row >= 0) g.grids.map_codes.set(62 + 6, 100, 1);
      step(1);
      EXPECT_EQ(e.enemy_dir[1], k.dir);
    }
  }
}

TEST_F(EnemyKinds, Kind11JumpsFor15FramesAnd90PixelsThenWaitsForItsCounter) {
  place(1, 11, 800, 600);
  e.enemy_dir[1] = 2;  // standing still, so only the jump moves it
  e.enemy_jump[1] = 1;  // a shot came near
  for (int f = 1; f <= 15; ++f) {
    step(1);
    ASSERT_EQ(e.enemy_y[1], 600 - 6 * f) << f;
    EXPECT_EQ(e.enemy_move[1], f < 15 ? 100 : 102) << f;
  }
  EXPECT_EQ(e.enemy_jump[1], -20);
  EXPECT_EQ(e.enemy_kind[1], 11);
  // Falling is the ground rule's: here it just hangs while the counter climbs.
  steps(1, 5);
  EXPECT_EQ(e.enemy_y[1], 510);
  EXPECT_EQ(e.enemy_jump[1], -15);
  // Landing: movement kind 11 with the counter at -10; no jump until it is back at 0.
  e.enemy_move[1] = 11;
  e.enemy_jump[1] = -10;
  for (int f = 1; f <= 10; ++f) {
    step(1);
    EXPECT_EQ(e.enemy_jump[1], -10 + f);
    EXPECT_EQ(e.enemy_move[1], 11);
  }
  EXPECT_EQ(e.enemy_y[1], 510);
  steps(1, 3);
  EXPECT_EQ(e.enemy_jump[1], 0);
  EXPECT_EQ(e.enemy_move[1], 11);
  e.enemy_jump[1] = 1;
  step(1);
  EXPECT_EQ(e.enemy_move[1], 100);
  EXPECT_EQ(e.enemy_y[1], 504);
}

TEST_F(EnemyKinds, BobbersRiseAndSinkOnTheirPeriods) {
  const struct {
    int kind;
    std::vector<int> runs;  // frames up, down, up, down
  } cases[] = {{13, {125, 126, 125, 126}}, {15, {120, 121, 120, 121}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    place(1, k.kind, 800, 600);
    e.enemy_dir[1] = 2;
    std::vector<int> moves;
    for (int f = 0; f < 2 * (k.runs[0] + k.runs[1]); ++f) {
      const int y0 = e.enemy_y[1];
      step(1);
      moves.push_back(y0 - e.enemy_y[1]);  // positive: up
      ASSERT_EQ(std::abs(moves.back()), 1);
    }
    EXPECT_GT(moves[0], 0);
    EXPECT_EQ(run_lengths(moves), k.runs);
    EXPECT_EQ(e.enemy_y[1], 602);  // one pixel lower after each cycle
  }
}

TEST_F(EnemyKinds, Kind16Paces79FramesLeftAnd82RightWhateverItWasTurnedTo) {
  place(1, 16, 800, 600);
  std::vector<int> moves;
  for (int f = 0; f < 2 * 161; ++f) {
    e.enemy_dir[1] = f % 2;  // a turning step deciding otherwise each frame
    const int x0 = e.enemy_x[1];
    step(1);
    moves.push_back(e.enemy_x[1] - x0);
  }
  const std::vector<int> expected = {79, 82, 79, 82};
  std::vector<int> lefts;
  for (int m : moves) lefts.push_back(-m);
  EXPECT_EQ(run_lengths(lefts), expected);
  EXPECT_LT(moves[0], 0);
  EXPECT_EQ(e.enemy_x[1], 806);  // 3 px further right each period
}

TEST_F(EnemyKinds, ShuttlesTravelToAnObstaclePause21FramesAndReturn) {
  enum Marks { none, map, body, machine };
  const struct {
    const char* name;
    int kind, x, y, dir;
    Marks grid;
    int r0, c0, r1, c1;  // obstacle cells
    int stop;            // y (41) or x (42) where it stops
    int back;            // sign of the return move
  } cases[] = {
      {"41 down, free run", 41, 400, 100, 0, none, 0, 0, 0, 0, 525, -1},
      {"41 down to the floor", 41, 400, 100, 0, map, 40, 0, 40, 100, 280, -1},
      {"41 down past y 900", 41, 400, 880, 0, none, 0, 0, 0, 0, 901, -1},
      {"41 up to a low ceiling", 41, 400, 100, 2, map, 5, 0, 5, 100, 55, 1},
      {"41 up to y 20", 41, 400, 40, 2, none, 0, 0, 0, 0, 19, 1},
      {"42 right, free run", 42, 200, 400, 0, none, 0, 0, 0, 0, 625, -1},
      {"42 right into an enemy", 42, 200, 400, 0, body, 51, 60, 52, 60, 440, -1},
      {"42 right into a machine", 42, 200, 400, 0, machine, 54, 60, 54, 60, 440, -1},
      {"42 left into a wall", 42, 200, 400, 2, map, 0, 10, 129, 10, 95, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    if (k.grid != none) {
      Grid& grid = k.grid == map ? g.grids.map_codes : k.grid == body ? g.grids.body_marks : g.grids.machine_solid_marks;
      fill(grid, k.r0, k.c0, k.r1, k.c1);
    }
    place(1, k.kind, k.x, k.y);
    e.enemy_dir[1] = k.dir;
    int* pos = k.kind == 41 ? &e.enemy_y[1] : &e.enemy_x[1];
    const int start = *pos;
    const int other = k.kind == 41 ? e.enemy_x[1] : e.enemy_y[1];
    std::vector<int> moves;
    for (int f = 0; f < 1000; ++f) {
      const int p0 = *pos;
      step(1);
      moves.push_back(*pos - p0);
      if (moves.size() > 1 && moves.back() != 0 && moves[moves.size() - 2] == 0) break;
    }
    EXPECT_EQ(k.kind == 41 ? e.enemy_x[1] : e.enemy_y[1], other);
    const int travel = static_cast<int>(std::count(moves.begin(), moves.end(), k.dir == 0 ? 1 : -1));
    const int still = static_cast<int>(std::count(moves.begin(), moves.end(), 0));
    EXPECT_EQ(start + (k.dir == 0 ? travel : -travel), k.stop);
    EXPECT_EQ(still, 21);
    EXPECT_EQ(moves.back(), k.back);
    EXPECT_EQ(e.enemy_dir[1], (k.dir + 2) % 4);
    EXPECT_LE(travel, 425);
  }
}

TEST_F(EnemyKinds, RingEmitterTriggersOnTick22AndEndsItsCycleByRebuildingItsCell) {
  // As spawned from code 72 at (row 50, column 30), which left a solid cell.
  place(1, 45, 240, 380);
  e.enemy_ring[1] = 9;
  g.grids.map_codes.set(50, 30, 1);
  for (int f = 0; f < 5; ++f) {
    g.shell.tick22 = f + 2;
    step(1);
    EXPECT_EQ(e.enemy_ring[1], 9);
  }
  g.shell.tick22 = 1;
  step(1);
  EXPECT_EQ(e.enemy_ring[1], 10);
  EXPECT_EQ(e.enemy_x[1], 240);  // nothing moves it
  EXPECT_EQ(e.enemy_y[1], 380);
  // The ring's own update ends the pulse with ring 11; the cell comes back.
  e.enemy_ring[1] = 11;
  step(1);
  EXPECT_EQ(g.grids.map_codes.at(50, 30), 72);
  EXPECT_EQ(e.enemy_ring[1], 12);
  EXPECT_EQ(e.enemy_kind[1], 45);
  // One frame later the slot is free and stays out of play.
  e.enemy_timer[1] = 37;
  step(1);
  EXPECT_EQ(e.enemy_kind[1], 0);
  EXPECT_EQ(e.enemy_move[1], 0);
  EXPECT_EQ(e.enemy_down[1], 0);
  EXPECT_EQ(e.enemy_timer[1], 0);
  EXPECT_EQ(e.enemy_ring[1], 0);
  g.grids.map_codes.set(50, 30, 1);
  steps(1, 30);
  EXPECT_EQ(e.enemy_kind[1], 0);
  EXPECT_EQ(e.enemy_ring[1], 0);
  EXPECT_EQ(g.grids.map_codes.at(50, 30), 1);
}

TEST_F(EnemyKinds, OnlyALiveRingEmitterWithRing9Triggers) {
  const struct {
    const char* name;
    int kind, down, ring;
  } cases[] = {{"defeated", 45, 1, 9}, {"other kind", 19, 0, 9}, {"frozen", 777, 0, 9}, {"already pulsing", 45, 0, 10}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    place(1, k.kind, 240, 380);
    e.enemy_move[1] = 45;
    e.enemy_down[1] = k.down;
    e.enemy_ring[1] = k.ring;
    g.shell.tick22 = 1;
    ring_emitter_trigger(g, 1);
    EXPECT_EQ(e.enemy_ring[1], k.ring);
  }
}

TEST_F(EnemyKinds, BossCannonFiresOnlyFromALiveFirstBossOnItsPhaseClock) {
  const struct {
    const char* name;
    int kind, type, hp, phase, clock;
    bool fires;
    bool draws;  // picks a ring point and a speed at random
  } cases[] = {
      {"phase 0 at 40", 73, 0, 5, 0, 40, true, false},   {"phase 0 at 240", 73, 0, 5, 0, 240, true, false},
      {"phase 0 at 36", 73, 0, 5, 0, 36, false, false},  {"phase 1 at 36", 73, 0, 5, 1, 36, true, true},
      {"phase 1 at 216", 73, 0, 5, 1, 216, true, true},  {"phase 1 at 0", 73, 0, 1, 1, 0, true, true},
      {"phase 1 at 40", 73, 0, 5, 1, 40, false, false},  {"boss down", 73, 0, 0, 1, 36, false, false},
      {"boss down, phase 0", 73, 0, -2, 0, 40, false, false}, {"second boss", 73, 1, 5, 1, 36, false, false},
      {"no boss", 73, -1, 5, 0, 0, false, false},        {"not a cannon", 13, 0, 5, 1, 36, false, false},
      {"phase 2", 73, 0, 5, 2, 0, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    place(1, k.kind, 500, 300);
    for (int i = 0; i < 18; ++i) {
      e.ring_px[1][i] = 500 + 10 * i;
      e.ring_py[1][i] = 200;
    }
    e.enemy_clock[1] = k.clock;
    g.boss.boss_type = k.type;
    g.boss.boss_hp = k.hp;
    g.boss.boss_phase = k.phase;
    RandomState expected = g.rng;
    if (k.draws) {
      random(expected, 17);
      random(expected, 3);
    }
    boss_cannon_fire(g, 1);
    EXPECT_EQ(g.rng.state, expected.state);
    int launched = 0;
    for (int b = 0; b < bullet_slots; ++b) {
      if (g.projectiles.bullet_kind[b] == 0) continue;
      ++launched;
      EXPECT_EQ(g.projectiles.bullet_kind[b], k.phase == 0 ? 1 : 9);
      EXPECT_EQ(g.projectiles.bullet_x[b], 500);
      EXPECT_EQ(g.projectiles.bullet_y[b], 300);
    }
    // The sound goes with a bullet that really left.
    EXPECT_EQ(g.projectiles.fire_sound_request_2, launched > 0 ? 1 : 0);
    if (!k.fires) {
      EXPECT_EQ(launched, 0);
    }
    EXPECT_LE(launched, 1);
  }
}

TEST_F(EnemyKinds, SameSeedSamePathsAnotherSeedOthers) {
  auto run = [&](unsigned long long seed) {
    SetUp();
    seed_random(g.rng, seed);
    const int kinds[] = {5, 8, 17, 18, 43, 46, 44, 72};
    for (int i = 0; i < 8; ++i) place(i + 1, kinds[i], 1000 + 300 * i, 300 + 40 * i);
    p.player_x = 1800;
    p.player_y = 500;
    for (int f = 0; f < 500; ++f)
      for (int s = 1; s < enemy_slots; ++s) step(s);
    std::vector<double> path;
    for (int s = 1; s <= 8; ++s) {
      path.push_back(e.enemy_x[s]);
      path.push_back(e.enemy_y[s]);
      path.push_back(e.enemy_dir[s]);
      path.push_back(e.enemy_vx[s]);
    }
    return path;
  };
  const std::vector<double> a = run(11), b = run(11), c = run(12);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace tamaruke
