// The soak plays the real stages on scratch records and stops at the first
// record file that is not whole or not what the game holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "records/records.h"
#include "test_support.h"
#include "tools/soak.h"

namespace tamaruke {
namespace {

using test::TempDir;
using test::write_file;

SoakOptions short_soak(const TempDir& dir) {
  SoakOptions o;
  o.dir = TAMARUKE_DATA;
  o.proofs = std::string(TAMARUKE_FIXTURES) + "/../stage-proofs";
  o.user_dir = dir.file("user");
  o.passes = 6000;
  o.first_stage = 5;  // the shortest proof, and the boss arena after it
  o.last_stage = 7;
  o.render_every = 1000;  // drawing is slow; the soak itself draws some runs
  return o;
}

TEST(Soak, PlaysProofsWithSlipsAndRandomInputAndKeepsTheRecordsWhole) {
  TempDir dir;
  ASSERT_EQ(::mkdir("user", 0755), 0);
  const SoakResult r = run_soak(short_soak(dir));
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_GE(r.passes, 6000);
  EXPECT_GE(r.proof_runs, 1);
  EXPECT_GE(r.random_runs, 1);
}

// Stage 7's records are set so that even a clear in the run rewrites none
// of the damaged files: a one-second best time, 99 kills.
TEST(Soak, StopsAtARecordFileThatIsNotWhole) {
  const std::string best_time = "0000000100000000000000000000000000000";
  const std::string most_kills = "0000000900000000000000000000000000000";
  struct Case {
    const char* file;
    std::string content;
    const char* said;
  } const cases[] = {
      {"tm100.txt", "00000", "tm100.txt: 5 bytes, not 37"},
      {"ki1.txt", most_kills + "\n", "ki1.txt: 38 bytes, not 37"},
      {"tm10.txt", "00x0000000000000000000000000000000000", "tm10.txt: digit 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    ASSERT_EQ(::mkdir("user", 0755), 0);
    write_file("user/tm1.txt", best_time);
    write_file("user/ki1.txt", most_kills);
    write_file("user/ki10.txt", most_kills);
    write_file(std::string("user/") + c.file, c.content);
    SoakOptions o = short_soak(dir);
    o.passes = 1;
    o.first_stage = o.last_stage = 7;
    const SoakResult r = run_soak(o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find(c.said), std::string::npos) << r.failure;
  }
}

}  // namespace
}  // namespace tamaruke
