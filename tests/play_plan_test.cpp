// Play plans and the timing-error runs, on tiny maps: a plan plays to a proof
// that keeps a person's limits and plays back; a plan that cannot be played
// says which line; and timing errors hurt a run over narrow stones more
// than a run over an open field.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "replay/input_limits.h"
#include "replay/replay.h"
#include "test_support.h"
#include "tools/jitter.h"
#include "tools/play_plan.h"
#include "tools/proof_run.h"

namespace tamaruke {
namespace {

using test::MapBuilder;
using test::TempDir;
using test::write_file;

// Map characters as the tests write them into cells; ground and empty are fills, the others are
// put one cell at a time.
constexpr char start = 'o', goal = 'p', token = '^', ground = '1', empty = '0';

// Flat ground on row 100 over cols 0..99, the player at col 5, the goal at 85.
MapBuilder field() {
  // The ground goes in first, and the player and the goal stand in row 99, directly on top of it.
  // Tests that need a pit or a stone change this map afterwards, and a later fill overwrites the
  // cells of an earlier one.
  MapBuilder m;
  m.fill(100, 0, 119, 99, ground);
  m.put(99, 5, start);
  m.put(99, 85, goal);
  return m;
}

PlanOptions play_options(const std::string& plan) {
  PlanOptions o;
  o.stage = 2;
  o.play_file = plan;
  return o;
}

TEST(PlayPlan, ParsesStepsAndNamesTheLineOfAMistake) {
  std::vector<PlayStep> steps;
  std::string error;
  ASSERT_TRUE(parse_play_plan("# a comment\n\nright until x >= 200   # run\nright+jump 18\nfire off\n"
                              "none until standing and tokens >= 1 within 90\nleft 3\n",
                              steps, error))
      << error;
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].keys, input_right);
  ASSERT_EQ(steps[0].until.size(), 1u);
  EXPECT_EQ(steps[0].until[0].op, PlayCondition::ge);
  EXPECT_EQ(steps[0].until[0].value, 200);
  EXPECT_EQ(steps[1].keys, input_right | input_button1);
  EXPECT_EQ(steps[1].count, 18);
  EXPECT_EQ(steps[2].kind, PlayStep::fire_off);
  ASSERT_EQ(steps[3].until.size(), 2u);
  EXPECT_EQ(steps[3].until[0].kind, PlayCondition::standing);
  EXPECT_EQ(steps[3].within, 90);
  EXPECT_EQ(steps[4].keys, input_left);

  const struct {
    const char* text;
    const char* message;
  } bad[] = {
      {"right 10\n", "line 1: counts go by the beat: 10 is not a multiple of 3"},
      {"\nsideways 3\n", "line 2: unknown keys sideways"},
      {"right+ 3\n", "line 1: unknown keys right+"},
      {"right\n", "line 1: want a count of passes or \"until\" after the keys"},
      {"right until\n", "line 1: want a condition after until"},
      {"right until x >> 3\n", "line 1: unknown comparison >>"},
      {"right until x >= far\n", "line 1: not a number: far"},
      {"right until nosuchfield >= 3\n", "nosuchfield"},
      {"right until x >= 3 or standing\n", "line 1: join conditions with \"and\", not or"},
      {"right until standing and\n", "line 1: want a condition after and"},
      {"right until standing within 0\n", "line 1: bad count after within"},
      {"right 3 more\n", "line 1: unexpected more"},
      {"fire sometimes\n", "line 1: want \"fire on\" or \"fire off\""},
      {"none until clear 1 2 3\n", "line 1: want clear COL0 ROW0 COL1 ROW1 inside the map"},
      {"none until clear 1 2 600 3\n", "line 1: want clear COL0 ROW0 COL1 ROW1 inside the map"},
  };
  // The same vector and string serve every case, so both are emptied first; otherwise a message
  // left by one case could satisfy the next. The search is for a part of the message, which lets
  // the nosuchfield case pin only the name.
  for (const auto& b : bad) {
    steps.clear();
    error.clear();
    EXPECT_FALSE(parse_play_plan(b.text, steps, error)) << b.text;
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << " gave: " << error;
  }
}

