/*
 * Checks the boss step by setting up game state by hand, running boss_pass once or many times, and
 * comparing the state and the logged draws and sounds with worked-out values. In the first
 * fixture, place resets the scene, a test then overrides the fields it cares about, and frame runs
 * the step, so overrides must follow place. The log keeps growing within a test, so counts are
 * taken as differences from a mark or an earlier total. The second fixture instead writes a small
 * map, enters a real stage and runs whole game passes, to check that the boss also works among the
 * other steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "boss/boss.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;
using test::MapBuilder;

// Needed to turn the gear angles, kept in degrees, into the radians that appear in the log.
constexpr double pi = 3.14159265358979323846;

// A boss placed by hand in an empty arena, with the pass called directly.
// The player waits at the left edge, out of reach, so the stage-7 boss faces left.
class BossTest : public ::testing::Test, protected LoggedGame {
 protected:
  void SetUp() override { place(0, 200, 160); }

  // Rebuilds the scene completely enough to be called again for each row of a case table. Type 1
  // gets stage 14 and any other type stage 7, with scroll mode 5 for both. The log is not cleared,
  // so earlier rows' draws and sounds remain in it.
  void place(int type, int x, int y) {
    g.shell.stage_number = type == 1 ? 14 : 7;
    g.shell.stage_index = g.shell.stage_number - 1;
    g.stage.stage_scroll_mode_table[g.shell.stage_index] = 5;
    const int gears[5] = {10, 20, 30, 40, 50};
    // The full reset must come before the gear angles are filled in, or it would wipe them.
    b = BossState{};
    for (int k = 0; k < 5; ++k) b.gear_angle[k] = gears[k];
    b.boss_type = type;
    b.boss_x = x;
    b.boss_y = y;
    b.boss_hp = 528;
    b.boss_speed_factor = 1;
    g.render.camera_x = g.render.camera_y = 0;
    // An odd, non-zero tick keeps the body animation, the background drift and the stage-14
    // sideways step quiet, since those wait for tick 0 or an even tick. Tests that want them set
    // tick22 after place.
    g.shell.tick22 = 1;
    g.shell.anim_phase2 = 3;
    g.shell.blink_phase = 1;
    g.shell.drift_frame = 0;
    p.player_x = 0;
    p.player_y = 0;
    p.life = 5;
    p.hurt_timer = 0;
    p.bounce_frames = 0;
    std::memset(g.grids.map_codes.cell, 0, sizeof g.grids.map_codes.cell);
    std::memset(g.grids.body_marks.cell, 0, sizeof g.grids.body_marks.cell);
    for (int i = 0; i < shot_slots; ++i) pr.shot_active[i] = pr.shot_dir[i] = pr.shot_life[i] = 0;
    for (int i = 0; i < bullet_slots; ++i) pr.bullet_kind[i] = 0;
    for (int i = 0; i < spark_slots; ++i) g.effects.spark_timer[i] = 0;
    for (int i = 0; i < puff_slots; ++i) g.effects.puff_timer[i] = 0;
    pr.fire_sound_request = 0;
  }

  void frame() { boss_pass(g, pf); }
  // The stage-7 boss in its first pause: it stands still for 50 frames.
  void hold() {
    // Phase 2 with stage 1 is the state that crossing the first threshold leaves behind. The boss
    // stays put, so offsets measured from its position remain exact through the frame.
    b.boss_phase = 2;
    b.boss_stage = 1;
    b.boss_phase_timer = 0;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Fills one shot slot directly, with no player or firing code involved. The slot number matters,
  // because a hit puts its burst in the effect slot of the same number.
  void shoot(int slot, int x, int y) {
    pr.shot_active[slot] = 1;
    pr.shot_dir[slot] = 1;
    pr.shot_life[slot] = 30;
    pr.shot_x[slot] = x;
    pr.shot_y[slot] = y;
  }
  // The offset 40,40 lies well inside the hit window of -7 to 97 on both axes. It is worked out
  // from the current position, so it still hits after the boss has moved.
  void shoot_middle(int slot = 0) { shoot(slot, b.boss_x + 40, b.boss_y + 40); }
  // A slot is in use when its kind is not zero, so this counts bullets of every kind.
  int bullets() const {
    int n = 0;
    for (int i = 0; i < bullet_slots; ++i) n += pr.bullet_kind[i] != 0;
    return n;
  }
  int live_puffs() const {
    int n = 0;
    for (int i = 0; i < puff_slots; ++i) n += g.effects.puff_timer[i] > 0;
    return n;
  }
  // The bteki.bmp calls logged from the `mark`-th line on.
  std::vector<std::string> boss_draws(size_t mark) {
    std::vector<std::string> out;
    const std::vector<std::string> all = log.lines();
    for (size_t i = mark; i < all.size(); ++i)
      if (all[i].find("\"sheet\":\"bteki.bmp\"") != std::string::npos) out.push_back(all[i]);
    return out;
  }
  // Taken just before a frame and handed to boss_draws, this line count separates that frame's
  // draws from the ones before it.
  size_t mark() { return log.lines().size(); }
  // The search text is 7 characters long, so the number starts 7 past its position, and stoi stops
  // at the comma after it. A line without a tile gives -1.
  static int tile_of(const std::string& line) {
    const size_t at = line.find("\"tile\":");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 7));
  }

  // These refer to state held by the LoggedGame base, which is built before the members, so the
  // references are bound to live objects.
  BossState& b = g.boss;
  PlayerState& p = g.player;
  ProjectileState& pr = g.projectiles;
};

// ---- hit points and shots ------------------------------------------------

TEST_F(BossTest, EachBossFallsToItsOwnNumberOfHits) {
  // 528 / 16 is exactly 33 hits and ends on 0. With 14 a hit, 37 hits leave 10 points, so a 38th
  // is needed and the total ends at 10 - 14 = -4. Beaten therefore means zero or below, not
  // exactly zero.
  const struct {
    int type, damage, hits, last_hp;
  } cases[] = {{0, 16, 33, 0}, {1, 14, 38, -4}};
  for (const auto& k : cases) {
    place(k.type, 200, 200);
    int hits = 0;
    std::vector<int> points{b.boss_hp};
    // The limit of 100 ends the loop with a failed count, instead of running forever, if shots
    // stop costing points.
    while (b.boss_hp > 0 && hits < 100) {
      shoot_middle(hits % shot_slots);
      frame();
      ++hits;
      points.push_back(b.boss_hp);
    }
    EXPECT_EQ(hits, k.hits) << "type " << k.type;
    EXPECT_EQ(b.boss_hp, k.last_hp) << "type " << k.type;
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[1], 528 - k.damage);
    EXPECT_EQ(points[points.size() - 2], k.last_hp + k.damage) << "the last hit before the end";
  }
}

TEST_F(BossTest, ShotsHitInsideTheBodyWindowOnly) {
  // Each pair of rows straddles one edge by a single pixel: -8 misses and -7 hits, 97 hits and 98
  // misses. The other axis stays at 40, so one edge is tested at a time.
  const struct {
    int dx, dy;
    bool hits;
  } cases[] = {{-8, 40, false}, {-7, 40, true},  {97, 40, true},  {98, 40, false},
               {40, -8, false}, {40, -7, true},  {40, 97, true},  {40, 98, false}};
  for (const auto& k : cases) {
    place(0, 200, 200);
    hold();
    shoot(5, 200 + k.dx, 200 + k.dy);
    // Earlier rows have already played this sound, so only the increase during this frame counts.
    const size_t plays = log.plays("pyoro25.wav");
    frame();
    EXPECT_EQ(b.boss_hp, k.hits ? 512 : 528) << k.dx << "," << k.dy;
    EXPECT_EQ(pr.shot_active[5], k.hits ? 0 : 1) << k.dx << "," << k.dy;
    EXPECT_EQ(log.plays("pyoro25.wav") - plays, k.hits ? 1u : 0u);
    if (k.hits) {
      // Consumed the shared way: a burst in the shot's own effect slot.
      EXPECT_EQ(g.effects.spark_timer[5], 20);
      EXPECT_EQ(g.effects.spark_x[5], 200 + k.dx);
      EXPECT_EQ(g.effects.puff_y[5], 200 + k.dy);
    }
  }
}

TEST_F(BossTest, SeveralShotsHitInOneFrameButOnlyOneBulletAnswers) {
  shoot_middle(3);
  shoot_middle(17);
  shoot_middle(150);
  shoot(40, 100, 100);  // elsewhere
  frame();
  // Damage is summed over the shots, 3 * 16 = 48, while the answer is a single request for the
  // frame and so yields one bullet.
  EXPECT_EQ(b.boss_hp, 528 - 3 * 16);
  EXPECT_EQ(pr.shot_active[3] + pr.shot_active[17] + pr.shot_active[150], 0);
  EXPECT_EQ(pr.shot_active[40], 1);
  EXPECT_EQ(log.plays("pyoro25.wav"), 3u);
  EXPECT_EQ(bullets(), 1);
}

TEST_F(BossTest, ShotsStopCountingOnceThePointsAreGone) {
  hold();
  b.boss_hp = 20;  // still standing after the first shot: the second one counts too
  shoot_middle(0);
  shoot_middle(1);
  frame();
  // The first shot leaves 20 - 16 = 4, which is still above zero, so the second lands as well: 4 -
  // 16 = -12.
  EXPECT_EQ(b.boss_hp, -12);
  // Exactly one hit's worth: the first shot brings the points to 0, and the check made before the
  // next shot then lets that one pass.
  b.boss_hp = 16;
  shoot_middle(0);
  shoot_middle(1);
  frame();
  EXPECT_EQ(b.boss_hp, 0);
  EXPECT_EQ(pr.shot_active[0], 0);
  EXPECT_EQ(pr.shot_active[1], 1) << "the second shot flies through the beaten boss";
  frame();
  EXPECT_EQ(pr.shot_active[1], 1);
  EXPECT_EQ(b.boss_hp, 0);
}

TEST_F(BossTest, NoBossTakesNoShots) {
  place(0, 200, 200);
  // Type -1 stands for no boss. The position is left in place, so the shot lies where a body would
  // be and is ignored because of the type alone.
  b.boss_type = -1;
  b.boss_hp = 0;
  shoot_middle(0);
  frame();
  EXPECT_EQ(pr.shot_active[0], 1);
  EXPECT_EQ(bullets(), 0);
}

// ---- firing --------------------------------------------------------------

TEST_F(BossTest, AHitIsAnsweredByAnAimedBulletFromTheMiddle) {
  const struct {
    int type, kind;
  } cases[] = {{0, 8}, {1, 8}};
  for (const auto& k : cases) {
    place(k.type, 200, 200);
    // The player is below and to the left, which gives both velocity parts a different size and
    // sign, so a swapped axis or a lost sign would show.
    p.player_x = 30;
    p.player_y = 400;
    shoot_middle();
    frame();
    ASSERT_EQ(bullets(), 1);
    EXPECT_EQ(pr.bullet_kind[0], k.kind);
    // From the middle of where the boss stands after this frame's step.
    const int ox = b.boss_x + 45, oy = b.boss_y + 45;
    EXPECT_EQ(pr.bullet_x[0], ox);
    EXPECT_EQ(pr.bullet_y[0], oy);
    // The velocity is the unit vector from the muzzle to the player times 4, so the bullet covers
    // 4 pixels a frame whatever the distance.
    const double dx = 30.0 - ox, dy = 400.0 - oy, d = std::hypot(dx, dy);
    EXPECT_NEAR(pr.bullet_vx[0], 4 * dx / d, 1e-9);
    EXPECT_NEAR(pr.bullet_vy[0], 4 * dy / d, 1e-9);
    EXPECT_EQ(pr.fire_sound_request, 1);
    // The request is used up in the same frame, so one hit does not go on firing in later frames.
    EXPECT_EQ(b.boss_fire, 0);
  }
}

TEST_F(BossTest, AFullBulletTableDropsTheAnswerAndTheSound) {
  // With no slot free, the hit still costs its 16 points, but the request is dropped rather than
  // kept until a slot opens. Kind 2 differs from the boss's own kinds 1 and 8, so an overwritten
  // slot would be noticed.
  for (int i = 0; i < bullet_slots; ++i) pr.bullet_kind[i] = 2;
  shoot_middle();
  frame();
  EXPECT_EQ(b.boss_hp, 512);
  EXPECT_EQ(b.boss_fire, 0);
  EXPECT_EQ(pr.fire_sound_request, 0);
  for (int i = 0; i < bullet_slots; ++i) ASSERT_EQ(pr.bullet_kind[i], 2);
}

TEST_F(BossTest, StageFourteenBossFiresEveryFiftyOneFramesWhileRising) {
  // Rising one pixel a frame from 300, the boss is still at 140 after the 160 frames, and the
  // empty map gives it nothing to turn at.
  place(1, 200, 300);
  p.player_x = 600;
  p.player_y = 100;
  std::vector<int> fired_at;
  for (int f = 1; f <= 160; ++f) {
    const int before = bullets();
    frame();
    if (bullets() > before) {
      fired_at.push_back(f);
      // The timed shot is the plain kind.
      int newest = -1;
      // The last used slot is taken as the newest bullet, which relies on the table filling from
      // slot 0 upwards and on no slot being freed during the run.
      for (int i = 0; i < bullet_slots; ++i)
        if (pr.bullet_kind[i] != 0) newest = i;
      EXPECT_EQ(pr.bullet_kind[newest], 1);
      EXPECT_EQ(pr.bullet_x[newest], b.boss_x + 45);
    }
  }
  // The timer has to go past 50: it fires on the 51st count and restarts from 0, so the shots are
  // 51 frames apart, not 50.
  EXPECT_EQ(fired_at, (std::vector<int>{51, 102, 153}));
}

TEST_F(BossTest, StageFourteenBossHoldsFireWhileFallingAndFiresOnTheWayUp) {
  place(1, 200, 100);
  b.boss_dir = 1;
  // Already past the firing point of 50, so direction is what decides. Falling, the timer just
  // counts on to 61; one rising frame then fires at once and clears it.
  b.boss_timer = 60;
  frame();
  EXPECT_EQ(bullets(), 0);
  EXPECT_EQ(b.boss_timer, 61);
  b.boss_dir = 0;
  frame();
  EXPECT_EQ(bullets(), 1);
  EXPECT_EQ(b.boss_timer, 0);
  // Beaten, it never fires again.
  b.boss_hp = -4;
  b.boss_timer = 70;
  frame();
  EXPECT_EQ(bullets(), 1);
  EXPECT_EQ(b.boss_timer, 71);
}

TEST_F(BossTest, StageSevenBossFiresOnlyWhenHit) {
  frames(300);
  EXPECT_EQ(bullets(), 0);
}

// ---- hurt flash and body animation --------------------------------------

TEST_F(BossTest, HurtFlashPlaysItsFramesThenTheBodyReturns) {
  // The base is the first tile of the image set. The stage-7 boss picks its set by the side the
  // player is on, the stage-14 boss by boss_dir.
  const struct {
    int type, player_x, dir, base;
  } cases[] = {{0, 0, 0, 0}, {0, 1000, 0, 10}, {1, 0, 0, 40}, {1, 0, 1, 50}};
  // The flash shows from the frame after the hit, timer 2..26.
  std::vector<int> expected;
  // Each pair is a tile and how many frames it lasts. By flash timer that is tile 3 for 2 to 5, 4
  // for 6 to 10, 5 for 11 to 15, 6 for 16 to 20, and 5 again for 21 to 26.
  for (auto [tile, n] : {std::pair{3, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}}) expected.insert(expected.end(), n, tile);
  ASSERT_EQ(expected.size(), 25u);
  for (const auto& k : cases) {
    place(k.type, 250, 250);
    p.player_x = k.player_x;
    p.player_y = 600;
    // Starting in mid-animation proves that the flash resets the body animation; from zero the
    // check would pass without any reset.
    b.boss_anim_step = 4;
    b.boss_anim_frame = 2;
    shoot_middle();
    frame();
    ASSERT_EQ(b.boss_hurt, 1);
    std::vector<int> bodies;
    // One frame more than the 25 of the flash, to see the plain body come back.
    for (int f = 0; f < 26; ++f) {
      b.boss_dir = k.dir;  // hold the stage-14 boss on one image set
      const size_t m = mark();
      frame();
      const auto draws = boss_draws(m);
      ASSERT_FALSE(draws.empty());
      // The body is the first boss image drawn in a frame. Taking off the base lets all four rows
      // share one expected list.
      bodies.push_back(tile_of(draws[0]) - k.base);
      if (f < 24) {
        EXPECT_EQ(b.boss_anim_frame, 0);
      }
    }
    std::vector<int> want = expected;
    want.push_back(0);  // the plain body, its animation reset by the flash
    EXPECT_EQ(bodies, want) << "type " << k.type << " base " << k.base;
    EXPECT_EQ(b.boss_hurt, 0);
  }
}

TEST_F(BossTest, AHitDuringTheFlashCostsButDoesNotRestartIt) {
  b.boss_hurt = 10;
  shoot_middle();
  frame();
  // The timer counts on from 10 to 11 instead of going back to 1, so steady fire cannot hold the
  // boss in the first flash image. The points and the answering bullet are not held back by the
  // flash.
  EXPECT_EQ(b.boss_hurt, 11);
  EXPECT_EQ(b.boss_hp, 512);
  EXPECT_EQ(bullets(), 1);
}

TEST_F(BossTest, BodyAnimationPingPongsOncePerCycle) {
  std::vector<int> seen;
  for (int f = 0; f < 14; ++f) {
    g.shell.tick22 = f % 2 == 0 ? 0 : 5;  // only the 0 frames step it
    frame();
    seen.push_back(b.boss_anim_frame);
  }
  // The frames follow 0, 1, 2, 3, 2, 1, a cycle of six steps, and each value shows twice because
  // every second tick is skipped.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 0, 0, 1, 1}));
  // Seven of the 14 frames step the animation, and 7 steps in a cycle of 6 leave the step at 1.
  EXPECT_EQ(b.boss_anim_step, 1);
}

TEST_F(BossTest, GearAnglesTurnEveryFrameAndWrapPast360) {
  b.gear_angle[0] = 359;
  b.gear_angle[4] = 0;
  std::vector<int> seen;
  for (int f = 0; f < 3; ++f) {
    frame();
    seen.push_back(b.gear_angle[0]);
  }
  // An angle of 360 is kept for one frame and followed by 0, so a stored angle may be anything
  // from 0 to 360 inclusive.
  EXPECT_EQ(seen, (std::vector<int>{360, 0, 1}));
  EXPECT_EQ(b.gear_angle[4], 3);
  // They turn in every stage, boss or not, for every geared machine.
  b.boss_type = -1;
  frame();
  EXPECT_EQ(b.gear_angle[0], 2);
  // This gear started at 20 and has turned in all four frames so far, the one without a boss
  // included.
  EXPECT_EQ(b.gear_angle[1], 24);
}

// ---- drawing -------------------------------------------------------------

TEST_F(BossTest, BodyGearsAndOverlaysAtTheirOffsets) {
  // The offset is from the body's corner, angle is an index into gear_angle, and big is added to
  // the base gear tile. Several gears share an index and so turn together.
  struct Gear {
    int dx, dy, angle, big;
  };
  // The order is the draw order, because the whole list of calls is compared in sequence. Moving a
  // row changes what the test demands.
  const Gear left[6] = {{60, 5, 1, 0}, {100, 80, 2, 1}, {95, 25, 3, 0}, {70, 65, 4, 1}, {90, 60, 1, 0}, {55, 95, 0, 1}};
  const Gear right[6] = {{3, 60, 1, 0}, {25, 100, 0, 1}, {40, 5, 1, 0}, {20, 65, 4, 1}, {35, 95, 0, 1}, {10, 80, 1, 0}};
  const struct {
    int type, player_x, dir, body, gear, overlay, odx, ody;
    bool left_set, lamp;
  } cases[] = {{0, 0, 0, 0, 28, 20, 0, 0, true, true},      {0, 1000, 1, 10, 28, 30, 0, 0, false, false},
               {0, 300, 0, 10, 28, 30, 0, 0, false, false},  // level with the boss: facing right
               {1, 0, 0, 40, 68, 60, 0, 0, true, true},      {1, 1000, 1, 50, 68, 60, -40, 10, false, false}};
  for (const auto& k : cases) {
    place(k.type, 300, 200);
    p.player_x = k.player_x;
    p.player_y = 600;
    b.boss_dir = k.dir;
    b.boss_anim_frame = 2;
    // The camera is added to the world position: 300 - 100 = 200 and 200 - 20 = 180. The boss also
    // moves during this frame, so these numbers demand that it is drawn where it stood before the
    // move.
    g.render.camera_x = -100;
    g.render.camera_y = -20;
    const int x = 200, y = 180;
    const size_t m = mark();
    frame();
    const auto draws = boss_draws(m);
    std::vector<std::string> want;
    char buf[200];
    std::snprintf(buf, sizeof buf, "{\"op\":\"image\",\"sheet\":\"bteki.bmp\",\"tile\":%d,\"x\":%d,\"y\":%d}", k.body + 2, x, y);
    want.push_back(buf);
    for (const Gear& gear : k.left_set ? left : right) {
      // An index of 4 starts at 50 and is drawn at 51 degrees, so gears turn before they are
      // drawn, unlike the body, which is drawn before it moves.
      const int angle = 11 + 10 * gear.angle;  // the angles 10..50 of the fixture, turned once
      // The lines are compared as text, so field order, spacing and the %.6g precision must match
      // the logger's output exactly.
      std::snprintf(buf, sizeof buf,
                    "{\"op\":\"rotated\",\"sheet\":\"bteki.bmp\",\"tile\":%d,\"x\":%d,\"y\":%d,\"cx\":50,\"cy\":50,"
                    "\"angle\":%.6g}",
                    k.gear + gear.big, x + gear.dx, y + gear.dy, angle * pi / 180);
      want.push_back(buf);
    }
    // The 3 added here and the 1 added for the lamp equal anim_phase2 and blink_phase as place
    // sets them.
    std::snprintf(buf, sizeof buf, "{\"op\":\"image\",\"sheet\":\"bteki.bmp\",\"tile\":%d,\"x\":%d,\"y\":%d}",
                  k.overlay + 3, x + k.odx, y + k.ody);
    want.push_back(buf);
    if (k.lamp) {
      std::snprintf(buf, sizeof buf, "{\"op\":\"image\",\"sheet\":\"bteki.bmp\",\"tile\":%d,\"x\":%d,\"y\":%d}",
                    k.overlay + 1, x + 7, y + 60);
      want.push_back(buf);
    }
    EXPECT_EQ(draws, want) << "type " << k.type << " player " << k.player_x << " dir " << k.dir;
  }
}

TEST_F(BossTest, NoBossDrawsAndMarksNothing) {
  b.boss_type = -1;
  b.boss_hp = 0;
  // The player stands inside what would be the body, and the points are 0, so contact damage and
  // death puffs would both show if the type were not checked first.
  p.player_x = b.boss_x + 10;
  p.player_y = b.boss_y + 10;
  const size_t m = mark();
  frames(3);
  EXPECT_TRUE(boss_draws(m).empty());
  EXPECT_EQ(g.grids.body_marks.at(b.boss_row + 5, b.boss_col + 5), 0);
  EXPECT_EQ(live_puffs(), 0) << "no death throes without a boss";
  EXPECT_EQ(p.life, 5);
}

TEST_F(BossTest, ArenaWallsInTheStageFourteenTheme) {
  // The stage number is only printed on failure; place picks the real stage from the type.
  const struct {
    int stage, type, walls;
  } cases[] = {{14, 1, 8}, {7, 0, 0}};
  for (const auto& k : cases) {
    place(k.type, 200, 200);
    g.render.camera_x = -1234;
    g.render.camera_y = -50;
    const size_t before = log.draws("map7.bmp", 45);
    frame();
    EXPECT_EQ(log.draws("map7.bmp", 45) - before, static_cast<size_t>(k.walls)) << k.stage;
    if (k.walls == 0) continue;
    // draws_at looks through the whole log, so this asks for at least one draw at each place,
    // while the total of 8 above rules out extra ones. Walls stand in two groups of four, 200
    // pixels apart.
    for (int wx : {0, 200, 400, 600, 4000, 4200, 4400, 4600})
      EXPECT_GE(log.draws_at("map7.bmp", 45, wx - 1234, 25), 1u) << wx;
  }
  // The walls stand even before the boss is placed.
  place(1, 200, 200);
  b.boss_type = -1;
  const size_t before = log.draws("map7.bmp", 45);
  frame();
  EXPECT_EQ(log.draws("map7.bmp", 45) - before, 8u);
}

// ---- body marks and contact ---------------------------------------------

TEST_F(BossTest, BodyMarksCoverTwelveByElevenCellsBelowTheTopRow) {
  // Cells are 8 pixels wide, and the remainder is dropped: 165 / 8 gives row 20 and 203 / 8 gives
  // column 25.
  place(0, 203, 165);  // cell (20, 25)
  hold();
  frame();
  const Grid& marks = g.grids.body_marks;
  int marked = 0;
  for (int r = 0; r < grid_rows; ++r)
    for (int c = 0; c < grid_cols; ++c) marked += marks.at(r, c) != 0;
  EXPECT_EQ(marked, 11 * 12);
  // The marked block is rows 21 to 31 and columns 25 to 36, which makes 11 * 12 = 132 cells. These
  // two are its opposite corners, and the three zeros below lie just outside it.
  EXPECT_EQ(marks.at(21, 25), 2);
  EXPECT_EQ(marks.at(31, 36), 2);
  EXPECT_EQ(marks.at(20, 25), 0);
  EXPECT_EQ(marks.at(32, 25), 0);
  EXPECT_EQ(marks.at(25, 37), 0);
}

TEST_F(BossTest, BodyMarksNearTheGridEdgeStayInside) {
  // The corner is in cell (123, 623), so the block would reach row 134 and column 634. Marking has
  // to stop at the last cell, (129, 629), or it would write outside the grid.
  place(1, 4990, 990);  // the marks run past the last row and column
  // The marks are laid even for a beaten boss.
  b.boss_hp = 0;
  frame();
  EXPECT_EQ(g.grids.body_marks.at(129, 629), 2);
}

TEST_F(BossTest, TouchingTheBodyHurtsOnlyInsideItsWindow) {
  // The contact window reaches from -31 to 97 across and from -47 to 97 down, so it extends
  // further left and up than the window for shots.
  const struct {
    int dx, dy;
    bool hurts;
  } cases[] = {{-32, 20, false}, {-31, 20, true}, {97, 20, true},  {98, 20, false},
               {20, -48, false}, {20, -47, true}, {20, 97, true},  {20, 98, false}};
  for (const auto& k : cases) {
    place(0, 200, 200);
    hold();
    p.player_x = 200 + k.dx;
    p.player_y = 200 + k.dy;
    frame();
    EXPECT_EQ(p.life, k.hurts ? 4 : 5) << k.dx << "," << k.dy;
    // One touch costs one life and starts 25 frames during which further touches cost nothing. Its
    // burst goes into effect slot 11.
    EXPECT_EQ(p.hurt_timer, k.hurts ? 25 : 0);
    EXPECT_EQ(p.bounce_frames, k.hurts ? 2 : 0);
    EXPECT_EQ(g.effects.spark_timer[11], k.hurts ? 20 : 0);
    if (k.hurts) {
      EXPECT_EQ(g.effects.spark_x[11], p.player_x);
      EXPECT_EQ(g.effects.puff_y[11], p.player_y);
    }
  }
}

TEST_F(BossTest, TouchingCostsNothingWhileHurtOrOnceBeaten) {
  const struct {
    // The first two rows are the ends of the hurt period, where even a timer of 1 still protects.
    // The others show that a boss at or below zero no longer hurts.
    int hurt_timer, hp;
  } cases[] = {{1, 528}, {25, 528}, {0, 0}, {0, -4}};
  for (const auto& k : cases) {
    place(1, 200, 200);
    p.player_x = 240;
    p.player_y = 240;
    p.hurt_timer = k.hurt_timer;
    b.boss_hp = k.hp;
    frame();
    EXPECT_EQ(p.life, 5) << k.hurt_timer << " " << k.hp;
    // The boss step leaves a running hurt timer alone; it neither restarts it nor counts it down.
    EXPECT_EQ(p.hurt_timer, k.hurt_timer);
  }
}

// ---- stage-7 boss: phases and movement ----------------------------------

TEST_F(BossTest, FirstThresholdPausesBarragesPausesAndRoamsAgain) {
  // Just below 352, which is two thirds of 528; the second threshold, 176, is one third.
  b.boss_hp = 351;
  std::vector<std::pair<int, int>> runs;  // (phase, frames)
  std::vector<int> moved_in_phase(4, 0), frames_in_phase(4, 0);
  // A cycle lasts 50 + 300 + 50 = 400 frames, so 420 leaves 20 frames of plain roaming to show
  // that it has ended and does not start again.
  for (int f = 0; f < 420; ++f) {
    const int x = b.boss_x, y = b.boss_y;
    frame();
    // The phase is read after the step, so the frame that ends a phase is counted with the next
    // one.
    const int ph = b.boss_phase;
    if (runs.empty() || runs.back().first != ph) runs.push_back({ph, 0});
    runs.back().second += 1;
    frames_in_phase[ph] += 1;
    moved_in_phase[ph] += (b.boss_x != x || b.boss_y != y);
  }
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0], std::make_pair(2, 50));
  EXPECT_EQ(runs[1], std::make_pair(1, 300));
  EXPECT_EQ(runs[2], std::make_pair(3, 50));
  EXPECT_EQ(runs[3].first, 0);
  EXPECT_EQ(runs.size(), 4u);
  EXPECT_EQ(b.boss_stage, 1);
  EXPECT_EQ(b.boss_phase_timer, 0);
  EXPECT_EQ(moved_in_phase[2], 0);
  EXPECT_EQ(moved_in_phase[3], 0);
  // The frame that ends a pause already moves.
  EXPECT_EQ(moved_in_phase[1], 300);
  EXPECT_EQ(moved_in_phase[0], frames_in_phase[0]);

  // The second threshold starts the same cycle once more, the third never comes.
  b.boss_hp = 175;
  frame();
  EXPECT_EQ(b.boss_stage, 2);
  EXPECT_EQ(b.boss_phase, 2);
  // With the frame above this makes 401, one more than the cycle, so the boss is roaming again.
  frames(400);
  EXPECT_EQ(b.boss_phase, 0);
  b.boss_hp = 10;
  frame();
  EXPECT_EQ(b.boss_phase, 0);
  EXPECT_EQ(b.boss_stage, 2);
}

TEST_F(BossTest, ThresholdTable) {
  const struct {
    // The first four values are set before a single frame, the last three are expected after it. A
    // threshold raises the stage at once, but starts a new cycle only when none is running.
    int hp, stage, phase, timer;
    int want_stage, want_phase, want_timer;
  } cases[] = {
      {352, 0, 0, 0, 0, 0, 0},      // not below 352 yet
      {351, 0, 0, 0, 1, 2, 1},      // first threshold: pause
      {176, 1, 0, 0, 1, 0, 0},      // not below 176 yet
      {175, 1, 0, 0, 2, 2, 1},      // second threshold
      {100, 0, 0, 0, 2, 2, 1},      // both at once
      {170, 1, 1, 100, 2, 1, 101},  // crossed while the clock runs: the clock goes on
      {170, 1, 3, 380, 2, 3, 381},
      {300, 1, 3, 400, 1, 0, 0},    // the end of a cycle
  };
  for (const auto& k : cases) {
    place(0, 200, 200);
    b.boss_hp = k.hp;
    b.boss_stage = k.stage;
    b.boss_phase = k.phase;
    b.boss_phase_timer = k.timer;
    frame();
    EXPECT_EQ(b.boss_stage, k.want_stage) << k.hp << " " << k.timer;
    EXPECT_EQ(b.boss_phase, k.want_phase) << k.hp << " " << k.timer;
    EXPECT_EQ(b.boss_phase_timer, k.want_timer) << k.hp << " " << k.timer;
  }
}

TEST_F(BossTest, StageSevenBossTurnsAtTheScreenSides) {
  const struct {
    // The side limits apply to the screen position, boss_x + camera_x, after the move. At 540 the
    // boss goes on, at 541 it turns; with the camera at -300 the same limit lies at 840. The step
    // past the limit is kept, and the way back starts in the next frame.
    int x, dir, camera_x, want_x, want_dir;
  } cases[] = {{539, 0, 0, 540, 0},     {540, 0, 0, 541, 1},    {21, 1, 0, 20, 1},
               {20, 1, 0, 19, 0},       {840, 0, -300, 841, 1}, {320, 1, -300, 319, 0}};
  for (const auto& k : cases) {
    place(0, k.x, 200);
    b.boss_dir = k.dir;
    g.render.camera_x = k.camera_x;
    frame();
    EXPECT_EQ(b.boss_x, k.want_x) << k.x;
    EXPECT_EQ(b.boss_dir, k.want_dir) << k.x;
    EXPECT_EQ(b.boss_y, 201) << "one pixel a frame on each axis";
  }
}

TEST_F(BossTest, StageSevenBossBouncesOffTheMapAboveAndBelow) {
  const struct {
    // The boss checks the row above its cell, or the row 11 below, across columns 0 to 10, and
    // only the one it is moving towards. Unlike at the sides, it turns before moving: a block
    // above gives +1 in the very same frame.
    int row_offset, col_offset, vdir, want_vdir, want_dy;
  } cases[] = {{-1, 0, 1, 0, 1},   {-1, 10, 1, 0, 1},  {-1, 11, 1, 1, -1}, {11, 0, 0, 1, -1},
               {11, 10, 0, 1, -1}, {11, -1, 0, 0, 1},  {10, 5, 0, 0, 1},   {0, 5, 1, 1, -1}};
  for (const auto& k : cases) {
    place(0, 200, 200);  // cell (25, 25)
    b.boss_vdir = k.vdir;
    g.grids.map_codes.set(25 + k.row_offset, 25 + k.col_offset, 1);
    frame();
    EXPECT_EQ(b.boss_vdir, k.want_vdir) << k.row_offset << "," << k.col_offset;
    EXPECT_EQ(b.boss_y, 200 + k.want_dy) << k.row_offset << "," << k.col_offset;
  }
}

TEST_F(BossTest, BeatenStageSevenBossSinksWithPuffsAroundIt) {
  b.boss_hp = 0;
  b.boss_stage = 2;  // both thresholds long behind
  // The player is inside the contact window during all 40 frames, so the unchanged life total
  // shows that the sinking body does no harm.
  p.player_x = 240;
  p.player_y = 200;
  for (int f = 0; f < 40; ++f) {
    // Clearing the puffs each time makes the single live one the puff of this frame. Its slot and
    // place vary, so the checks below give ranges, not fixed values.
    for (int i = 0; i < puff_slots; ++i) g.effects.puff_timer[i] = 0;
    const int x = b.boss_x, y = b.boss_y;
    frame();
    ASSERT_EQ(live_puffs(), 1);
    // The search has no bound of its own and relies on the assertion above, which guarantees one
    // live puff.
    int slot = 0;
    while (g.effects.puff_timer[slot] == 0) ++slot;
    EXPECT_LE(slot, 50);
    EXPECT_GE(g.effects.puff_x[slot], x);
    EXPECT_LE(g.effects.puff_x[slot], x + 100);
    EXPECT_GE(g.effects.puff_y[slot], y);
    EXPECT_LE(g.effects.puff_y[slot], y + 100);
    EXPECT_EQ(b.boss_x, x);
    EXPECT_EQ(b.boss_y, y + 1);
  }
  EXPECT_EQ(p.life, 5);
  EXPECT_EQ(b.boss_hp, 0);
}

TEST_F(BossTest, BeatenStageSevenBossFinishesABarrageBeforeSinking) {
  b.boss_hp = -12;
  b.boss_stage = 2;
  b.boss_phase = 1;
  b.boss_phase_timer = 200;
  frame();
  // Sinking also adds 1 to y, so the change in x is what tells roaming from sinking.
  EXPECT_EQ(b.boss_x, 201);  // still roaming
  EXPECT_EQ(b.boss_y, 161);
}

TEST_F(BossTest, DeathThroesOnlyInBossScrollModes) {
  const struct {
    int mode, puffs;
  } cases[] = {{5, 1}, {3, 1}, {0, 0}, {4, 0}};
  for (const auto& k : cases) {
    place(1, 200, 200);
    // Must come after place, which sets the mode to 5.
    g.stage.stage_scroll_mode_table[g.shell.stage_index] = k.mode;
    b.boss_hp = -4;
    frame();
    EXPECT_EQ(live_puffs(), k.puffs) << "mode " << k.mode;
  }
}

TEST_F(BossTest, BackgroundDriftAdvancesOnEvenTicksOutsideTheFirstPause) {
  const struct {
    int type, tick22, phase, drift, want;
  } cases[] = {{0, 0, 0, 4, 5}, {0, 2, 1, 4, 5}, {0, 1, 0, 4, 4}, {0, 0, 2, 4, 4},
               {0, 0, 3, 4, 5}, {0, 0, 0, 10, 0}, {1, 0, 0, 4, 4}};
  for (const auto& k : cases) {
    place(k.type, 200, 200);
    g.shell.tick22 = k.tick22;
    b.boss_phase = k.phase;
    // A timer of 360 lies within the last pause, which runs from 351 to 400, so phase 3 does not
    // end during the tested frame.
    b.boss_phase_timer = k.phase == 3 ? 360 : 10;
    b.boss_stage = 1;
    g.shell.drift_frame = k.drift;
    frame();
    // The drift frame runs from 0 to 10 and then starts over, and it stays still for the stage-14
    // boss.
    EXPECT_EQ(g.shell.drift_frame, k.want) << k.type << " " << k.tick22 << " " << k.phase;
  }
}

// ---- stage-14 boss: movement --------------------------------------------

TEST_F(BossTest, StageFourteenBossBobsAndKeepsPaceWithTheArena) {
  const struct {
    // The height limit is checked after the 2-pixel fall: 499 becomes 501 and turns, 498 becomes
    // 500 and does not. Sideways, 620 - 100 = 520 is held even on an even tick, and 700 - 100 =
    // 600 is pushed back by one pixel even on an odd one.
    int x, y, dir, tick22, camera_x, want_x, want_y, want_dir;
  } cases[] = {
      {300, 200, 0, 1, 0, 300, 199, 0},          // rising
      {300, 200, 1, 1, 0, 300, 202, 1},          // falling twice as fast
      {300, 200, 0, 0, -100, 301, 199, 0},       // even tick: one step with the scroll
      {4300, 200, 0, 0, -4100, 4300, 199, 0},    // the scroll has ended
      {4300, 200, 0, 0, -4099, 4301, 199, 0},
      {620, 200, 0, 0, -100, 620, 199, 0},       // held at screen x 520
      {700, 200, 0, 1, -100, 699, 199, 0},       // and pushed back there
      {300, 499, 1, 1, 0, 300, 501, 0},          // too low: rise again
      {300, 498, 1, 1, 0, 300, 500, 1},
  };
  for (const auto& k : cases) {
    place(1, k.x, k.y);
    b.boss_dir = k.dir;
    g.shell.tick22 = k.tick22;
    g.render.camera_x = k.camera_x;
    frame();
    EXPECT_EQ(b.boss_x, k.want_x) << k.x << "," << k.y;
    EXPECT_EQ(b.boss_y, k.want_y) << k.x << "," << k.y;
    EXPECT_EQ(b.boss_dir, k.want_dir) << k.x << "," << k.y;
  }
}

TEST_F(BossTest, StageFourteenBossTurnsAtTheMap) {
  const struct {
    // Rising, the boss looks at the row above, and falling at row 11, in both cases across columns
    // 0 to 10. The rows with offsets 11 across and 12 down lie one cell too far and change
    // nothing.
    int row_offset, col_offset, dir, want_dir;
  } cases[] = {{-1, 0, 0, 1}, {-1, 10, 0, 1}, {-1, 11, 0, 0}, {11, 0, 1, 0}, {11, 10, 1, 0}, {12, 5, 1, 1}};
  for (const auto& k : cases) {
    place(1, 200, 200);
    b.boss_dir = k.dir;
    g.grids.map_codes.set(25 + k.row_offset, 25 + k.col_offset, 3);
    frame();
    EXPECT_EQ(b.boss_dir, k.want_dir) << k.row_offset << "," << k.col_offset;
  }
}

TEST_F(BossTest, BeatenStageFourteenBossKeepsBobbing) {
  place(1, 200, 200);
  b.boss_hp = -4;
  frames(10);
  // Ten frames of rising take it from 200 to 190. Unlike the stage-7 boss, it does not sink once
  // beaten.
  EXPECT_EQ(b.boss_y, 190);
  EXPECT_EQ(bullets(), 0);
}

// ---- in the running game -------------------------------------------------

class BossStage : public ::testing::Test, protected LoggedGame {
 protected:
  // Ground below the player, the boss marker high up in the arena.
  void enter(int stage) {
    MapBuilder map;
    map.fill(55, 0, 56, 599, '1');
    map.put(50, 10, 'o');
    // Row 20 and column 40 put the boss at x 320, y 160, the height that the movement check below
    // compares with.
    map.put(20, 40, 'p');
    map.write(stage);
    game.enter_stage(stage);
  }
};

TEST_F(BossStage, MarkerPlacesEachBossWithItsCannonRidingAlong) {
  const struct {
    int stage, type;
  } cases[] = {{7, 0}, {14, 1}};
  for (const auto& k : cases) {
    enter(k.stage);
    game.pass();
    const BossState& b = g.boss;
    // The same marker is used in both stages, so the type has to follow from the stage number.
    EXPECT_EQ(b.boss_type, k.type);
    EXPECT_EQ(b.boss_hp, 528);
    EXPECT_EQ(g.stage.stage_scroll_mode_table[k.stage - 1], 5);
    game.passes(5);
    int cannon = -1;
    for (int s = 0; s < enemy_slots; ++s)
      if (g.enemies.enemy_kind[s] == 73) cannon = s;
    ASSERT_GE(cannon, 0) << "stage " << k.stage;
    // The cannon took the boss's place before this frame's boss step.
    EXPECT_NEAR(g.enemies.enemy_x[cannon], b.boss_x + 42, 2);
    EXPECT_NEAR(g.enemies.enemy_y[cannon], b.boss_y + 42, 2);
    EXPECT_EQ(g.grids.body_marks.at(b.boss_row + 6, b.boss_col + 6), 2);
    EXPECT_NE(b.boss_y, 160) << "it moves";
  }
}

TEST_F(BossStage, BossIsDrawnWhereItStoodAtTheLoggedPass) {
  enter(7);
  // Stops one pass short, so the position can be read before the boss step that draws it and then
  // moves it on.
  game.passes(pass - 1);
  const int x = g.boss.boss_x, y = g.boss.boss_y;
  game.pass();  // logged
  // Camera, player and animation frame are those of the boss step: nothing after it changes them.
  const int body = (g.player.player_x < x ? 0 : 10) + g.boss.boss_anim_frame;
  EXPECT_EQ(log.draws_at("bteki.bmp", body, x + g.render.camera_x, y + g.render.camera_y), 1u);
  EXPECT_EQ(log.matching({"\"op\":\"rotated\"", "\"sheet\":\"bteki.bmp\""}).size(), 6u);
}

TEST_F(BossStage, ShootingTheBossDownEndsItsFight) {
  enter(7);
  game.pass();
  GameState& s = g;
  int hits = 0;
  // The limit of 400 keeps a boss that takes no damage from hanging the test.
  for (int f = 0; f < 400 && s.boss.boss_hp > 0; ++f) {
    // A shot straight into the middle of the body, as if fired from there.
    ProjectileState& pr = s.projectiles;
    int slot = 0;
    while (slot < shot_slots && pr.shot_active[slot] != 0) ++slot;
    ASSERT_LT(slot, shot_slots);
    pr.shot_active[slot] = 1;
    pr.shot_dir[slot] = 1;
    pr.shot_life[slot] = 30;
    // With no speed, the shot stays inside the body even if shots are moved before the boss step
    // in the same pass.
    pr.shot_speed[slot] = 0;
    pr.shot_x[slot] = s.boss.boss_x + 50;
    pr.shot_y[slot] = s.boss.boss_y + 50;
    const int hp = s.boss.boss_hp;
    game.pass();
    // Hits are counted by falling points, not by shots placed, so a shot that had no effect would
    // not be counted.
    if (s.boss.boss_hp < hp) ++hits;
  }
  EXPECT_LT(s.boss.boss_hp, 1);
  // The same 528 / 16 = 33 as with the step called alone, so in a full pass a shot costs its
  // points once.
  EXPECT_EQ(hits, 33);
  EXPECT_GE(s.boss.boss_stage, 2);
}

}  // namespace
}  // namespace tamaruke
