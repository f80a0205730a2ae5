// The regression replays in tests/replays, against the table beside them.
// When a deliberate rule change alters one, record it again with
// scripts/record-regression-replays.sh; never loosen these checks.
#include <gtest/gtest.h>

#include <cinttypes>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless_platform.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

const std::string replays_dir = std::string(TAMARUKE_FIXTURES) + "/../replays";

TEST(ReplayRegression, EveryReplayPlaysToItsRecordedOutcome) {
  std::istringstream table(read_file(replays_dir + "/expected.txt"));
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string name, bar, cleared, hash;
    int stage = 0, passes = 0, tokens = -1, life = -1, kills = -1, seconds = -1;
    unsigned long long seed = 0;
    row >> name >> stage >> seed >> passes >> bar >> cleared >> tokens >> life >> kills >> seconds >> hash;
    ASSERT_TRUE(row && bar == "|") << "bad table row: " << line;
    ++rows;

    TempDir dir;
    write_file("moji0.txt", read_file(std::string(TAMARUKE_FIXTURES) + "/dev-stage/moji0.txt"));
    write_file("moji7.txt", read_file(std::string(TAMARUKE_FIXTURES) + "/dev-stage/moji7.txt"));
    Replay r;
    std::string error;
    ASSERT_TRUE(load_replay(replays_dir + "/" + name + ".replay", r, error)) << error;
    EXPECT_EQ(r.stage, stage) << name;
    EXPECT_EQ(r.seed, seed) << name;
    EXPECT_EQ(r.passes(), passes) << name;

    HeadlessPlatform hp(HeadlessOptions{});
    auto g = std::make_unique<GameState>();
    const ReplayOutcome out = play_replay(r, hp, *g, false, [&hp](int k) { hp.begin_pass(k); });
    ASSERT_TRUE(out.ok) << name << ": " << out.error;
    EXPECT_EQ(out.passes, passes) << name;
    EXPECT_EQ(out.stage, stage) << name;
    EXPECT_EQ(out.cleared ? "true" : "false", cleared) << name;
    EXPECT_EQ(out.tokens, tokens) << name;
    EXPECT_EQ(out.life, life) << name;
    EXPECT_EQ(out.kills, kills) << name;
    EXPECT_EQ(out.stage_seconds, seconds) << name;
    char got[20];
    std::snprintf(got, sizeof got, "%016" PRIx64, out.hash);
    EXPECT_EQ(got, hash) << name;
  }
  EXPECT_GE(rows, 3);
}

}  // namespace
}  // namespace tamaruke
