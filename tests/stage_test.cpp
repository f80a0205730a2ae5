/*
 * Checks how map text becomes cell codes and how those codes become a playable stage. The loader
 * tests write map files into a scratch directory, load one by stage number and read the resulting
 * grid. The reset tests then let the reset scan a loaded map, turning marker cells into player,
 * goal, pickup, bar and machine entries. The reset works on the grid the load has just filled, so
 * the two calls must run in that order. Some state, such as the spawn angle and the boss stage's
 * scroll mode, carries over from one play to the next, so several tests play twice.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include <memory>

#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::Game;
using test::MapBuilder;
using test::TempDir;
using test::write_file;

TEST(MapCodes, AlphabetMapsToConsecutiveCodesAndEverythingElseToZero) {
  const std::string alphabet = "0123456789:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`{|}~!#$%&";
  // A character's code is its index here: 'a' follows ten digits and ':', so it is 11, and 'Z' is
  // 37 + 25 = 62. '0' shares code 0 with the unmapped characters below.
  for (size_t k = 0; k < alphabet.size(); ++k) EXPECT_EQ(map_code_of(static_cast<unsigned char>(alphabet[k])), int(k));
  for (int ch : {int(' '), int('\n'), int('\r'), int('"'), int('@'), int('('), int(')'), int('*'), 0x80, 0xFF})
    EXPECT_EQ(map_code_of(static_cast<unsigned char>(ch)), 0);
  EXPECT_EQ(map_file_name(1), "moji0.txt");
  EXPECT_EQ(map_file_name(15), "moji14.txt");
}

class MapLoader : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  const Grid& map() const { return g->grids.map_codes; }
  void load(int stage) {
    g->shell.stage_number = stage;
    load_stage_map(*g);
  }
};

TEST_F(MapLoader, LinesOf600FillColumns0To599AndLeaveColumn600Empty) {
  // Each row takes 601 characters of the file, so the newline after 600 symbols lands in column
  // 600, where it reads as code 0.
  MapBuilder().fill(0, 0, 119, 599, '1').write(1);
  load(1);
  EXPECT_EQ(map().cell[0][0], 1);
  EXPECT_EQ(map().cell[119][599], 1);
  for (int r : {0, 57, 119}) EXPECT_EQ(map().cell[r][600], 0);
  for (int c : {0, 300, 629}) EXPECT_EQ(map().cell[120][c], 0);
}

TEST_F(MapLoader, WithoutLineEndsAllSixHundredAndOneColumnsAreFilled) {
  std::string text(120 * 601, 'a');
  text += "zzzz";  // beyond the 72120 cells: ignored
  write_file("moji0.txt", text);
  load(1);
  EXPECT_EQ(map().cell[0][600], 11);
  EXPECT_EQ(map().cell[119][600], 11);
  EXPECT_EQ(map().cell[120][0], 0);
}

TEST_F(MapLoader, CrLfLineEndsReadLikeLfLineEnds) {
  MapBuilder m;
  m.put(3, 7, 'Z').put(119, 599, '5');
  std::string crlf;
  // Were '\r' counted as a cell, each row would push the next one a column further: the 'Z' at row
  // 3, column 7 would turn up in column 10.
  for (char ch : m.text()) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  write_file("moji1.txt", crlf);
  load(2);
  EXPECT_EQ(map().cell[3][7], 62);
  EXPECT_EQ(map().cell[119][599], 5);
  EXPECT_EQ(map().cell[3][600], 0);
}

TEST_F(MapLoader, ShortOrEmptyFilesGiveZeroCellsAndNoTraceOfTheLastStage) {
  MapBuilder().fill(0, 0, 119, 599, '1').write(2);
  write_file("moji2.txt", "123");
  load(2);
  // A leftover planted in the scratch grid, to show that a load clears that grid as well as the
  // map.
  g->grids.map_scratch.cell[5][5] = 9;
  load(3);
  EXPECT_EQ(map().cell[0][0], 1);
  EXPECT_EQ(map().cell[0][2], 3);
  EXPECT_EQ(map().cell[0][3], 0);
  EXPECT_EQ(map().cell[119][599], 0);
  EXPECT_EQ(g->grids.map_scratch.cell[5][5], 0);
  write_file("moji3.txt", "");
  load(4);
  EXPECT_EQ(map().cell[0][0], 0);
}

TEST_F(MapLoader, MissingFileOrDirectoryKeepsThePreviousMap) {
  MapBuilder().put(10, 10, '3').write(1);
  load(1);
  load(9);  // no moji8.txt
  EXPECT_EQ(map().cell[10][10], 3);
  // A directory can exist under the map's name and still give no data, which is a different
  // failure from a missing name. Without this assert the case could silently repeat the one above.
  ASSERT_EQ(::mkdir("moji9.txt", 0755), 0);
  load(10);
  EXPECT_EQ(map().cell[10][10], 3);
}

// The stage reset on maps built in code, through the real start-up.
class StageReset : public ::testing::Test {
 protected:
  // Members are built in this order, so the game starts inside the scratch directory and is
  // destroyed before that directory is removed.
  TempDir dir;
  Game game;
  GameState& g = game.g();

  // The map load and reset that open a play, without the frame that follows.
  void play(int stage) {
    g.shell.stage_number = stage;
    load_stage_map(g);
    reset_stage(g, *game.platform);
  }
};

TEST_F(StageReset, PlacesPlayerGoalAndPickupsAndClearsTheirCells) {
  MapBuilder()
      .put(50, 20, 'o')    // 25: player start
      .put(60, 300, 'p')   // 26: goal
      .put(40, 30, 'h')    // 18: coin
      .put(41, 32, '_')    // 66: rapid fire
      .put(41, 33, '^')    // 65: token
      .put(41, 34, ']')    // 64: extra life
      .write(1);
  play(1);
  // Cells are 8 px wide: column 20 gives x = 160. The player's y lies 40 px above the marker's
  // row, 50 * 8 - 40 = 360, and the goal's 100 px above its own, 60 * 8 - 100 = 380.
  EXPECT_EQ(g.player.player_x, 160);
  EXPECT_EQ(g.player.player_y, 360);
  EXPECT_EQ(g.grids.map_codes.cell[50][20], 0);
  EXPECT_EQ(g.shell.goal_x, 2400);
  EXPECT_EQ(g.shell.goal_y, 380);
  EXPECT_EQ(g.shell.flag_x, 2400);
  EXPECT_EQ(g.grids.map_codes.cell[60][300], 26);  // the goal cell keeps its code
  // Pickup grid values follow their own numbering, not the map codes: 1 coin, 2 extra life, 3
  // token, 4 rapid fire.
  EXPECT_EQ(g.grids.pickup_grid.cell[40][30], 1);
  EXPECT_EQ(g.grids.pickup_grid.cell[41][34], 2);
  EXPECT_EQ(g.grids.pickup_grid.cell[41][33], 3);
  EXPECT_EQ(g.grids.pickup_grid.cell[41][32], 4);
  EXPECT_EQ(g.grids.map_codes.cell[41][32], 0);
  EXPECT_EQ(g.player.life, 3);
  EXPECT_EQ(g.player.player_state, 1);
}

TEST_F(StageReset, WithoutStartOrGoalTheDefaultsHoldAndTheLastMarkerWins) {
  MapBuilder().write(1);
  play(1);
  EXPECT_EQ(g.player.player_x, 0);
  EXPECT_EQ(g.player.player_y, 0);
  EXPECT_EQ(g.shell.goal_x, 2000);
  EXPECT_EQ(g.shell.goal_y, 500);
  // This pair also fixes the scan direction. Row 90 comes later when scanning row by row, but its
  // column 5 would come first in a column-by-column scan, and then the other marker would win.
  MapBuilder().put(10, 10, 'o').put(90, 5, 'o').write(2);
  play(2);
  EXPECT_EQ(g.player.player_x, 40);
  EXPECT_EQ(g.player.player_y, 680);
}

TEST_F(StageReset, BarsFillSlotsInScanOrderWithTheirArms) {
  // Code 7 (fire bar) then code 52 (turnstile with arms 0 and 2).
  MapBuilder().put(20, 10, '7').put(20, 40, 'P').write(1);
  g.stage.spawn_angle = 10;
  play(1);
  const GimmickState& gm = g.gimmicks;
  EXPECT_EQ(gm.bar_kind[0], 1);
  EXPECT_EQ(gm.bar_kind[1], 6);
  EXPECT_EQ(gm.bar_arm[1], 0);
  EXPECT_EQ(gm.bar_kind[2], 6);
  EXPECT_EQ(gm.bar_arm[2], 2);
  EXPECT_EQ(gm.bar_kind[3], 0);
  // The angle advances once per bar cell, not per arm: two cells take it from 10 to 12 although
  // three slots were filled. It advances before use, so the first bar gets 11.
  EXPECT_EQ(g.stage.spawn_angle, 12);
  EXPECT_EQ(g.grids.map_codes.cell[20][10], 0);
  // Fire bar: 15 points 8 px apart on the diagonal, turned by the spawn angle (11 degrees).
  const double a = 11.0 * 3.14159265358979323846 / 180.0;
  // The last point starts at 14 * 8 = 112 on both axes and is then rotated. The pivot lies 4 px up
  // and left of the cell's corner: 80 - 4 = 76 and 160 - 4 = 156.
  EXPECT_DOUBLE_EQ(gm.bar_dx[0][14], 112 * std::cos(a) - 112 * std::sin(a));
  EXPECT_DOUBLE_EQ(gm.bar_dy[0][14], 112 * std::cos(a) + 112 * std::sin(a));
  EXPECT_EQ(gm.bar_pivot_x[0][14], 76);
  EXPECT_EQ(gm.bar_pivot_y[0][14], 156);
  // The second arm is turned by -135 degrees: it points straight up.
  EXPECT_NEAR(gm.bar_dx[2][7], 0.0, 1e-9);
  // Point 7 starts at (56, 56), which is 45 degrees; 45 - 135 = -90 leaves no x and the full
  // length in y, negative because y grows downwards. Rounding in the sine and cosine calls for a
  // tolerance.
  EXPECT_NEAR(gm.bar_dy[2][7], -56 * std::sqrt(2.0), 1e-9);
}

TEST_F(StageReset, ATurnstileNeedingSlotSixtyGetsOneArmOnly) {
  MapBuilder m;
  // These take slots 0 to 58, leaving slot 59 as the last one. The turnstile's first arm goes
  // there, its second is dropped, and its cell is cleared all the same.
  for (int i = 0; i < 59; ++i) m.put(2 + i, 5, '8');  // 59 fire bars
  m.put(100, 100, 'Q').write(1);                       // code 53: arms 1 and 3
  play(1);
  EXPECT_EQ(g.gimmicks.bar_kind[58], 2);
  EXPECT_EQ(g.gimmicks.bar_kind[59], 6);
  EXPECT_EQ(g.gimmicks.bar_arm[59], 1);
  EXPECT_EQ(g.grids.map_codes.cell[100][100], 0);
}

TEST_F(StageReset, CellsBeyondTableCapacityKeepTheirCodes) {
  MapBuilder m;
  for (int i = 0; i < 61; ++i) m.put(2 + i, 5, '7');
  // Objects 0 to 99 fill row 2 and the rest row 3, every second column. Number 150 sits at row 3,
  // column 200, and finds the 150 slots taken, just as the 61st bar finds 60 taken.
  for (int i = 0; i < 151; ++i) m.put(2 + i / 100, 100 + i % 100 * 2, 'b');  // code 12: machine objects
  m.write(1);
  play(1);
  EXPECT_EQ(g.grids.map_codes.cell[62][5], 7);
  EXPECT_EQ(g.gimmicks.gadget_kind[149], 3);
  EXPECT_EQ(g.grids.map_codes.cell[3][100 + 50 * 2], 12);
}

TEST_F(StageReset, SpawnAngleKeepsCountingAcrossStages) {
  MapBuilder().put(20, 10, '7').write(1);
  play(1);
  const double first = g.gimmicks.bar_dx[0][5];
  play(1);
  EXPECT_NE(g.gimmicks.bar_dx[0][5], first);
  EXPECT_EQ(g.stage.spawn_angle, 2);
}

TEST_F(StageReset, MachineObjectsTakeTheirKindsAndPositions) {
  const struct {
    char symbol;
    int kind;
  } cases[] = {{'a', 2}, {'g', 8}, {'k', 9}, {'l', 10}, {'m', 14}, {'q', 13}, {'M', 22}, {'N', 20}, {'P', 6}};
  // 'P' is code 52, a turnstile, not a machine: it must not take a machine slot.
  MapBuilder m;
  // All in one row, so slots follow the order of the table and entry i stands at x = 8 * (10 + 5 *
  // i). The turnstile is last, which lets the empty ninth slot prove it took none.
  for (int i = 0; i < 9; ++i) m.put(30, 10 + 5 * i, cases[i].symbol);
  m.write(1);
  play(1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g.gimmicks.gadget_kind[i], cases[i].kind) << cases[i].symbol;
    EXPECT_EQ(g.gimmicks.gadget_x[i], 8 * (10 + 5 * i));
    EXPECT_EQ(g.gimmicks.gadget_y[i], 240);
    EXPECT_EQ(g.gimmicks.gadget_home_y[i], 240);
    EXPECT_EQ(g.gimmicks.gadget_vdir[i], 2);
  }
  EXPECT_EQ(g.gimmicks.gadget_kind[8], 0);
}

TEST_F(StageReset, MachineSlotsForgetTheRideAndBumpOfTheLastPlay) {
  MapBuilder().put(30, 10, 'l').put(30, 20, 'k').write(1);
  // Planted before the play, because it is the reset filling these slots that has to wipe them.
  for (int s = 0; s < 2; ++s) {
    g.gimmicks.gadget_mode[s] = 1;
    g.gimmicks.gadget_bump[s] = 5;
    g.gimmicks.gadget_signal[s] = 1;
  }
  play(1);
  ASSERT_EQ(g.gimmicks.gadget_kind[0], 10);
  ASSERT_EQ(g.gimmicks.gadget_kind[1], 9);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(g.gimmicks.gadget_mode[s], 0);  // a passable toggle block is drawn only in mode 0
    EXPECT_EQ(g.gimmicks.gadget_bump[s], 0);
    EXPECT_EQ(g.gimmicks.gadget_signal[s], 0);
  }
}

TEST_F(StageReset, BossStageSwitchesToModeFiveForTheRestOfTheRun) {
  // The goal marker sets the boss's position here: column 40 gives x = 320 and row 30 gives y =
  // 240. The cell's code becomes 100.
  MapBuilder().put(30, 40, 'p').write(7);
  EXPECT_EQ(g.stage.stage_scroll_mode_table[6], 3);
  play(7);
  EXPECT_EQ(g.boss.boss_type, 0);
  EXPECT_EQ(g.boss.boss_x, 320);
  EXPECT_EQ(g.boss.boss_y, 240);
  EXPECT_EQ(g.boss.boss_hp, 528);
  EXPECT_EQ(g.shell.goal_x, -500);
  EXPECT_EQ(g.grids.map_codes.cell[30][40], 100);
  EXPECT_EQ(g.stage.stage_scroll_mode_table[6], 5);
  // The load reads the file again, so the goal marker is back in the grid and the boss setup has
  // to recognise the stage by mode 5 instead of 3.
  play(7);  // second time: already mode 5, the goal is still moved out of reach
  EXPECT_EQ(g.boss.boss_type, 0);
  EXPECT_EQ(g.shell.goal_x, -500);
  EXPECT_EQ(g.stage.stage_scroll_mode_table[6], 5);
}

TEST_F(StageReset, ResetClearsThePlayButKeepsWhatLivesAcrossStages) {
  MapBuilder().write(1);
  // Each value planted here differs from what a cleared field would hold, so the checks below can
  // tell a field that was reset from one that was left alone.
  g.enemies.enemy_kind[5] = 3;
  g.projectiles.shot_active[7] = 1;
  g.projectiles.bullet_x[3] = 77;  // positions of bullets survive
  g.gimmicks.walker_kind[2] = 1;
  g.effects.spark_timer[4] = 9;    // spark timers survive
  g.effects.popup_kind[1] = 1;     // pop-ups finish in the next stage
  g.shell.anim_phase = 6;
  g.records.new_time_record_stage = 4;
  g.grids.walker_slot_marks.cell[10][10] = 3;  // not among the grids a reset clears
  g.grids.body_marks.cell[10][10] = 2;
  play(1);
  EXPECT_EQ(g.enemies.enemy_kind[5], 0);
  EXPECT_EQ(g.projectiles.shot_active[7], 0);
  EXPECT_EQ(g.projectiles.bullet_x[3], 77);
  EXPECT_EQ(g.gimmicks.walker_kind[2], 0);
  EXPECT_EQ(g.effects.spark_timer[4], 9);
  EXPECT_EQ(g.effects.popup_kind[1], 1);
  EXPECT_EQ(g.records.new_time_record_stage, 0);
  EXPECT_EQ(g.grids.walker_slot_marks.cell[10][10], 3);
  EXPECT_EQ(g.grids.body_marks.cell[10][10], 0);
  // -1 stands for no boss, since 0 is a valid type.
  EXPECT_EQ(g.boss.boss_type, -1);
  EXPECT_EQ(g.render.col_d[3], 440);
  EXPECT_EQ(g.render.cloud_x[11], 770);
}

}  // namespace
}  // namespace tamaruke
