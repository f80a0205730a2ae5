// Every stage of data/stages is proven clearable: the replay in
// tests/stage-proofs clears it from a fresh start, with all five tokens on
// the token stages and the boss beaten on stages 7 and 14, and ends in the
// state hash its table row holds. Re-make proofs with scripts/make-stage-proofs.sh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "replay/input_limits.h"
#include "replay/replay.h"
#include "core/game_state.h"
#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::read_file;
using test::ReplayRow;
using test::TempDir;
using test::write_file;

const std::string stage_sources = std::string(TAMARUKE_FIXTURES) + "/../../data/stages";
const std::string proofs_dir = std::string(TAMARUKE_FIXTURES) + "/../stage-proofs";

std::string proof_name(int stage) { return (stage < 10 ? "stage0" : "stage") + std::to_string(stage); }

std::vector<ReplayRow> proof_rows() {
  std::vector<ReplayRow> rows;
  std::string error;
  if (file_exists(proofs_dir + "/expected.txt")) {
    EXPECT_TRUE(test::parse_replay_table(read_file(proofs_dir + "/expected.txt"), rows, error)) << error;
  }
  return rows;
}

// What the stage asks of its proof beyond agreeing with the table; empty when met.
std::string proof_outcome_problems(const ReplayRow& row, const GameState& end) {
  std::string out;
  const int stage = row.stage;
  if (stage == 7 || stage == 14) {
    if (end.shell.boss_defeated == 0) out += row.name + ": the boss was not defeated\n";
  } else if (end.player.player_state != player_goal) {
    out += row.name + ": the goal was not reached\n";
  }
  if (stage != 7 && stage != 14 && stage != 15 && end.player.tokens != 5)
    out += row.name + ": " + std::to_string(end.player.tokens) + " tokens taken, not 5\n";
  if (end.player.life < 1) out += row.name + ": no life left\n";
  return out;
}

TEST(StageProofs, EveryStageMapHasAProof) {
  const std::vector<ReplayRow> rows = proof_rows();
  std::string missing;
  for (int stage = 1; stage <= 15; ++stage) {
    if (!file_exists(stage_sources + "/" + map_file_name(stage))) continue;
    bool listed = false;
    for (const ReplayRow& r : rows) listed |= r.stage == stage && r.name == proof_name(stage);
    if (!listed) {
      missing += " stage " + std::to_string(stage) + " (no " + proof_name(stage) + " row)";
    } else if (!file_exists(proofs_dir + "/" + proof_name(stage) + ".replay")) {
      missing += " stage " + std::to_string(stage) + " (no " + proof_name(stage) + ".replay)";
    }
  }
  EXPECT_EQ(missing, "") << "stages with a map in data/stages but no proof:" << missing;
}

TEST(StageProofs, EveryProofClearsItsStage) {
  int played = 0;
  for (const ReplayRow& row : proof_rows()) {
    // Only stages whose map is written count: the others still play the
    // development fallback, which no proof is made for.
    if (!file_exists(stage_sources + "/" + map_file_name(row.stage))) continue;
    ++played;
    TempDir dir;
    for (int stage = 1; stage <= 15; ++stage) {
      const std::string map = std::string(TAMARUKE_DATA) + "/" + map_file_name(stage);
      if (file_exists(map)) write_file(map_file_name(stage), read_file(map));
    }
    auto end = std::make_unique<GameState>();
    const std::string problems = test::check_replay_row(row, proofs_dir, end.get());
    EXPECT_EQ(problems, "") << "stage " << row.stage;
    if (problems.empty()) {
      EXPECT_EQ(proof_outcome_problems(row, *end), "") << "stage " << row.stage;
    }
  }
  if (played == 0) GTEST_SKIP() << "no stage with a map in data/stages has a proof yet";
}

// A proof stands for play a person could give: no input kept for less than
// 50 ms, at most 10 presses of fire and 5 of jump in a second, and at most 4
// changes of input in 10 passes.
TEST(StageProofs, EveryProofIsInputAPersonCouldGive) {
  std::string breaks;
  int checked = 0;
  for (const ReplayRow& row : proof_rows()) {
    Replay r;
    std::string error;
    if (!load_replay(proofs_dir + "/" + row.name + ".replay", r, error)) {
      breaks += "stage " + std::to_string(row.stage) + ": " + error + "\n";
      continue;
    }
    ++checked;
    const LimitBreak b = check_person_limits(r.inputs);
    if (b.broken()) breaks += "stage " + std::to_string(row.stage) + ", pass " + std::to_string(b.pass) + ": " + b.what + "\n";
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(breaks, "");
}

}  // namespace
}  // namespace tamaruke
