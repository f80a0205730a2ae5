/*
 * Checks the map pass, which works through the cell codes of the stage once per frame: it steps
 * animations, releases walkers and gadgets into free slots, regrows sand, fills holes and ages the
 * mark grids. Each fixture test writes cells, clocks or slots straight into the game state, calls
 * upkeep() and reads the same state back. The pass does not move the clocks, so tests that span
 * time call advance_anim_clocks after each upkeep. The last test plays full frames instead, to
 * show the turn switch working together with the player's step.
 */
#include <gtest/gtest.h>

#include <set>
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

// A started game whose calls are logged, with the map pass called directly on
// cells set in code. The view window starts at row 10, column 20.
class MapUpkeep : public ::testing::Test, protected LoggedGame {
 protected:
  // Both references point into the state of the LoggedGame base, which is constructed before these
  // members. Assigning a fresh GimmickState to gm therefore resets the game's own data in place.
  Grid& map = g.grids.map_codes;
  GimmickState& gm = g.gimmicks;

  void SetUp() override {
    g.render.view_row = 10;
    g.render.view_col = 20;
    // 5 is a neutral value: the timed rules tested here act at 0 or 1, so a test sets just the
    // clock it needs.
    set_clocks(5, 5, 5);
  }
  void set_clocks(int tick10, int tick61, int tick151) {
    g.shell.tick10 = tick10;
    g.shell.tick61 = tick61;
    g.shell.tick151 = tick151;
  }
  void upkeep() { map_upkeep_pass(g, pf); }
  // Kind 0 marks a free slot. Counting includes slot 0, which is not handed out, so a stray write
  // there would show up.
  int walkers() const {
    int n = 0;
    for (int k : gm.walker_kind) n += k != 0;
    return n;
  }
  int gadgets() const {
    int n = 0;
    for (int k : gm.gadget_kind) n += k != 0;
    return n;
  }
  // Slot 0 stays empty on purpose, so a test can tell whether a release that found no room ended
  // up there.
  void fill_walkers() {
    for (int s = 1; s < walker_slots; ++s) gm.walker_kind[s] = 6;
  }
  void fill_gadgets() {
    for (int s = 1; s < gadget_slots; ++s) gm.gadget_kind[s] = 9;
  }
};

// Two chains are covered: 103 to 107 and then 4, and 101 to 110 and then 0. Expecting the direct
// successor also proves that a cell is not carried through several steps in one pass.
TEST_F(MapUpkeep, AnimationAdvancesOneStepOnlyWhenTick10IsZero) {
  const int steps[][2] = {{107, 4}, {106, 107}, {105, 106}, {104, 105}, {110, 0}, {101, 110}, {103, 104}};
  for (const auto& step : steps) {
    map.cell[20][30] = step[0];
    g.shell.tick10 = 1;
    upkeep();
    EXPECT_EQ(map.cell[20][30], step[0]) << "tick10 1, code " << step[0];
    g.shell.tick10 = 0;
    upkeep();
    EXPECT_EQ(map.cell[20][30], step[1]) << "code " << step[0];
  }
}

TEST_F(MapUpkeep, PressedSpringReleasesItsLiftAtOnceThenRestsAfterFiveSteps) {
  map.cell[20][30] = 102;
  g.shell.tick10 = 3;
  std::vector<int> codes;
  std::vector<int> change_ticks;
  int rest_frame = -1;
  for (int frame = 0; frame < 60 && rest_frame < 0; ++frame) {
    const int before = map.cell[20][30];
    // Read before the pass and the clock advance, so it is the tick the change was made under.
    const int tick = g.shell.tick10;
    upkeep();
    if (map.cell[20][30] != before) {
      codes.push_back(map.cell[20][30]);
      change_ticks.push_back(tick);
    }
    if (map.cell[20][30] == 4) rest_frame = frame;
    advance_anim_clocks(g.shell);
  }
  EXPECT_EQ(codes, (std::vector<int>{103, 104, 105, 106, 107, 4}));
  EXPECT_EQ(change_ticks, (std::vector<int>{3, 0, 0, 0, 0, 0}));
  // Released at tick10 3: the steps fall on frames 7, 17, 27, 37 and 47.
  EXPECT_EQ(rest_frame, 47);
  // One gadget after all 48 passes: the lift comes with the change from 102 to 103, and the later
  // steps release nothing.
  EXPECT_EQ(gadgets(), 1);
  EXPECT_EQ(gm.gadget_kind[1], 12);
}