TEST(PlayPlan, PlaysATinyStageToAProofThatPlaysBack) {
  TempDir dir;
  MapBuilder m = field();
  m.fill(100, 30, 119, 37, empty);  // a pit eight cells wide
  // The token is past the pit, at col 50, and above the path to the goal at col 85, so the run
  // that clears the stage also has to collect it.
  m.put(92, 50, token);
  m.write(2);
  write_file("proof.plan",
             "right until x >= 200\n"
             "right+jump 18\n"
             "right until standing\n"
             "right until cleared\n");
  const PlanResult r = play_stage_plan(play_options("proof.plan"), nullptr);
  ASSERT_TRUE(r.cleared) << r.failure;
  EXPECT_EQ(r.tokens_wanted, 1);
  EXPECT_EQ(r.tokens, 1);
  EXPECT_EQ(r.life, 3);
  EXPECT_GT(r.goal_pass, 60);
  // The recorded inputs are measured again here by a separate check, so the plan player's own
  // enforcement of the limits is not taken on its word.
  const LimitBreak limits = check_person_limits(r.replay.inputs);
  EXPECT_FALSE(limits.broken()) << "pass " << limits.pass << ": " << limits.what;
  // Fire is tapped on the beat from the first step on: 3 passes on, 3 off.
  EXPECT_EQ(r.replay.inputs[3] & input_button2, input_button2);
  EXPECT_EQ(r.replay.inputs[6] & input_button2, 0);

  // The error text is thrown away: the temporary string lives until the end of the full
  // expression, which is long enough for the call to write to it.
  ASSERT_TRUE(save_replay("proof.replay", r.replay, *std::make_unique<std::string>()));
  HeadlessPlatform hp(HeadlessOptions{});
  auto g = std::make_unique<GameState>();
  Replay back;
  std::string error;
  ASSERT_TRUE(load_replay("proof.replay", back, error)) << error;
  // Playback starts from a new GameState and a platform of its own, so nothing of the plan's run
  // can carry over and the inputs in the file must bring about the clear by themselves.
  const ReplayOutcome out = play_replay(back, hp, *g, false, [&hp](int k) { hp.begin_pass(k); });
  EXPECT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.cleared, 1);
  EXPECT_EQ(out.hash, r.hash);
  EXPECT_EQ(g->shell.scene, scene_select) << "the proof runs on to the select screen";

  // The same plan always makes the same proof, byte for byte.
  const PlanResult again = play_stage_plan(play_options("proof.plan"), nullptr);
  ASSERT_TRUE(again.cleared) << again.failure;
  EXPECT_EQ(format_replay(again.replay), format_replay(r.replay));
}

TEST(PlayPlan, SaysWhichStepCannotBePlayed) {
  TempDir dir;
  MapBuilder m = field();
  m.fill(100, 30, 119, 37, empty);
  m.write(2);
  // The first case presses jump, holds it for 3 passes and waits 3, so the second press comes 3 +
  // 3 = 6 passes after the first, under the 12 required. The third runs into the pit before x
  // reaches 400. The fourth holds right for 30 passes and is reported at pass 33. The last has a
  // step left over once the goal is reached.
  const struct {
    const char* plan;
    const char* message;
  } cases[] = {
      {"jump 3\nnone 3\njump 3\n", "line 3 (jump 3): jump pressed 6 passes after the last press (at least 12)"},
      {"right until y <= 100 within 30\n", "line 1 (right until y <= 100 within 30): did not hold within 30 passes"},
      {"right until x >= 400\n", "line 1 (right until x >= 400): the run was lost at pass"},
      {"right 30\n", "the plan ends before the stage is cleared; pass 33: x"},
      {"right until x >= 200\nright+jump 18\nright until cleared\nleft 3\n",
       "line 4 (left 3): the stage was already cleared at pass"},
  };
  for (const auto& c : cases) {
    write_file("bad.plan", c.plan);
    const PlanResult r = play_stage_plan(play_options("bad.plan"), nullptr);
    EXPECT_FALSE(r.cleared) << c.plan;
    EXPECT_NE(r.failure.find(c.message), std::string::npos) << c.plan << " gave: " << r.failure;
  }
  // With an output named, the run up to the failure is kept to be watched.
  write_file("bad.plan", "right until x >= 400\n");
  PlanOptions o = play_options("bad.plan");
  // A failed plan saves its run under a changed name, proof-partial.replay, and leaves
  // proof.replay absent, so a file with the proof's name never comes from this lost run.
  o.out_file = "proof.replay";
  const PlanResult r = play_stage_plan(o, nullptr);
  EXPECT_NE(r.failure.find("the run so far is in proof-partial.replay"), std::string::npos) << r.failure;
  EXPECT_FALSE(test::file_exists("proof.replay"));
  Replay partial;
  std::string error;
  ASSERT_TRUE(load_replay("proof-partial.replay", partial, error)) << error;
  HeadlessPlatform hp(HeadlessOptions{});
  auto g = std::make_unique<GameState>();
  const ReplayOutcome out = play_replay(partial, hp, *g, false, [&hp](int k) { hp.begin_pass(k); });
  // ok and cleared are separate answers: the partial run plays back without error although it
  // never clears the stage.
  EXPECT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.cleared, 0);
  EXPECT_GT(g->player.player_y, 900) << "it ends with the fall into the pit";
}

