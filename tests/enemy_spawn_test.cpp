/*
 * Checks how enemies come out of map cells: a test writes a code into a cell, runs the map upkeep
 * pass, then reads the per-slot enemy arrays and the cell. Ordinary spawn codes are used up by the
 * spawn, while dropper codes stay in the map and release when `tick161` is 0. Both take the lowest
 * free slot from 1 up, so a test that expects a given slot depends on which slots are already
 * taken. The last test runs the same path through whole game frames.
 */
#include <vector>

#include "enemy_fixture.h"
#include "flow/flow.h"
#include "gimmicks/gimmicks.h"

namespace tamaruke {
namespace {

// Spawning through the map upkeep's visible pass; the window starts at row 10, column 20.
class EnemySpawn : public test::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    g.render.view_row = 10;
    g.render.view_col = 20;
  }
  void upkeep() { map_upkeep_pass(g, pf); }
  // Counts slot 0 too, so a stray spawn there would also show up.
  int live() const {
    int n = 0;
    for (int s = 0; s < enemy_slots; ++s) n += e.enemy_kind[s] != 0;
    return n;
  }
};

// The cases pin both edges as inclusive: rows 10 to 69 and columns 20 to 120, which is 60 rows by
// 101 columns.
TEST_F(EnemySpawn, CellsSpawnOnlyInsideTheVisibleWindow) {
  const struct {
    int row, col;
    bool spawns;
  } cases[] = {{10, 20, true}, {69, 120, true}, {9, 50, false}, {70, 50, false}, {30, 19, false}, {30, 121, false}};
  for (const auto& k : cases) {
    // Runs the fixture setup again so that each case starts afresh and its spawn is counted alone.
    SetUp();
    map.cell[k.row][k.col] = 28;
    upkeep();
    EXPECT_EQ(live(), k.spawns ? 1 : 0) << k.row << "," << k.col;
    EXPECT_EQ(map.cell[k.row][k.col], k.spawns ? 0 : 28) << k.row << "," << k.col;
    map.cell[k.row][k.col] = 0;
  }
}

TEST_F(EnemySpawn, SpawnSetsTheBodyAtTheCellAndResetsItsCounters) {
  // Stale values go in first, so the zeros and the crush value of 10 below can only come from the
  // spawn.
  e.enemy_timer[1] = e.enemy_count[1] = e.enemy_fade[1] = 33;
  e.enemy_down[1] = 0;
  e.enemy_dir[1] = 1;
  e.enemy_crush[1] = 2;
  map.cell[40][60] = 36;  // kind 9
  upkeep();
  EXPECT_EQ(e.enemy_kind[1], 9);
  EXPECT_EQ(e.enemy_move[1], 9);
  // Column 60 gives x = 60 * 8 = 480; row 40 gives y = 40 * 8 - 20 = 300. The ring centre lies 20
  // further on both axes.
  EXPECT_EQ(e.enemy_x[1], 480);
  EXPECT_EQ(e.enemy_y[1], 300);
  EXPECT_EQ(e.enemy_fx[1], 480.0);
  EXPECT_EQ(e.enemy_fy[1], 300.0);
  EXPECT_EQ(e.enemy_dir[1], 0);
  EXPECT_EQ(e.enemy_crush[1], 10);
  EXPECT_EQ(e.ring_cx[1], 500);
  EXPECT_EQ(e.ring_cy[1], 320);
  EXPECT_EQ(e.enemy_timer[1], 0);
  EXPECT_EQ(e.enemy_count[1], 0);
  EXPECT_EQ(e.enemy_fade[1], 0);
  // The starting clock is held only to the range 0 to 100, not to one value.
  EXPECT_GE(e.enemy_clock[1], 0);
  EXPECT_LE(e.enemy_clock[1], 100);
}

TEST_F(EnemySpawn, CodeGivesTheKindAndOnlyTheEmitterLeavesSolidGround) {
  const struct {
    int code, kind, cell_after;
  } cases[] = {{28, 1, 0},  {29, 2, 0},  {38, 11, 0}, {43, 16, 0}, {47, 20, 0},  {67, 40, 0},
               {70, 43, 0}, {72, 45, 1}, {74, 47, 0}, {99, 72, 0}, {100, 73, 0}};
  for (const auto& k : cases) {
    SetUp();
    map.cell[20][30] = k.code;
    upkeep();
    EXPECT_EQ(e.enemy_kind[1], k.kind) << k.code;
    EXPECT_EQ(e.enemy_move[1], k.kind) << k.code;
    EXPECT_EQ(map.cell[20][30], k.cell_after) << k.code;
  }
}

TEST_F(EnemySpawn, OtherCodesSpawnNothing) {
  // 48 and 55 are dropper codes that do release at `tick161` 0, so this test relies on `SetUp`
  // leaving that clock at another value.
  for (int code : {26, 48, 49, 55, 66, 75, 98, 101}) {
    SetUp();
    map.cell[20][30] = code;
    upkeep();
    EXPECT_EQ(live(), 0) << code;
  }
}

TEST_F(EnemySpawn, FullTableKeepsTheCellUntilASlotIsFree) {
  for (int s = 1; s < enemy_slots; ++s) put(s, 1, 100, 100);
  map.cell[20][30] = 28;
  upkeep();
  EXPECT_EQ(map.cell[20][30], 28);
  EXPECT_EQ(e.enemy_kind[0], 0) << "slot 0 is never filled";
  // With one slot free, the cell kept from the first pass spawns on the next one, and it must land
  // in 57.
  free_enemy(g, 57);
  upkeep();
  EXPECT_EQ(map.cell[20][30], 0);
  EXPECT_EQ(e.enemy_kind[57], 1);
  EXPECT_EQ(e.enemy_x[57], 240);
}