TEST_F(MapUpkeep, SpringLiftStartsBelowTheCellAndHeadsUpInTheLowerHalf) {
  // Lift y = row * 8 + 6; above 239 it moves up.
  const struct {
    int row, y, vdir;
  } cases[] = {{29, 238, 0}, {30, 246, 1}, {12, 102, 0}, {60, 486, 1}};
  for (const auto& c : cases) {
    gm = GimmickState{};
    // Preset to a value neither case expects, so a result of 0 must have been written by the
    // release.
    gm.gadget_vdir[1] = 2;
    map.cell[c.row][25] = 102;
    upkeep();
    EXPECT_EQ(map.cell[c.row][25], 103) << c.row;
    EXPECT_EQ(gm.gadget_kind[1], 12) << c.row;
    EXPECT_EQ(gm.gadget_x[1], 200) << c.row;
    EXPECT_EQ(gm.gadget_y[1], c.y) << c.row;
    EXPECT_EQ(gm.gadget_vdir[1], c.vdir) << c.row;
  }
}

TEST_F(MapUpkeep, PressedSpringWaitsForAFreeSlot) {
  // A pressed spring keeps code 102 while the table is full and tries again each pass, unlike the
  // one-shot drops, which are lost.
  fill_gadgets();
  map.cell[20][30] = 102;
  upkeep();
  upkeep();
  EXPECT_EQ(map.cell[20][30], 102);
  gm.gadget_kind[77] = 0;
  upkeep();
  EXPECT_EQ(map.cell[20][30], 103);
  EXPECT_EQ(gm.gadget_kind[77], 12);
}

TEST_F(MapUpkeep, SpringOutsideTheDropperColumnsWaits) {
  // The dropper pass reaches 80 columns right of view_col, not 100.
  map.cell[20][100] = 102;
  map.cell[20][101] = 102;
  upkeep();
  EXPECT_EQ(map.cell[20][100], 103);
  EXPECT_EQ(map.cell[20][101], 102);
  EXPECT_EQ(gadgets(), 1);
}

TEST_F(MapUpkeep, LiftDropperReleasesEvery151FramesWhereverItIs) {
  // Far outside the view window, and one near the top of the world.
  map.cell[100][500] = 6;
  map.cell[29][3] = 6;
  // Starting at 1, the clock reaches 0 at frame 150 and again 151 frames later at 301; the next
  // time, 452, is past the loop. Two droppers at two releases give the four gadgets counted below.
  g.shell.tick151 = 1;
  std::vector<int> release_frames;
  for (int frame = 0; frame < 400; ++frame) {
    const int before = gadgets();
    upkeep();
    if (gadgets() > before) release_frames.push_back(frame);
    advance_anim_clocks(g.shell);
  }
  EXPECT_EQ(release_frames, (std::vector<int>{150, 301}));
  EXPECT_EQ(gadgets(), 4);
  // Scan order: the row-29 cell takes slot 1.
  EXPECT_EQ(gm.gadget_kind[1], 1);
  EXPECT_EQ(gm.gadget_x[1], 24);
  // 29 * 8 = 232: these lifts start level with their cell, without the 6 added for a spring's
  // lift. 232 is in the upper half, so direction 0; 800 gives 1.
  EXPECT_EQ(gm.gadget_y[1], 232);
  EXPECT_EQ(gm.gadget_vdir[1], 0);
  EXPECT_EQ(gm.gadget_kind[2], 1);
  EXPECT_EQ(gm.gadget_x[2], 4000);
  EXPECT_EQ(gm.gadget_y[2], 800);
  EXPECT_EQ(gm.gadget_vdir[2], 1);
  EXPECT_EQ(map.cell[100][500], 6);
}

