/*
 * Drives the stage select screen through a real Game in a scratch directory. A test writes record
 * files, builds the game with one scripted input mask per pass, steps it, then reads its state or
 * the draw calls logged for one chosen pass. Files must be written before the Game is built,
 * because it reads them at start-up; shell fields are set afterwards and count from the next pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/platform.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::Game;
using test::TempDir;
using test::write_file;

std::vector<int> hold(int mask, int passes) { return std::vector<int>(static_cast<size_t>(passes), mask); }

// Unlocks stages 1..n through the progress file read at start-up.
void unlock(int n) { write_file("system.txt", std::to_string(n / 10) + std::to_string(n % 10)); }

TEST(SelectScreen, FirstPassShowsStageOneHighlightedWithTheSelectTune) {
  TempDir dir;
  CallLog startup_log, log;
  {
    // Log pass 0 covers start-up, so the tune is caught without running a pass. The block ends
    // this game before the next is built.
    Game game({}, 0, startup_log.file());
    EXPECT_EQ(startup_log.matching({"\"op\":\"play\"", "takenoko16.wav", "\"mode\":3"}).size(), 1u);
  }
  Game game({}, 1, log.file());
  game.pass();
  EXPECT_EQ(game.g().shell.scene, 0);
  EXPECT_EQ(log.matching({"\"sheet\":\"map6.bmp\",\"tile\":1,\"x\":30,\"y\":90"}).size(), 1u);
  EXPECT_EQ(log.matching({"\"sheet\":\"map6.bmp\",\"tile\":41,\"x\":30,\"y\":90"}).size(), 1u);
  // Locked stages are parked off screen.
  EXPECT_EQ(log.matching({"\"sheet\":\"map6.bmp\",\"tile\":2,\"x\":-200"}).size(), 1u);
}

TEST(SelectScreen, CursorMovesWithinUnlockedStagesAndRows) {
  TempDir dir;
  unlock(15);
  // Stages form rows of five. Left and right cross a row end (6 to 5); up and down move by five
  // and are refused outside 1 to 15, so 4 goes down to 9 but 11 stays, since 16 is out of range.
  struct Case {
    int from, mask, to;
  } cases[] = {
      {5, input_right, 6},  {6, input_left, 5},  {3, input_up, 3},     {8, input_up, 3},
      {11, input_down, 11}, {15, input_down, 15}, {4, input_down, 9},  {1, input_left, 1},
      {15, input_right, 15},
  };
  for (const Case& c : cases) {
    Game game({c.mask});
    game.g().shell.stage_number = c.from;
    game.pass();
    EXPECT_EQ(game.g().shell.stage_number, c.to) << c.from << " mask " << c.mask;
  }
}

TEST(SelectScreen, WithOnlyStageOneTheCursorCannotMove) {
  TempDir dir;
  Game game(hold(input_right, 40));
  game.passes(40);
  EXPECT_EQ(game.g().shell.stage_number, 1);
  EXPECT_EQ(game.g().shell.max_stage, 1);
}

TEST(SelectScreen, HeldDirectionRepeatsEveryFifteenFrames) {
  TempDir dir;
  unlock(15);
  Game game(hold(input_right, 31));
  std::vector<int> stage, lock;
  for (int i = 0; i < 31; ++i) {
    game.pass();
    stage.push_back(game.g().shell.stage_number);
    lock.push_back(game.g().shell.input_lock);
  }
  // Pass 1 moves from 1 to 2 and leaves the lock at 2. It grows by one a pass, reaches 15 on pass
  // 14 and clears on pass 15, so the next moves come on passes 16 and 31, indices 15 and 30 here.
  EXPECT_EQ(stage[0], 2);
  EXPECT_EQ(lock[0], 2);
  EXPECT_EQ(lock[13], 15);
  EXPECT_EQ(stage[14], 2);
  EXPECT_EQ(lock[14], 0);  // 16 falls back to 0 in the same frame
  EXPECT_EQ(stage[15], 3);
  EXPECT_EQ(stage[30], 4);
}

TEST(SelectScreen, SeventyTokensUnlockStageFifteenButNeverSixteen) {
  TempDir dir;
  write_file("system2.txt", "0" + std::string(14, '5'));  // 70 tokens over stages 1..14
  Game game(hold(input_right, 200));
  game.g().shell.stage_number = 14;
  game.passes(200);
  // max_stage may run one past the last selectable stage, so the cursor needs its own stop at 15.
  EXPECT_EQ(game.g().shell.max_stage, 16);
  EXPECT_EQ(game.g().shell.stage_number, 15);
}

TEST(SelectScreen, FadeFromAPlayBlocksControlsUntilItFallsBelowTwenty) {
  TempDir dir;
  unlock(15);
  CallLog first, blended;
  std::vector<int> input(100, input_right);
  {
    Game game(input, 10, first.file());
    game.g().shell.fade_alpha = 300;
    game.passes(11);
    // At 255 and above the cover is opaque: no blend call before it.
    EXPECT_EQ(first.matching({"\"op\":\"blend\",\"mode\":1"}).size(), 0u);
    EXPECT_EQ(first.matching({"kikai.bmp", "\"tile\":102"}).size(), 42u);
  }
  Game game(input, 11, blended.file());
  // The fade loses 5 a pass and is drawn before the loss: pass 10 draws 255, pass 11 draws 250.
  // After pass 56 it is 20 and still blocks; pass 57 takes it to 15 and the held direction gets
  // through.
  game.g().shell.fade_alpha = 300;
  int moved_at = 0;
  for (int k = 1; k <= 70 && !moved_at; ++k) {
    game.pass();
    if (game.g().shell.stage_number != 1) moved_at = k;
  }
  EXPECT_EQ(blended.matching({"\"op\":\"blend\",\"mode\":1,\"alpha\":250"}).size(), 1u);
  EXPECT_EQ(moved_at, 57);
}

TEST(SelectScreen, AnyActionButtonOrHeldZStartsTheStageInTheSamePass) {
  TempDir dir;
  for (int mask : {input_button1, input_button2, input_button3, input_button4}) {
    // Two idle passes show that the stage does not start by itself before the third delivers the
    // button.
    Game game({0, 0, mask});
    game.passes(2);
    EXPECT_EQ(game.g().shell.scene, 0);
    game.pass();
    EXPECT_EQ(game.g().shell.scene, 1) << mask;
    EXPECT_EQ(game.g().shell.stage_loaded, 1) << mask;  // loaded within the same pass
    EXPECT_EQ(game.g().player.life, 3);
  }
}

// The record panel of a cleared stage, checked through the drawn tiles.
class RecordPanel : public ::testing::Test {
 protected:
  TempDir dir;
  CallLog log;

  // Records hold one digit per stage, at the index of the stage number, with times and kills split
  // over files by decimal place. For stage 3, "0005", "0000" and "0001" give 5 + 0 + 100 = 105.
  // The log takes pass 7, the last one played.
  void show(int stage, const char* tm1, const char* tm10, const char* tm100) {
    unlock(15);
    write_file("tm1.txt", tm1);
    write_file("tm10.txt", tm10);
    write_file("tm100.txt", tm100);
    write_file("system3.txt", "0234567123456782");
    write_file("ki1.txt", "0000000000000000");
    write_file("ki10.txt", "0010000000000000");
    Game game({}, 7, log.file());
    game.g().shell.stage_number = stage;
    game.passes(7);
  }
  size_t digit(int tile, int x, int y) {
    const std::string frag = "\"sheet\":\"suuji.bmp\",\"tile\":" + std::to_string(tile) + ",\"x\":" +
                             std::to_string(x) + ",\"y\":" + std::to_string(y);
    return log.matching({frag.c_str()}).size();
  }
};

TEST_F(RecordPanel, ShortTimeShowsTwoDigitsAndLongTimeThree) {
  show(2, "0050", "0000", "0000");
  EXPECT_EQ(digit(5, 482, 135), 1u);
  EXPECT_EQ(digit(0, 469, 135), 1u);
  EXPECT_EQ(digit(3, 484, 165), 1u);  // best life of stage 2
  EXPECT_EQ(digit(1, 474, 225), 1u);  // ten kills: tens digit
  EXPECT_EQ(digit(0, 487, 225), 1u);
}

TEST_F(RecordPanel, HundredsUseThreeDigitPositions) {
  show(3, "0005", "0000", "0001");
  EXPECT_EQ(digit(5, 484, 135), 1u);
  EXPECT_EQ(digit(0, 473, 135), 1u);
  EXPECT_EQ(digit(1, 462, 135), 1u);
}

TEST_F(RecordPanel, BossStagesShowNoTokenOrKillRowsAndUnclearedStagesNoPanel) {
  show(7, "00000009", "0", "0");
  // Tile 66 proves that the panel is up, so the two zero counts mean left-out rows, not an empty
  // log.
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":56,"}).size(), 0u);
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":76,"}).size(), 0u);
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":66,"}).size(), 1u);
}

// The life digit of stage 4 in system3.txt is 5 while its time is zero: a life record alone does
// not bring up the panel.
TEST_F(RecordPanel, UnclearedStageShowsOnlyItsLabel) {
  show(4, "0000", "0000", "0000");
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":26,"}).size(), 1u);
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":66,"}).size(), 0u);
  EXPECT_EQ(log.matching({"map8.bmp", "\"tile\":46,"}).size(), 0u);
}

}  // namespace
}  // namespace tamaruke
