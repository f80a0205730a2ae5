/*
 * Runs game passes and checks what they leave behind: clock values, logged drawing and sound
 * calls, scene changes and the GameState itself. A test picks a stage or scene, runs passes, then
 * reads game.g() or the CallLog. The number after the input in Game's constructor sets the pass to
 * be logged, so the passes before it leave no lines. The last tests call run_passes directly, with
 * hooks that record each turn, to pin down the order of pumping, asking and running.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "flow/flow.h"
#include "replay/replay_platform.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::Game;
using test::MapBuilder;
using test::TempDir;

// Compares raw bytes, so padding counts along with the fields. This means something only while
// GameState holds its data by value; a pointer inside it would compare as an address.
bool same_state(const GameState& a, const GameState& b) { return std::memcmp(&a, &b, sizeof(GameState)) == 0; }

TEST(AnimationClocks, FollowTheirCyclesFromAFreshStart) {
  ShellState s{};
  std::vector<int> blink, wave, phase;
  // Frame f is stored at index f - 1, so blink[21] is the value after frame 22.
  for (int f = 1; f <= 200; ++f) {
    advance_anim_clocks(s);
    blink.push_back(s.blink_phase);
    wave.push_back(s.anim_wave);
    phase.push_back(s.anim_phase);
  }
  EXPECT_EQ(s.stage_ticks, 200);
  EXPECT_EQ(blink[20], 0);  // tick22 wraps on the 22nd frame
  EXPECT_EQ(blink[21], 1);
  EXPECT_EQ(blink[43], 2);
  EXPECT_EQ(blink[65], 0);
  EXPECT_EQ(phase[2], 0);   // tick4 wraps on the 4th frame
  EXPECT_EQ(phase[3], 1);
  EXPECT_EQ(phase[31], 0);  // eight steps of four frames
  const int expected_wave[8] = {0, 1, 2, 3, 4, 5, 4, 3};
  // The wave steps every four frames: wave[3] is frame 4 and expects entry 1, while wave[31] is
  // frame 32 and expects entry 0. The cycle thus drops from 3 straight to 0 instead of passing
  // through 2 and 1.
  for (int step = 0; step < 8; ++step) EXPECT_EQ(wave[3 + 4 * step], expected_wave[(step + 1) % 8]);
  // 200 frames at 4 each make 800, which leaves 80 after wrapping at 180.
  EXPECT_EQ(s.spin_angle, (200 * 4) % 180);
  EXPECT_EQ(s.tick161, 200 % 161);
  EXPECT_EQ(s.tick61, 200 % 61);
  EXPECT_EQ(s.tick151, 200 % 151);
}

TEST(PlayFrame, FirstFrameStartsTheThemeTuneAndDrawsTheTintLast) {
  TempDir dir;
  MapBuilder().write(2);
  CallLog log;
  Game game({}, 1, log.file());
  game.enter_stage(2);
  game.pass();
  const auto lines = log.lines();
  // Theme 11: clear colour fill, stage tune, tint with its alpha.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "{\"op\":\"clear\"}");
  EXPECT_EQ(lines[1], "{\"op\":\"rect\",\"x\":0,\"y\":0,\"w\":640,\"h\":480,\"colour\":\"#73cdbe\"}");
  EXPECT_EQ(log.matching({"\"op\":\"stop\""}).size(), 6u);
  EXPECT_EQ(log.matching({"\"op\":\"play\",\"sound\":\"takenoko14.wav\",\"mode\":3"}).size(), 1u);
  size_t tint = 0;
  while (tint < lines.size() && lines[tint] != "{\"op\":\"blend\",\"mode\":1,\"alpha\":20}") ++tint;
  // Guards the two lookups below, and also fails when the search ran off the end without finding
  // the blend call.
  ASSERT_LT(tint + 2, lines.size());
  EXPECT_EQ(lines[tint + 1], "{\"op\":\"rect\",\"x\":0,\"y\":0,\"w\":640,\"h\":480,\"colour\":\"#234bc8\"}");
  EXPECT_EQ(lines[tint + 2], "{\"op\":\"blend\",\"mode\":0,\"alpha\":0}");
  // Later frames do not restart the tune.
  CallLog second;
  // Logging pass 2 leaves out the start of the tune in pass 1, so a single play call here would
  // mean a restart.
  Game again({}, 2, second.file());
  again.enter_stage(2);
  again.passes(2);
  EXPECT_EQ(second.matching({"\"op\":\"play\""}).size(), 0u);
}

TEST(PlayFrame, BlockLayoutStagesPlayTheMachineTuneAndKeepTheLastColours) {
  TempDir dir;
  MapBuilder().write(8);
  CallLog log;
  Game game({}, 1, log.file());
  game.enter_stage(8);
  game.pass();
  EXPECT_EQ(log.matching({"\"op\":\"play\",\"sound\":\"takenoko18.wav\",\"mode\":3"}).size(), 1u);
  // Theme 21 has no colour of its own: the start-up colour is still in force.
  EXPECT_EQ(log.matching({"\"op\":\"rect\"", "#2dc38c"}).size(), 1u);
}

TEST(PlayFrame, WorldTurnSkipsTheWorldAndFreezesTheClocks) {
  TempDir dir;
  MapBuilder().write(1);
  CallLog log;
  Game game({}, 3, log.file());
  game.enter_stage(1);
  game.passes(2);
  const int ticks = game.g().shell.stage_ticks;
  // The turn is forced by hand after two normal passes. Pass 3 is the logged one, so the zero rect
  // count speaks for the turning frame.
  game.g().effects.turn_phase = 2;
  game.pass();
  EXPECT_EQ(game.g().shell.stage_ticks, ticks);
  EXPECT_EQ(log.matching({"\"op\":\"rect\""}).size(), 0u);
}

TEST(Scenes, BackToSelectRestartsTheSelectTuneAndStopsTheStageTunes) {
  TempDir dir;
  CallLog log;
  Game game({}, 1, log.file());
  game.g().shell.scene = scene_back_to_select;
  game.pass();
  EXPECT_EQ(game.g().shell.scene, scene_select);
  EXPECT_EQ(log.matching({"\"op\":\"stop\""}).size(), 5u);
  EXPECT_EQ(log.matching({"\"op\":\"stop\"", "takenoko16"}).size(), 0u);
  EXPECT_EQ(log.matching({"\"op\":\"play\",\"sound\":\"takenoko16.wav\",\"mode\":3"}).size(), 1u);
}

TEST(Scenes, EndingShowsItsLinesInTurnAndReturnsToTheSelectScreen) {
  TempDir dir;
  CallLog early, late;
  {
    Game game({}, 202, early.file());
    game.g().shell.scene = scene_ending;
    game.passes(202);
  }
  EXPECT_EQ(early.matching({"\"op\":\"text\",\"x\":20,\"y\":50"}).size(), 1u);
  EXPECT_EQ(early.matching({"\"op\":\"text\""}).size(), 1u);
  Game game({}, 1100, late.file());
  game.g().shell.scene = scene_ending;
  game.passes(1100);
  EXPECT_EQ(late.matching({"\"op\":\"text\""}).size(), 9u);
  EXPECT_EQ(late.matching({"\"text\":\"END\""}).size(), 1u);
  // 1100 + 401 = 1501 passes still show the ending; pass 1502 leaves it and puts the timer back to
  // 1 for the next showing.
  game.passes(401);
  EXPECT_EQ(game.g().shell.scene, scene_ending);
  game.pass();
  EXPECT_EQ(game.g().shell.scene, scene_select);
  EXPECT_EQ(game.g().shell.ending_timer, 1);
}

TEST(Replay, SameSeedAndInputGiveTheSameGameAndSnapshotsResumeExactly) {
  TempDir dir;
  MapBuilder().fill(100, 0, 119, 599, '1').put(90, 10, 'o').put(80, 40, '7').write(1);
  std::vector<int> input = {0, 0, 0, input_button1, 0, input_right, input_right, input_button1};
  Game a(input), b(input);
  a.passes(30);
  b.passes(12);
  auto snapshot = std::make_unique<GameState>(b.g());
  b.passes(18);
  EXPECT_TRUE(same_state(a.g(), b.g()));

  // Restoring a snapshot and running the same passes gives the same state again.
  *b.state = *snapshot;
  // The pass counter belongs to Game, not to GameState, so copying the snapshot back does not
  // rewind it.
  b.pass_number = 12;
  b.passes(18);
  EXPECT_TRUE(same_state(a.g(), b.g()));

  // Same input with another seed must differ, which shows that the equalities above are not
  // trivially true.
  Game c(input, -1, nullptr, 2);
  c.passes(30);
  EXPECT_FALSE(same_state(a.g(), c.g()));
}


// A window that closes once its messages have been pumped close_at times.
class ClosingWindow final : public ForwardingPlatform {
 public:
  ClosingWindow(Platform& inner, int close_at) : ForwardingPlatform(inner), close_at_(close_at) {}
  // Reports closed on pump number close_at and on every later one; the closing pump is counted
  // too.
  int pump_messages() override {
    ++pumps;
    return close_at_ > 0 && pumps >= close_at_ ? -1 : 0;
  }
  int pumps = 0;

 private:
  int close_at_;
};

TEST(PassLoop, PumpsOncePerTurnAndStopsWhereItsStepsSay) {
  struct Case {
    const char* what;
    int last;          // PassLoop::last
    int close_at;      // pump that reports the window closed; 0: never
    int skip_every;    // every n-th turn is skipped (a paused game); 0: none
    int stop_after;    // `after` stops after this pass; 0: never
    int passes, pumps;  // expected
  };
  // With every second turn skipped, four passes need turns 1, 3, 5 and 7, hence seven pumps. A
  // window closing at pump 4 ends the loop before that turn's pass, so three passes ran, or two if
  // turn 2 was skipped. A last of 0 returns without pumping at all.
  const Case cases[] = {
      {"a bounded run", 5, 0, 0, 0, 5, 5},
      {"no pass at all", 0, 0, 0, 0, 0, 0},
      {"the window closes", -1, 4, 0, 0, 3, 4},
      {"paused turns run no pass", 4, 0, 2, 0, 4, 7},
      {"after stops the loop", -1, 0, 0, 3, 3, 3},
      {"closed while paused", -1, 4, 2, 0, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    ClosingWindow window(*game.platform, c.close_at);
    const int frames_before = game.g().shell.frame_counter;
    int turns = 0;
    std::vector<int> asked, done;
    PassLoop loop;
    loop.last = c.last;
    // Skipped turns are not recorded, so matching asked against 1, 2, 3... proves that a skip does
    // not use up a pass number.
    loop.before = [&](int next) {
      ++turns;
      if (c.skip_every > 0 && turns % c.skip_every == 0) return PassStep::skip;
      asked.push_back(next);
      return PassStep::run;
    };
    loop.after = [&](int pass, bool) {
      done.push_back(pass);
      return pass != c.stop_after;
    };
    EXPECT_EQ(run_passes(game.g(), window, loop), c.passes);
    EXPECT_EQ(window.pumps, c.pumps);
    EXPECT_EQ(game.g().shell.frame_counter - frames_before, c.passes);
    std::vector<int> numbered;
    for (int k = 1; k <= c.passes; ++k) numbered.push_back(k);
    EXPECT_EQ(done, numbered);
    EXPECT_EQ(asked, numbered);
  }
}

// The third turn pumps first and only then asks, so stopping ahead of pass 3 gives two passes but
// three pumps.
TEST(PassLoop, BeforeCanStopAheadOfAPass) {
  Game game;
  ClosingWindow window(*game.platform, 0);
  PassLoop loop;
  loop.before = [](int next) { return next == 3 ? PassStep::stop : PassStep::run; };
  EXPECT_EQ(run_passes(game.g(), window, loop), 2);
  EXPECT_EQ(window.pumps, 3);
}
}  // namespace
}  // namespace tamaruke
