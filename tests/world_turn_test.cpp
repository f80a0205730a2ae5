/*
 * Drives world_rotation_pass, the effect that captures the screen, spins the picture through 180
 * degrees and then point-reflects the whole stage. The WorldTurn tests call the pass directly on a
 * started game, mostly through turn(), which jumps to the final step, and then check each kind of
 * object against hand-worked positions. WorldTurnRendered follows real pixels through the saved
 * picture. WorldTurnInPlay runs full passes on a small map to check when play stops, when it
 * resumes and where the player lands. The order is fixed: phase 1 captures, phase 2 takes 45
 * steps, and the world changes only in the last of them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "flow/flow.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::Game;
using test::LoggedGame;
using test::MapBuilder;
using test::TempDir;

// Pi rounded to single precision and widened back to double, about 8.7e-8 above the true value.
// The bar test needs exactly this number, because the tiny excess decides a truncated pixel.
constexpr double float_pi = 3.1415927410125732;

// The effect's pass called directly on a started game.
class WorldTurn : public ::testing::Test, protected LoggedGame {
 protected:
  // The references bind to the game held by the LoggedGame base, which is constructed before any
  // member here.
  EffectsState& fx = g.effects;
  GimmickState& gm = g.gimmicks;
  EnemyState& e = g.enemies;
  ProjectileState& pr = g.projectiles;
  PlayerState& p = g.player;

  // The last turning step, which turns the world in the same call.
  void turn() {
    // Angle 176 is one step of 4 short of 180, so a single pass completes the turn. The capture is
    // skipped, so world_turned is not toggled by this helper.
    fx.turn_phase = 2;
    fx.turn_angle = 176;
    world_rotation_pass(g, pf);
    ASSERT_EQ(fx.turn_phase, 0);
  }
};

// Positions reflect as a fixed sum minus the old value. For the player's x the sum is 4784, which
// is the map width of 600 * 8 = 4800 less 16, so 100 becomes 4684.
TEST_F(WorldTurn, CaptureThenFortyFiveTurningStepsThenTheWorldFlips) {
  p.player_x = 100;
  fx.turn_phase = 1;
  world_rotation_pass(g, pf);
  EXPECT_EQ(fx.turn_phase, 2);
  EXPECT_EQ(fx.world_turned, 1);
  EXPECT_EQ(fx.turn_angle, 0);
  EXPECT_NE(fx.turn_image, 0);
  EXPECT_TRUE(log.matching({"\"op\":\"rotated\""}).empty()) << "the capture frame draws no picture";

  // Step 45 reaches 4 * 45 = 180, where phase and angle go back to 0 and the world flips, so the
  // checks inside the loop stop at step 44.
  for (int step = 1; step <= 45; ++step) {
    world_rotation_pass(g, pf);
    if (step < 45) {
      EXPECT_EQ(fx.turn_phase, 2) << step;
      EXPECT_EQ(fx.turn_angle, 4 * step) << step;
      EXPECT_EQ(p.player_x, 100) << "the world stays as it is while the picture turns, step " << step;
    }
  }
  EXPECT_EQ(fx.turn_phase, 0);
  EXPECT_EQ(fx.turn_angle, 0);
  EXPECT_EQ(p.player_x, 4684);
  EXPECT_EQ(fx.world_turned, 1);

  const std::vector<std::string> drawn = log.matching({"\"op\":\"rotated\""});
  // One picture for each step, the last included: the call that flips the world still draws at 180
  // degrees.
  ASSERT_EQ(drawn.size(), 45u);
  for (int step = 1; step <= 45; ++step) {
    char angle[64];
    // The log holds radians with six significant digits, so step 1 is 4 * pi / 180 = 0.0698132.
    // The closing brace is part of the pattern, so a longer number that merely begins with the
    // same digits cannot match.
    std::snprintf(angle, sizeof angle, "\"angle\":%.6g}", 4 * step * 3.14159265358979323846 / 180.0);
    const std::string& line = drawn[static_cast<size_t>(step - 1)];
    EXPECT_NE(line.find("\"sheet\":\"mawaru.jpg\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"x\":320,\"y\":240,\"cx\":320,\"cy\":240"), std::string::npos) << line;
    EXPECT_NE(line.find(angle), std::string::npos) << line << " wants " << angle;
  }
}

TEST_F(WorldTurn, EveryTurnCapturesAgainAndTogglesTheTurnedFlag) {
  for (int turn = 1; turn <= 3; ++turn) {
    fx.turn_phase = 1;
    // One capture and 45 turning steps make 46 calls. The flag toggles at each capture and so
    // reads 1, 0, 1 over the three turns.
    for (int i = 0; i < 46; ++i) world_rotation_pass(g, pf);
    EXPECT_EQ(fx.turn_phase, 0);
    EXPECT_EQ(fx.world_turned, turn % 2) << turn;
  }
}

TEST_F(WorldTurn, IdleEffectDoesNothing) {
  auto before = std::make_unique<GameState>(g);
  world_rotation_pass(g, pf);
  // Comparing the whole state byte for byte also catches writes to fields that no other check here
  // names.
  EXPECT_EQ(std::memcmp(before.get(), &g, sizeof g), 0);
  EXPECT_TRUE(log.matching({"\"op\":\"rotated\""}).empty());
}

TEST_F(WorldTurn, MapAndPickupsArePointReflected) {
  Grid& map = g.grids.map_codes;
  Grid& pick = g.grids.pickup_grid;
  map.clear(0, grid_rows - 1, 0, grid_cols - 1);
  pick.clear(0, grid_rows - 1, 0, grid_cols - 1);
  // Cell (r, c) goes to (119 - r, 599 - c), so (5, 7) lands on (114, 592). Both dimensions are
  // even, so no cell is its own mirror: the one at (60, 300) moves to (59, 299). Corners catch an
  // offset that is wrong by one.
  const struct {
    int r, c, code, pickup, r2, c2;
  } cells[] = {
      {0, 0, 11, 1, 119, 599},
      {119, 599, 12, 2, 0, 0},
      {0, 599, 13, 3, 119, 0},
      {60, 300, 14, 4, 59, 299},
      {5, 7, 15, 1, 114, 592},
  };
  for (const auto& k : cells) {
    map.cell[k.r][k.c] = k.code;
    pick.cell[k.r][k.c] = k.pickup;
  }
  map.cell[30][600] = 77;  // column 600 stays where it is
  turn();
  for (const auto& k : cells) {
    EXPECT_EQ(map.cell[k.r2][k.c2], k.code) << k.r << "," << k.c;
    EXPECT_EQ(pick.cell[k.r2][k.c2], k.pickup) << k.r << "," << k.c;
  }
  EXPECT_EQ(map.cell[30][600], 77);
  // Row 30 mirrors to row 119 - 30 = 89. A reflection about 600 instead of 599 would carry the 77
  // into column 0 there.
  EXPECT_EQ(map.cell[89][0], 0) << "column 600 is not mirrored into the map";
  EXPECT_EQ(map.cell[0][1], 0);
  EXPECT_EQ(map.cell[60][300], 0);

  turn();
  for (const auto& k : cells) {
    EXPECT_EQ(map.cell[k.r][k.c], k.code) << k.r << "," << k.c;
    EXPECT_EQ(pick.cell[k.r][k.c], k.pickup) << k.r << "," << k.c;
  }
}

// Row 120 mirrors scratch row -1. It lies outside the grid and must read as
// empty, not as whatever the memory before the scratch grid holds (the last
// rows of the map grid).
TEST_F(WorldTurn, RowBelowTheMapReadsOutsideCellsAsEmpty) {
  Grid& map = g.grids.map_codes;
  Grid& pick = g.grids.pickup_grid;
  // Each region gets its own value, so a wrong source shows in the result. Were scratch row -1
  // read, row 120 would pick up the 55 and 3 planted in the last rows of the live grids.
  for (int c = 0; c < grid_cols; ++c) {
    map.cell[120][c] = 31;
    pick.cell[120][c] = 2;
    for (int r = 121; r < grid_rows; ++r) {
      map.cell[r][c] = 55;
      pick.cell[r][c] = 3;
      g.grids.map_scratch.cell[r][c] = 66;
      g.grids.pickup_scratch.cell[r][c] = 4;
    }
  }
  turn();
  for (int c = 0; c < 600; ++c) {
    ASSERT_EQ(map.cell[120][c], 0) << c;
    ASSERT_EQ(pick.cell[120][c], 0) << c;
  }
  EXPECT_EQ(map.cell[120][600], 31);
  EXPECT_EQ(map.cell[121][0], 55) << "rows below 120 are left alone";
  EXPECT_EQ(map.cell[129][599], 55);
  EXPECT_EQ(pick.cell[129][599], 3);
}

TEST_F(WorldTurn, MarkGridsOfBodiesAndMachinesAreCleared) {
  StageGrids& gr = g.grids;
  Grid* cleared[] = {&gr.body_marks, &gr.machine_solid_marks, &gr.machine_slot_marks, &gr.walker_slot_marks};
  Grid* kept[] = {&gr.enemy_slot_marks, &gr.platform_solid_marks, &gr.platform_marks, &gr.player_marks};
  // The marks sit on the first and last cells of the cleared area, rows 0 to 124 and columns 0 to
  // 599, and just past its edges in row 125 and column 600.
  for (Grid* grid : cleared) {
    grid->cell[0][0] = grid->cell[124][599] = 5;
    grid->cell[125][10] = grid->cell[10][600] = 6;
  }
  for (Grid* grid : kept) grid->cell[50][50] = 7;
  turn();
  for (Grid* grid : cleared) {
    EXPECT_EQ(grid->cell[0][0], 0);
    EXPECT_EQ(grid->cell[124][599], 0);
    EXPECT_EQ(grid->cell[125][10], 6) << "rows from 125 stay";
    EXPECT_EQ(grid->cell[10][600], 6) << "column 600 stays";
  }
  for (Grid* grid : kept) EXPECT_EQ(grid->cell[50][50], 7);
}

TEST_F(WorldTurn, PlayerAndGoal) {
  p.player_x = 100;
  p.player_y = 300;
  p.player_facing = 0;
  g.shell.goal_x = 4000;
  g.shell.goal_y = 200;
  // The flag starts at a value unrelated to the goal. Ending on the goal's new position shows that
  // it is copied from there; mirroring its own x of 1 with the goal's sum would give 4699.
  g.shell.flag_x = g.shell.flag_y = 1;
  turn();
  EXPECT_EQ(p.player_x, 4684);
  EXPECT_EQ(p.player_y, 620);
  EXPECT_EQ(p.player_facing, 1);
  // The goal's sums are 4700 and 860, so 4000 becomes 700 and 200 becomes 660. They differ from
  // the player's 4784 and 920, so the two formulas are not interchangeable.
  EXPECT_EQ(g.shell.goal_x, 700);
  EXPECT_EQ(g.shell.goal_y, 660);
  EXPECT_EQ(g.shell.flag_x, 700);
  EXPECT_EQ(g.shell.flag_y, 660);
  turn();
  EXPECT_EQ(p.player_x, 100);
  EXPECT_EQ(p.player_y, 300);
  EXPECT_EQ(p.player_facing, 0);
}

TEST_F(WorldTurn, MachineObjectsMoveByKindAndRidesTurnAround) {
  // Kinds 1 to 8 tested here reflect with sums 4752 and 912, a margin of 48 from the map's 4800 by
  // 960. Kinds 9 and 15 use 4768 and 928, a margin of 32. Kinds 5 and 6 trade places, as do 7 and
  // 8. The remaining cases, 0 among them, keep both kind and position.
  const struct {
    int kind, x, y, kind2, x2, y2;
  } cases[] = {
      {1, 100, 200, 1, 4652, 712},  {2, 100, 200, 2, 4652, 712},  {4, 0, 0, 4, 4752, 912},
      {5, 100, 200, 6, 4652, 712},  {6, 100, 200, 5, 4652, 712},  {7, 100, 200, 8, 4652, 712},
      {8, 100, 200, 7, 4652, 712},  {9, 100, 200, 9, 4668, 728},  {15, 100, 200, 15, 4668, 728},
      {16, 100, 200, 16, 100, 200}, {23, 100, 200, 23, 100, 200}, {0, 100, 200, 0, 100, 200},
      {777, 100, 200, 777, 100, 200},
  };
  int s = 0;
  for (const auto& c : cases) {
    gm.gadget_kind[s] = c.kind;
    gm.gadget_x[s] = c.x;
    gm.gadget_y[s] = c.y;
    ++s;
  }
  turn();
  // The slot index restarts so that each case is read back from the slot it was written to.
  s = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(gm.gadget_kind[s], c.kind2) << "kind " << c.kind;
    EXPECT_EQ(gm.gadget_x[s], c.x2) << "kind " << c.kind;
    EXPECT_EQ(gm.gadget_y[s], c.y2) << "kind " << c.kind;
    ++s;
  }
}

// Enemies use the sums 4782 and 920. The precise position is rebuilt from the whole-pixel one:
// 4782 - 1000 = 3782, whereas reflecting 1000.75 itself would give 3781.25. Cells are the new
// position divided by 8 and truncated, so 3782 gives column 472 and 620 gives row 77.
TEST_F(WorldTurn, EnemiesMoveInEverySlotWithTheirVelocityReversed) {
  e.enemy_kind[3] = 5;
  e.enemy_x[3] = 1000;
  e.enemy_y[3] = 300;
  e.enemy_fx[3] = 1000.75;
  e.enemy_fy[3] = 300.5;
  e.enemy_vx[3] = 1.5;
  e.enemy_vy[3] = -2.25;
  e.enemy_kind[4] = 0;
  e.enemy_x[4] = 0;
  e.enemy_y[4] = 0;
  turn();
  EXPECT_EQ(e.enemy_x[3], 3782);
  EXPECT_EQ(e.enemy_y[3], 620);
  EXPECT_EQ(e.enemy_fx[3], 3782.0) << "the fraction is dropped";
  EXPECT_EQ(e.enemy_fy[3], 620.0);
  EXPECT_EQ(e.enemy_col[3], 472);
  EXPECT_EQ(e.enemy_row[3], 77);
  EXPECT_EQ(e.enemy_vx[3], -1.5);
  EXPECT_EQ(e.enemy_vy[3], 2.25);
  EXPECT_EQ(e.enemy_x[4], 4782) << "free slots move too";
  EXPECT_EQ(e.enemy_y[4], 920);
  EXPECT_EQ(e.enemy_row[4], 115);
}

// Ring centres and points reflect with the full sums 4800 and 960. What differs is ring_dx and
// ring_dy: a true offset only changes sign, while one that holds a world position must be
// reflected like a point.
TEST_F(WorldTurn, RingsTurnWithTheirCarriers) {
  // A turning ring: offsets from a centre the carrier sets every frame.
  e.enemy_kind[1] = 19;
  e.enemy_ring[1] = 6;
  e.ring_cx[1] = 1008;
  e.ring_cy[1] = 316;
  e.ring_dx[1][2] = 30.5;
  e.ring_dy[1][2] = -12.0;
  e.ring_px[1][2] = 1038.5;
  e.ring_py[1][2] = 304.0;
  // A ring whose points fly about a fixed centre, their offsets holding world positions.
  e.enemy_kind[2] = 45;
  e.enemy_ring[2] = 10;
  e.ring_cx[2] = 2000;
  e.ring_cy[2] = 400;
  e.ring_dx[2][0] = e.ring_px[2][0] = 2010.5;
  e.ring_dy[2][0] = e.ring_py[2][0] = 390.0;
  turn();
  EXPECT_EQ(e.ring_cx[1], 3792);
  EXPECT_EQ(e.ring_cy[1], 644);
  EXPECT_EQ(e.ring_dx[1][2], -30.5);
  EXPECT_EQ(e.ring_dy[1][2], 12.0);
  // The point still equals centre plus offset after the turn: 3792 - 30.5 = 3761.5.
  EXPECT_EQ(e.ring_px[1][2], 3761.5);
  EXPECT_EQ(e.ring_py[1][2], 656.0);

  EXPECT_EQ(e.ring_cx[2], 2800);
  EXPECT_EQ(e.ring_cy[2], 560);
  // Negating this value would give -2010.5, far outside the map. Reflected, it is 4800 - 2010.5 =
  // 2789.5, which is 10.5 left of the new centre at 2800.
  EXPECT_EQ(e.ring_dx[2][0], 2789.5);
  EXPECT_EQ(e.ring_dy[2][0], 570.0);
  EXPECT_EQ(e.ring_px[2][0], 2789.5);
  EXPECT_EQ(e.ring_py[2][0], 570.0);
  // The points keep their distance from the centre, so the cycle goes on unchanged.
  EXPECT_EQ(e.ring_dx[2][0] - e.ring_cx[2], -(2010.5 - 2000));
}

TEST_F(WorldTurn, ShotsInUseMoveAndTurnAround) {
  // Direction 0 becomes 1, and 1, 2 and 3 all become 0. A second turn therefore does not bring 2
  // or 3 back. The last case is an unused slot, which must stay as it is.
  const struct {
    int active, x, y, dir, x2, y2, dir2;
  } cases[] = {
      {1, 100, 200, 0, 4700, 760, 1}, {1, 100, 200, 1, 4700, 760, 0}, {1, 100, 200, 2, 4700, 760, 0},
      {1, 100, 200, 3, 4700, 760, 0}, {0, 100, 200, 0, 100, 200, 0},
  };
  int j = 0;
  for (const auto& c : cases) {
    pr.shot_active[j] = c.active;
    pr.shot_x[j] = c.x;
    pr.shot_y[j] = c.y;
    pr.shot_dir[j] = c.dir;
    // The -1 marks cells the turn has not written. A shot in use gets 4700 / 8 = 587 and 760 / 8 =
    // 95, while the unused slot keeps -1.
    pr.shot_col[j] = pr.shot_row[j] = -1;
    ++j;
  }
  turn();
  j = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(pr.shot_x[j], c.x2) << j;
    EXPECT_EQ(pr.shot_y[j], c.y2) << j;
    EXPECT_EQ(pr.shot_dir[j], c.dir2) << j;
    EXPECT_EQ(pr.shot_col[j], c.active ? c.x2 / 8 : -1) << j;
    EXPECT_EQ(pr.shot_row[j], c.active ? c.y2 / 8 : -1) << j;
    ++j;
  }
}

// The sums are 4800 and 960. As with enemies, the precise copies come from the whole-pixel
// position, so 1200.9 ends as 3600.0. A slot of kind 0 is skipped, unlike a free enemy slot, which
// does move.
TEST_F(WorldTurn, BulletsInUseMoveWithTheirVelocityReversed) {
  pr.bullet_kind[0] = 2;
  pr.bullet_x[0] = 1200;
  pr.bullet_y[0] = 100;
  pr.bullet_fx[0] = 1200.9;
  pr.bullet_fy[0] = 100.2;
  pr.bullet_vx[0] = 3.0;
  pr.bullet_vy[0] = -0.5;
  pr.bullet_kind[1] = 0;
  pr.bullet_x[1] = 1200;
  pr.bullet_vx[1] = 3.0;
  turn();
  EXPECT_EQ(pr.bullet_x[0], 3600);
  EXPECT_EQ(pr.bullet_y[0], 860);
  EXPECT_EQ(pr.bullet_fx[0], 3600.0);
  EXPECT_EQ(pr.bullet_fy[0], 860.0);
  EXPECT_EQ(pr.bullet_vx[0], -3.0);
  EXPECT_EQ(pr.bullet_vy[0], 0.5);
  EXPECT_EQ(pr.bullet_x[1], 1200);
  EXPECT_EQ(pr.bullet_vx[1], 3.0);
}

TEST_F(WorldTurn, WalkersInUseMove) {
  gm.walker_kind[0] = 1;
  gm.walker_x[0] = 390;
  gm.walker_y[0] = 500;
  gm.walker_kind[1] = 0;
  gm.walker_x[1] = 390;
  gm.walker_col[1] = -1;
  turn();
  // The sums are 4790 and 960, so 390 becomes 4400 and 500 becomes 460.
  EXPECT_EQ(gm.walker_x[0], 4400);
  EXPECT_EQ(gm.walker_y[0], 460);
  EXPECT_EQ(gm.walker_col[0], 550);
  // Row 58 is not the plain truncated quotient, since 460 / 8 is 57.5 and would give 57. Code that
  // recomputes a walker's row has to keep this difference.
  EXPECT_EQ(gm.walker_row[0], 58);
  EXPECT_EQ(gm.walker_x[1], 390);
  EXPECT_EQ(gm.walker_col[1], -1);
}

TEST_F(WorldTurn, BarsTurnAboutMirroredPivotsBySinglePrecisionPi) {
  gm.bar_kind[0] = 1;
  // Every point gets the same pivot, so those the turn handles can be told apart from those it
  // leaves alone. Indices 14 and 15 are checked below as the two sides of that limit.
  for (int k = 0; k < bar_points; ++k) {
    gm.bar_pivot_x[0][k] = 684;
    gm.bar_pivot_y[0][k] = 344;
  }
  gm.bar_dx[0][3] = 0.0;
  gm.bar_dy[0][3] = 100.0;
  gm.bar_dx[0][14] = 24.0;
  gm.bar_dy[0][14] = -8.0;
  turn();
  // The expected offsets repeat the rotation with the same rounded angle, so they can be compared
  // exactly. With an offset of (0, 100) only the terms in dy remain: -100 * sn and 100 * cs.
  const double cs = std::cos(-float_pi), sn = std::sin(-float_pi);
  EXPECT_EQ(gm.bar_pivot_x[0][3], 4100);
  EXPECT_EQ(gm.bar_pivot_y[0][3], 600);
  EXPECT_EQ(gm.bar_dx[0][3], -100.0 * sn);
  EXPECT_EQ(gm.bar_dy[0][3], 100.0 * cs);
  EXPECT_EQ(gm.bar_rx[0][3], gm.bar_dx[0][3]);
  EXPECT_EQ(gm.bar_ry[0][3], gm.bar_dy[0][3]);
  // The single-precision pi leaves the x offset a hair below zero, which the
  // truncation turns into one pixel to the left.
  EXPECT_LT(gm.bar_dx[0][3], 0.0);
  // The pivot is 4784 - 684 = 4100 and the offset is about -0.0000087, so the sum falls just under
  // 4100 and truncates to 4099. In y, 600 - 100 gives 500.
  EXPECT_EQ(gm.bar_point_x[0][3], 4099);
  EXPECT_EQ(gm.bar_point_y[0][3], 500);
  EXPECT_NEAR(gm.bar_dx[0][14], -24.0, 1e-5);
  EXPECT_NEAR(gm.bar_dy[0][14], 8.0, 1e-5);
  EXPECT_EQ(gm.bar_pivot_x[0][15], 684) << "points from 15 on are not bar points";
  EXPECT_EQ(gm.bar_pivot_x[0][14], 4100);
}

TEST_F(WorldTurn, TurnstileArmsPointTheOtherWay) {
  // Kind 6 moves its arm two places on, modulo 4, which is half a revolution. Kinds 5 and 9 keep
  // the value they had, even one as large as 700.
  const struct {
    int kind, arm, arm2;
  } cases[] = {{6, 0, 2}, {6, 1, 3}, {6, 2, 0}, {6, 3, 1}, {5, 0, 0}, {9, 700, 700}};
  int s = 0;
  for (const auto& c : cases) {
    gm.bar_kind[s] = c.kind;
    gm.bar_arm[s] = c.arm;
    ++s;
  }
  turn();
  s = 0;
  for (const auto& c : cases) EXPECT_EQ(gm.bar_arm[s++], c.arm2) << "kind " << c.kind << " arm " << c.arm;
}

// Everything but the bar offsets, which the rounded pi moves by a hair, comes
// back exactly after two turns.
TEST_F(WorldTurn, TurningTwiceRestoresTheWorld) {
  Grid& map = g.grids.map_codes;
  for (int r = 0; r < 120; ++r)
    for (int c = 0; c < 600; ++c) {
      map.cell[r][c] = (r * 7 + c * 3) % 11;
      g.grids.pickup_grid.cell[r][c] = (r + c) % 5;
    }
  p.player_x = 1234;
  p.player_y = 321;
  gm.gadget_kind[0] = 5;
  gm.gadget_x[0] = 800;
  gm.gadget_kind[1] = 12;
  gm.gadget_y[1] = 400;
  // Positions whose cells and precise copies agree, as the turn leaves them.
  e.enemy_x[7] = 640;
  e.enemy_y[7] = 96;
  e.enemy_fx[7] = 640.0;
  e.enemy_fy[7] = 96.0;
  e.enemy_col[7] = 80;
  e.enemy_row[7] = 12;
  e.enemy_vx[7] = 2.0;
  // Free enemy slots move as well, and their precise copies and cells are recomputed. Each slot
  // must agree with itself before the snapshot, or the byte comparison of all enemies would fail
  // on slots the test never uses.
  for (int s = 0; s < enemy_slots; ++s) {
    if (s == 7) continue;
    e.enemy_fx[s] = e.enemy_x[s];
    e.enemy_fy[s] = e.enemy_y[s];
    e.enemy_col[s] = e.enemy_x[s] / 8;
    e.enemy_row[s] = e.enemy_y[s] / 8;
  }
  pr.shot_active[3] = 1;
  pr.shot_x[3] = 77;
  pr.shot_y[3] = 300;
  // Cells are set to match the position, 77 / 8 = 9 and 300 / 8 = 37, because two turns leave them
  // recomputed from it.
  pr.shot_col[3] = 9;
  pr.shot_row[3] = 37;
  pr.shot_dir[3] = 1;
  pr.bullet_kind[4] = 1;
  pr.bullet_x[4] = 999;
  pr.bullet_fx[4] = 999.0;
  pr.bullet_vy[4] = -1.25;
  gm.walker_kind[2] = 2;
  gm.walker_x[2] = 555;
  gm.bar_kind[0] = 6;
  gm.bar_arm[0] = 1;
  gm.bar_pivot_x[0][0] = 300;
  auto before = std::make_unique<GameState>(g);
  turn();
  // Guards against a turn that does nothing, which would pass all the comparisons below. Cell (0,
  // 0) starts as 0 and receives (119 * 7 + 599 * 3) % 11 = 1 from the opposite corner.
  EXPECT_NE(map.cell[0][0], before->grids.map_codes.cell[0][0]);
  turn();
  EXPECT_EQ(std::memcmp(&map, &before->grids.map_codes, sizeof map), 0);
  EXPECT_EQ(std::memcmp(&g.grids.pickup_grid, &before->grids.pickup_grid, sizeof(Grid)), 0);
  EXPECT_EQ(std::memcmp(&g.player, &before->player, sizeof g.player), 0);
  EXPECT_EQ(std::memcmp(&g.enemies, &before->enemies, sizeof g.enemies), 0);
  EXPECT_EQ(std::memcmp(&g.projectiles, &before->projectiles, sizeof g.projectiles), 0);
  // The gimmick arrays are compared one by one, since the bar offsets among them do not return
  // exactly. Walker cells are left out too: the setup never made them agree with the position.
  EXPECT_EQ(std::memcmp(gm.gadget_kind, before->gimmicks.gadget_kind, sizeof gm.gadget_kind), 0);
  EXPECT_EQ(std::memcmp(gm.gadget_x, before->gimmicks.gadget_x, sizeof gm.gadget_x), 0);
  EXPECT_EQ(std::memcmp(gm.gadget_y, before->gimmicks.gadget_y, sizeof gm.gadget_y), 0);
  EXPECT_EQ(std::memcmp(gm.walker_x, before->gimmicks.walker_x, sizeof gm.walker_x), 0);
  EXPECT_EQ(std::memcmp(gm.bar_pivot_x, before->gimmicks.bar_pivot_x, sizeof gm.bar_pivot_x), 0);
  EXPECT_EQ(gm.bar_arm[0], 1);
}

// Headless without a picture: nothing is saved, the effect still runs its course.
TEST_F(WorldTurn, WithoutRenderingNothingIsWrittenAndTheTurnStillHappens) {
  fx.turn_phase = 1;
  // The capture call plus 45 steps, the same count as with a picture.
  for (int i = 0; i < 46; ++i) world_rotation_pass(g, pf);
  EXPECT_EQ(fx.turn_phase, 0);
  EXPECT_FALSE(test::file_exists("mawaru.jpg"));
}

// With rendering, the capture goes through the scratch file and the picture
// is drawn upside down on the last turning frame.
TEST(WorldTurnRendered, ScreenIsSavedLoadedBackAndDrawnTurned) {
  TempDir dir;
  HeadlessOptions options;
  options.render = true;
  HeadlessPlatform pf(options);
  auto g = std::make_unique<GameState>();
  ASSERT_EQ(startup(*g, pf), 0);
  EffectsState& fx = g->effects;

  pf.begin_pass(1);
  pf.clear_screen();
  pf.draw_rect(0, 0, 160, 120, Platform::colour(250, 20, 20), 1);  // top-left corner red
  fx.turn_phase = 1;
  world_rotation_pass(*g, pf);
  const std::string saved = test::read_file("mawaru.jpg");
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved.substr(0, 2), "BM") << "written as BMP whatever the name says";

  // The capture took pass 1, so the steps use passes 2 to 46. The screen is cleared before each,
  // so any red found at the end must come from the reloaded picture.
  for (int step = 1; step <= 45; ++step) {
    pf.begin_pass(1 + step);
    pf.clear_screen();
    world_rotation_pass(*g, pf);
  }
  ASSERT_EQ(fx.turn_phase, 0);
  ASSERT_TRUE(pf.save_png("turned.png"));
  SDL_Surface* raw = IMG_Load("turned.png");
  ASSERT_NE(raw, nullptr);
  // A fixed pixel format puts red in bits 16 to 23 and green in bits 8 to 15, as the lambda
  // expects whatever format the PNG was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  auto red_at = [&](int x, int y) {
    // The pitch is in bytes and a pixel takes 4, so the division gives the row length in pixels,
    // padding included.
    const std::uint32_t px = static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    return (px >> 16 & 0xFF) > 200 && (px >> 8 & 0xFF) < 60;
  };
  // On the 640 by 480 screen the point (40, 40) inside the red block goes to (599, 439). The block
  // itself now covers x from 480 and y from 360, so the old corner and the centre must not be red.
  EXPECT_TRUE(red_at(639 - 40, 479 - 40)) << "the red corner is now bottom right";
  EXPECT_FALSE(red_at(40, 40));
  EXPECT_FALSE(red_at(320, 240));
  SDL_FreeSurface(s);
}

// The whole frame on a small stage: a floor under the start and a ceiling
// above it, so the turned world has a floor to land on.
class WorldTurnInPlay : public ::testing::Test {
 protected:
  static constexpr int trigger_pass = 30;

  void SetUp() override {
    MapBuilder()
        .put(60, 25, 'o')
        .fill(40, 0, 45, 599, '1')  // ceiling, the floor after the turn (rows 74..79)
        .fill(66, 0, 71, 599, '1')  // floor, the ceiling after the turn (rows 48..53)
        .write(1);
  }
  // Runs passes up to and including `last`, asking for a turn in trigger_pass.
  static void run(Game& game, int last) {
    // Continues from the pass the game has reached, so successive calls add up and a `last`
    // already reached does nothing. The request is written just before trigger_pass runs, so a
    // single call must not be expected to turn a game that is already past it.
    while (game.pass_number < last) {
      if (game.pass_number + 1 == trigger_pass) game.g().gimmicks.switch_request = 2;
      game.pass();
    }
  }

  // As a member it exists before SetUp writes the map, and it outlives the games that the test
  // bodies create.
  TempDir dir;
};

TEST_F(WorldTurnInPlay, PhasesFollowTheFrame) {
  Game game;
  game.enter_stage(1);
  run(game, trigger_pass - 1);
  GameState& g = game.g();
  ASSERT_EQ(g.player.player_state, player_standing);
  const int x = g.player.player_x, y = g.player.player_y;
  const int ticks = g.shell.stage_ticks;

  // With the trigger at 30, pass 30 plays and captures, passes 31 to 74 only turn the picture,
  // pass 75 flips the world and pass 76 plays again.
  run(game, trigger_pass);  // the world runs once more and is captured
  EXPECT_EQ(g.effects.turn_phase, 2);
  EXPECT_EQ(g.effects.world_turned, 1);
  EXPECT_EQ(g.effects.turn_angle, 0);
  EXPECT_EQ(g.shell.stage_ticks, ticks + 1);

  for (int k = 1; k <= 44; ++k) {
    run(game, trigger_pass + k);
    ASSERT_EQ(g.effects.turn_phase, 2) << k;
    ASSERT_EQ(g.effects.turn_angle, 4 * k);
    ASSERT_EQ(g.shell.stage_ticks, ticks + 1) << "the clocks stand still";
    ASSERT_EQ(g.player.player_x, x);
  }
  run(game, trigger_pass + 45);
  EXPECT_EQ(g.effects.turn_phase, 0);
  EXPECT_EQ(g.shell.stage_ticks, ticks + 1);
  EXPECT_EQ(g.player.player_x, 4784 - x);
  EXPECT_EQ(g.player.player_y, 920 - y);
  // Row 74 now holds the ceiling's old row 45, and row 66, once the top of the floor, holds the
  // empty row 53.
  EXPECT_EQ(g.grids.map_codes.cell[74][10], 1);
  EXPECT_EQ(g.grids.map_codes.cell[66][10], 0);

  run(game, trigger_pass + 46);
  EXPECT_EQ(g.shell.stage_ticks, ticks + 2) << "play resumes";
}

TEST_F(WorldTurnInPlay, TurningFramesDrawOnlyThePictureOnTheClearedScreen) {
  CallLog log;
  Game game({}, trigger_pass + 1, log.file());
  game.enter_stage(1);
  run(game, trigger_pass + 1);
  const std::vector<std::string> lines = log.lines();
  // Two lines for a run of 31 passes: the log covers just the pass given to the constructor, the
  // first turning frame. Its angle is 4 degrees in radians.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"op\":\"clear\"}");
  EXPECT_NE(lines[1].find("\"op\":\"rotated\",\"sheet\":\"mawaru.jpg\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("\"angle\":0.0698132}"), std::string::npos) << lines[1];
}

TEST_F(WorldTurnInPlay, PlayerLandsOnTheTurnedFloorAndRuns) {
  // Pass i reads entry i - 1, so left is held in passes 130 to 189, well after the flip in pass 75
  // and the fall that follows it.
  std::vector<int> input(400, 0);
  // The start is near the left end, so the turned world has it near the right end.
  for (int i = trigger_pass + 100; i < trigger_pass + 160; ++i) input[static_cast<size_t>(i - 1)] = input_left;
  Game game(input);
  game.enter_stage(1);
  run(game, trigger_pass + 99);
  GameState& g = game.g();
  const int life = g.player.life;
  EXPECT_EQ(g.player.player_state, player_standing);
  // Standing on row 66 puts the player's y at 528 - 48 = 480, which the turn makes 920 - 480 =
  // 440. From there the fall is 104 pixels to y 544, with the feet at 592.
  EXPECT_EQ(g.player.player_y + 48, 8 * 74) << "feet on the top of the turned floor";
  const int x = g.player.player_x;
  run(game, trigger_pass + 160);
  EXPECT_LT(g.player.player_x, x - 100) << "runs left in the turned world";
  EXPECT_EQ(g.player.player_y + 48, 8 * 74);
  EXPECT_EQ(g.player.life, life);
  EXPECT_EQ(g.shell.scene, scene_play);
}

TEST_F(WorldTurnInPlay, SameRunTwiceGivesTheSameState) {
  std::vector<int> input(200, 0);
  // Entries 80 to 139 feed passes 81 to 140, all in the turned world. The button is held for the
  // first five passes of every twenty, so it is pressed afresh three times during the run.
  for (int i = 80; i < 140; ++i) input[static_cast<size_t>(i)] = input_left | (i % 20 < 5 ? input_button1 : 0);
  Game a(input), b(input);
  a.enter_stage(1);
  b.enter_stage(1);
  run(a, 150);
  run(b, 150);
  // Makes sure the compared runs really include a turn, as two games that never turned would agree
  // as well.
  EXPECT_EQ(a.g().effects.world_turned, 1);
  EXPECT_EQ(std::memcmp(&a.g(), &b.g(), sizeof(GameState)), 0);
}

}  // namespace
}  // namespace tamaruke
