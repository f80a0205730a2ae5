/*
 * Checks what happens when an enemy meets a shot, a walker or the player, and when its firing
 * clock lets it shoot. A test fills enemy slots with put(), places the other object at an offset
 * from (400, 200), then runs combat_step on one slot, or frame() where a whole pass matters.
 * Results are read back from the shared game tables: enemy flags, player life and kills, effect
 * timers and the sound log. Tests that loop over a case table mostly call SetUp() again per row,
 * since the framework runs it once per test.
 */
#include "enemy_fixture.h"

namespace tamaruke {
namespace {

// Combat of an enemy at (400, 200), in the air (no ground rules reach it).
class EnemyCombat : public test::EnemyFixture {
 protected:
  static constexpr int ex = 400, ey = 200;
  // Direction also decides the nudge on a hit: the tests expect 0 to push the enemy one pixel
  // right and 1 one pixel left.
  void shot(int j, int x, int y, int dir = 0) {
    g.projectiles.shot_active[j] = 1;
    g.projectiles.shot_x[j] = x;
    g.projectiles.shot_y[j] = y;
    g.projectiles.shot_dir[j] = dir;
    g.projectiles.shot_life[j] = 50;
  }
  void walker(int j, int kind, int x, int y, int dir) {
    g.gimmicks.walker_kind[j] = kind;
    g.gimmicks.walker_x[j] = x;
    g.gimmicks.walker_y[j] = y;
    g.gimmicks.walker_dir[j] = dir;
  }
  void player_at(int x, int y) {
    p.player_x = x;
    p.player_y = y;
  }
};

TEST_F(EnemyCombat, TwoShotsOnOneEnemyAreBothUsedAndCountOneKill) {
  put(1, 1, ex, ey, 5);
  shot(3, ex + 4, ey + 10, 0);
  // By the time one of these shots is handled the other has already downed the enemy; it is still
  // used up and still nudges, but adds no kill.
  shot(8, ex + 2, ey + 20, 0);
  p.kills = 0;
  combat_step(g, pf, 1);
  EXPECT_EQ(g.projectiles.shot_active[3], 0);
  EXPECT_EQ(g.projectiles.shot_active[8], 0);
  EXPECT_EQ(p.kills, 1);
  EXPECT_EQ(e.enemy_down[1], 1);
  EXPECT_EQ(e.enemy_x[1], ex + 2) << "nudged once per shot";
  EXPECT_EQ(g.effects.spark_timer[3], 20) << "burst in the shot's effect slot";
  EXPECT_EQ(log.plays("pyoro25.wav"), 2u);
}

// Each axis is probed alone with the other offset at 0. The last hits are dx -7 and 15 and dy -13
// and 45, so with the enemy at x 400 a shot hits from x 393 to 415.
TEST_F(EnemyCombat, ShotHitWindowIsStrict) {
  const struct {
    int dx, dy;
    bool hits;
  } cases[] = {{-7, 0, true}, {-8, 0, false}, {15, 0, true}, {16, 0, false},
               {0, -13, true}, {0, -14, false}, {0, 45, true}, {0, 46, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, 1, ex, ey, 5);
    shot(0, ex + k.dx, ey + k.dy, 1);
    combat_step(g, pf, 1);
    EXPECT_EQ(g.projectiles.shot_active[0], k.hits ? 0 : 1) << k.dx << "," << k.dy;
    EXPECT_EQ(e.enemy_x[1], k.hits ? ex - 1 : ex);
  }
}

// Stopping a shot, counting a kill and going down are separate outcomes. Kinds 41, 43 and 46
// absorb the shot and stay up, 777 goes down without a kill, and 19, 20, 73 and an empty slot let
// the shot through.
TEST_F(EnemyCombat, WhoStopsShotsAndWhoCountsAKill) {
  const struct {
    int kind, down;
    bool stops, kill, goes_down;
  } cases[] = {{1, 0, true, true, true},     {40, 0, true, true, true},   {72, 0, true, true, true},
               {1, 1, true, false, true},    {41, 0, true, false, false}, {43, 0, true, false, false},
               {46, 0, true, false, false},  {777, 0, true, false, true}, {19, 0, false, false, false},
               {20, 0, false, false, false}, {73, 0, false, false, false}, {0, 0, false, false, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, k.kind, ex, ey, 5);
    // Must follow put(), which resets the flag to 0.
    e.enemy_down[1] = k.down;
    p.kills = 0;
    shot(0, ex, ey);
    combat_step(g, pf, 1);
    EXPECT_EQ(g.projectiles.shot_active[0], k.stops ? 0 : 1) << k.kind;
    EXPECT_EQ(p.kills, k.kill ? 1 : 0) << k.kind;
    EXPECT_EQ(e.enemy_down[1], k.goes_down ? 1 : k.down) << k.kind;
  }
}

TEST_F(EnemyCombat, FrozenFreeSlotsStopShotsWithoutKills) {
  // Only the kind is changed; enemy_move keeps the 0 from SetUp(), as in a free slot.
  for (int s = 0; s < enemy_slots; ++s) e.enemy_kind[s] = 777;
  p.kills = 0;
  shot(0, 10, 12);  // at the corner where free slots sit
  frame();
  EXPECT_EQ(g.projectiles.shot_active[0], 0);
  EXPECT_EQ(p.kills, 0);
}

TEST_F(EnemyCombat, EveryHitOnKind6ThrowsDebrisCodes) {
  put(1, 6, ex, ey, 6);
  // put() leaves the cell position alone and combat_step is called without the step that derives
  // it, so row and column are set by hand. The debris lands at (row, column) and (row + 1, column
  // + 2).
  e.enemy_row[1] = 25;
  e.enemy_col[1] = 50;
  e.enemy_down[1] = 1;  // also when already defeated
  shot(0, ex, ey);
  combat_step(g, pf, 1);
  EXPECT_EQ(map.cell[25][50], 112);
  EXPECT_EQ(map.cell[26][52], 113);
}

TEST_F(EnemyCombat, ShotAtTheWorldEdgeWritesNoDebrisOutsideTheGrid) {
  put(1, 6, 6000, 956, 6);
  body_cell_step(g, 1);  // column 750, rows 119 and 120
  // The position is read back after body_cell_step, so the shot still overlaps the enemy if that
  // step moved it.
  shot(0, e.enemy_x[1], e.enemy_y[1]);
  combat_step(g, pf, 1);
  EXPECT_EQ(g.projectiles.shot_active[0], 0);
  // Row-major storage: column 750 of row r would land on row r + 1, column 120.
  EXPECT_EQ(map.cell[120][120], 0);
  // The second debris cell would be row 120, column 752. With the row width of 630 implied above,
  // that lands on row 121, column 122.
  EXPECT_EQ(map.cell[121][122], 0);
}

// The distance limit is strict and applies on both sides. A counter that is already non-zero is
// left alone, whether positive for a jump under way or negative for the wait after one. These
// offsets lie outside the hit window, so the shot provokes a jump without striking.
TEST_F(EnemyCombat, Kind11JumpsOverAShotWithin150Pixels) {
  const struct {
    int dx, jump0, jump;
  } cases[] = {{149, 0, 1}, {-149, 0, 1}, {150, 0, 0}, {100, -5, -5}, {100, 4, 4}};
  for (const auto& k : cases) {
    SetUp();
    put(1, 11, ex, ey, 5);
    e.enemy_jump[1] = k.jump0;
    shot(0, ex + k.dx, ey + 10);
    combat_step(g, pf, 1);
    EXPECT_EQ(e.enemy_jump[1], k.jump) << k.dx << "," << k.jump0;
  }
}

// A defeated enemy still destroys walkers, while kinds 19 and 20 leave them alone even when
// touching.
TEST_F(EnemyCombat, EnemiesDestroyWalkersButNotDiggersOrDebris) {
  const struct {
    int enemy, down, walker;
    bool destroyed;
  } cases[] = {{1, 0, 1, true}, {1, 1, 2, true}, {43, 0, 6, true}, {1, 0, 4, false},
               {1, 0, 7, false}, {19, 0, 1, false}, {20, 0, 1, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, k.enemy, ex, ey, 5);
    e.enemy_down[1] = k.down;
    walker(5, k.walker, ex + 10, ey + 20, 1);
    combat_step(g, pf, 1);
    EXPECT_EQ(g.gimmicks.walker_kind[5], k.destroyed ? 0 : k.walker) << k.enemy << "," << k.walker;
    EXPECT_EQ(e.enemy_x[1], k.destroyed ? ex - 1 : ex);
    // The spark uses the walker's slot number, 5, not the enemy's.
    EXPECT_EQ(g.effects.spark_timer[5], k.destroyed ? 20 : 0);
    g.effects.spark_timer[5] = 0;
  }
}

TEST_F(EnemyCombat, StompBouncesThePlayerAndDefeatsWithoutHurting) {
  // Slot 7 makes it visible that the stomp spark is indexed by the enemy's slot.
  put(7, 1, ex, ey, 5);
  player_at(ex + 10, ey - 30);
  p.kills = 0;
  p.bounce_frames = 0;
  // Starts non-zero so that the reset to 0 by the bounce can be seen.
  p.fall_speed = 9;
  combat_step(g, pf, 7);
  EXPECT_EQ(e.enemy_down[7], 1);
  EXPECT_EQ(p.kills, 1);
  EXPECT_EQ(p.player_state, player_rising);
  EXPECT_EQ(p.bounce_frames, 4);
  EXPECT_EQ(p.fall_speed, 0);
  EXPECT_EQ(p.life, 5) << "the stomp wins over contact";
  EXPECT_EQ(p.hurt_timer, 0);
  EXPECT_EQ(g.effects.spark_timer[7], 20);
  EXPECT_EQ(g.effects.spark_x[7], ex);
  EXPECT_EQ(g.effects.puff_timer[7], 0) << "a spark only";
  EXPECT_EQ(e.crumble_sound_request, 1);
  EXPECT_EQ(log.plays("pyoro25.wav"), 1u);
}

// The player must be 25 to 47 pixels above the enemy's y, both ends included: y 153 to 175 for an
// enemy at 200.
TEST_F(EnemyCombat, StompWindowAndKinds) {
  const struct {
    int kind, dy;
    bool stomped;
  } cases[] = {{1, -47, true}, {1, -25, true},  {1, -24, false}, {1, -48, false}, {18, -30, true},
               {72, -30, true}, {41, -30, false}, {19, -30, false}, {73, -30, false}, {777, -30, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, k.kind, ex, ey, 5);
    player_at(ex, ey + k.dy);
    combat_step(g, pf, 1);
    EXPECT_EQ(e.enemy_down[1], k.stomped ? 1 : 0) << k.kind << "," << k.dy;
  }
}

TEST_F(EnemyCombat, ContactHurtsOnceAndTurnsTheEnemyAway) {
  const struct {
    // The turning point is 16 pixels left of the enemy: a player at x 383 sends it right (1), one
    // at 385 sends it left (0), and exactly 384 changes nothing.
    int px, dir;
  } cases[] = {{ex - 31, 1}, {ex - 17, 1}, {ex - 16, 5}, {ex - 15, 0}, {ex + 31, 0}};  // 5: kept
  for (const auto& k : cases) {
    // Needed here because a hit leaves hurt_timer at 20, which would shield the player in the next
    // row.
    SetUp();
    put(2, 1, ex, ey, 5);
    player_at(k.px, ey + 10);
    combat_step(g, pf, 2);
    EXPECT_EQ(p.life, 4) << k.px;
    EXPECT_EQ(p.hurt_timer, 20);
    EXPECT_EQ(p.bounce_frames, 4);
    EXPECT_EQ(e.enemy_dir[2], k.dir) << k.px;
    EXPECT_EQ(g.effects.puff_timer[2], 20);
    EXPECT_EQ(e.enemy_down[2], 0);
  }
}

TEST_F(EnemyCombat, HurtTimerShieldsFromContactAndStomps) {
  put(1, 1, ex, ey, 5);
  // Placed 100 pixels away so that the contact and the stomp are each tried on a separate enemy.
  put(2, 1, ex + 100, ey, 5);
  p.hurt_timer = 5;
  player_at(ex, ey + 10);
  combat_step(g, pf, 1);
  player_at(ex + 100, ey - 30);
  combat_step(g, pf, 2);
  EXPECT_EQ(p.life, 5);
  EXPECT_EQ(e.enemy_down[1], 0);
  EXPECT_EQ(e.enemy_down[2], 0);
}

TEST_F(EnemyCombat, OnlyTheFirstOfTwoTouchingEnemiesHurts) {
  put(1, 1, ex, ey, 5);
  put(2, 9, ex, ey, 5);
  player_at(ex + 5, ey + 5);
  // Both slots run in one pass: the first contact starts the hurt timer, and that shields the
  // player from the second.
  frame();
  EXPECT_EQ(p.life, 4);
}

// Removal and damage are independent: 43 and 45 hurt but stay, while 19, 73 and 777 do neither.
TEST_F(EnemyCombat, ContactRemovesTheHomingMachinesOnly) {
  const struct {
    int kind;
    bool removed;
    bool hurts;
  } cases[] = {{41, true, true}, {42, true, true}, {44, true, true}, {43, false, true},
               {45, false, true}, {19, false, false}, {73, false, false}, {777, false, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, k.kind, ex, ey, 5);
    player_at(ex, ey + 20);
    combat_step(g, pf, 1);
    EXPECT_EQ(e.enemy_kind[1], k.removed ? 0 : k.kind) << k.kind;
    EXPECT_EQ(e.enemy_move[1], k.removed ? 0 : k.kind) << k.kind;
    EXPECT_EQ(p.life, k.hurts ? 4 : 5) << k.kind;
  }
}

// The clock runs from 0 to 240 inclusive, a period of 241 frames. Kind 40 wraps after 5 instead,
// and a free slot's clock keeps ticking too.
TEST_F(EnemyCombat, FiringClockWrapsAfter240AndEverySixFramesForTheTurret) {
  const struct {
    int kind, clock0, clock1;
  } cases[] = {{1, 239, 240}, {1, 240, 0}, {5, 100, 101}, {40, 4, 5}, {40, 5, 0}, {0, 240, 0}};
  for (const auto& k : cases) {
    put(1, k.kind, ex, ey, 5);
    e.enemy_clock[1] = k.clock0;
    combat_step(g, pf, 1);
    EXPECT_EQ(e.enemy_clock[1], k.clock1) << k.kind << "," << k.clock0;
  }
}

// Kind 13's volley advances its aim by two ring points per bullet; the aim
// shows when a volley was fired even though the launch is not ours to see.
TEST_F(EnemyCombat, Kind13VolleyOnlyAtClocks040And80InRange) {
  const struct {
    int clock0, px;
    bool volley;
  } cases[] = {{240, ex, true}, {39, ex, true}, {79, ex, true}, {40, ex, false}, {119, ex, false},
               {240, ex + 319, true}, {240, ex + 320, false}, {240, ex - 419, true}, {240, ex - 420, false}};
  for (const auto& k : cases) {
    SetUp();
    put(1, 13, ex, ey, 5);
    // The clock advances before it is compared, so starting values 240, 39 and 79 fire as 0, 40
    // and 80, while a start of 40 becomes 41 and does not.
    e.enemy_clock[1] = k.clock0;
    e.enemy_aim[1] = 5;
    // Far below the enemy, so no contact interferes; the range cases vary the horizontal distance
    // alone.
    player_at(k.px, 900);
    combat_step(g, pf, 1);
    EXPECT_EQ(e.enemy_aim[1], k.volley ? 4 : 5) << k.clock0 << "," << k.px;
  }
}

TEST_F(EnemyCombat, VolleySkipsBulletsWhenTheBulletTableIsFullAndDefeatedEnemiesHoldFire) {
  put(1, 13, ex, ey, 5);
  e.enemy_clock[1] = 240;
  e.enemy_aim[1] = 5;
  player_at(ex, ey);
  // The player stands on the enemy, and a running hurt timer keeps contact from hurting.
  p.hurt_timer = 3;
  // With no free bullet slot nothing is launched, and the aim moves only with launched bullets.
  for (int k = 0; k < bullet_slots; ++k) g.projectiles.bullet_kind[k] = 1;
  combat_step(g, pf, 1);
  EXPECT_EQ(e.enemy_aim[1], 5);
  for (int k = 0; k < bullet_slots; ++k) g.projectiles.bullet_kind[k] = 0;
  // The first step wrapped the clock to 0, so it is put back to a firing point; with the table
  // empty again, the defeated flag is what holds the volley back.
  e.enemy_clock[1] = 240;
  e.enemy_down[1] = 1;
  combat_step(g, pf, 1);
  EXPECT_EQ(e.enemy_aim[1], 5);
}

// Counting the spawn frame's pass as the first, a clock spawned at 100 wraps
// to 0 in the 141st pass.
TEST_F(EnemyCombat, Kind13SpawnedAtClock100FiresInIts141stPass) {
  put(1, 13, ex, ey, 5);
  // Already past 40 and 80, so the wrap to 0 is the first firing point reached.
  e.enemy_clock[1] = 100;
  e.enemy_aim[1] = 5;
  player_at(ex + 100, ey + 500);
  int first = 0;
  // If no volley comes within 200 passes, first stays 0 and the check below fails.
  for (int n = 1; n <= 200 && first == 0; ++n) {
    frame();
    if (e.enemy_aim[1] != 5) first = n;
  }
  EXPECT_EQ(first, 141);
}

TEST_F(EnemyCombat, Kind14AimsAtRandomRingPoints) {
  put(1, 14, ex, ey, 5);
  player_at(ex, ey + 200);
  int changed = 0;
  // One tick later these are 70, 140, 210 and 0, the firing points checked here.
  for (int clock : {69, 139, 209, 240}) {
    e.enemy_clock[1] = clock;
    // 99 lies outside the ring's points 0 to 17, so a new random aim can't be mistaken for the old
    // one.
    e.enemy_aim[1] = 99;
    combat_step(g, pf, 1);
    EXPECT_GE(e.enemy_aim[1], 0) << clock;
    EXPECT_LE(e.enemy_aim[1], 17) << clock;
    changed += e.enemy_aim[1] != 99;
  }
  EXPECT_EQ(changed, 4);
  // Becomes 71, just past a firing point, so the aim must stay untouched.
  e.enemy_clock[1] = 70;
  e.enemy_aim[1] = 99;
  combat_step(g, pf, 1);
  EXPECT_EQ(e.enemy_aim[1], 99);
}

}  // namespace
}  // namespace tamaruke
