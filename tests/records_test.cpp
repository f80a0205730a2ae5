/*
 * Checks the digit files that hold a player's records, and the result step that fills them after a
 * cleared stage. The first group reads and writes the files directly, with damaged, missing or
 * blocked files and values too large for one digit. The ResultScene group sets up a finished stage
 * in a GameState, calls the result step and compares the records in memory with the files. A file
 * holds one digit per stage at the stage's own index, so larger numbers are split over several
 * files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "flow/flow.h"
#include "records/records.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::read_file;
using test::TempDir;
using test::write_file;

TEST(RecordFiles, DamagedShortAndOversizedFilesReadDigitsAndZeroTheRest) {
  TempDir dir;
  struct Case {
    const char* content;
    int expect[6];
  } cases[] = {
      {"0123456789", {0, 1, 2, 3, 4, 5}},
      {"9a 7\n5", {9, 0, 0, 7, 0, 5}},  // letters, spaces and line ends read as 0
      {"52", {5, 2, 0, 0, 0, 0}},       // short: the rest is 0
      {"", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    write_file("tm1.txt", c.content);
    int values[37];
    // The 7s show that the reader itself writes the zeros after the end of a short or empty file.
    for (int& v : values) v = 7;
    read_digit_file("tm1.txt", values, 37);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], c.expect[i]) << '"' << c.content << "\" at " << i;
    EXPECT_EQ(values[36], 0);
  }
  // Characters past the count are ignored and never written anywhere.
  write_file("tm1.txt", std::string(500, '3'));
  int values[38] = {};
  // One element more than the reader is told about: 42 must survive there although the file has
  // 500 digits.
  values[37] = 42;
  read_digit_file("tm1.txt", values, 37);
  EXPECT_EQ(values[36], 3);
  EXPECT_EQ(values[37], 42);
}

// Unlike an empty file, which reads as all zeros, a file that cannot be read leaves the caller's
// values alone.
TEST(RecordFiles, MissingFileOrDirectoryLeavesValuesUnchanged) {
  TempDir dir;
  int values[30];
  for (int& v : values) v = 4;
  read_digit_file("system.txt", values, 30);
  EXPECT_EQ(values[0], 4);
  ASSERT_EQ(::mkdir("system.txt", 0755), 0);
  read_digit_file("system.txt", values, 30);
  EXPECT_EQ(values[29], 4);
}

TEST(RecordFiles, WriteReplacesTheFileWithExactlyCountDigits) {
  TempDir dir;
  // The old file is longer than the new one, so digits left past the 37th would show: "055" and 34
  // zeros make 37. The progress file has 30.
  write_file("system2.txt", std::string(80, '9'));
  RecordsState r{};
  r.best_tokens[1] = 5;
  r.best_tokens[2] = 5;
  write_best_tokens(r);
  EXPECT_EQ(read_file("system2.txt"), "055" + std::string(34, '0'));
  r.progress_digits[1] = 3;
  write_progress(r);
  EXPECT_EQ(read_file("system.txt"), "03" + std::string(28, '0'));
  EXPECT_FALSE(file_exists("system.txt.tmp"));
  EXPECT_FALSE(file_exists("system2.txt.tmp"));
}

TEST(RecordFiles, ValuesOutsideOneDigitAreStoredClamped) {
  TempDir dir;
  // 12 is stored as 9 and -3 as 0, so each value still takes one character and later digits keep
  // their index.
  int values[3] = {12, -3, 7};
  ASSERT_TRUE(write_digit_file("ki1.txt", values, 3));
  EXPECT_EQ(read_file("ki1.txt"), "907");
}

TEST(RecordFiles, UnwritableTargetKeepsTheOldFileAndReportsFailure) {
  TempDir dir;
  ASSERT_EQ(::mkdir("tm10.txt", 0755), 0);  // a directory where the file should be
  int values[37] = {1};
  EXPECT_FALSE(write_digit_file("tm10.txt", values, 37));
  EXPECT_FALSE(file_exists("tm10.txt.tmp"));
  struct stat st;
  ASSERT_EQ(::stat("tm10.txt", &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(RecordFiles, StartUpClearsThenReadsEveryFile) {
  TempDir dir;
  write_file("system.txt", "12");
  write_file("system3.txt", "0300");
  write_file("ki10.txt", "001");
  RecordsState r{};
  r.best_life[5] = 8;  // stale value from nowhere: start-up clears it
  load_all_records(r);
  EXPECT_EQ(r.progress_digits[0], 1);
  EXPECT_EQ(r.progress_digits[1], 2);
  EXPECT_EQ(r.best_life[1], 3);
  EXPECT_EQ(r.best_life[5], 0);
  EXPECT_EQ(r.best_kills_10[2], 1);
}

// The result step of a cleared stage: records, highlights and files.
class ResultScene : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();

  // Calls the result step directly, without playing. The three time digits must agree with the
  // seconds: 105 gives 5, 0 and 1. The hundreds are not reduced, so seconds must stay below 1000.
  void clear(int stage, int life, int tokens, int kills, int seconds) {
    g->shell.stage_number = stage;
    g->player.life = life;
    g->player.tokens = tokens;
    g->player.kills = kills;
    g->effects.stage_seconds = seconds;
    g->effects.time_digit_1 = seconds % 10;
    g->effects.time_digit_10 = seconds / 10 % 10;
    g->effects.time_digit_100 = seconds / 100;
    g->shell.scene = scene_result;
    result_scene(*g);
  }
};

TEST_F(ResultScene, FirstClearSetsEveryRecordAndUnlocksTheNextStage) {
  // Stage 3 is the highest one open, so clearing it opens stage 4, saved as the two digits "04".
  g->shell.max_stage = 3;
  clear(3, 2, 4, 12, 105);
  const RecordsState& r = g->records;
  EXPECT_EQ(g->shell.max_stage, 4);
  EXPECT_EQ(read_file("system.txt"), "04" + std::string(28, '0'));
  EXPECT_EQ(r.best_life[3], 2);
  EXPECT_EQ(r.best_tokens[3], 4);
  EXPECT_EQ(r.best_time_1[3] + 10 * r.best_time_10[3] + 100 * r.best_time_100[3], 105);
  EXPECT_EQ(read_file("tm100.txt").substr(3, 1), "1");
  EXPECT_EQ(r.best_kills_1[3], 2);
  EXPECT_EQ(r.best_kills_10[3], 1);
  EXPECT_EQ(read_file("ki10.txt").substr(3, 1), "1");
  EXPECT_EQ(r.new_life_record_stage, 3);
  EXPECT_EQ(r.new_time_record_stage, 3);
  EXPECT_EQ(g->shell.scene, scene_back_to_select);
}

TEST_F(ResultScene, SlowerClearKeepsTheTimeAndEqualClearHighlightsAgain) {
  g->shell.max_stage = 5;
  clear(2, 3, 1, 0, 40);
  // The mark is reset so that the next clears show whether they set it again: 41 seconds must not,
  // while 40, a tie, must.
  g->records.new_time_record_stage = 0;
  clear(2, 3, 1, 0, 41);
  EXPECT_EQ(g->records.best_time_10[2] * 10 + g->records.best_time_1[2], 40);
  EXPECT_EQ(g->records.new_time_record_stage, 0);
  clear(2, 3, 1, 0, 40);
  EXPECT_EQ(g->records.new_time_record_stage, 2);
}

TEST_F(ResultScene, CountsBeyondOneDigitAreCappedInMemoryAndOnDisk) {
  g->shell.max_stage = 5;
  // 123 kills are capped as a whole to 99 before the split; taking the last two digits would have
  // stored 23.
  clear(4, 12, 2, 123, 30);
  EXPECT_EQ(g->records.best_life[4], 9);
  EXPECT_EQ(g->records.best_kills_1[4], 9);
  EXPECT_EQ(g->records.best_kills_10[4], 9);
  EXPECT_EQ(read_file("system3.txt").substr(4, 1), "9");
  EXPECT_EQ(read_file("ki1.txt").substr(4, 1), "9");
  EXPECT_EQ(read_file("ki10.txt").substr(4, 1), "9");
}

TEST_F(ResultScene, UnlockRulesAndBossStages) {
  g->shell.max_stage = 13;
  clear(13, 1, 0, 0, 10);
  EXPECT_EQ(g->shell.max_stage, 14);
  clear(14, 1, 0, 0, 10);  // clearing 14 never unlocks 15
  EXPECT_EQ(g->shell.max_stage, 14);
  EXPECT_EQ(g->records.best_tokens[14], 5);  // boss stages record all tokens
  EXPECT_EQ(g->shell.scene, scene_ending);
  // Stage 7 is cleared with 2 tokens and recorded with 5, the same rule as for stage 14.
  clear(7, 1, 2, 0, 10);
  EXPECT_EQ(g->records.best_tokens[7], 5);
}

TEST_F(ResultScene, UnwritableDirectoryKeepsRecordsInMemory) {
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  // Root can write in spite of the permission bits, so the test asks first and runs the clear only
  // where writing really fails.
  const bool can_write = ::access(dir.path().c_str(), W_OK) == 0;
  if (!can_write) {
    g->shell.max_stage = 2;
    clear(2, 3, 5, 3, 25);
  }
  ::chmod(dir.path().c_str(), 0755);
  // The skip leaves the test at once, so it comes after the permissions are restored; otherwise
  // the directory would stay read-only when it has to be removed.
  if (can_write) GTEST_SKIP() << "running with permission to write anyway";
  EXPECT_EQ(g->records.best_tokens[2], 5);
  EXPECT_FALSE(file_exists("system2.txt"));
}

}  // namespace
}  // namespace tamaruke