TEST_F(MapUpkeep, WalkerDroppersReleaseOnTheirTickInsideTheWindow) {
  // Window: rows 10..69, columns 20..120.
  const struct {
    int code, tick61, row, col, kind;
  } cases[] = {
      {19, 0, 30, 40, 1},   {19, 1, 30, 40, 0},   {20, 1, 30, 40, 6},  {20, 0, 30, 40, 0},
      {19, 0, 69, 120, 1},  {20, 1, 10, 20, 6},   {19, 0, 70, 40, 0},  {19, 0, 30, 121, 0},
      {20, 1, 9, 40, 0},    {20, 1, 30, 19, 0},
  };
  for (const auto& c : cases) {
    gm = GimmickState{};
    // Droppers keep their cell, so one left from the previous case could release as well and take
    // slot 1.
    map.clear(0, grid_rows - 1, 0, grid_cols - 1);
    map.cell[c.row][c.col] = c.code;
    g.shell.tick61 = c.tick61;
    upkeep();
    EXPECT_EQ(gm.walker_kind[1], c.kind) << c.code << " tick61 " << c.tick61 << " at " << c.row << "," << c.col;
    if (c.kind != 0) {
      EXPECT_EQ(gm.walker_x[1], 8 * c.col);
      EXPECT_EQ(gm.walker_y[1], 8 * c.row);
      EXPECT_EQ(gm.walker_count[1], 10);
    }
    EXPECT_EQ(map.cell[c.row][c.col], c.code) << "a dropper stays";
  }
}

TEST_F(MapUpkeep, BlockMakerDropperIsDrawnOnScreen) {
  g.render.camera_x = -163;
  g.render.camera_y = -85;
  map.cell[30][40] = 19;
  map.cell[30][130] = 19;  // outside the window: not drawn
  upkeep();
  const auto drawn = log.matching({"\"sheet\":\"hoka.bmp\",\"tile\":20,"});
  ASSERT_EQ(drawn.size(), 1u);
  // The camera offset is added to the cell position: 40 * 8 - 163 = 157 and 30 * 8 - 85 = 155.
  // With tick61 at 5 nothing is released, so drawing does not depend on the release tick.
  EXPECT_NE(drawn[0].find("\"x\":157,\"y\":155"), std::string::npos) << drawn[0];
}

TEST_F(MapUpkeep, OneShotDropsReleaseOnceAndClearTheirCell) {
  const struct {
    int code, kind;
  } cases[] = {{200, 2}, {201, 4}, {112, 7}, {113, 7}};
  for (const auto& c : cases) {
    gm = GimmickState{};
    map.cell[30][40] = c.code;
    upkeep();
    EXPECT_EQ(map.cell[30][40], 0) << c.code;
    EXPECT_EQ(gm.walker_kind[1], c.kind) << c.code;
    EXPECT_EQ(gm.walker_x[1], 320);
    EXPECT_EQ(gm.walker_y[1], 240);
    upkeep();
    EXPECT_EQ(walkers(), 1) << c.code;

    // With every slot taken the drop is lost, the cell cleared all the same.
    fill_walkers();
    map.cell[30][40] = c.code;
    upkeep();
    EXPECT_EQ(map.cell[30][40], 0) << c.code;
    // A full table must not make the drop fall into slot 0.
    EXPECT_EQ(gm.walker_kind[0], 0);
  }
}

