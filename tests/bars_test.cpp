/*
 * Drives the bar pass frame by frame and checks what it leaves behind: angles, points, touch
 * timers, damage to the player, grid marks and draw calls. Most tests fill slots by hand through
 * the fixture, run the pass and read the shared gimmick and player state back. One frame feeds the
 * next: the touch test works on the points the previous pass stored, so a freshly placed bar needs
 * one frame before it can be touched, while hurting works on the points of the same pass. The last
 * test places a map code instead and goes through the stage reset that fills the slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "gimmicks/gimmicks.h"
#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;

constexpr double pi = 3.14159265358979323846;

// The bar pass called directly on slots set up in code, its draws captured.
class Bars : public ::testing::Test, protected LoggedGame {
 protected:
  // With the camera at zero a draw position equals the world position. The player starts out of
  // reach with 3 lives and no hurt timer, so a test that wants contact must move the player, and a
  // hit shows as life 2.
  void SetUp() override {
    g.render.camera_x = g.render.camera_y = 0;
    away();
    p.life = 3;
    p.hurt_timer = 0;
  }
  // Far from every point these tests place, the farthest being at x 2000, so neither the touch
  // test nor the hurt test finds the player here. Keep new bars clear of this spot.
  void away() {
    p.player_x = 3000;
    p.player_y = 0;
  }
  // A slot whose point k lies at offset (k * sx + ox, k * sy + oy) from the pivot, for k < n.
  void bar(int s, int kind, int px, int py, double sx, double sy, int n = 15, double ox = 0, double oy = 0) {
    gm.bar_kind[s] = kind;
    gm.bar_touch[s] = gm.bar_spin[s] = gm.bar_phase[s] = gm.bar_arm[s] = 0;
    // Point 0 stays exactly on the pivot even when ox or oy is given, and the points from n up sit
    // on it too.
    for (int k = 0; k < bar_points; ++k) {
      gm.bar_dx[s][k] = k < n ? k * sx + (k > 0 ? ox : 0) : 0.0;
      gm.bar_dy[s][k] = k < n ? k * sy + (k > 0 ? oy : 0) : 0.0;
      gm.bar_pivot_x[s][k] = px;
      gm.bar_pivot_y[s][k] = py;
      // Zeroed rather than worked out, so the first pass after this call finds nothing near the
      // bar to touch.
      gm.bar_point_x[s][k] = gm.bar_point_y[s][k] = 0;
    }
  }
  // One pass and nothing else of a game frame: the hurt timer, for one, is not counted down here,
  // so a case that enters with 5 still reads 5 afterwards.
  void frame() { bar_pass(g, pf); }
  // Angle of a point about its pivot, degrees, clockwise on screen.
  double angle(int s, int k) const { return std::atan2(gm.bar_dy[s][k], gm.bar_dx[s][k]) * 180.0 / pi; }
  // Counts cover the whole log so far. A test that wants the draws of one frame subtracts the
  // count it took before that frame.
  size_t drawn(const char* sheet, int tile) { return log.draws(sheet, tile); }
  size_t drawn_at(const char* sheet, int tile, int x, int y) { return log.draws_at(sheet, tile, x, y); }

  // References into the game held by the LoggedGame base, which is constructed before these
  // members.
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
};

// Positive degrees are clockwise because y grows downwards. Each arm starts on the positive x
// axis, so after 90 frames its angle is 90 times the step: 90 degrees for kind 1, 45 for kind 3,
// 36 for kind 9. Points 1 and 14 are the inner and outer ends and must keep their radius of 10 and
// 140. Kind 6 is left out, as it rests until a switch sets it turning.
TEST_F(Bars, EachKindTurnsItsOwnAngleEveryFrame) {
  const struct {
    int kind;
    double degrees;
  } cases[] = {{1, 1.0}, {2, -1.0}, {3, 0.5}, {4, -0.5}, {5, -0.5}, {7, 0.5}, {9, 0.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    bar(0, c.kind, 400, 300, 10, 0);
    for (int f = 0; f < 90; ++f) frame();
    const double a = 90 * c.degrees * pi / 180.0;
    for (int k : {1, 14}) {
      EXPECT_NEAR(gm.bar_dx[0][k], 10 * k * std::cos(a), 1e-9);
      EXPECT_NEAR(gm.bar_dy[0][k], 10 * k * std::sin(a), 1e-9);
    }
    EXPECT_EQ(gm.bar_point_x[0][0], 400);  // the pivot stays
    EXPECT_EQ(gm.bar_point_y[0][0], 300);
  }
}

// The odd half and quarter pixels keep every sum well away from a whole number. With whole
// offsets, the rounding error of 90 small rotations could leave 399.9999 where 400 is meant, and
// truncation would make that 399.
TEST_F(Bars, AfterNinetyFramesAFireBarHasMadeAQuarterTurnAndItsPointsTruncateThePivotPlusOffset) {
  // Offsets (8k + 0.5, 0.25): a quarter turn clockwise gives (-0.25, 8k + 0.5), counter-clockwise (0.25, -8k - 0.5).
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    bar(0, kind, 400, 300, 8, 0, 15, 0.5, 0.25);
    for (int f = 0; f < 90; ++f) frame();
    for (int k = 1; k < 15; ++k) {
      if (kind == 1) {
        EXPECT_EQ(gm.bar_point_x[0][k], 399) << k;  // 399.75
        EXPECT_EQ(gm.bar_point_y[0][k], 300 + 8 * k) << k;
      } else {
        EXPECT_EQ(gm.bar_point_x[0][k], 400) << k;  // 400.25
        EXPECT_EQ(gm.bar_point_y[0][k], 299 - 8 * k) << k;  // 299.5 - 8k
      }
    }
  }
}

// The edges of both reaches are pinned to the pixel. Around a fire bar's point at (400, 300) the
// player is hurt from 381 to 419 in x and from 261 to 319 in y. The ball is measured from its
// image's corner, 8 px left of and above point 14: x 473 to 533 hurts, 472 and 534 do not.
TEST_F(Bars, FireBarsHurtAtEveryPointThePivotIncludedSpikedBallsOnlyAtTheBall) {
  const struct {
    int kind;
    int px, py;
    int hurt_before;
    bool hurts;
    int bounce;
  } cases[] = {
      // Fire bar: pivot at (400, 300), the other points 300 px and more away.
      {1, 400, 300, 0, true, 10},   {1, 381, 261, 0, true, 10},   {1, 419, 319, 0, true, 10},
      {1, 380, 300, 0, false, 0},   {1, 420, 300, 0, false, 0},   {1, 400, 260, 0, false, 0},
      {1, 400, 320, 0, false, 0},   {1, 400, 300, 5, false, 0},
      // Spiked ball: chain from (400, 300) to the ball at point 14, (511, 300) after the first half degree;
      // the ball image's corner is (503, 292).
      {3, 400, 300, 0, false, 0},   {3, 440, 300, 0, false, 0},   {3, 503, 292, 0, true, 2},
      {3, 473, 292, 0, true, 2},    {3, 472, 292, 0, false, 0},   {3, 533, 332, 0, true, 2},
      {3, 534, 292, 0, false, 0},   {3, 503, 251, 0, false, 0},   {3, 503, 252, 0, true, 2},
      {3, 503, 292, 7, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.px << "," << c.py);
    // The extra 300 px push point 1 out to x 400 + 8 + 300 = 708, so a hit near (400, 300) can
    // only come from the pivot.
    if (c.kind == 1)
      bar(0, 1, 400, 300, 8, 0, 15, 300, 0);
    else
      bar(0, 3, 400, 300, 8, 0);
    p.player_x = c.px;
    p.player_y = c.py;
    p.life = 3;
    // A running hurt timer shields the player: entering with 5 or 7 costs no life and leaves the
    // timer as it was, while a hit sets it to 20.
    p.hurt_timer = c.hurt_before;
    p.bounce_frames = 0;
    frame();
    EXPECT_EQ(p.life, c.hurts ? 2 : 3);
    EXPECT_EQ(p.hurt_timer, c.hurts ? 20 : c.hurt_before);
    EXPECT_EQ(p.bounce_frames, c.bounce);
  }
  // The same spot on the chain of a fire bar does hurt.
  bar(0, 1, 400, 300, 8, 0);
  // Points 3 to 7 (x 424 to 456) are all in reach here, yet just one life goes, because the first
  // hit starts the hurt timer.
  p.player_x = 440;
  p.player_y = 300;
  p.hurt_timer = 0;
  frame();
  EXPECT_EQ(p.life, 2);
}

// A pass takes 1 off the timer for each of the 17 point indexes, 0 to 16, stopping at 0, and a
// touch sets it to 80. A touch at point 5 therefore leaves 80 - 11 = 69 after indexes 6 to 16, and
// an untouched 50 becomes 33. A point is in reach while the player's x is from 22 left of it to 17
// right, and y from 47 above to 18 below.
TEST_F(Bars, TouchTimerFallsOncePerPointIndexAndIsSetByPoints1To14OfAnySlot) {
  // Slot 0 stays free: the test runs whatever the kind, on last frame's positions.
  const struct {
    int point;
    int px, py;
    int before, after;
    int any;
  } cases[] = {
      {5, 490, 380, 0, 80 - 11, 1},  {14, 490, 380, 0, 78, 1}, {1, 490, 380, 0, 65, 1},
      {0, 490, 380, 0, 0, 0},        {15, 490, 380, 0, 0, 0},  {5, 478, 380, 0, 69, 1},
      {5, 477, 380, 0, 0, 0},        {5, 517, 380, 0, 69, 1},  {5, 518, 380, 0, 0, 0},
      {5, 490, 353, 0, 69, 1},       {5, 490, 352, 0, 0, 0},   {5, 490, 418, 0, 69, 1},
      {5, 490, 419, 0, 0, 0},        {5, 3000, 0, 50, 33, 0},  {5, 3000, 0, 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point << " player " << c.px << "," << c.py);
    for (int k = 0; k < bar_points; ++k) gm.bar_point_x[0][k] = gm.bar_point_y[0][k] = 0;
    // One point alone is moved into reach, so the value left in the timer tells which index set
    // it.
    gm.bar_point_x[0][c.point] = 500;
    gm.bar_point_y[0][c.point] = 400;
    gm.bar_touch[0] = c.before;
    p.player_x = c.px;
    p.player_y = c.py;
    frame();
    EXPECT_EQ(gm.bar_touch[0], c.after);
    // Worked out anew in each pass: cases without a touch follow cases that set it, and still
    // expect 0.
    EXPECT_EQ(gm.bar_touched_any, c.any);
    EXPECT_EQ(p.hurt_timer, 0);
  }
}

// Within a pass the timer is brought up to date before the bar turns: frame 2, the first with
// stored points to find, creeps already, and frame 25, which brings the timer to 0, turns at full
// speed. Creep runs against the normal turn, so its 23 frames of 0.02 undo 0.46 of the first
// frame's 0.5 degrees and the arm stays nearly level under the player.
TEST_F(Bars, TurningPlatformCreepsBackWhileTouchedAndTurnsOnFiveFramesAfterTheLastTouch) {
  for (int kind : {7, 5}) {
    SCOPED_TRACE(kind);
    const double normal = kind == 7 ? 0.5 : -0.5, creep = kind == 7 ? -0.02 : 0.02;
    bar(0, kind, 400, 300, 14, 0);
    // Covers points 12..14 (x 568, 582, 596) of the horizontal arm.
    p.player_x = 575;
    p.player_y = 280;
    std::vector<double> turned;
    std::vector<int> touch;
    for (int f = 1; f <= 26; ++f) {
      if (f == 21) away();
      const double before = angle(0, 14);
      frame();
      turned.push_back(angle(0, 14) - before);
      touch.push_back(gm.bar_touch[0]);
    }
    EXPECT_NEAR(turned[0], normal, 1e-9);  // frame 1: no positions yet to touch
    for (int f = 2; f <= 20; ++f) EXPECT_NEAR(turned[f - 1], creep, 1e-9) << f;
    EXPECT_EQ(touch[19], 78);  // set at point 14, then points 15 and 16 count down
    // Off it: 61, 44, 27, 10 keep it creeping; at 0 it turns again.
    for (int f = 21; f <= 24; ++f) EXPECT_NEAR(turned[f - 1], creep, 1e-9) << f;
    EXPECT_EQ(std::vector<int>(touch.begin() + 20, touch.end()), (std::vector<int>{61, 44, 27, 10, 0, 0}));
    EXPECT_NEAR(turned[24], normal, 1e-9);
    EXPECT_NEAR(turned[25], normal, 1e-9);
  }
}

// A resting arm is rebuilt each frame from bar_arm, its points 10 * sqrt(2) apart whatever was
// placed. The slot is filled with a spacing of 8 * sqrt(2), yet point 7 comes out at 70 * sqrt(2)
// = 98.99, hence x 498.
TEST_F(Bars, TurnstileRestsAlongItsArmAndMakesAQuarterTurnIn16Frames) {
  const double r7 = 70 * std::sqrt(2.0);
  bar(0, 6, 400, 300, 8, 8, 8);  // placed geometry; the rest direction replaces it
  gm.bar_arm[0] = 0;
  frame();
  EXPECT_NEAR(gm.bar_dx[0][7], r7, 1e-9);
  EXPECT_NEAR(gm.bar_dy[0][7], 0, 1e-9);
  EXPECT_EQ(gm.bar_point_x[0][7], 498);

  // The switch moves bar_arm to the new direction at once, while the arm has yet to travel there.
  // Fifteen frames of 6 degrees make up the 90; the sixteenth puts the points on exact rest
  // coordinates, so rounding from the turn is not carried into the next one.
  bar_switch_step(g);
  EXPECT_EQ(gm.bar_arm[0], 1);
  EXPECT_EQ(gm.bar_spin[0], 16);
  for (int f = 1; f <= 15; ++f) {
    frame();
    EXPECT_EQ(gm.bar_spin[0], 16 - f);
    EXPECT_NEAR(angle(0, 7), -6.0 * f, 1e-9) << f;
  }
  frame();  // the 16th frame ends the turn and lays the arm on its new rest direction, up
  EXPECT_EQ(gm.bar_spin[0], 0);
  EXPECT_NEAR(gm.bar_dx[0][7], 0, 1e-9);
  EXPECT_NEAR(gm.bar_dy[0][7], -r7, 1e-9);
  frame();
  EXPECT_NEAR(gm.bar_dy[0][7], -r7, 1e-9);

  const struct {
    int arm;
    double dx, dy;
  } rests[] = {{0, 1, 0}, {1, 0, -1}, {2, -1, 0}, {3, 0, 1}};
  // Rest directions run counter-clockwise on screen: right, up, left, down. With no spin running,
  // a changed bar_arm takes effect in the next frame without a turn.
  for (const auto& r : rests) {
    gm.bar_arm[0] = r.arm;
    frame();
    EXPECT_NEAR(gm.bar_dx[0][3], 30 * std::sqrt(2.0) * r.dx, 1e-9) << r.arm;
    EXPECT_NEAR(gm.bar_dy[0][3], 30 * std::sqrt(2.0) * r.dy, 1e-9) << r.arm;
  }
}

// The frame run with the player away stores the rest positions that the touch test of the second
// frame reads. The spin is then set directly, so the two runs differ in nothing else: a touch sets
// the touch timer in both, but starts the hurt timer at 20 only in mid-turn.
TEST_F(Bars, TouchingATurnstileDuringItsTurnMakesThePlayerBlinkWithoutLosingLife) {
  for (int spin : {0, 16}) {
    SCOPED_TRACE(spin);
    bar(0, 6, 400, 300, 0, 0, 8);
    gm.bar_arm[0] = 0;
    away();
    frame();  // resting to the right: points at 414, 428, ...
    gm.bar_spin[0] = spin;
    p.player_x = 420;
    p.player_y = 270;
    p.hurt_timer = 0;
    frame();
    EXPECT_GT(gm.bar_touch[0], 0);
    EXPECT_EQ(p.hurt_timer, spin > 0 ? 20 : 0);
    EXPECT_EQ(p.life, 3);
  }
}

TEST_F(Bars, RockingPlatformCountsFramesOnceAndHoldsStillWhileAnyObjectIsTouched) {
  bar(0, 9, 400, 300, 14, 0, 9);
  bar(1, 9, 400, 300, -14, 0, 9);
  bar(2, 7, 1000, 300, 14, 0);  // somewhere else in the stage
  frame();
  EXPECT_EQ(gm.bar_arm[0], 1);
  EXPECT_EQ(gm.bar_arm[1], 1);
  EXPECT_NEAR(angle(0, 8), 0.4, 1e-9);
  // Slot 1 starts at 180 degrees, and atan2 answers between -180 and 180, so 180.4 reads as
  // -179.6.
  EXPECT_NEAR(angle(1, 8), 180.0 + 0.4 - 360.0, 1e-9);

  // Standing on the other platform stops it; so does anything the touch test finds, a free slot too.
  for (int who : {2, 5}) {
    SCOPED_TRACE(who);
    if (who == 5) {
      gm.bar_kind[2] = 0;
      gm.bar_point_x[5][3] = 2000;
      gm.bar_point_y[5][3] = 300;
    }
    p.player_x = who == 2 ? gm.bar_point_x[2][3] : 2000;
    p.player_y = 280;
    const double before = angle(0, 8);
    const int arm = gm.bar_arm[0];
    frame();
    EXPECT_EQ(g.gimmicks.bar_touched_any, 1);
    EXPECT_EQ(gm.bar_arm[0], arm);
    EXPECT_DOUBLE_EQ(angle(0, 8), before);
    // The platform moves again in the very next pass, although slot 2's touch timer has not run
    // out when slot 2 was the one touched: rocking follows the any-touch flag of the current pass,
    // not the falling timer that holds back kinds 5 and 7.
    away();
    frame();
    EXPECT_EQ(gm.bar_arm[0], arm + 1);
    EXPECT_NEAR(angle(0, 8) - before, 0.4, 1e-9);
  }
}

// The frame that finds the counter at 1500 resets it, steps the phase and already turns in the new
// phase's direction. Phases 0 and 3 turn clockwise, 1 and 2 back.
TEST_F(Bars, RockingPlatformChangesPhaseAfter1500FramesAndTurnsBackAndForth) {
  const struct {
    int phase, next;
    double degrees;
  } cases[] = {{0, 1, -0.4}, {1, 2, -0.4}, {2, 3, 0.4}, {3, 0, 0.4}};
  for (const auto& c : cases) {
    bar(0, 9, 400, 300, 14, 0, 9);
    gm.bar_phase[0] = c.phase;
    gm.bar_arm[0] = 1500;
    frame();
    EXPECT_EQ(gm.bar_arm[0], 0) << c.phase;
    EXPECT_EQ(gm.bar_phase[0], c.next) << c.phase;
    EXPECT_NEAR(angle(0, 8), c.degrees, 1e-9) << c.phase;
  }

  // A whole cycle: 600 degrees one way, 1200 back, 600 forward; back where it started after 4 x 1501 frames.
  bar(0, 9, 400, 300, 14, 0, 9);
  // 1500 steps of 0.4 degrees make 600, which is 240 past a full turn and reads as -120. The
  // counter now stands at 1500 and phase 0 ends with the next frame.
  for (int f = 0; f < 1500; ++f) frame();
  EXPECT_EQ(gm.bar_phase[0], 0);
  EXPECT_NEAR(angle(0, 8), 240.0 - 360.0, 1e-6);
  // The steps cancel: 1500 forward, 3002 back in phases 1 and 2, 1501 forward in phase 3 and one
  // more on re-entering phase 0. The tolerance is wider than elsewhere because rounding adds up
  // over 6004 rotations.
  for (int f = 1500; f < 4 * 1501; ++f) frame();
  EXPECT_EQ(gm.bar_phase[0], 0);
  EXPECT_EQ(gm.bar_arm[0], 0);
  EXPECT_NEAR(gm.bar_dx[0][8], 112, 1e-6);
  EXPECT_NEAR(gm.bar_dy[0][8], 0, 1e-6);
}

// With 8 px cells, y 300 is row 37 and point 1, just short of x 414, is in column 51. Column 52
// holds no point, so a mark there comes from point 1 marking its right neighbour as well. In the
// lower row a rocking platform keeps its platform mark at the pivot's column 50, but at column 52
// it writes to the machine grids instead.
TEST_F(Bars, PlatformsMarkTheTwoRowsUnderTheirPointsRockingPlatformsPartlyAsMachines) {
  // A horizontal arm at (400, 300): after the first small turn the points lie in row 37,
  // columns 50, 51, 53, 55, 56, ... 74.
  const struct {
    int kind;
    bool lower_row, lower_as_machine;
  } cases[] = {{7, true, false}, {9, true, true}, {6, false, false}, {frozen_kind, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Cleared for each case, or marks left by the previous kind would count as this one's.
    for (Grid* grid : {&g.grids.platform_solid_marks, &g.grids.platform_marks, &g.grids.machine_solid_marks,
                       &g.grids.machine_slot_marks})
      grid->clear(0, grid_rows - 1, 0, grid_cols - 1);
    bar(0, c.kind, 400, 300, 14, 0, c.kind == 6 ? 8 : 15);
    frame();
    const Grid& ps = g.grids.platform_solid_marks;
    const Grid& pm = g.grids.platform_marks;
    const Grid& ms = g.grids.machine_solid_marks;
    const Grid& mm = g.grids.machine_slot_marks;
    const bool marks = c.kind != frozen_kind;
    EXPECT_EQ(ps.at(38, 50), marks ? 2 : 0);
    EXPECT_EQ(pm.at(38, 50), marks ? 9999 : 0);
    EXPECT_EQ(ps.at(38, 52), marks ? 2 : 0);  // right neighbour of point 1's cell
    EXPECT_EQ(ps.at(38, 49), 0);
    EXPECT_EQ(ps.at(37, 50), 0);
    EXPECT_EQ(ps.at(39, 50), c.lower_row ? 2 : 0);
    EXPECT_EQ(ps.at(39, 52), c.lower_row && !c.lower_as_machine ? 2 : 0);
    EXPECT_EQ(pm.at(39, 52), c.lower_row && !c.lower_as_machine ? 9999 : 0);
    EXPECT_EQ(ms.at(39, 52), c.lower_as_machine ? 2 : 0);
    EXPECT_EQ(mm.at(39, 52), c.lower_as_machine ? 9999 : 0);
    EXPECT_EQ(ps.at(40, 50), 0);
  }
}

// An arm of 15 points draws its pivot tile once and its point tile 14 times, but the spiked ball's
// chain covers point 0 too, 15 links in all. A touch changes the tile: 123 gives way to 143 for
// kind 7, and 243 to 223 for kind 6. The frozen kind draws all 15 points alike and no pivot.
TEST_F(Bars, EachKindDrawsItsTiles) {
  g.shell.anim_phase = 3;
  g.shell.anim_phase2 = 5;
  g.render.camera_x = -100;
  g.render.camera_y = -50;
  const struct {
    int kind;
    bool touched;
    int points;
    std::vector<std::pair<int, size_t>> hoka;  // tile, times drawn
  } cases[] = {
      {1, false, 15, {{60, 1}, {151, 14}}},
      {3, false, 15, {{2, 15}, {60, 1}}},
      {7, false, 15, {{60, 1}, {123, 14}, {143, 0}}},
      {7, true, 15, {{60, 1}, {143, 14}, {123, 0}}},
      {9, true, 15, {{60, 1}, {143, 14}}},
      {6, false, 8, {{60, 1}, {243, 7}, {223, 0}}},
      {6, true, 8, {{60, 1}, {223, 7}, {243, 0}}},
      {frozen_kind, false, 15, {{33, 15}, {60, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.touched ? " touched" : ""));
    bar(0, c.kind, 400, 300, 10, 0, c.points);
    std::vector<size_t> before;
    for (const auto& t : c.hoka) before.push_back(drawn("hoka.bmp", t.first));
    const size_t balls = drawn("obu.bmp", 123);
    // Set after bar(), which clears the timer.
    if (c.touched) gm.bar_touch[0] = 200;  // still above 0 after the touch test's 17 steps
    frame();
    for (size_t i = 0; i < c.hoka.size(); ++i)
      EXPECT_EQ(drawn("hoka.bmp", c.hoka[i].first) - before[i], c.hoka[i].second) << c.hoka[i].first;
    EXPECT_EQ(drawn("obu.bmp", 123) - balls, c.kind == 3 ? 1u : 0u);
  }
  // The pivot is drawn at its world position plus the camera; a spiked ball's pivot goes on top of its chain.
  EXPECT_GE(drawn_at("hoka.bmp", 60, 300, 250), 6u);
  size_t last_link = 0, pivot_after = 0;
  bar(0, 3, 400, 300, 8, 0);
  // Lines logged from here on belong to this one frame. Their order is the drawing order, and a
  // later draw covers an earlier one.
  const size_t start = log.lines().size();
  frame();
  const auto after = log.lines();
  for (size_t i = start; i < after.size(); ++i) {
    // The comma closes the number, so tile 2 is not mistaken for 20 or 223.
    if (after[i].find("\"tile\":2,") != std::string::npos) last_link = i;
    if (after[i].find("\"tile\":60,") != std::string::npos) pivot_after = i;
  }
  EXPECT_GT(pivot_after, last_link);
  EXPECT_EQ(drawn_at("obu.bmp", 123, 503 - 100, 292 - 50), 1u);
}

// A pass with the live kind comes first, so that there are positions to keep. The player then
// stands on the pivot, where the fire bar would hurt.
TEST_F(Bars, DissolvedBarsStayWhereTheyWereAndHurtNobody) {
  bar(0, 1, 400, 300, 8, 0);
  frame();
  const int x = gm.bar_point_x[0][14], y = gm.bar_point_y[0][14];
  const double dx = gm.bar_dx[0][14];
  gm.bar_kind[0] = frozen_kind;
  p.player_x = 400;
  p.player_y = 300;
  for (int f = 0; f < 5; ++f) frame();
  EXPECT_EQ(gm.bar_point_x[0][14], x);
  EXPECT_EQ(gm.bar_point_y[0][14], y);
  EXPECT_DOUBLE_EQ(gm.bar_dx[0][14], dx);
  EXPECT_EQ(p.life, 3);
  EXPECT_EQ(p.hurt_timer, 0);
}

// One call handles all the slots, so each case gets its own. bar_arm has two uses: for kind 6 it
// is the rest direction, stepping from 3 round to 0, and for kind 9 a frame counter, which the
// switch leaves at 5. Kinds 5 and 7 trade places once per call; a slot just swapped is not swapped
// back.
TEST_F(Bars, SwitchStepTurnsRestingArmsAndSwapsPlatformDirections) {
  const struct {
    int kind, spin, arm;
    int kind_after, spin_after, arm_after;
  } cases[] = {
      {6, 0, 0, 6, 16, 1}, {6, 0, 3, 6, 16, 0}, {6, 7, 2, 6, 7, 2},  // mid-turn: unchanged
      {5, 0, 0, 7, 0, 0},  {7, 0, 0, 5, 0, 0},  {1, 0, 0, 1, 0, 0},  {9, 0, 5, 9, 0, 5},
      {frozen_kind, 0, 0, frozen_kind, 0, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    gm.bar_kind[i] = cases[i].kind;
    gm.bar_spin[i] = cases[i].spin;
    gm.bar_arm[i] = cases[i].arm;
  }
  bar_switch_step(g);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gm.bar_kind[i], cases[i].kind_after);
    EXPECT_EQ(gm.bar_spin[i], cases[i].spin_after);
    EXPECT_EQ(gm.bar_arm[i], cases[i].arm_after);
  }
}

TEST(BarsFromTheMap, EveryPointOfARockingPlatformTurnsAboutThePlacedPivot) {
  test::TempDir dir;
  test::Game game;
  GameState& g = game.g();
  GimmickState& gm = g.gimmicks;
  g.shell.stage_number = 1;
  // Must be in the grid before the stage reset, which fills the slots from it. This one code
  // yields two slots, and their shared pivot is at x 50 * 8 - 4 = 396, y 40 * 8 - 4 = 316.
  g.grids.map_codes.cell[40][50] = 63;
  reset_stage(g, *game.platform);
  ASSERT_EQ(gm.bar_kind[0], 9);
  ASSERT_EQ(gm.bar_kind[1], 9);
  g.player.player_x = 3000;
  bar_pass(g, *game.platform);
  for (int s : {0, 1}) {
    // The pivots of the unplaced points matter too: with a zero offset and a zero pivot such a
    // point would be worked out at the world's origin and leave platform marks there.
    for (int k = 0; k < bar_points; ++k) {
      EXPECT_EQ(gm.bar_pivot_x[s][k], 396) << s << "," << k;
      EXPECT_EQ(gm.bar_pivot_y[s][k], 316) << s << "," << k;
    }
    // The points beyond the nine placed ones sit on the pivot.
    for (int k = 9; k < 15; ++k) {
      EXPECT_EQ(gm.bar_point_x[s][k], 396) << s << "," << k;
      EXPECT_EQ(gm.bar_point_y[s][k], 316) << s << "," << k;
    }
  }
  // Nothing turns up at the world's origin.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(g.grids.platform_solid_marks.at(r, c), 0);
      EXPECT_EQ(g.grids.machine_solid_marks.at(r, c), 0);
    }
  // The pivot (396, 316) lies in row 39, column 49, and its mark goes into the row below.
  EXPECT_GT(g.grids.platform_solid_marks.at(40, 49), 0);
}

}  // namespace
}  // namespace tamaruke