TEST(PlayPlan, WaitsUntilTheWayAheadIsClear) {
  // A fire bar turns out of the ground across the path: rushing in gets
  // hit, waiting until its cells are clear of fire gets through.
  TempDir dir;
  MapBuilder m = field();
  // The bar's cell is in row 103, inside the ground that starts at row 100, so only what turns up
  // above row 99 can meet the player.
  m.put(103, 40, '7');
  m.write(2);
  write_file("rush.plan", "none 150\nright until x >= 120\nright until cleared\n");
  // The plans differ only in the waiting step, so the lives and passes compared below come from it
  // alone. The watched box is centred on the bar's column, 40 - 16 = 24 to 40 + 16 = 56, and ends
  // at row 99, the last row above the ground.
  write_file("wait.plan", "none 150\nright until x >= 120\nnone until clear 24 86 56 99\nright until cleared\n");
  const PlanResult rush = play_stage_plan(play_options("rush.plan"), nullptr);
  const PlanResult wait = play_stage_plan(play_options("wait.plan"), nullptr);
  ASSERT_TRUE(rush.cleared) << rush.failure;
  ASSERT_TRUE(wait.cleared) << wait.failure;
  // Rushing still clears the stage, so the lost life is the sign of the hit, not a failed run.
  EXPECT_LT(rush.life, 3);
  EXPECT_EQ(wait.life, 3);
  EXPECT_GT(wait.goal_pass, rush.goal_pass + 60) << "the wait is for the bar to turn away";
}

TEST(PlayPlan, AGoalTouchedAndThenLostIsNoClear) {
  // A machine that knocks the player off in the first passes of the tally
  // takes the goal away: only the result step counts as a clear, for the
  // proof tools as for the replay player.
  TempDir dir;
  field().write(2);
  WorkDir work(".");
  std::string error;
  ASSERT_TRUE(use_data_dir(work, ".", 2, error)) << error;
  EmptyRecords records;
  HeadlessPlatform hp{HeadlessOptions{}};
  SteeredPlatform pf(hp);
  for (const bool knocked : {false, true}) {
    SCOPED_TRACE(knocked ? "knocked off" : "left alone");
    // Each round gets a fresh GameState and a new start of the stage; only the platform is shared,
    // so the knocked round owes nothing to the one before.
    auto g = std::make_unique<GameState>();
    ASSERT_TRUE(start_stage(*g, pf, 2, 1, error)) << error;
    int pass = 1;
    while (!stage_finished(*g) && pass < 2000) pf.pass(*g, ++pass, input_right);
    // The loop also stops at pass 2000, so this check tells a touched goal from a run that never
    // got there.
    ASSERT_TRUE(stage_finished(*g));
    // The knock comes after the goal is touched and before the tally is played out, the gap in
    // which stage_finished already holds but the clear is not yet counted. play_out_clear must
    // then return false.
    if (knocked) {
      g->player.player_state = 1;
      g->player.player_x -= 200;
    }
    EXPECT_EQ(play_out_clear(*g, pf, pass), !knocked);
  }
  hp.release_sounds();
  hp.platform_shutdown();
}