TEST_F(MapUpkeep, DebrisFliesLeftFrom112AndRightFrom113AtFourSpeeds) {
  std::set<int> dirs112, dirs113, counts;
  // Direction and count are drawn at random, so many rounds are needed before each value has
  // turned up: four directions per code, and the eleven counts from 10 to 20.
  for (int i = 0; i < 200; ++i) {
    for (int code : {112, 113}) {
      gm = GimmickState{};
      map.cell[30][40] = code;
      upkeep();
      (code == 112 ? dirs112 : dirs113).insert(gm.walker_dir[1]);
      counts.insert(gm.walker_count[1]);
    }
  }
  EXPECT_EQ(dirs112, (std::set<int>{0, 2, 4, 6}));
  EXPECT_EQ(dirs113, (std::set<int>{1, 3, 5, 7}));
  EXPECT_EQ(*counts.begin(), 10);
  EXPECT_EQ(*counts.rbegin(), 20);
  EXPECT_EQ(counts.size(), 11u);
}

TEST_F(MapUpkeep, ToggleOpensGatesInTheDropperWindowAndSwitchesBars) {
  map.cell[30][40] = 24;
  map.cell[30][100] = 24;
  map.cell[30][101] = 24;  // beyond the dropper columns
  gm.bar_kind[3] = 5;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 24) << "no toggle, no change";
  EXPECT_EQ(gm.bar_kind[3], 5);

  // The request is used up by the pass that serves it. It opens gates and switches bar kind 5 to 7
  // but leaves turn_phase alone, since the world turn has its own counter.
  gm.switch_request = 1;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 0);
  EXPECT_EQ(map.cell[30][100], 0);
  EXPECT_EQ(map.cell[30][101], 24);
  EXPECT_EQ(gm.bar_kind[3], 7);
  EXPECT_EQ(gm.switch_request, 0);
  EXPECT_EQ(g.effects.turn_phase, 0);
}

TEST_F(MapUpkeep, LeftoverToggleBlockBecomesAnObjectOnce) {
  map.cell[30][40] = 63;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 0);
  EXPECT_EQ(gm.gadget_kind[1], 14);
  EXPECT_EQ(gm.gadget_x[1], 320);
  EXPECT_EQ(gm.gadget_y[1], 246);

  // Unlike a pressed spring, this block does not wait for room: without a free slot it vanishes
  // and no object appears.
  fill_gadgets();
  map.cell[31][40] = 63;
  upkeep();
  EXPECT_EQ(map.cell[31][40], 0) << "cleared even without a free slot";
}

TEST_F(MapUpkeep, TurnSwitchStartsTheTurnTenFramesLater) {
  gm.turn_delay = 1;  // set by the player's step in the frame before
  int frame = 0;
  // The delay counts up by one per pass: from 1 it is 10 after the ninth, and the tenth starts the
  // turn and clears it. The limit of 30 keeps a broken counter from looping forever.
  while (g.effects.turn_phase == 0 && frame < 30) {
    ++frame;
    upkeep();
    if (g.effects.turn_phase == 0) {
      EXPECT_EQ(gm.turn_delay, frame + 1);
    }
  }
  EXPECT_EQ(frame, 10);
  EXPECT_EQ(g.effects.turn_phase, 1);
  EXPECT_EQ(gm.turn_delay, 0);
  EXPECT_EQ(gm.switch_request, 0);
}

TEST_F(MapUpkeep, UsedTurnSwitchRearmsOnlyWhileIdle) {
  map.cell[30][40] = 109;
  // Any running delay holds the switch at 109, so it cannot be pressed again before the turn has
  // been requested.
  gm.turn_delay = 3;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 109);
  gm.turn_delay = 0;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 108);
}

TEST_F(MapUpkeep, OneWayPlatformsBecomeTurnSwitchesOnlyInTheBlockLayout) {
  map.cell[30][40] = 5;
  upkeep();
  EXPECT_EQ(map.cell[30][40], 5);
  g.shell.stage_index = 7;  // stage 8, block layout
  upkeep();
  EXPECT_EQ(map.cell[30][40], 108);
}

