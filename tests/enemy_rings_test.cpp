/*
 * Fills enemy slots by hand, runs ring_update or draw_ring_overlay on them and compares points,
 * player, shots and drawing log with values worked out in the tests. init_ring leaves offsets from
 * the centre in ring_dx and ring_dy; for the turning rings ring_update then sets the centre, turns
 * the offsets and writes absolute positions to ring_px and ring_py, which decide contact and
 * drawing. Burst and pulse rings go on from those positions and the stored centre, so their tests
 * run a normal update or fill the positions in first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/enemy_steps.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180.0;

// Ring slots set up in code; ring_update and the overlay drawing called directly.
class EnemyRings : public ::testing::Test, protected LoggedGame {
 protected:
  void SetUp() override {
    g.shell.stage_index = 0;
    g.shell.anim_phase2 = 0;
    g.render.camera_x = g.render.camera_y = 0;
    p.player_x = 3000;  // out of reach
    p.player_y = 0;
    p.life = 5;
    p.hurt_timer = 0;
    p.bounce_frames = 0;
  }

  // An enemy spawned from `code` at (x, y), the way the spawner does it.
  void spawn(int s, int code, int kind, int x, int y) {
    e.enemy_kind[s] = e.enemy_move[s] = kind;
    e.enemy_x[s] = x;
    e.enemy_y[s] = y;
    e.ring_cx[s] = x + 20;
    e.ring_cy[s] = y + 20;
    init_ring(g, s, code);
  }
  double radius(int s, int i) const { return std::hypot(e.ring_dx[s][i], e.ring_dy[s][i]); }
  double angle(int s, int i) const { return std::atan2(e.ring_dy[s][i], e.ring_dx[s][i]); }
  // Difference of two angles folded into -pi..pi.
  static double turn(double from, double to) { return std::remainder(to - from, 2 * pi); }
  size_t plays_any() { return log.matching({"\"op\":\"play\""}).size(); }
  void shot(int j, int x, int y) {
    g.projectiles.shot_active[j] = 1;
    g.projectiles.shot_x[j] = x;
    g.projectiles.shot_y[j] = y;
    g.projectiles.shot_dir[j] = 1;
    g.projectiles.shot_life[j] = 30;
  }
  // All 18 points of a ring 7 sitting on its centre (enemy + (8, 16)): one spot
  // of fire that stays put, for the contact bounds.
  void fire_spot(int s, int px, int py) {
    e.enemy_kind[s] = 20;
    e.enemy_ring[s] = 7;
    // Takes off what ring_update adds again for the centre: a spot at (520, 420) puts the enemy at
    // (512, 404). Zero offsets stay zero when turned, so the spot does not move.
    e.enemy_x[s] = px - 8;
    e.enemy_y[s] = py - 16;
    for (int i = 0; i < ring_points; ++i) e.ring_dx[s][i] = e.ring_dy[s][i] = 0;
  }

  EnemyState& e = g.enemies;
  PlayerState& p = g.player;
};

// Point 0 lies at offset (r, r), that is at 45 degrees and r times the square root of 2 from the
// centre: (120, 120) and about 169.7 for code 28. Each later point keeps this distance and is
// turned one step further.
TEST_F(EnemyRings, SpawnPutsEighteenPointsOnTheRadiusAtTheRingsSpacing) {
  const struct {
    int code, ring;
    // r is the offset on each axis, not the distance. With a step of 60 degrees the 18 points
    // share six directions, three on each.
    double r, step_deg;
  } cases[] = {
      {28, 1, 120, 20}, {100, 1, 120, 20}, {41, 3, 120, 20}, {43, 4, 36, 20},
      {46, 6, 80, 15},  {47, 7, 150, 60},  {70, 8, 180, 60}, {72, 9, 4, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const int s = 5;
    spawn(s, c.code, 1, 100, 200);
    EXPECT_EQ(e.enemy_ring[s], c.ring);
    EXPECT_DOUBLE_EQ(e.ring_dx[s][0], c.r);
    EXPECT_DOUBLE_EQ(e.ring_dy[s][0], c.r);
    for (int i = 0; i <= 18; ++i) EXPECT_NEAR(radius(s, i), c.r * std::sqrt(2.0), 1e-9) << "point " << i;
    for (int i = 0; i < 18; ++i)
      EXPECT_NEAR(turn(angle(s, i), angle(s, i + 1)), c.step_deg * deg, 1e-9) << "point " << i;
    // The spawner's centre is left alone until the first update.
    EXPECT_EQ(e.ring_cx[s], 120);
    EXPECT_EQ(e.ring_cy[s], 220);
  }
  // 18 steps of 20 degrees close the circle; 15 degrees leave the 105-degree gap.
  spawn(6, 28, 1, 0, 0);
  EXPECT_NEAR(e.ring_dx[6][18], 120, 1e-9);
  EXPECT_NEAR(e.ring_dy[6][18], 120, 1e-9);
  spawn(7, 46, 19, 0, 0);
  // Points 0 to 17 span 17 * 15 = 255 degrees. atan2 gives -60 for the last and 45 for the first,
  // 105 apart.
  EXPECT_NEAR(turn(angle(7, 17), angle(7, 0)), 105 * deg, 1e-9);
}

TEST_F(EnemyRings, EachRingTurnsByItsAngleEveryFrameAboutTheCarrier) {
  const struct {
    int code, ring;
    double r, step_deg, turn_deg;
  } cases[] = {
      {28, 1, 120, 20, 1}, {43, 4, 36, 20, 1},   {46, 6, 80, 15, 1.2},
      {47, 7, 150, 60, 0.6}, {70, 8, 180, 60, 0.3}, {72, 9, 4, 60, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("ring " + std::to_string(c.ring));
    const int s = 9;
    spawn(s, c.code, 1, 300, 400);
    ring_update(g, pf, s);
    e.enemy_x[s] = 310;  // the carrier moved between the frames
    ring_update(g, pf, s);
    EXPECT_EQ(e.ring_cx[s], 318);
    EXPECT_EQ(e.ring_cy[s], 416);
    for (int i = 0; i < 18; ++i) {
      // The 45 is point 0's direction at spawn and the factor 2 stands for the two updates. Ring
      // 9, at 80 degrees a frame, has point 0 at 45 + 160 = 205 degrees.
      const double a = (45 + i * c.step_deg + 2 * c.turn_deg) * deg;
      const double r = c.r * std::sqrt(2.0);
      EXPECT_NEAR(e.ring_dx[s][i], r * std::cos(a), 1e-9) << "point " << i;
      EXPECT_NEAR(e.ring_dy[s][i], r * std::sin(a), 1e-9) << "point " << i;
      // Ring 4 parks the x of its first four points at -50; their offsets and y go on turning like
      // the others.
      const double px = c.ring == 4 && i < 4 ? -50 : 318 + e.ring_dx[s][i];
      EXPECT_DOUBLE_EQ(e.ring_px[s][i], px) << "point " << i;
      EXPECT_DOUBLE_EQ(e.ring_py[s][i], 416 + e.ring_dy[s][i]) << "point " << i;
    }
    EXPECT_EQ(e.enemy_ring[s], c.ring);
  }
}

// The update is a reflection, not a rotation: (x, y) becomes (c*x + s*y, s*x - c*y) with the
// cosine and sine of one degree, a mirror line at half a degree. The ring therefore alternates
// between two poses around the player.
TEST_F(EnemyRings, RingThreeMirrorsEveryFrameAboutThePlayer) {
  const int s = 3;
  spawn(s, 41, 14, 100, 100);
  const double x0 = e.ring_dx[s][2], y0 = e.ring_dy[s][2];
  p.player_x = 200;
  p.player_y = 300;
  ring_update(g, pf, s);
  EXPECT_EQ(e.ring_cx[s], 208);
  EXPECT_EQ(e.ring_cy[s], 316);
  const double c = std::cos(deg), sn = std::sin(deg);
  EXPECT_NEAR(e.ring_dx[s][2], c * x0 + sn * y0, 1e-9);
  EXPECT_NEAR(e.ring_dy[s][2], sn * x0 - c * y0, 1e-9);
  EXPECT_DOUBLE_EQ(e.ring_px[s][2], 208 + e.ring_dx[s][2]);
  p.player_x = 260;
  ring_update(g, pf, s);
  // A mirror applied twice: every point is back where it started.
  EXPECT_NEAR(e.ring_dx[s][2], x0, 1e-9);
  EXPECT_NEAR(e.ring_dy[s][2], y0, 1e-9);
  EXPECT_DOUBLE_EQ(e.ring_px[s][2], 268 + x0);
  EXPECT_EQ(e.enemy_ring[s], 3);
}

// An enemy of kind 73 is moved to the boss plus (42, 42), and its ring centre is that same point
// without the usual (8, 16). The spawn position (800, 300) must leave no trace.
TEST_F(EnemyRings, TheBossCannonAndItsRingRideTheBoss) {
  const int s = 4;
  spawn(s, 100, 73, 800, 300);
  g.boss.boss_x = 1000;
  g.boss.boss_y = 500;
  ring_update(g, pf, s);
  EXPECT_EQ(e.enemy_x[s], 1042);
  EXPECT_EQ(e.enemy_y[s], 542);
  EXPECT_EQ(e.ring_cx[s], 1042);
  EXPECT_EQ(e.ring_cy[s], 542);
  EXPECT_DOUBLE_EQ(e.ring_px[s][5], 1042 + e.ring_dx[s][5]);
  // Any other carrier of ring 1 keeps its own position.
  spawn(6, 28, 1, 800, 300);
  ring_update(g, pf, 6);
  EXPECT_EQ(e.enemy_x[6], 800);
  EXPECT_EQ(e.ring_cx[6], 808);
}

// Hiding is shown by exclusion: player and shot stand where point 0 would touch both, and the
// asserts rule out every shown point, so unchanged life and a live shot can only come from the
// hiding.
TEST_F(EnemyRings, RingFourHidesItsFirstFourPointsFromContact) {
  const int s = 8;
  spawn(s, 43, 16, 400, 400);
  ring_update(g, pf, s);
  const int cx = e.ring_cx[s], cy = e.ring_cy[s];
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e.ring_px[s][i], -50) << "point " << i;
  // Stand where point 0 is in the next frame, clear of every shown point; a shot there too.
  p.player_x = cx + 14;
  // After the next update point 0 is at 47 degrees and distance 50.9, about (34.7, 37.2) from the
  // centre. The player's contact range there is x 6 to 38 and y -4 to 56, and the shot at (34, 37)
  // lies almost on the point.
  p.player_y = cy + 10;
  const int shot_x = cx + 34, shot_y = cy + 37;
  shot(0, shot_x, shot_y);
  ring_update(g, pf, s);
  const double hidden_x = cx + e.ring_dx[s][0], hidden_y = cy + e.ring_dy[s][0];
  ASSERT_TRUE(p.player_x - 8 < hidden_x && hidden_x < p.player_x + 24);
  ASSERT_TRUE(p.player_y - 14 < hidden_y && hidden_y < p.player_y + 46);
  ASSERT_TRUE(hidden_x - 8 < shot_x && shot_x < hidden_x + 16 && hidden_y - 14 < shot_y && shot_y < hidden_y + 16);
  for (int i = 4; i < 18; ++i) {
    const double px = e.ring_px[s][i], py = e.ring_py[s][i];
    ASSERT_FALSE(p.player_x - 8 < px && px < p.player_x + 24 && p.player_y - 14 < py && py < p.player_y + 46)
        << "point " << i << " would hurt by itself";
    ASSERT_FALSE(px - 8 < shot_x && shot_x < px + 16 && py - 14 < shot_y && shot_y < py + 16)
        << "point " << i << " would stop the shot by itself";
  }
  EXPECT_EQ(p.life, 5);
  EXPECT_EQ(p.hurt_timer, 0);
  EXPECT_EQ(g.projectiles.shot_active[0], 1);
  // A shown point does hurt.
  p.player_x = static_cast<int>(e.ring_px[s][9]) - 4;
  p.player_y = static_cast<int>(e.ring_py[s][9]) - 4;
  ring_update(g, pf, s);
  EXPECT_EQ(p.life, 4);
}

// A burst works from the stored centre and positions alone, so clearing the enemy's kind and place
// must not disturb it.
TEST_F(EnemyRings, BurstPointsFlyThreePixelsAFrameStraightAwayFromTheFixedCentre) {
  const int s = 7;
  spawn(s, 43, 16, 600, 300);
  ring_update(g, pf, s);
  const int cx = e.ring_cx[s], cy = e.ring_cy[s];
  // Defeated: the ring becomes a burst; the slot is later freed and moved to (0, 0).
  e.enemy_ring[s] = 5;
  e.enemy_kind[s] = 0;
  e.enemy_x[s] = e.enemy_y[s] = 0;
  std::vector<double> r0, a0;
  // Points 0 to 3 start from x -50, where ring 4 parked them, so distance and direction are taken
  // from the positions and not from the offsets.
  for (int i = 0; i < 18; ++i) {
    r0.push_back(std::hypot(e.ring_px[s][i] - cx, e.ring_py[s][i] - cy));
    a0.push_back(std::atan2(e.ring_py[s][i] - cy, e.ring_px[s][i] - cx));
  }
  // The phase is added to the burst's first tile: 228 + 3 = 231, drawn 18 times in each of two
  // frames.
  g.shell.anim_phase2 = 3;
  for (int frame = 1; frame <= 2; ++frame) {
    ring_update(g, pf, s);
    EXPECT_EQ(e.ring_cx[s], cx);
    EXPECT_EQ(e.ring_cy[s], cy);
    for (int i = 0; i < 18; ++i) {
      const double dx = e.ring_px[s][i] - cx, dy = e.ring_py[s][i] - cy;
      EXPECT_NEAR(std::hypot(dx, dy), r0[i] + 3 * frame, 1e-9) << "point " << i;
      EXPECT_NEAR(turn(a0[i], std::atan2(dy, dx)), 0, 1e-9) << "point " << i;
      // In a burst the offset arrays receive the absolute position, no longer the distance from
      // the centre.
      EXPECT_DOUBLE_EQ(e.ring_dx[s][i], e.ring_px[s][i]);
      EXPECT_DOUBLE_EQ(e.ring_dy[s][i], e.ring_py[s][i]);
    }
  }
  // Drawn in the pass, once per point, at the truncated spot.
  EXPECT_EQ(log.draws("hoka.bmp", 231), 36u);
  EXPECT_EQ(log.draws_at("hoka.bmp", 231, static_cast<int>(e.ring_px[s][10]), static_cast<int>(e.ring_py[s][10])),
            1u);
  EXPECT_EQ(e.enemy_ring[s], 5);
}

// Each point moves by subtracting a step of length 3 that points to the centre and is kept in
// enemy_vx and enemy_vy. At distance zero there is no direction, so the stored step serves again:
// the previous point's, or for point 0 the last frame's.
TEST_F(EnemyRings, ABurstPointOnItsCentreReusesThePreviousPointsStep) {
  const int s = 2;
  e.enemy_ring[s] = 5;
  e.ring_cx[s] = 100;
  e.ring_cy[s] = 100;
  for (int i = 0; i < 18; ++i) {
    // An offset of (3k, -4k) has length 5k, so these points all get the same step, 3 * (-3/5, 4/5)
    // = (-1.8, 2.4).
    e.ring_px[s][i] = 100 + 3.0 * (i + 1);  // all east of the centre
    e.ring_py[s][i] = 100 - 4.0 * (i + 1);
  }
  e.ring_px[s][0] = 100;  // point 0 on the centre: the step left from the last frame
  e.ring_py[s][0] = 100;
  e.enemy_vx[s] = 0.5;
  e.enemy_vy[s] = -1.5;
  e.ring_px[s][6] = 100;  // point 6 on the centre: point 5's step
  e.ring_py[s][6] = 100;
  ring_update(g, pf, s);
  EXPECT_DOUBLE_EQ(e.ring_px[s][0], 99.5);
  EXPECT_DOUBLE_EQ(e.ring_py[s][0], 101.5);
  // Point 5 lies on the (3, -4) ray: its step towards the centre is (-1.8, 2.4).
  EXPECT_NEAR(e.ring_px[s][6], 100 + 1.8, 1e-12);
  EXPECT_NEAR(e.ring_py[s][6], 100 - 2.4, 1e-12);
  EXPECT_NEAR(e.enemy_vx[s], -1.8, 1e-12);
  EXPECT_NEAR(e.enemy_vy[s], 2.4, 1e-12);
}

// The timer's sign gives the direction, and ring_update does not count it. Above 101 it jumps to
// -101 and the ring moves in on that same frame; at exactly 0 the ring number becomes 11, also
// with an inward step.
TEST_F(EnemyRings, PulseMovesOutWhileTheTimerIsPositiveAndInOtherwise) {
  const struct {
    int timer_before, timer_after, ring_after;
    double moved;  // change of distance from the centre
  } cases[] = {
      {1, 1, 10, 2}, {101, 101, 10, 2}, {102, -101, 10, -2}, {-50, -50, 10, -2}, {-1, -1, 10, -2}, {0, 0, 11, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("timer " + std::to_string(c.timer_before));
    const int s = 11;
    spawn(s, 72, 45, 200, 300);
    ring_update(g, pf, s);
    // Move the points out first so an inward step cannot cross the centre.
    e.enemy_ring[s] = 10;
    // A value from 1 to 101 means outward. Ten updates of 2 pixels take the points from 4 times
    // root 2, about 5.7, to about 25.7.
    e.enemy_timer[s] = 5;
    for (int k = 0; k < 10; ++k) ring_update(g, pf, s);
    const int cx = e.ring_cx[s], cy = e.ring_cy[s];
    std::vector<double> r0;
    for (int i = 0; i < 18; ++i) r0.push_back(std::hypot(e.ring_px[s][i] - cx, e.ring_py[s][i] - cy));
    const size_t drawn_before = log.draws("hoka.bmp", 228);
    e.enemy_x[s] = 900;  // the centre is not taken from the carrier any more
    e.enemy_timer[s] = c.timer_before;
    ring_update(g, pf, s);
    EXPECT_EQ(e.enemy_timer[s], c.timer_after);
    EXPECT_EQ(e.enemy_ring[s], c.ring_after);
    EXPECT_EQ(e.ring_cx[s], cx);
    for (int i = 0; i < 18; ++i)
      EXPECT_NEAR(std::hypot(e.ring_px[s][i] - cx, e.ring_py[s][i] - cy), r0[i] + c.moved, 1e-9) << "point " << i;
    EXPECT_EQ(log.draws("hoka.bmp", 228) - drawn_before, 18u);
  }
}

// A point touches when it lies strictly between player_x - 8 and player_x + 24 and strictly
// between player_y - 14 and player_y + 46. For a player at x 500, 492 misses, 493 and 523 hit and
// 524 misses.
TEST_F(EnemyRings, FireballContactBoundsAreStrict) {
  const struct {
    int dx, dy;  // fire spot relative to the player
    bool hurts;
  } cases[] = {
      {-8, 10, false}, {-7, 10, true}, {23, 10, true}, {24, 10, false},
      {5, -14, false}, {5, -13, true}, {5, 45, true},  {5, 46, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    p.player_x = 500;
    p.player_y = 400;
    // A hit sets hurt_timer, which would shield the player in the next case.
    p.life = 5;
    p.hurt_timer = 0;
    fire_spot(6, 500 + c.dx, 400 + c.dy);
    ring_update(g, pf, 6);
    EXPECT_EQ(p.life, c.hurts ? 4 : 5);
  }
}

// All 18 points overlap the player, but the first sets hurt_timer to 20 and that blocks the other
// 17. The effects take the enemy's slot and place, (512, 404), not the fire's.
TEST_F(EnemyRings, ContactHurtsOncePerFrameBouncesAndBurstsAtTheCarrierWithoutASound) {
  const int s = 13;
  fire_spot(s, 520, 420);  // all 18 points on one spot inside the player
  p.player_x = 500;
  p.player_y = 400;
  ring_update(g, pf, s);
  EXPECT_EQ(p.life, 4);
  EXPECT_EQ(p.hurt_timer, 20);
  EXPECT_EQ(p.bounce_frames, 10);
  EXPECT_EQ(g.effects.spark_timer[s], 20);
  EXPECT_EQ(g.effects.spark_x[s], 512);
  EXPECT_EQ(g.effects.spark_y[s], 404);
  EXPECT_EQ(g.effects.puff_x[s], 512);
  // Still blinking next frame: no further damage.
  p.hurt_timer = 19;
  ring_update(g, pf, s);
  EXPECT_EQ(p.life, 4);
  EXPECT_EQ(p.hurt_timer, 19);
  EXPECT_EQ(plays_any(), 0u);
}

// Here the range lies around the point: a shot is consumed when its x is strictly within -8 and
// +16 of it and its y strictly within -14 and +16. The spark goes to the effect slot with the
// shot's number.
TEST_F(EnemyRings, FireballsConsumeOverlappingShotsSilentlyAndStay) {
  const int s = 14;
  fire_spot(s, 800, 300);
  const struct {
    int dx, dy;
    bool consumed;
  } cases[] = {
      {-8, 0, false}, {-7, 0, true},  {15, 0, true},  {16, 0, false},
      {0, -14, false}, {0, -13, true}, {0, 15, true}, {0, 16, false},
  };
  for (int j = 0; j < 8; ++j) shot(20 + j, 800 + cases[j].dx, 300 + cases[j].dy);
  shot(60, 800, 300);
  g.projectiles.shot_active[60] = 2;  // only active shots count
  ring_update(g, pf, s);
  for (int j = 0; j < 8; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(g.projectiles.shot_active[20 + j], cases[j].consumed ? 0 : 1);
    EXPECT_EQ(g.effects.spark_timer[20 + j], cases[j].consumed ? 20 : 0);
    if (cases[j].consumed) {
      EXPECT_EQ(g.effects.spark_x[20 + j], 800 + cases[j].dx);
    }
  }
  EXPECT_EQ(g.projectiles.shot_active[60], 2);
  EXPECT_EQ(e.enemy_ring[s], 7);
  EXPECT_EQ(plays_any(), 0u);
}

TEST_F(EnemyRings, HarmlessRingsNeitherHurtNorStopShots) {
  // Ring 1 and ring 3 turn but never touch anything; ring 0 does nothing at all.
  for (int ring : {0, 1, 3}) {
    SCOPED_TRACE(ring);
    const int s = 15;
    fire_spot(s, 520, 420);
    e.enemy_ring[s] = ring;
    p.player_x = 500;
    p.player_y = 400;
    shot(0, 520, 420);
    if (ring == 3) {  // ring 3 centres on the player
      // Ring 3 centres on the player plus (8, 16), so this keeps the fire at (520, 420), inside
      // the player and on the shot.
      p.player_x = 512;
      p.player_y = 404;
    }
    e.ring_px[s][0] = -7;
    ring_update(g, pf, s);
    EXPECT_EQ(p.life, 5);
    EXPECT_EQ(g.projectiles.shot_active[0], 1);
    if (ring == 0) {
      EXPECT_EQ(e.ring_px[s][0], -7);
    }
  }
}

TEST_F(EnemyRings, OverlayDrawsTheRingsFourToElevenWithTheirTiles) {
  const struct {
    int ring, tile;
  } cases[] = {{0, -1}, {1, -1}, {3, -1}, {4, 188}, {5, 228}, {6, 208}, {7, 268},
               {8, 268}, {9, 208}, {10, 208}, {11, 208}, {12, -1}};
  g.shell.anim_phase2 = 2;
  g.render.camera_x = -100;
  g.render.camera_y = -40;
  const int s = 30;
  for (int i = 0; i < 18; ++i) {
    e.ring_px[s][i] = 200.9 + 20 * i;
    e.ring_py[s][i] = 100.6;
  }
  // Shows the order of the steps: adding the camera first gives -89, while truncating 10.7 first
  // would give 10 - 100 = -90. Likewise y would come out as -1 and not 0.
  e.ring_px[s][17] = 10.7;  // -89.3 on screen: truncated towards zero
  e.ring_py[s][17] = 39.5;  // -0.5 on screen: 0
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ring);
    e.enemy_ring[s] = c.ring;
    // The log grows over the cases, so only lines after this count belong to the call below.
    const size_t lines = log.lines().size();
    draw_ring_overlay(g, pf, s);
    const std::vector<std::string> all = log.lines();
    const std::vector<std::string> drawn(all.begin() + static_cast<long>(lines), all.end());
    if (c.tile < 0) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 18u);
    for (int i = 0; i < 17; ++i) {
      const std::string want = "\"sheet\":\"hoka.bmp\",\"tile\":" + std::to_string(c.tile + 2) + ",\"x\":" +
                               std::to_string(100 + 20 * i) + ",\"y\":60}";
      EXPECT_NE(drawn[i].find(want), std::string::npos) << drawn[i];
    }
    const std::string last = "\"tile\":" + std::to_string(c.tile + 2) + ",\"x\":-89,\"y\":0}";
    EXPECT_NE(drawn[17].find(last), std::string::npos) << drawn[17];
  }
}

}  // namespace
}  // namespace tamaruke