TEST(Jitter, TimingErrorsHurtOnNarrowStonesNotOnAnOpenField) {
  TempDir dir;
  // The open field: a short pit on a long run.
  ASSERT_EQ(::mkdir("open", 0755), 0);
  ASSERT_EQ(::mkdir("stones", 0755), 0);
  {
    MapBuilder m = field();
    m.fill(100, 30, 119, 34, empty);
    write_file("open/moji1.txt", m.text());
    write_file("open.plan", "right until x >= 180\nright+jump 18\nright until standing\nright until cleared\n");
  }
  // Two stones two cells wide over a wide pit, each landed by steering.
  {
    MapBuilder m = field();
    // The pit is cut first and the stones are put back into it. That leaves three gaps of 14 cells
    // each: cols 30 to 43, 46 to 59 and 62 to 75, with firm ground again from col 76.
    m.fill(100, 30, 119, 75, empty);
    m.fill(100, 44, 119, 45, ground);
    m.fill(100, 60, 119, 61, ground);
    write_file("stones/moji1.txt", m.text());
    // Here right is let go at a fixed x in each jump so that the player drops onto a stone. In the
    // open plan right is held from start to end, which leaves far fewer changes for an error to
    // fall on.
    write_file("stones.plan",
               "right until x >= 190\nright+jump 12\nright until x >= 346\nnone until standing\n"
               "right+jump 18\nright until x >= 474\nnone until standing\n"
               "right+jump 18\nright until x >= 620\nnone until standing\nright until cleared\n");
  }
  auto share = [](const char* data, const char* plan) {
    JitterOptions o;
    o.dir = data;
    o.play_file = plan;
    o.stage = 2;
    o.runs = 50;
    o.errors = 2;
    const JitterResult r = run_jitter(o);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.runs, 50);
    // Each run must end in exactly one of the three outcomes, so the counts add up to the number
    // of runs.
    EXPECT_EQ(r.cleared + r.lost + r.stuck, r.runs);
    return r;
  };
  const JitterResult open = share("open", "open.plan");
  const JitterResult stones = share("stones", "stones.plan");
  EXPECT_EQ(open.cleared, 50);
  EXPECT_EQ(open.change_points, 2) << "run, jump, and landing into the same run";
  // The two bounds form a band instead of an exact count, so small changes in play do not break
  // the test while the contrast with the open field's 50 clears stays visible.
  EXPECT_LT(stones.cleared, 45);
  EXPECT_GT(stones.cleared, 10) << "errors of a few passes do not doom every run";
  EXPECT_EQ(share("stones", "stones.plan").cleared, stones.cleared) << "the same errors every time";
}

TEST(Jitter, BlindRunsMoveOnlyMovementChangesAndNeverPastANeighbour) {
  constexpr int R = input_right, J = input_button1, F = input_button2;
  std::vector<int> base;
  // Each round adds 16 passes, 2 + 3 + 4 + 2 + 5, and fire switches inside a movement input as
  // well as along with it. Without fire, a round is right for 5 passes, right with jump for 6 and
  // nothing for 5.
  auto add = [&base](int n, int mask) { base.insert(base.end(), static_cast<size_t>(n), mask); };
  add(3, 0);
  for (int k = 0; k < 20; ++k) {
    add(2, R | F);
    add(3, R);
    add(4, R | J | F);
    add(2, R | J);
    add(5, 0);
  }
  JitterOptions o;
  o.errors = 100;  // every change
  // The shift is chosen to be large against the inputs: two changes 5 passes apart that each moved
  // 4 towards the other would cross, and the first change, at index 3, could move before the
  // start. The jitter has to stop short of both.
  o.shift = 4;
  std::uint64_t rng = 7;
  // The inputs are changed in place, so base stays as the copy to compare against.
  std::vector<int> in = base;
  const int first = jitter_inputs(in, static_cast<int>(in.size()), o, rng);
  EXPECT_GE(first, 0);
  ASSERT_EQ(in.size(), base.size());
  // Reduces a run to its movement inputs in order, whatever their lengths: two passes of right
  // with fire and three of right alone give a single entry. A swallowed or swapped input changes
  // this list, a moved edge does not.
  auto runs_of = [](const std::vector<int>& v) {
    std::vector<int> out;
    for (size_t i = 0; i < v.size(); ++i)
      if (i == 0 || (v[i] & ~F) != (v[i - 1] & ~F)) out.push_back(v[i] & ~F);
    return out;
  };
  EXPECT_EQ(runs_of(in), runs_of(base)) << "no movement input vanished or changed order";
  int moved = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(in[i] & F, base[i] & F) << "fire keeps its beat at pass index " << i;
    moved += (in[i] & ~F) != (base[i] & ~F);
  }
  // Guards against an empty success, since inputs left untouched would pass the checks above.
  EXPECT_GT(moved, 20);
  // Finds the first differing pass independently, to confirm that the returned index is exactly
  // where the two runs part.
  EXPECT_EQ(first, [&] {
    for (size_t i = 0; i < in.size(); ++i)
      if (in[i] != base[i]) return static_cast<int>(i);
    return -1;
  }());
}

}  // namespace
}  // namespace tamaruke