TEST_F(EnemySpawn, SpawnsFillTheLowestSlotsInVisitOrder) {
  map.cell[30][25] = 30;  // later row, further left
  map.cell[20][90] = 29;
  map.cell[20][40] = 28;
  // Slot 2 is taken, so the three spawns go to 1, 3 and 4. Cells are visited row by row, left to
  // right: (20,40), (20,90), then (30,25).
  put(2, 9, 0, 0);
  upkeep();
  EXPECT_EQ(e.enemy_kind[1], 1);
  EXPECT_EQ(e.enemy_kind[3], 2);
  EXPECT_EQ(e.enemy_kind[4], 3);
}

TEST_F(EnemySpawn, DroppersReleaseOnlyOnTheirTickAndKeepTheirCell) {
  map.cell[20][30] = 55;
  map.cell[40][50] = 48;
  e.enemy_clock[1] = 77;  // a dropper leaves the rest of the slot as it was
  e.enemy_vx[2] = e.enemy_vy[2] = 3.5;
  g.shell.tick161 = 5;
  upkeep();
  EXPECT_EQ(live(), 0);
  EXPECT_EQ(log.plays("cursor18.wav"), 0u);

  g.shell.tick161 = 0;
  upkeep();
  EXPECT_EQ(e.enemy_kind[1], 2);
  EXPECT_EQ(e.enemy_move[1], 2);
  // The two droppers place their releases differently: code 55 at x = 30 * 8, y = 20 * 8 + 40, and
  // code 48 at 20 less than its cell on both axes.
  EXPECT_EQ(e.enemy_x[1], 240);
  EXPECT_EQ(e.enemy_y[1], 200);
  EXPECT_EQ(e.enemy_ring[1], 1);
  EXPECT_EQ(e.enemy_crush[1], 10);
  EXPECT_EQ(e.enemy_clock[1], 77);
  EXPECT_EQ(e.enemy_kind[2], 44);
  EXPECT_EQ(e.enemy_x[2], 380);
  EXPECT_EQ(e.enemy_y[2], 300);
  EXPECT_EQ(e.enemy_fx[2], 380.0);
  EXPECT_EQ(e.enemy_vx[2], 0.0);
  EXPECT_EQ(e.enemy_vy[2], 0.0);
  EXPECT_EQ(map.cell[20][30], 55);
  EXPECT_EQ(map.cell[40][50], 48);
  EXPECT_EQ(log.plays("cursor18.wav"), 2u);
}

TEST_F(EnemySpawn, FullTableDropperReleasesAndPlaysNothing) {
  for (int s = 1; s < enemy_slots; ++s) put(s, 1, 100, 100);
  map.cell[20][30] = 55;
  // Tick 0 is a release tick, so the silence comes from the full table and not from the clock.
  g.shell.tick161 = 0;
  upkeep();
  EXPECT_EQ(log.plays("cursor18.wav"), 0u);
}

TEST_F(EnemySpawn, DropperReleasesEvery161FramesWhileInView) {
  map.cell[20][30] = 55;
  g.shell.tick161 = 150;
  std::vector<int> released;
  for (int f = 1; f <= 400; ++f) {
    upkeep();
    if (e.enemy_kind[1] != 0) {
      released.push_back(f);
      // Emptying slot 1 lets the next release land there again, where the loop looks for it.
      free_enemy(g, 1);
    }
    // The clock moves after upkeep, so frame f sees 150 + f - 1. Frame 12 reaches 161, which wraps
    // to 0; the next releases are at 173 and 334, and a fourth would fall at 495, past the loop.
    advance_anim_clocks(g.shell);
  }
  ASSERT_EQ(released.size(), 3u);
  EXPECT_EQ(released[0], 12);
  EXPECT_EQ(released[1] - released[0], 161);
  EXPECT_EQ(released[2] - released[1], 161);
}

// Through the real frame: the code spawns on the first frame it is in view,
// and a plain walker then falls onto the floor and paces left.
TEST(EnemySpawnInPlay, WalkerSpawnsFallsAndWalks) {
  test::TempDir dir;
  test::MapBuilder().put(60, 20, 'o').fill(70, 0, 72, 120, '1').put(50, 60, 'z').write(1);  // 'z' = code 36, kind 9
  test::Game game;
  game.enter_stage(1);
  game.pass();
  GameState& g = game.g();
  int s = 0;
  for (int k = 1; k < enemy_slots; ++k)
    if (g.enemies.enemy_kind[k] == 9) s = k;
  // Slot 0 is never filled, so s still being 0 means no walker was found.
  ASSERT_GT(s, 0);
  EXPECT_EQ(g.grids.map_codes.cell[50][60], 0);
  game.passes(60);
  // Feet on row 70: the body's top row is 64.
  EXPECT_EQ(g.enemies.enemy_y[s], 8 * 64);
  const int x = g.enemies.enemy_x[s];
  game.passes(10);
  // Ten passes move the walker 10 to the left, one per pass, with its height unchanged on the
  // floor.
  EXPECT_EQ(g.enemies.enemy_x[s], x - 10);
  EXPECT_EQ(g.enemies.enemy_y[s], 8 * 64);
}

}  // namespace
}  // namespace tamaruke
