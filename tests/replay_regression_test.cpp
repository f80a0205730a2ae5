// The regression replays in tests/replays, against the table beside them.
// When a deliberate rule change alters one, record it again with
// scripts/record-regression-replays.sh; never loosen these checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

const std::string replays_dir = std::string(TAMARUKE_FIXTURES) + "/../replays";

TEST(ReplayRegression, EveryReplayPlaysToItsRecordedOutcome) {
  std::vector<test::ReplayRow> rows;
  std::string error;
  ASSERT_TRUE(test::parse_replay_table(read_file(replays_dir + "/expected.txt"), rows, error)) << error;
  for (const test::ReplayRow& row : rows) {
    TempDir dir;
    write_file("moji0.txt", read_file(std::string(TAMARUKE_FIXTURES) + "/dev-stage/moji0.txt"));
    write_file("moji7.txt", read_file(std::string(TAMARUKE_FIXTURES) + "/dev-stage/moji7.txt"));
    EXPECT_EQ(test::check_replay_row(row, replays_dir), "");
  }
  EXPECT_GE(rows.size(), 3u);
}

}  // namespace
}  // namespace tamaruke
