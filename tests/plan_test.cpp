// The stage-proof planner on tiny maps: what it finds must play back, through
// the ordinary replay playback, to a clear with every token.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/headless_platform.h"
#include "replay/input_limits.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "test_support.h"
#include "tools/plan.h"

namespace tamaruke {
namespace {

using test::MapBuilder;
using test::ReplayRow;
using test::TempDir;

constexpr char start = 'o', goal = 'p', token = '^', ground = '1';

// Flat ground on row 100 from col 0 to 99, the player at col 5.
MapBuilder flat_stage() {
  MapBuilder m;
  m.fill(100, 0, 119, 99, ground);
  m.put(99, 5, start);
  return m;
}

PlanOptions tiny_options(int stage) {
  PlanOptions o;
  o.stage = stage;
  o.seed = 5;
  o.time_limit = 60;
  o.max_passes = 1500;
  o.beam = 8;
  o.max_beam = 16;
  return o;
}

// Plays the planner's replay back like the proof check and returns its row.
ReplayRow played_row(const PlanResult& r, int stage) {
  std::string error;
  EXPECT_TRUE(save_replay("found.replay", r.replay, error)) << error;
  ReplayRow row;
  row.name = "found";
  row.stage = stage;
  row.seed = 5;
  row.passes = r.replay.passes();
  row.cleared = "true";
  row.tokens = r.tokens;
  row.life = r.life;
  row.kills = r.kills;
  row.seconds = r.stage_seconds;
  char hash[20];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, r.hash);
  row.hash = hash;
  return row;
}

TEST(Planner, ClearsATinyStageWithATokenBehindAGapAndAnEnemy) {
  TempDir dir;
  MapBuilder m = flat_stage();
  m.fill(100, 30, 119, 37, '0');  // a pit eight cells wide
  m.put(92, 50, token);           // a token above the far side
  m.put(99, 60, 'E');             // a ground enemy (code 41) on the way
  m.put(99, 85, goal);
  m.write(2);

  const PlanResult r = plan_stage(tiny_options(2), nullptr);
  ASSERT_TRUE(r.cleared) << r.failure;
  EXPECT_EQ(r.tokens_wanted, 1);
  EXPECT_EQ(r.tokens, 1);
  EXPECT_GT(r.life, 0);
  EXPECT_GT(r.goal_pass, 0);
  EXPECT_EQ(r.replay.stage, 2);
  EXPECT_EQ(r.replay.check_every, 60);
  const LimitBreak limits = check_person_limits(r.replay.inputs);
  EXPECT_FALSE(limits.broken()) << "pass " << limits.pass << ": " << limits.what;

  auto end = std::make_unique<GameState>();
  const ReplayRow row = played_row(r, 2);
  EXPECT_EQ(test::check_replay_row(row, ".", end.get()), "");
  EXPECT_EQ(end->player.player_state, player_goal);
  EXPECT_EQ(end->shell.scene, scene_select) << "the replay runs on to the select screen";

  // A proof whose run goes another way is caught at the first state check
  // after the change, and the message says which one.
  Replay changed = r.replay;
  changed.inputs[70] ^= 0x04;
  std::string error;
  ASSERT_TRUE(save_replay("found.replay", changed, error)) << error;
  EXPECT_NE(test::check_replay_row(row, ".").find("found: out of step at pass 120"), std::string::npos)
      << test::check_replay_row(row, ".");
}

TEST(Planner, WaitsForTheScreenOnTheScrollingStage) {
  // Stage 13 scrolls by itself and holds the player inside the screen: the
  // far side of the pit only comes within reach once the screen has moved.
  TempDir dir;
  MapBuilder m = flat_stage();
  m.fill(100, 76, 119, 84, '0');
  m.put(99, 90, goal);
  m.write(13);
  const PlanResult r = plan_stage(tiny_options(13), nullptr);
  ASSERT_TRUE(r.cleared) << r.failure;
  EXPECT_GT(r.goal_pass, 100) << "the goal lies beyond the first screen";
  EXPECT_EQ(test::check_replay_row(played_row(r, 13), ".", nullptr), "");
}

TEST(Planner, DefeatsTheBossOfABossStage) {
  // On stage 7 code 26 is the boss, and the fight ends the stage.
  TempDir dir;
  MapBuilder m = flat_stage();
  m.put(80, 40, goal);
  m.write(7);
  // Fire taps at a person's pace make a long fight in the open: a wider beam.
  PlanOptions o = tiny_options(7);
  o.beam = 16;
  o.max_beam = 64;
  const PlanResult r = plan_stage(o, nullptr);
  ASSERT_TRUE(r.cleared) << r.failure;
  auto end = std::make_unique<GameState>();
  EXPECT_EQ(test::check_replay_row(played_row(r, 7), ".", end.get()), "");
  EXPECT_LT(end->boss.boss_hp, 1);
  EXPECT_EQ(end->shell.boss_defeated, 1);
  EXPECT_GT(end->player.life, 0);
}

TEST(Planner, SaysWhenEveryRunIsLost) {
  // No floor anywhere: the player falls out of the world whatever it does.
  TempDir dir;
  MapBuilder m;
  m.put(50, 10, start);
  m.put(40, 30, goal);
  m.write(5);
  PlanOptions o = tiny_options(5);
  o.beam = o.max_beam = 4;
  const PlanResult r = plan_stage(o, nullptr);
  EXPECT_FALSE(r.cleared);
  EXPECT_NE(r.failure.find("every run was lost after pass"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("on the way to goal at col"), std::string::npos) << r.failure;
}

TEST(Planner, FollowsItsRouteBeforeTheGoal) {
  TempDir dir;
  MapBuilder m;
  m.fill(100, 0, 119, 99, ground);
  m.put(99, 30, start);
  m.put(99, 60, goal);
  m.write(3);
  // A detour to the left edge first: straight to the goal would skip it.
  test::write_file("route.txt", "# go left first\n2 97 left edge\n");
  PlanOptions o = tiny_options(3);
  o.route_file = "route.txt";
  const PlanResult r = plan_stage(o, nullptr);
  ASSERT_TRUE(r.cleared) << r.failure;
  EXPECT_EQ(test::check_replay_row(played_row(r, 3), ".", nullptr), "");

  HeadlessPlatform hp(HeadlessOptions{});
  auto g = std::make_unique<GameState>();
  int leftmost = 600;
  const ReplayOutcome out = play_replay(r.replay, hp, *g, false, [&](int k) {
    hp.begin_pass(k);
    if (k > 2) leftmost = std::min(leftmost, g->player.player_col);
  });
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_LE(leftmost, 4) << "the run never reached the route point";
  EXPECT_EQ(out.cleared, 1);
}

TEST(Planner, NamesTheObjectiveItCannotReach) {
  TempDir dir;
  MapBuilder m = flat_stage();
  m.put(40, 50, token);  // far out of reach in the sky
  m.put(99, 85, goal);
  m.write(4);
  PlanOptions o = tiny_options(4);
  o.max_passes = 240;
  o.beam = o.max_beam = 4;
  const PlanResult r = plan_stage(o, nullptr);
  EXPECT_FALSE(r.cleared);
  EXPECT_NE(r.failure.find("token 1 of 1"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("(50,40)"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("best run stood at col"), std::string::npos) << r.failure;
}

TEST(Planner, RejectsBadRoutesAndOptions) {
  std::vector<RoutePoint> route;
  std::string error;
  EXPECT_TRUE(parse_route("# comment\n\n10 20 first hill\n30 40\n", route, error)) << error;
  ASSERT_EQ(route.size(), 2u);
  EXPECT_EQ(route[0].label, "first hill");
  EXPECT_EQ(route[1].col, 30);
  EXPECT_EQ(route[1].row, 40);
  struct Bad {
    const char* text;
    const char* line;
  };
  for (const Bad& b : {Bad{"10\n", "line 1"}, Bad{"1 2\n600 3\n", "line 2"}, Bad{"a b\n", "line 1"}}) {
    route.clear();
    EXPECT_FALSE(parse_route(b.text, route, error)) << b.text;
    EXPECT_NE(error.find(b.line), std::string::npos) << error;
  }

  PlanOptions o;
  const char* good[] = {"tamaruke-plan", "--stage", "7", "--time-limit", "2.5", "--max-passes", "900"};
  ASSERT_TRUE(parse_plan_args(7, good, o, error)) << error;
  EXPECT_EQ(o.stage, 7);
  EXPECT_DOUBLE_EQ(o.time_limit, 2.5);
  EXPECT_EQ(o.max_passes, 900);
  const char* bad_stage[] = {"tamaruke-plan", "--stage", "16"};
  EXPECT_FALSE(parse_plan_args(3, bad_stage, o, error));
  {
    TempDir dir;
    PlanOptions missing = tiny_options(9);
    const PlanResult r = plan_stage(missing, nullptr);
    EXPECT_TRUE(r.bad_input);
    EXPECT_EQ(r.failure, "no map moji8.txt in .");
    missing.route_file = "nowhere.txt";
    EXPECT_EQ(plan_stage(missing, nullptr).failure, "cannot read route file nowhere.txt");
  }
  const char* unknown[] = {"tamaruke-plan", "--fast"};
  EXPECT_FALSE(parse_plan_args(2, unknown, o, error));
  EXPECT_EQ(error, "unknown option --fast");
}

}  // namespace
}  // namespace tamaruke