TEST_F(MapUpkeep, HoleFillingNeedsFourGroundNeighbours) {
  // Puts ground on three sides and right_code on the fourth. It writes to all four neighbours, so
  // the cell must not lie on the edge of the map.
  auto enclose = [&](int r, int c, int right_code) {
    map.cell[r - 1][c] = map.cell[r + 1][c] = map.cell[r][c - 1] = 1;
    map.cell[r][c + 1] = right_code;
  };
  enclose(50, 300, 1);  // far off screen too
  enclose(60, 300, 2);
  map.cell[1][0] = map.cell[0][1] = 1;  // the corner cell has two neighbours outside the map
  upkeep();
  EXPECT_EQ(map.cell[50][300], 1);
  // Code 2 on one side is enough to keep the hole open.
  EXPECT_EQ(map.cell[60][300], 0);
  EXPECT_EQ(map.cell[0][0], 0);
}

TEST_F(MapUpkeep, SandRegrowsOneCellPerColumnAndFrameWhileThePoolLasts) {
  map.cell[40][30] = 50;
  map.cell[40][31] = 50;
  map.cell[40][32] = 50;
  map.cell[39][32] = 1;  // covered: cannot grow
  // Columns 30 and 31 each take one unit, leaving 1; the blocked column takes none. The second
  // pass spends the last unit on column 30, so column 31 stops at row 39.
  gm.sand_pool = 3;
  upkeep();
  EXPECT_EQ(map.cell[39][30], 50);
  EXPECT_EQ(map.cell[39][31], 50);
  EXPECT_EQ(gm.sand_pool, 1);
  upkeep();
  EXPECT_EQ(map.cell[38][30], 50) << "first in scan order";
  EXPECT_EQ(map.cell[38][31], 0);
  EXPECT_EQ(gm.sand_pool, 0);
  upkeep();
  EXPECT_EQ(map.cell[37][30], 0);
  EXPECT_EQ(map.cell[38][31], 0);
}

TEST_F(MapUpkeep, SandInTheTopRowKeepsThePool) {
  g.render.view_row = 0;
  map.cell[0][30] = 50;
  // Row 0 has nothing above it to grow into and must not cost anything, so each pass spends one
  // unit, for column 31.
  map.cell[5][31] = 50;
  gm.sand_pool = 4;
  upkeep();
  EXPECT_EQ(map.cell[4][31], 50);
  EXPECT_EQ(gm.sand_pool, 3);
  upkeep();
  EXPECT_EQ(gm.sand_pool, 2);
}

TEST_F(MapUpkeep, SandOutsideTheWindowWaits) {
  map.cell[70][30] = 50;  // view rows 10..69
  gm.sand_pool = 4;
  upkeep();
  // The target row 69 is inside the window, but the sand at row 70 is not, and the sand's own row
  // decides.
  EXPECT_EQ(map.cell[69][30], 0);
  EXPECT_EQ(gm.sand_pool, 4);
}

TEST_F(MapUpkeep, MarkGridsDecayInOrder) {
  StageGrids& gr = g.grids;
  const int r = 30, c = 40;
  gr.body_marks.cell[r][c] = 2;
  gr.enemy_slot_marks.cell[r][c] = 5;
  gr.machine_solid_marks.cell[r][c] = 1;
  gr.machine_slot_marks.cell[r][c] = 3;
  gr.platform_solid_marks.cell[r][c] = 1;
  gr.platform_marks.cell[r][c] = 1;
  // Negative player marks go straight to 0, while positive ones count down by one.
  gr.player_marks.cell[r][c] = -3;
  gr.player_marks.cell[r][c + 1] = 2;

  upkeep();
  EXPECT_EQ(gr.body_marks.cell[r][c], 1);
  EXPECT_EQ(gr.machine_solid_marks.cell[r][c], 0);
  EXPECT_EQ(gr.machine_slot_marks.cell[r][c], 0) << "cleared in the frame its solid mark runs out";
  EXPECT_EQ(gr.platform_solid_marks.cell[r][c], 0);
  EXPECT_EQ(gr.platform_marks.cell[r][c], 1) << "outlives its solid mark by a frame";
  // The platform mark outranks the enemy slot number 5 and overwrites it with 999. On the next
  // pass both the platform and the body are gone, and the mark drops to 0.
  EXPECT_EQ(gr.enemy_slot_marks.cell[r][c], 999) << "a platform is there";
  EXPECT_EQ(gr.player_marks.cell[r][c], 0);
  EXPECT_EQ(gr.player_marks.cell[r][c + 1], 1);

  upkeep();
  EXPECT_EQ(gr.body_marks.cell[r][c], 0);
  EXPECT_EQ(gr.platform_marks.cell[r][c], 0);
  EXPECT_EQ(gr.enemy_slot_marks.cell[r][c], 0) << "the body is gone, so is its slot mark";
  EXPECT_EQ(gr.player_marks.cell[r][c + 1], 0);
}

