/*
 * Checks how enemy bullets are launched and what the bullet pass does with them each frame:
 * animate, move, draw, test the range and the cell, and hit the player. Tests fill slots directly
 * or through the two launch functions, run the pass, and read back the slots, the player, the
 * effects and the call log. Kind 0 is a free slot, and 777 a dissolved bullet that stays put and
 * hits nothing but is still subject to the range limits. A bullet's cell is tested after its move,
 * and one stopped there no longer hurts. Sparks use the same index as the bullet slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "projectiles/projectiles.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;

// Bullet slots set up in code; launches and the bullet pass called directly.
class EnemyBullets : public ::testing::Test, protected LoggedGame {
 protected:
  // Starts from empty grids, free slots, a camera at the origin and scroll mode 0. A leftover map
  // code would stop bullets and a shifted view would change their range limits, so tests that need
  // either set it themselves.
  void SetUp() override {
    g.shell.stage_index = 0;
    g.stage.stage_scroll_mode_table[0] = 0;
    g.shell.anim_phase = 0;
    g.shell.anim_phase2 = 0;
    g.render.camera_x = g.render.camera_y = 0;
    g.render.view_col = 0;
    g.grids.map_codes.clear(0, grid_rows - 1, 0, grid_cols - 1);
    g.grids.machine_solid_marks.clear(0, grid_rows - 1, 0, grid_cols - 1);
    for (int i = 0; i < bullet_slots; ++i) pr.bullet_kind[i] = 0;
    p.player_x = 3000;  // out of reach
    p.player_y = 2000;
    p.life = 5;
    p.hurt_timer = 0;
    p.bounce_frames = 0;
    p.player_vx = 0;
  }

  // A bullet that stays where it is put (a velocity kind at rest unless given a velocity).
  void bullet(int i, int kind, int x, int y, double vx = 0, double vy = 0) {
    // The whole and the precise position are set together. Velocity kinds compute x and y from the
    // precise pair, so a stale value there would make the bullet jump on its first pass. Turn and
    // animation are left as they were.
    pr.bullet_kind[i] = kind;
    pr.bullet_x[i] = x;
    pr.bullet_y[i] = y;
    pr.bullet_fx[i] = x;
    pr.bullet_fy[i] = y;
    pr.bullet_vx[i] = vx;
    pr.bullet_vy[i] = vy;
  }
  void pass() { enemy_bullet_pass(g, pf); }
  // Log lines written by the calls in f.
  template <typename F>
  std::vector<std::string> logged(F f) {
    const size_t before = log.lines().size();
    f();
    // Copied once, so that both iterators below come from the same vector.
    const std::vector<std::string> all = log.lines();
    return {all.begin() + static_cast<long>(before), all.end()};
  }

  ProjectileState& pr = g.projectiles;
  PlayerState& p = g.player;
};

TEST_F(EnemyBullets, AimedLaunchTakesTheLowestFreeSlotWithTheSpeedAlongTheLine) {
  bullet(0, 1, 5, 5);
  bullet(1, 7, 5, 5);
  bullet(3, 9, 5, 5);
  // The line runs 300 across and 400 down, a length of 500. At speed 2 that gives 300 / 500 * 2 =
  // 1.2 and 400 / 500 * 2 = 1.6. Slots 0, 1 and 3 are taken, so the bullet lands in 2 and the next
  // one in 4.
  ASSERT_TRUE(launch_aimed_bullet(g, 7, 100, 100, 400, 500, 2.0));
  EXPECT_EQ(pr.bullet_kind[2], 7);
  EXPECT_EQ(pr.bullet_x[2], 100);
  EXPECT_EQ(pr.bullet_y[2], 100);
  EXPECT_DOUBLE_EQ(pr.bullet_fx[2], 100);
  EXPECT_DOUBLE_EQ(pr.bullet_fy[2], 100);
  EXPECT_DOUBLE_EQ(pr.bullet_vx[2], 1.2);
  EXPECT_DOUBLE_EQ(pr.bullet_vy[2], 1.6);
  ASSERT_TRUE(launch_aimed_bullet(g, 1, 400, 500, 100, 100, 4.0));
  EXPECT_EQ(pr.bullet_kind[4], 1);
  EXPECT_DOUBLE_EQ(pr.bullet_vx[4], -2.4);
  EXPECT_DOUBLE_EQ(pr.bullet_vy[4], -3.2);
  EXPECT_EQ(pr.bullet_kind[3], 9);  // untouched
}

// With start and target equal there is no direction to work out, so the velocity left in the slot
// stays in force. The launch still succeeds, and the bullet drifts from (50, 60) to (50.7, 59.8).
TEST_F(EnemyBullets, AimedLaunchAtItsOwnSpotKeepsTheSlotsOldVelocity) {
  pr.bullet_vx[0] = 0.7;
  pr.bullet_vy[0] = -0.2;
  ASSERT_TRUE(launch_aimed_bullet(g, 11, 50, 60, 50, 60, 3.0));
  EXPECT_EQ(pr.bullet_kind[0], 11);
  EXPECT_DOUBLE_EQ(pr.bullet_vx[0], 0.7);
  EXPECT_DOUBLE_EQ(pr.bullet_vy[0], -0.2);
  pass();
  EXPECT_EQ(pr.bullet_x[0], 50);  // 50.7
  EXPECT_EQ(pr.bullet_y[0], 59);  // 59.8
}

TEST_F(EnemyBullets, AFullTableLaunchesNothing) {
  for (int i = 0; i < bullet_slots; ++i) bullet(i, 7, i, 2 * i, 0.5, 0.25);
  // A copy of the whole state, compared byte by byte afterwards, so a refused launch may not alter
  // a single field. It is on the heap to keep it off the stack.
  auto before = std::make_unique<ProjectileState>(pr);
  EXPECT_FALSE(launch_aimed_bullet(g, 1, 100, 100, 400, 500, 3.0));
  EXPECT_FALSE(launch_straight_bullet(g, 4, 100, 100, 50));
  EXPECT_EQ(std::memcmp(before.get(), &pr, sizeof pr), 0);
  // One slot freed: the next launch lands there.
  pr.bullet_kind[57] = 0;
  EXPECT_TRUE(launch_straight_bullet(g, 2, 300, 310, 0));
  EXPECT_EQ(pr.bullet_kind[57], 2);
  EXPECT_EQ(pr.bullet_x[57], 300);
  EXPECT_EQ(pr.bullet_y[57], 310);
}

// The side is decided by the shooter's x, not by the launch point, which stays at 200. A shooter
// level with the player, 300 against 300, counts as being on the left and sends the bullet right.
TEST_F(EnemyBullets, KindFourDriftsTowardsThePlayersSideOfTheShooter) {
  const struct {
    int shooter_x, turn, x_after;
  } cases[] = {{299, 1, 202}, {300, 1, 202}, {301, 0, 198}};
  p.player_x = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shooter_x);
    pr.bullet_kind[0] = 0;
    // A value that neither direction uses, to show that the launch writes the field.
    pr.bullet_turn[0] = 7;
    ASSERT_TRUE(launch_straight_bullet(g, 4, 200, 150, c.shooter_x));
    EXPECT_EQ(pr.bullet_turn[0], c.turn);
    pass();
    EXPECT_EQ(pr.bullet_x[0], c.x_after);
    EXPECT_EQ(pr.bullet_y[0], 150);
  }
}

TEST_F(EnemyBullets, StraightKindsMoveByTheirFixedStepAndIgnoreThePreciseFields) {
  const struct {
    int kind, turn, dx;
  } cases[] = {{2, 0, -4}, {3, 0, 4}, {4, 0, -2}, {4, 1, 2}, {5, 0, -3}, {6, 0, 3}, {777, 0, 0}};
  for (int k = 0; k < 7; ++k) {
    // Velocity 9 and the precise position 50 are decoys: a straight kind that used them would land
    // on x 59 instead of, say, 296.
    bullet(k, cases[k].kind, 300, 100 + 20 * k, 9.0, 9.0);
    pr.bullet_fx[k] = pr.bullet_fy[k] = 50.0;
    pr.bullet_turn[k] = cases[k].turn;
  }
  for (int frame = 1; frame <= 3; ++frame) {
    pass();
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("kind " + std::to_string(cases[k].kind) + " frame " + std::to_string(frame));
      EXPECT_EQ(pr.bullet_x[k], 300 + frame * cases[k].dx);
      EXPECT_EQ(pr.bullet_y[k], 100 + 20 * k);
      // Cell fields follow the position after the move, in cells of 8 pixels.
      EXPECT_EQ(pr.bullet_col[k], pr.bullet_x[k] / 8);
      EXPECT_EQ(pr.bullet_row[k], pr.bullet_y[k] / 8);
      EXPECT_EQ(pr.bullet_kind[k], cases[k].kind);
    }
  }
}

TEST_F(EnemyBullets, VelocityKindsTruncateTheirPrecisePosition) {
  const int kinds[] = {1, 7, 8, 9, 11};
  for (int k = 0; k < 5; ++k) {
    bullet(k, kinds[k], 0, 0, 0.5, -0.7);
    // Set apart from x and y, which are 0, to show which pair counts: 100.9 + 0.5 = 101.4 gives
    // 101, and 200.2 - 0.7 = 199.5 gives 199, in row 199 / 8 = 24.
    pr.bullet_fx[k] = 100.9;
    pr.bullet_fy[k] = 200.2;
  }
  pass();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(kinds[k]);
    EXPECT_DOUBLE_EQ(pr.bullet_fx[k], 101.4);
    EXPECT_DOUBLE_EQ(pr.bullet_fy[k], 199.5);
    EXPECT_EQ(pr.bullet_x[k], 101);
    EXPECT_EQ(pr.bullet_y[k], 199);
    EXPECT_EQ(pr.bullet_row[k], 24);
  }
  // Towards zero, not down: at -0.5 the bullet still stands on x 0 and lives.
  bullet(10, 1, 0, 100, -0.8, 0);
  pr.bullet_fx[10] = 0.3;
  pass();
  EXPECT_EQ(pr.bullet_x[10], 0);
  EXPECT_EQ(pr.bullet_kind[10], 1);
  // Now -0.5 - 0.8 = -1.3 is cut to -1, the first whole position outside the world.
  pass();
  EXPECT_EQ(pr.bullet_kind[10], 0);  // x -1: gone
}

TEST_F(EnemyBullets, EachKindDrawsItsTileAtItsScreenSpot) {
  // The fixed tile numbers in the table hold for these two phases.
  g.shell.anim_phase = 3;
  g.shell.anim_phase2 = 5;
  g.render.camera_x = -50;
  g.render.camera_y = -20;
  const struct {
    int kind, tile;  // -1: the slot's own animation frame on top of 180 / 248
  } cases[] = {{1, 103}, {2, 111}, {3, 131}, {4, 151}, {5, 151}, {6, 171},
               {7, 171}, {8, 171}, {9, -1},  {11, -1}, {777, 13}};
  const int n = 11;
  // Bullets go into the even slots, with free ones between. Slots are drawn in order, so log line
  // k belongs to slot 2 * k, and the line count shows that the free slots draw nothing.
  for (int k = 0; k < n; ++k) bullet(2 * k, cases[k].kind, 300, 60 + 30 * k);
  // Slot 6 holds the kind 4 bullet; turn 0 makes it move 2 to the left, as the step list below
  // expects.
  pr.bullet_turn[6] = 0;
  pr.bullet_spin = 84;
  const std::vector<std::string> lines = logged([&] { pass(); });
  EXPECT_EQ(pr.bullet_spin, 90);
  EXPECT_EQ(lines.size(), static_cast<size_t>(n));  // free slots draw nothing
  // Drawing happens after the move, so these steps are part of the expected screen position. The
  // order follows the cases.
  const int step[] = {0, -4, 4, -2, -3, 3, 0, 0, 0, 0, 0};
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(cases[k].kind);
    const int i = 2 * k;
    const int x = 300 + step[k] - 50, y = 60 + 30 * k - 20;
    if (cases[k].kind == 11) {
      // Kind 11 is drawn turned about its centre, 8 pixels in from the corner. The spin goes from
      // 84 to 90 degrees in this pass, which is 1.5708 in radians.
      const std::string want = "{\"op\":\"rotated\",\"sheet\":\"hoka.bmp\",\"tile\":" +
                               std::to_string(248 + pr.bullet_anim[i]) + ",\"x\":" + std::to_string(x + 8) +
                               ",\"y\":" + std::to_string(y + 8) + ",\"cx\":8,\"cy\":8,\"angle\":1.5708}";
      EXPECT_EQ(lines[k], want);
      continue;
    }
    const int tile = cases[k].kind == 9 ? 180 + pr.bullet_anim[i] : cases[k].tile;
    EXPECT_EQ(log.draws_at("hoka.bmp", tile, x, y), 1u);
    EXPECT_NE(lines[k].find("\"op\":\"image\""), std::string::npos);
  }
}

// The spin may reach 360 itself: 354 + 6 stays, while 355 + 6 = 361 goes back to 0. It advances
// although no bullet is in flight.
TEST_F(EnemyBullets, SpinGrowsBySixAndWrapsToZeroPast360) {
  const struct {
    int before, after;
  } cases[] = {{0, 6}, {348, 354}, {354, 360}, {355, 0}, {360, 0}};
  for (const auto& c : cases) {
    pr.bullet_spin = c.before;
    pass();
    EXPECT_EQ(pr.bullet_spin, c.after) << c.before;
  }
}

TEST_F(EnemyBullets, EverySlotRollsItsAnimationOnceAFrameUsedOrNot) {
  // Starting at 6 and 7 puts the slots next to the wrap, so three frames are likely to cross it.
  for (int i = 0; i < bullet_slots; ++i) pr.bullet_anim[i] = 6 + (i % 2);
  bullet(40, 9, 300, 200);
  // A copy of the generator taken before the passes replays the same draws, slot by slot within
  // each frame. A draw of 0 moves the frame on, and 7 goes to 0. Any extra or skipped draw in the
  // pass would put the two sequences out of step and fail the final comparison.
  RandomState rng = g.rng;
  std::vector<int> expected(bullet_slots);
  for (int i = 0; i < bullet_slots; ++i) expected[i] = pr.bullet_anim[i];
  for (int frame = 0; frame < 3; ++frame)
    for (int i = 0; i < bullet_slots; ++i)
      if (random(rng, 5) == 0 && ++expected[i] > 7) expected[i] = 0;
  pass();
  pass();
  pass();
  for (int i = 0; i < bullet_slots; ++i) EXPECT_EQ(pr.bullet_anim[i], expected[i]) << "slot " << i;
  EXPECT_EQ(std::memcmp(&rng, &g.rng, sizeof rng), 0);  // 100 draws a frame, no more
}

TEST_F(EnemyBullets, CodeFiveCellsLetBulletsThroughAndEveryOtherCodeStopsThem) {
  const struct {
    int code;
    bool stops;
  } cases[] = {{0, false}, {5, false}, {1, true}, {4, true}, {6, true}, {72, true}, {-3, true}};
  for (int k = 0; k < 7; ++k) {
    // The bullets rest five columns apart, so each one meets its own code and no other.
    const int x = 100 + 40 * k, y = 160;
    bullet(k, 1, x, y);
    g.grids.map_codes.cell[y / 8][x / 8] = cases[k].code;
  }
  pass();
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(cases[k].code);
    EXPECT_EQ(pr.bullet_kind[k], cases[k].stops ? 0 : 1);
    EXPECT_EQ(g.effects.spark_timer[k], cases[k].stops ? 20 : 0);
    EXPECT_EQ(g.effects.puff_timer[k], cases[k].stops ? 20 : 0);
    if (cases[k].stops) {
      EXPECT_EQ(g.effects.spark_x[k], 100 + 40 * k);
      EXPECT_EQ(g.effects.spark_y[k], 160);
    }
  }
}

TEST_F(EnemyBullets, TheCellIsTakenAfterTheMove) {
  g.grids.map_codes.cell[20][49] = 1;  // x 392..399
  bullet(0, 2, 401, 160);              // moves to 397 first
  bullet(1, 3, 396, 160);              // starts in that cell, moves out to 400
  pass();
  EXPECT_EQ(pr.bullet_kind[0], 0);
  // The spark marks the position after the move, 401 - 4 = 397, not the starting point.
  EXPECT_EQ(g.effects.spark_x[0], 397);
  EXPECT_EQ(pr.bullet_kind[1], 3);
}

TEST_F(EnemyBullets, MachineMarksStopBullets) {
  bullet(3, 7, 240, 320);
  bullet(4, 777, 240, 320);
  // The cell both bullets stand on: 320 / 8 = 40 and 240 / 8 = 30.
  g.grids.machine_solid_marks.cell[40][30] = 2;
  pass();
  EXPECT_EQ(pr.bullet_kind[3], 0);
  EXPECT_EQ(g.effects.spark_timer[3], 20);
  EXPECT_EQ(g.effects.spark_x[3], 240);
  EXPECT_EQ(pr.bullet_kind[4], 777);  // a dissolved bullet meets nothing
  EXPECT_EQ(g.effects.spark_timer[4], 0);
}

// Offsets from -7 to 23 across and from -13 to 45 down hit; one pixel further on any side misses.
// The pairs of cases sit on both sides of each limit, so a change from < to <= would fail.
TEST_F(EnemyBullets, TheOverlapWithThePlayerIsStrictOnEverySide) {
  const struct {
    int dx, dy;
    bool hits;
  } cases[] = {
      {-8, 10, false}, {-7, 10, true}, {23, 10, true}, {24, 10, false},
      {5, -14, false}, {5, -13, true}, {5, 45, true},  {5, 46, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    p.player_x = 500;
    p.player_y = 400;
    // Restored for each case, because a hit in the previous one has taken a life point.
    p.life = 5;
    bullet(0, 1, 500 + c.dx, 400 + c.dy);
    pass();
    EXPECT_EQ(p.life, c.hits ? 4 : 5);
    EXPECT_EQ(pr.bullet_kind[0], c.hits ? 0 : 1);
  }
}

TEST_F(EnemyBullets, ABulletAlwaysHurtsEvenWhileThePlayerBlinks) {
  p.player_x = 500;
  p.player_y = 400;
  // The timer is still running, yet the hit counts. It also overwrites the timer, the bounce and
  // the speed instead of adding to them.
  p.hurt_timer = 15;
  p.bounce_frames = 7;
  p.player_vx = 12;
  bullet(9, 8, 510, 420);
  pass();
  EXPECT_EQ(p.life, 4);
  EXPECT_EQ(p.hurt_timer, 20);
  EXPECT_EQ(p.bounce_frames, 2);
  EXPECT_EQ(p.player_vx, 0);
  EXPECT_EQ(pr.bullet_kind[9], 0);
  EXPECT_EQ(g.effects.spark_timer[9], 20);
  EXPECT_EQ(g.effects.spark_x[9], 510);
  EXPECT_EQ(g.effects.spark_y[9], 420);
  EXPECT_EQ(log.matching({"\"op\":\"play\""}).size(), 0u);
  // Two bullets in the same frame: two life points.
  bullet(0, 1, 505, 410);
  bullet(1, 1, 506, 411);
  // The first hit sets the hurt timer, and the second still takes its point in the same pass: 4
  // becomes 2.
  pass();
  EXPECT_EQ(p.life, 2);
}

TEST_F(EnemyBullets, AStoppedBulletNoLongerHurtsAndADissolvedOneNeverDoes) {
  p.player_x = 500;
  p.player_y = 400;
  bullet(0, 1, 510, 420);
  // The bullet stands inside the player's area and in a solid cell at once; the cell wins, so no
  // life is lost.
  g.grids.map_codes.cell[420 / 8][510 / 8] = 1;
  bullet(1, 777, 512, 422);
  pass();
  EXPECT_EQ(pr.bullet_kind[0], 0);
  EXPECT_EQ(pr.bullet_kind[1], 777);
  EXPECT_EQ(p.life, 5);
  EXPECT_EQ(p.hurt_timer, 0);
  EXPECT_EQ(pr.bullet_x[1], 512);  // dissolved bullets stay put
}

// In mode 0 the limits move with the view: at view_col 100 its left edge is x 800, and bullets are
// kept from 740 to 1500. World bounds apply too, so x may not be below 0 or above 6000, nor y
// below 0 or above 1000. In mode 3 the limits tested are 700 across and 500 down, which is why
// (701, 501) survives in mode 0 but not there.
TEST_F(EnemyBullets, RangeLimitsFreeTheSlotSilently) {
  const struct {
    int mode, view_col, x, y;
    bool gone;
  } cases[] = {
      {0, 100, 740, 300, false}, {0, 100, 739, 300, true},  {0, 100, 1500, 300, false}, {0, 100, 1501, 300, true},
      {0, 0, 0, 0, false},       {0, 0, -1, 300, true},     {0, 0, 300, -1, true},      {0, 0, 300, 1000, false},
      {0, 0, 300, 1001, true},   {0, 700, 6000, 300, false}, {0, 700, 6001, 300, true}, {0, 10, 701, 501, false},
      {3, 10, 700, 500, false},  {3, 10, 701, 300, true},   {3, 10, 300, 501, true},
  };
  for (int kind : {1, 777}) {
    for (const auto& c : cases) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " mode " + std::to_string(c.mode) + " view " +
                   std::to_string(c.view_col) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
      g.stage.stage_scroll_mode_table[0] = c.mode;
      g.render.view_col = c.view_col;
      // Cleared so that a spark from this very pass would be noticed; leaving the range must not
      // make one.
      g.effects.spark_timer[5] = 0;
      bullet(5, kind, c.x, c.y);
      pass();
      EXPECT_EQ(pr.bullet_kind[5], c.gone ? 0 : kind);
      // A bullet out of range has its position set to 0 as well as its kind.
      EXPECT_EQ(pr.bullet_x[5], c.gone ? 0 : c.x);
      EXPECT_EQ(pr.bullet_y[5], c.gone ? 0 : c.y);
      EXPECT_EQ(g.effects.spark_timer[5], 0);
    }
  }
}

}  // namespace
}  // namespace tamaruke
