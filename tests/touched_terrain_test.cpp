/*
 * Sets up terrain codes around the player or an enemy, runs the touched-terrain pass once or more,
 * and checks which map cells changed, which sounds were logged and what happened to the sand pool,
 * the bounce and the turn delay. The first group covers breaking single cells around the body; the
 * second moves to a stage laid out in blocks and covers panels, springs and turn switches. Both
 * write straight into one shared game state, so position, clock and map codes must be set before
 * the pass is called. The last test runs whole game passes on a stage loaded from a map file
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/flow.h"
#include "gimmicks/gimmicks.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::LoggedGame;
using test::Game;
using test::MapBuilder;
using test::TempDir;

class TouchedTerrain : public ::testing::Test, protected LoggedGame {
 protected:
  // These references point into the state LoggedGame owns; it is a base class, so it is built
  // before they are bound.
  Grid& map = g.grids.map_codes;
  PlayerState& p = g.player;

  void SetUp() override {
    // The feet and side probes work only at tick4 0, so tests start with them active and set
    // another value to switch them off.
    g.shell.tick4 = 0;
    place_cells(40, 20);
  }
  // The player's cell as the cell step leaves it: body rows row..row+5,
  // columns col..col+3.
  void place_cells(int row, int col) {
    p.player_row = row;
    p.player_col = col;
  }
  void touch() { touched_terrain_pass(g, pf); }
  // The log keeps growing through a test, so cases run in a loop compare the count before and
  // after.
  size_t played(const char* sound) { return log.plays(sound); }
};

TEST_F(TouchedTerrain, BlocksUnderTheFeetBreakEveryFourthFrame) {
  map.cell[46][21] = 3;
  map.cell[46][23] = 3;
  for (int tick : {1, 2, 3}) {
    g.shell.tick4 = tick;
    touch();
    EXPECT_EQ(map.cell[46][21], 3) << tick;
  }
  EXPECT_EQ(played("cursor18.wav"), 0u);
  g.shell.tick4 = 0;
  touch();
  EXPECT_EQ(map.cell[46][21], 0);
  EXPECT_EQ(map.cell[46][23], 0);
  EXPECT_EQ(played("cursor18.wav"), 1u) << "once, however many broke";
}

TEST_F(TouchedTerrain, BlocksAboveTheHeadBreakEveryFrame) {
  g.shell.tick4 = 2;
  map.cell[39][20] = 3;
  map.cell[39][23] = 3;
  map.cell[39][24] = 3;  // beyond the head
  map.cell[39][19] = 3;
  touch();
  EXPECT_EQ(map.cell[39][20], 0);
  EXPECT_EQ(map.cell[39][23], 0);
  EXPECT_EQ(map.cell[39][24], 3);
  EXPECT_EQ(map.cell[39][19], 3);
  EXPECT_EQ(played("cursor18.wav"), 1u);
}

TEST_F(TouchedTerrain, ProbeSetOfTheBody) {
  // Relative to the player's cell; every-fourth-frame probes and the rest.
  const struct {
    int di, dj;
    bool breaks;
  } cells[] = {
      {6, 0, true},   {6, 3, true},   {6, -1, false}, {6, 4, false},  {7, 1, false},
      {0, 0, true},   {1, 0, true},   {2, 0, true},   {3, 0, true},   {4, 0, true},  {5, 0, true},
      {0, 3, true},   {1, 3, true},   {2, 3, true},   {3, 3, true},   {4, 3, true},  {5, 3, true},
      {2, 1, false},  {3, 2, false},  {3, -1, false}, {3, 4, false},  {-1, 1, true}, {-2, 1, false},
  };
  // Each code stands alone on the map and is cleared afterwards, so a result belongs to one probe.
  // Of the body's own cells, those in the outer columns 0 and 3 break and the tested inner ones do
  // not.
  for (const auto& c : cells) {
    map.cell[40 + c.di][20 + c.dj] = 3;
    touch();
    EXPECT_EQ(map.cell[40 + c.di][20 + c.dj], c.breaks ? 0 : 3) << c.di << "," << c.dj;
    map.cell[40 + c.di][20 + c.dj] = 0;
  }
}

TEST_F(TouchedTerrain, SideContactNeedsTick4Zero) {
  map.cell[43][23] = 3;
  map.cell[44][20] = 49;
  g.shell.tick4 = 1;
  touch();
  EXPECT_EQ(map.cell[43][23], 3);
  EXPECT_EQ(map.cell[44][20], 49);
  EXPECT_EQ(g.gimmicks.sand_pool, 0);
}

// The pool gains the number of broken cells plus one, and nothing when none broke: 3 cells take it
// from 10 to 14.
TEST_F(TouchedTerrain, BrokenSandFeedsThePoolWithOneExtraPerFrame) {
  const struct {
    int cells, pool;
  } cases[] = {{0, 0}, {1, 2}, {3, 4}};
  for (const auto& c : cases) {
    // Starting from 10 rather than 0 shows that the pass adds to the pool instead of overwriting
    // it.
    g.gimmicks.sand_pool = 10;
    for (int j = 0; j < c.cells; ++j) map.cell[46][20 + j] = 49;
    const size_t sounds = played("cursor18.wav");
    touch();
    EXPECT_EQ(g.gimmicks.sand_pool, 10 + c.pool) << c.cells;
    EXPECT_EQ(played("cursor18.wav") - sounds, c.cells > 0 ? 1u : 0u) << c.cells;
    for (int j = 0; j < 4; ++j) EXPECT_EQ(map.cell[46][20 + j], 0);
  }
}

// Blocks and sand each play the sound once, so a frame with both gives two; the pool gets 1 + 1
// from the single sand cell.
TEST_F(TouchedTerrain, BlocksAndSandInOneFramePlayTwice) {
  map.cell[46][20] = 3;
  map.cell[46][21] = 49;
  touch();
  EXPECT_EQ(played("cursor18.wav"), 2u);
  EXPECT_EQ(g.gimmicks.sand_pool, 2);
}

TEST_F(TouchedTerrain, BreakingOnlyInTheEightPixelLayouts) {
  const struct {
    int stage_index, mode;
    bool breaks;
  } cases[] = {{0, 0, true}, {12, 4, true}, {6, 5, true}, {7, 1, false}, {13, 3, false}};
  for (const auto& c : cases) {
    g.shell.stage_index = c.stage_index;
    // The mode is looked up through the stage index, so both have to be set for a case to take
    // effect.
    g.stage.stage_scroll_mode_table[c.stage_index] = c.mode;
    map.cell[39][21] = 3;
    touch();
    EXPECT_EQ(map.cell[39][21], c.breaks ? 0 : 3) << "mode " << c.mode;
  }
}

// Block layout: blocks of 6x6 cells. The player in block (4, 7) stands on
// block (4, 8): cells rows 48..53, columns 24..29.
class BlockTerrain : public TouchedTerrain {
 protected:
  void SetUp() override {
    TouchedTerrain::SetUp();
    g.shell.stage_index = 7;  // stage 8
    stand_at(4 * 48 + 8, 7 * 48);
  }
  // Derives the block from the pixel position: x = 4 * 48 + 30 = 222 gives column 222 / 48 = 4,
  // with 30 px left over as the offset into it. It also resets the state and the bounce, so a test
  // that wants a falling player must set that afterwards.
  void stand_at(int x, int y) {
    p.player_x = x;
    p.player_y = y;
    p.player_col48 = x / 48;
    p.player_row48 = y / 48;
    p.player_state = player_standing;
    p.bounce_frames = 0;
  }
  void block(int bx, int by, int code) {
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) map.cell[6 * by + i][6 * bx + j] = code;
  }
  int count(int bx, int by, int code) const {
    int n = 0;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) n += map.cell[6 * by + i][6 * bx + j] == code;
    return n;
  }
};

TEST_F(BlockTerrain, PanelCracksUnderEveryEmptyCellAbove) {
  block(4, 8, 2);
  map.cell[42][26] = 7;  // own block row 0 column 2 is taken
  touch();
  // The taken cell shields the one six rows below it, (48, 26), which leaves 36 - 1 = 35 cracked.
  EXPECT_EQ(count(4, 8, 101), 35);
  EXPECT_EQ(map.cell[48][26], 2);
  EXPECT_EQ(played("pi21.wav"), 1u);
}

TEST_F(BlockTerrain, RightPanelOnlyWhileTheBodyReachesIntoTheNextColumn) {
  for (int offset : {23, 24, 47}) {
    // Laid afresh each time, since a panel cracked by one offset would otherwise still count for
    // the next.
    block(5, 8, 2);
    stand_at(4 * 48 + offset, 7 * 48);
    touch();
    EXPECT_EQ(count(5, 8, 101), offset > 23 ? 36 : 0) << offset;
  }
}

TEST_F(BlockTerrain, SpringThrowsOnlyAStandingPlayer) {
  block(4, 8, 4);
  p.player_state = player_falling;
  touch();
  EXPECT_EQ(map.cell[48][24], 4);
  EXPECT_EQ(p.bounce_frames, 0);
  EXPECT_EQ(played("pi21.wav"), 0u);

  p.player_state = player_standing;
  touch();
  EXPECT_EQ(map.cell[48][24], 102);
  EXPECT_EQ(count(4, 8, 4), 35) << "only the top-left cell changes";
  EXPECT_EQ(p.bounce_frames, 3);
  EXPECT_EQ(played("pi21.wav"), 1u);
}

// Offset 30 reaches the right spring too, but the player's own column wins: the bounce is 3, not
// the 4 a right spring gives.
TEST_F(BlockTerrain, StandingAcrossTwoSpringsPressesOnlyTheOwnOne) {
  block(4, 8, 4);
  block(5, 8, 4);
  stand_at(4 * 48 + 30, 7 * 48);
  touch();
  EXPECT_EQ(map.cell[48][24], 102);
  EXPECT_EQ(map.cell[48][30], 4);
  EXPECT_EQ(p.bounce_frames, 3);
}

TEST_F(BlockTerrain, RightSpringThrowsHigher) {
  block(5, 8, 4);
  stand_at(4 * 48 + 30, 7 * 48);
  touch();
  EXPECT_EQ(map.cell[48][30], 102);
  EXPECT_EQ(p.bounce_frames, 4);
}

TEST_F(BlockTerrain, TurnSwitchWorksInAnyStateButNotWhileATurnIsPending) {
  block(4, 8, 108);
  p.player_state = player_falling;
  // A nonzero delay means a turn is already pending, so the switch must stay unpressed; pressing
  // it later starts the delay at 1.
  g.gimmicks.turn_delay = 4;
  touch();
  EXPECT_EQ(map.cell[48][24], 108);

  g.gimmicks.turn_delay = 0;
  touch();
  EXPECT_EQ(map.cell[48][24], 109);
  EXPECT_EQ(g.gimmicks.turn_delay, 1);
  EXPECT_EQ(p.bounce_frames, 3);
  EXPECT_EQ(played("pi21.wav"), 1u);
}

TEST_F(BlockTerrain, RightTurnSwitch) {
  block(5, 8, 108);
  stand_at(4 * 48 + 40, 7 * 48);
  touch();
  EXPECT_EQ(map.cell[48][30], 109);
  EXPECT_EQ(g.gimmicks.turn_delay, 1);
  EXPECT_EQ(p.bounce_frames, 3);
}

// The switch is within reach at offset 30, so it stays at 108 only because the spring was handled
// instead.
TEST_F(BlockTerrain, SpringBeatsTheSwitchBesideIt) {
  block(4, 8, 4);
  block(5, 8, 108);
  stand_at(4 * 48 + 30, 7 * 48);
  touch();
  EXPECT_EQ(map.cell[48][24], 102);
  EXPECT_EQ(map.cell[48][30], 108);
  EXPECT_EQ(g.gimmicks.turn_delay, 0);
}

TEST_F(BlockTerrain, OnlyLiveEnemiesPressPanels) {
  // An enemy in block (10, 3) over a panel block (10, 4), and a panel in
  // block (0, 1) under the block every unused slot still points at.
  stand_at(20 * 48, 15 * 48);
  const struct {
    int kind, x;
    int own, right;
  } cases[] = {{0, 490, 0, 0}, {frozen_kind, 490, 0, 0}, {3, 490, 36, 0}, {3, 510, 36, 36}};
  // Enemies follow the same reach rule as the player: x 490 is 10 px into column 10 and presses
  // one panel, x 510 is 30 px in and presses two. Even two panels make a single sound.
  for (const auto& c : cases) {
    block(10, 4, 2);
    block(11, 4, 2);
    block(0, 1, 2);
    EnemyState& e = g.enemies;
    e.enemy_kind[40] = c.kind;
    e.enemy_col48[40] = 10;
    e.enemy_row48[40] = 3;
    e.enemy_x[40] = c.x;
    const size_t sounds = played("pi21.wav");
    touch();
    EXPECT_EQ(count(10, 4, 101), c.own) << c.kind << " at " << c.x;
    EXPECT_EQ(count(11, 4, 101), c.right) << c.kind << " at " << c.x;
    EXPECT_EQ(count(0, 1, 101), 0) << "free slots press nothing";
    EXPECT_EQ(played("pi21.wav") - sounds, c.own > 0 ? 1u : 0u);
  }
}

// In play: a panel block under the player cracks in the landing frame and
// crumbles at the next two tick10 = 0 frames.
TEST(TouchedTerrainInPlay, PanelBlockCracksAndCrumblesUnderThePlayer) {
  // Must come before the map is written and the game is built, as the map file goes into the
  // working directory.
  TempDir dir;
  // Stage 8 (block layout): start above panel block (4, 10), a floor under it.
  MapBuilder().put(50, 25, 'o').fill(60, 24, 65, 29, '2').fill(66, 0, 71, 60, '1').write(8);
  Game game;
  game.enter_stage(8);
  game.pass();  // loads the map; the player is still high above
  ASSERT_EQ(game.g().grids.map_codes.cell[62][27], 2);
  std::vector<int> codes;
  std::vector<int> ticks;
  for (int pass = 2; pass <= 150; ++pass) {
    // Read before the pass runs, so it is the clock value the pass starts with.
    const int tick10 = game.g().shell.tick10;
    const int before = game.g().grids.map_codes.cell[62][27];
    game.pass();
    const int after = game.g().grids.map_codes.cell[62][27];
    if (after != before) {
      codes.push_back(after);
      ticks.push_back(tick10);
    }
  }
  // The landing may fall on any clock value, so the tick of the first change is left unchecked
  // below.
  EXPECT_EQ(codes, (std::vector<int>{101, 110, 0}));
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[1], 0);
  EXPECT_EQ(ticks[2], 0);
  // Opposite corners of the block, showing that it crumbled as a whole and not just at the watched
  // cell.
  EXPECT_EQ(game.g().grids.map_codes.cell[60][24], 0);
  EXPECT_EQ(game.g().grids.map_codes.cell[65][29], 0);
}

}  // namespace
}  // namespace tamaruke