TEST_F(MapUpkeep, WalkerMarksFadeWithTheirBodyAndBlockEnemies) {
  StageGrids& gr = g.grids;
  gr.body_marks.cell[30][40] = 2;
  // The body mark falls from 2 to 1 and still protects the walker's slot mark, which in turn puts
  // 999 into the enemy grid.
  gr.walker_slot_marks.cell[30][40] = 4;
  gr.walker_slot_marks.cell[30][41] = 4;  // no body mark under it
  upkeep();
  EXPECT_EQ(gr.walker_slot_marks.cell[30][40], 4);
  EXPECT_EQ(gr.enemy_slot_marks.cell[30][40], 999);
  EXPECT_EQ(gr.walker_slot_marks.cell[30][41], 0);
  EXPECT_EQ(gr.enemy_slot_marks.cell[30][41], 0);
}

// This window is not the droppers' one: 70 rows by 90 columns from the view corner, where the
// walker droppers use 60 by 101.
TEST_F(MapUpkeep, MarkDecayStopsAtTheWindowEdges) {
  // Window: rows 10..79, columns 20..109.
  const struct {
    int r, c;
    bool inside;
  } cells[] = {{10, 20, true}, {79, 109, true}, {9, 50, false}, {80, 50, false}, {40, 19, false}, {40, 110, false}};
  StageGrids& gr = g.grids;
  Grid* grids[] = {&gr.body_marks, &gr.machine_solid_marks, &gr.platform_solid_marks, &gr.player_marks};
  for (const auto& cell : cells)
    for (Grid* grid : grids) grid->cell[cell.r][cell.c] = 5;
  upkeep();
  for (const auto& cell : cells)
    for (Grid* grid : grids)
      EXPECT_EQ(grid->cell[cell.r][cell.c], cell.inside ? 4 : 5) << cell.r << "," << cell.c;
}

// The whole frame: a turn switch block stepped on turns the world ten frames
// later, and the used switch re-arms once the turn has been requested.
TEST(MapUpkeepInPlay, TurnSwitchBlockTurnsTheWorldTenFramesAfterItIsPressed) {
  TempDir dir;
  // Stage 8 is a block-layout stage. Player start above a block of code 5
  // (block column 4, block row 10: cells rows 60..65, columns 24..29), on a floor.
  MapBuilder().put(50, 25, 'o').fill(60, 24, 65, 29, '5').fill(66, 0, 71, 60, '1').write(8);
  Game game;
  game.enter_stage(8);
  int pressed = -1, turned = -1;
  for (int pass = 1; pass <= 200 && turned < 0; ++pass) {
    game.pass();
    // The used switch stays at 109 while its delay runs, so looking once after each pass is enough
    // to catch the press.
    if (pressed < 0 && game.g().grids.map_codes.cell[60][24] == 109) pressed = pass;
    if (turned < 0 && game.g().effects.turn_phase != 0) turned = pass;
  }
  ASSERT_GT(pressed, 0);
  EXPECT_EQ(game.g().grids.map_codes.cell[60][25], 108) << "only the top-left cell changes";
  // The press sets the delay in its own frame and ten further map passes count it out, the same
  // ten as in the fixture test.
  EXPECT_EQ(turned, pressed + 10);
}

}  // namespace
}  // namespace tamaruke
