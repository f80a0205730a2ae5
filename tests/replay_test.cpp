/*
 * Checks that a recorded run of the game can be written as text, read back and played again to the
 * same state. Half of the tests work on the text alone: they format a small hand-made replay,
 * damage one line or many bytes, and look at the error. The others record a run through a recorder
 * wrapped around a platform, then play the result on a fresh platform and a fresh state and
 * compare hashes, clock seconds or whole states. Stage and record files are read from the working
 * directory, so those tests make a temporary directory and fill it before start-up. The last tests
 * run the command-line programs and the SDL backend with dummy drivers.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "flow/flow.h"
#include "platform/headless_platform.h"
#include "platform/sdl_platform.h"
#include "records/records.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "test_support.h"
#include "tools/sim.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::run_sim_binary;
using test::SimRun;
using test::MapBuilder;
using test::read_file;
using test::TempDir;
using test::write_file;

std::string fixture(const std::string& name) { return read_file(std::string(TAMARUKE_FIXTURES) + "/" + name); }

// The development stage as stages 1 and 8, in the working directory.
void write_dev_stage() {
  // Relative names: the caller needs a TempDir in place first, since these land in whatever
  // directory is current.
  write_file("moji0.txt", fixture("dev-stage/moji0.txt"));
  write_file("moji7.txt", fixture("dev-stage/moji7.txt"));
}

// Right with jumps now and then, a pause, then left: enough to move, fight and read the clock.
std::vector<int> scripted_input(int passes) {
  std::vector<int> masks;
  for (int k = 0; k < passes; ++k) {
    // With 600 passes this gives right for k 0 to 299, nothing for 300 to 399 and left for 400 to
    // 599.
    int m = k < passes / 2 ? input_right : k < passes * 2 / 3 ? 0 : input_left;
    // Button 1 is held for the first 12 of every 45 passes; button 2 goes down for single passes,
    // at k = 5, 75, 145 and so on.
    if (k % 45 < 12) m |= input_button1;
    if (k % 70 == 5) m |= input_button2;
    masks.push_back(m);
  }
  return masks;
}

// Wraps a platform with a clock that runs `scale` times faster than the
// passes, as on a machine too slow to keep up.
class SlowMachine final : public ForwardingPlatform {
 public:
  SlowMachine(Platform& in, int scale) : ForwardingPlatform(in), scale_(scale) {}
  // An inner reading of 100 at scale 3 becomes 12645. The added constant cancels out when two
  // readings are subtracted, so only the scale changes how much time a run sees, while the
  // readings stored in the replay still start away from the inner clock's own.
  int now_ms() override { return in_.now_ms() * scale_ + 12345; }

 private:
  int scale_;
};

// The hash is the quick comparison; the full state is kept beside it so a test can compare bytes
// or look at single fields after the recording platform is gone.
struct Recording {
  Replay replay;
  std::uint64_t final_hash = 0;
  std::unique_ptr<GameState> state;
};

// Records a run on the headless backend, from a fresh start-up.
Recording record_headless(int stage, std::uint64_t seed, std::vector<int> input, int clock_scale = 1) {
  HeadlessOptions ho;
  // Counted before the move below, after which the vector's size can no longer be relied on.
  const int passes = static_cast<int>(input.size());
  ho.input = std::move(input);
  HeadlessPlatform hp(std::move(ho));
  SlowMachine slow(hp, clock_scale);
  // The recorder is the outermost layer, so the clock readings it notes are the scaled ones the
  // game received.
  ReplayRecorder rec(slow, stage, seed);
  Recording out;
  out.state = std::make_unique<GameState>();
  GameState& g = *out.state;
  // The state gets the same seed that the recorder was given, and gets it before start-up; with
  // two different seeds the playback would leave the recorded path.
  seed_random(g.rng, seed);
  EXPECT_EQ(startup(g, rec), 0);
  rec.started(g);
  // Stage 0 stands for a whole session, which stays where start-up left it instead of jumping into
  // a stage.
  if (stage > 0) enter_stage_directly(g, stage);
  PassLoop loop;
  loop.last = passes;
  // The loop runs on the recorder, but the scripted input belongs to the headless platform
  // underneath, so that one is told the pass number directly.
  loop.before = [&hp](int k) {
    hp.begin_pass(k);
    return PassStep::run;
  };
  // Called after each pass, so the recorder closes a pass on the state that the pass produced.
  loop.after = [&](int, bool) {
    rec.end_pass(g);
    return true;
  };
  run_passes(g, rec, loop);
  out.replay = rec.finish(g);
  out.final_hash = state_hash(g);
  return out;
}

// The platform gets no input script, so the buttons can come only from the replay. The callback
// moves the headless platform to each pass as the recording loop did. Callers hand in a newly made
// state, because leftovers from an earlier run would change the hashes.
ReplayOutcome play_headless(const Replay& r, GameState& g) {
  HeadlessPlatform hp(HeadlessOptions{});
  return play_replay(r, hp, g, false, [&hp](int k) { hp.begin_pass(k); });
}

Replay sample_replay() {
  Replay r;
  r.stage = 8;
  // The largest 64-bit value, to show that the seed is not squeezed through a signed or narrower
  // type.
  r.seed = 18446744073709551615ull;
  r.check_every = 30;
  r.records.progress_digits[1] = 7;
  r.records.best_kills_10[36] = 9;
  r.inputs = {0, 0, 0, 4, 4, 0x14, 0x114, 0x1FF, 0};
  // Holds a repeated reading, a step backwards and both ends of the int range. The lowest int is
  // written as a subtraction because 2147483648 does not fit an int literal.
  r.clock = {100, 116, 133, 150, 150, -5, 2147483647, -2147483647 - 1, 0};
  // The passes 3 and 9 do not follow the check interval of 30; the reader wants them in rising
  // order and within the nine passes.
  r.checks = {{3, 0x0123456789abcdefull}, {9, 0xffffffffffffffffull}};
  return r;
}

void expect_same(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.game, b.game);
  EXPECT_EQ(a.stage, b.stage);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.check_every, b.check_every);
  // Compares the raw bytes of the records, so a digit table added to the struct later is covered
  // without a change here.
  EXPECT_EQ(std::memcmp(&a.records, &b.records, sizeof(RecordsState)), 0);
  EXPECT_EQ(a.inputs, b.inputs);
  EXPECT_EQ(a.clock, b.clock);
  // Stops this helper before the loop could index past the shorter list. It leaves only the
  // helper, so the calling test goes on.
  ASSERT_EQ(a.checks.size(), b.checks.size());
  for (size_t i = 0; i < a.checks.size(); ++i) {
    EXPECT_EQ(a.checks[i].pass, b.checks[i].pass);
    EXPECT_EQ(a.checks[i].hash, b.checks[i].hash);
  }
}

TEST(ReplayFormat, WritesAndReadsBackEveryField) {
  const Replay r = sample_replay();
  const std::string text = format_replay(r);
  Replay back;
  std::string error;
  ASSERT_TRUE(parse_replay(text, back, error)) << error << "\n" << text;
  expect_same(r, back);
  // Runs of equal input share a line, equal clock steps a token.
  EXPECT_NE(text.find("input 3 0x00\n"), std::string::npos) << text;
  // The first reading is written whole and the rest as differences: 116 - 100 = 16, then 133 - 116
  // and 150 - 133 are both 17 and fold into 17*2, and 150 - 150 gives 0.
  EXPECT_NE(text.find("clock 100 16 17*2 0 "), std::string::npos) << text;

  // A default replay has stage 0 and is written as a session. It needs at least one input, because
  // a pass count of 0 is refused on reading.
  Replay session;
  session.inputs = {1};
  ASSERT_TRUE(parse_replay(format_replay(session), back, error)) << error;
  EXPECT_EQ(back.stage, 0);
  EXPECT_NE(format_replay(session).find("start session\n"), std::string::npos);
}

// A valid file with one line replaced.
std::string with_line(const std::string& text, int line, const std::string& replacement) {
  // Lines count from 1, as in the error messages. A number past the end changes nothing, and every
  // line comes out with a newline even if the last one had none.
  std::istringstream in(text);
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) out += (n == line ? replacement : l) + "\n";
  return out;
}

TEST(ReplayFormat, BadFilesNameTheLine) {
  const std::string good = format_replay(sample_replay());
  // Lines of sample_replay(): 1 magic, 2 game, 3 start, 4 seed, 5 check-every,
  // 6 passes, 7-14 records, 15-20 input, 21 clock, 22-23 check, 24 end.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "not a replay file"},
      {"hello\n", "line 1: not a replay file"},
      {with_line(good, 1, "tamaruke-replay 3"), "line 1: unknown replay format version 3"},
      {with_line(good, 1, "tamaruke-replay x"), "line 1: unknown replay format version"},
      {with_line(good, 3, "start stage 17"), "line 3:"},
      {with_line(good, 3, "start stage 16"), "line 3: expected: start session | start stage 1..15"},
      {with_line(good, 3, "start stage 0"), "line 3:"},
      {with_line(good, 3, "start stage -1"), "line 3:"},
      {with_line(good, 3, "start everything"), "line 3:"},
      {with_line(good, 4, "seed 18446744073709551616"), "line 4:"},
      {with_line(good, 4, "seed -1"), "line 4:"},
      {with_line(good, 5, "check-every 0"), "line 5:"},
      {with_line(good, 6, "passes 0"), "line 6:"},
      {with_line(good, 6, "passes 99999999999"), "line 6:"},
      {with_line(good, 6, "passes 8"), "line 20: more input than the 8 passes"},
      {with_line(good, 6, "passes 10"), "line 24: input for 9 of 10 passes"},
      {with_line(good, 7, "records progress 123"), "line 7:"},
      {with_line(good, 8, "records life " + std::string(37, '0')), "line 8:"},
      {with_line(good, 9, "records life " + std::string(36, '0') + "x"), "line 9: not a digit"},
      {with_line(good, 15, "input 3 0x200"), "line 15:"},
      {with_line(good, 15, "input 0 0x00"), "line 15:"},
      {with_line(good, 15, "input -3 0x00"), "line 15:"},
      {with_line(good, 15, "input 3"), "line 15:"},
      {with_line(good, 21, "clock 5*0"), "line 21: bad clock repeat"},
      {with_line(good, 21, "clock 2147483648"), "line 21: clock reading out of range"},
      {with_line(good, 21, "clock 1 9223372036854775807"), "line 21: clock reading out of range"},
      {with_line(good, 21, "clock -1 -9223372036854775808"), "line 21: clock reading out of range"},
      {with_line(good, 21, "clock 2147483647 4294967296"), "line 21: clock reading out of range"},
      {with_line(good, 21, "clock 1 9223372036854775807*2"), "line 21: clock reading out of range"},
      {with_line(good, 21, "clock 9223372036854775808"), "line 21: bad clock reading"},
      {with_line(good, 21, "clock 1*1000"), "line 21: more clock readings"},
      {with_line(good, 21, "clock abc"), "line 21: bad clock reading"},
      {with_line(good, 22, "check 3 0123"), "line 22:"},
      {with_line(good, 22, "check 10 0123456789abcdef"), "line 22:"},
      {with_line(good, 23, "check 3 ffffffffffffffff"), "line 23: checks out of order"},
      {with_line(good, 23, "jump 4"), "line 23: unknown line"},
      {with_line(good, 23, "leave 0"), "line 23: expected: leave PASS"},
      {with_line(good, 23, "leave 10"), "line 23: expected: leave PASS (1..9)"},
      {with_line(good, 23, "leave"), "line 23: expected: leave PASS"},
      {with_line(with_line(good, 22, "leave 5"), 23, "leave 5"), "line 23: leave lines out of order"},
      {with_line(good, 23, "check 9 ffffffff\tffffffff"), "line 23: unexpected character"},
      {with_line(good, 23, std::string(5000, ' ')), "line 23: line too long"},
      {good.substr(0, good.rfind("end")), "file ends early"},
      {good + "input 1 0x00\n", "line 25: text after the end line"},
  };
  for (const Case& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(parse_replay(c.text, r, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
  }
}

// The clock is an int: a file may swing it from one end of the range to the
// other in one step, and the sum of the steps is checked before it can leave
// that range.
TEST(ReplayFormat, ClockStepsSpanTheWholeIntRangeAndNoFurther) {
  const std::string good = format_replay(sample_replay());
  Replay r;
  std::string error;
  // 2147483647 - 4294967295 is -2147483648, the lowest int, and adding 4294967295 returns to the
  // highest. In the second text the last step is one larger and would land on 2147483648, one past
  // the range.
  ASSERT_TRUE(parse_replay(with_line(good, 21, "clock 2147483647 -4294967295 4294967295"), r, error)) << error;
  EXPECT_EQ(r.clock, (std::vector<int>{2147483647, -2147483648, 2147483647}));
  EXPECT_FALSE(parse_replay(with_line(good, 21, "clock 2147483647 -4294967295 4294967296"), r, error));
  EXPECT_NE(error.find("line 21: clock reading out of range"), std::string::npos) << error;
}

// A day of play with a change of input every third pass (as often as a
// person can), a jittery clock and a check every third pass: well past what
// a fixed cap on the file would allow, read from disk in one go.
TEST(ReplayFormat, ADayOfPlayReadsFromDisk) {
  Replay day;
  day.stage = 0;
  day.check_every = 3;
  // A fixed seed, and a generator whose sequence the C++ standard defines, so the file is the same
  // on each run.
  std::mt19937 rng(24);
  day.inputs.reserve(static_cast<size_t>(replay_max_passes));
  int clock = 0;
  for (int pass = 1; pass <= replay_max_passes; ++pass) {
    // Passes 1 to 3 get 0x110, 4 to 6 get 0x24, and so on, so no input run is longer than three
    // passes.
    day.inputs.push_back(static_cast<int>((pass - 1) / 3 % 2 ? 0x24 : 0x110));
    // Steps of 15 to 18 ms in random order seldom repeat, which keeps the clock from folding into
    // short repeat tokens and the file large.
    clock += 15 + static_cast<int>(rng() % 4);
    day.clock.push_back(clock);
    if (pass % day.check_every == 0) day.checks.push_back({pass, rng() * 0x9E3779B97F4A7C15ull});
  }
  TempDir dir;
  std::string error;
  ASSERT_TRUE(save_replay(dir.file("day.replay"), day, error)) << error;
  struct stat st;
  ASSERT_EQ(::stat(dir.file("day.replay").c_str(), &st), 0);
  // 64 MiB. Without this bound a more compact format could shrink the file until the test no
  // longer showed that large ones load.
  EXPECT_GT(st.st_size, 64ll << 20);
  Replay back;
  ASSERT_TRUE(load_replay(dir.file("day.replay"), back, error)) << error;
  EXPECT_EQ(back.passes(), replay_max_passes);
  EXPECT_EQ(back.inputs, day.inputs);
  EXPECT_EQ(back.clock, day.clock);
  ASSERT_EQ(back.checks.size(), day.checks.size());
  EXPECT_EQ(back.checks.back().hash, day.checks.back().hash);
}

// The file may only be as long as its passes can fill: junk after a small
// header is stopped once it is past that, not read to the end of the disk.
TEST(ReplayFormat, AFileLongerThanItsPassesCanFillIsRefused) {
  const std::string good = format_replay(sample_replay());
  // The size limit grows with the pass count the file itself states, nine here.
  const std::size_t allowed = replay_max_header_bytes + 9 * replay_max_bytes_per_pass;
  std::string padded = good;
  // The newlines alone use up the whole allowance, so with the real lines added the text is over
  // it. They go in before the end line, since text after that line is refused for another reason.
  padded.insert(padded.rfind("end"), std::string(allowed, '\n'));
  Replay r;
  std::string error;
  EXPECT_FALSE(parse_replay(padded, r, error));
  EXPECT_NE(error.find("file too large for its passes"), std::string::npos) << error;
  TempDir dir;
  write_file(dir.file("padded.replay"), padded);
  EXPECT_FALSE(load_replay(dir.file("padded.replay"), r, error));
  EXPECT_NE(error.find("padded.replay: line"), std::string::npos) << error;
}

TEST(ReplayFormat, LeaveLinesRoundTripAndOnlyThenTheFormatSaysTwo) {
  Replay r = sample_replay();
  const std::string plain = format_replay(r);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with that line.
  EXPECT_EQ(plain.rfind("tamaruke-replay 1\n", 0), 0u);
  EXPECT_EQ(plain.find("leave"), std::string::npos);
  r.leaves = {3, 7};
  const std::string text = format_replay(r);
  EXPECT_EQ(text.rfind("tamaruke-replay 2\n", 0), 0u);
  // Leave lines come last, directly before the end line.
  EXPECT_NE(text.find("leave 3\nleave 7\nend\n"), std::string::npos) << text;
  Replay back;
  std::string error;
  ASSERT_TRUE(parse_replay(text, back, error)) << error;
  EXPECT_EQ(back.leaves, r.leaves);
  EXPECT_EQ(format_replay(back), text);
}

TEST(ReplayFormat, FilesOfTheEarlierGameVersionReadAsTheyAre) {
  // Every file made before the version had three parts says "game 1.1".
  std::string text = format_replay(sample_replay());
  const size_t at = text.find("game " + std::string(game_version) + "\n");
  ASSERT_NE(at, std::string::npos) << text;
  // Pins the current version, so raising it fails here and brings whoever does it to this test.
  EXPECT_EQ(std::string(game_version), "1.1.0");
  // The 5 is the length of "game " with its space; the newline after the version is left in place.
  text.replace(at, 5 + std::string(game_version).size(), "game 1.1");
  Replay r;
  std::string error;
  ASSERT_TRUE(parse_replay(text, r, error)) << error;
  // The version read from the file is kept as it stands, not replaced by the running one, which is
  // what lets the next check compare whole texts.
  EXPECT_EQ(r.game, "1.1");
  EXPECT_EQ(format_replay(r), text);  // and written back byte for byte
}

TEST(ReplayFormat, FileErrorsNameTheFile) {
  TempDir dir;
  Replay r;
  std::string error;
  EXPECT_FALSE(load_replay(dir.file("none.txt"), r, error));
  EXPECT_NE(error.find("none.txt: cannot read"), std::string::npos) << error;
  write_file("bad.txt", "tamaruke-replay 1\ngame 1.1\nstart nowhere\n");
  EXPECT_FALSE(load_replay("bad.txt", r, error));
  EXPECT_EQ(error.rfind("bad.txt: line 3:", 0), 0u) << error;
  EXPECT_FALSE(load_replay(dir.path(), r, error));  // a directory
}

TEST(ReplayFuzz, TruncatedAndMangledFilesFailCleanly) {
  const std::string good = format_replay(sample_replay());
  Replay r;
  std::string error;
  // Every cut short of the final line fails; only the missing last newline is harmless.
  for (size_t n = 0; n + 1 < good.size(); ++n) {
    EXPECT_FALSE(parse_replay(good.substr(0, n), r, error)) << "cut at " << n;
    EXPECT_FALSE(error.empty());
  }
  // Dropping just the final newline still leaves a complete end line, so this text is accepted.
  ASSERT_TRUE(parse_replay(good.substr(0, good.size() - 1), r, error)) << error;

  std::mt19937 rng(20261215);
  // Characters the format itself uses, so that many damaged texts still look like numbers and
  // tokens and reach the deeper checks.
  const std::string alphabet = "0123456789abcdefx* -\n\t#+\r";
  int failed = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + rng() % 8); break;
        default: text.insert(at, 1, static_cast<char>(rng() % 256)); break;
      }
      // An erase can empty the text, and the next edit would then take a remainder by zero.
      if (text.empty()) text = "x";
    }
    if (!parse_replay(text, r, error)) {
      ++failed;
      EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
      continue;
    }
    // Whatever parses must stay within bounds and write back to a file that parses the same.
    EXPECT_EQ(static_cast<int>(r.inputs.size()), r.passes());
    for (int m : r.inputs) EXPECT_TRUE(m >= 0 && m <= replay_max_input);
    EXPECT_LE(r.clock.size(), r.inputs.size() * replay_max_clock_reads_per_pass);
    Replay again;
    // The edits may leave odd but valid spellings, so the formatted text need not equal the
    // damaged one; the comparison is between the two parsed replays.
    ASSERT_TRUE(parse_replay(format_replay(r), again, error)) << error;
    expect_same(r, again);
  }
  // Makes sure that the edits do real damage; if nearly all texts still parsed, the loop would say
  // little about errors.
  EXPECT_GT(failed, 1000);
  for (int i = 0; i < 2000; ++i) {
    std::string noise(rng() % 300, '\0');
    for (char& c : noise) c = static_cast<char>(rng() % 256);
    // Every second round starts with a valid first line, so the noise is also met by the code that
    // reads the lines after it.
    if (i % 2) noise = "tamaruke-replay 1\n" + noise;
    EXPECT_FALSE(parse_replay(noise, r, error));
  }
}

TEST(ReplayRun, HeadlessRoundTripGivesTheSameState) {
  TempDir dir;
  write_dev_stage();
  for (int stage : {1, 8}) {
    Recording rec = record_headless(stage, 99 + stage, scripted_input(600));
    // One check every 60 passes, so 600 passes give 10.
    ASSERT_EQ(rec.replay.checks.size(), 10u);
    EXPECT_GT(rec.replay.clock.size(), 500u);  // the stage clock is read every pass
    // Through the file, as a real replay would go.
    Replay back;
    std::string error;
    ASSERT_TRUE(parse_replay(format_replay(rec.replay), back, error)) << error;
    auto g = std::make_unique<GameState>();
    const ReplayOutcome out = play_headless(back, *g);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.passes, 600);
    EXPECT_EQ(out.hash, rec.final_hash);
    // Stricter than the hash: every byte must match, so a value that differs from run to run, such
    // as an address stored in the state, would fail here.
    EXPECT_EQ(std::memcmp(g.get(), rec.state.get(), sizeof(GameState)), 0);
    EXPECT_EQ(out.stage, stage);
    // Guards against two runs that agree only because nothing happened in them.
    EXPECT_NE(rec.state->player.player_x, 0);
  }
}

TEST(ReplayRun, ClockReadingsReplayOnAFastVirtualClock) {
  TempDir dir;
  write_dev_stage();
  // Recorded where three times as much time passed as passes suggest.
  Recording slow = record_headless(1, 5, scripted_input(900), 3);
  Recording normal = record_headless(1, 5, scripted_input(900), 1);
  // With 0 seconds the next comparison would hold whatever the clock did, so some time must have
  // passed first.
  ASSERT_GT(normal.state->effects.stage_seconds, 2);
  EXPECT_EQ(slow.state->effects.stage_seconds, 3 * normal.state->effects.stage_seconds);
  auto g = std::make_unique<GameState>();
  const ReplayOutcome out = play_headless(slow.replay, *g);
  ASSERT_TRUE(out.ok) << out.error;
  // The playback platform has no scaled clock around it, so the tripled seconds can come only from
  // the recorded readings.
  EXPECT_EQ(out.stage_seconds, slow.state->effects.stage_seconds);
  EXPECT_EQ(out.hash, slow.final_hash);
}

TEST(ReplayRun, EditedReplaysStopAtTheFirstMismatch) {
  TempDir dir;
  write_dev_stage();
  const Recording rec = record_headless(1, 7, scripted_input(600));
  // The lambdas capture nothing, so they convert to plain function pointers. Index 129 is pass
  // 130, and there the flip turns button 1 on and right off; checks fall on 60, 120 and 180, so
  // 180 is the first to notice. Likewise checks[3] is the fourth check, at pass 240.
  struct Case {
    const char* what;
    void (*edit)(Replay&);
    const char* message;
  } cases[] = {
      {"a jump at pass 130", [](Replay& r) { r.inputs[129] ^= input_button1 | input_right; },
       "out of step at pass 180: state hash"},
      {"a different seed", [](Replay& r) { r.seed += 1; }, "out of step at pass 60:"},
      {"a changed check", [](Replay& r) { r.checks[3].hash ^= 1; }, "out of step at pass 240:"},
      {"clock readings missing", [](Replay& r) { r.clock.resize(300); },
       "the run reads the clock more often than recorded"},
      {"clock readings to spare", [](Replay& r) { r.clock.push_back(r.clock.back()); }, "clock readings left unread"},
      {"a slower clock from pass 100", [](Replay& r) { for (size_t i = 100; i < r.clock.size(); ++i) r.clock[i] *= 2; },
       "out of step at pass"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so the edits do not add up.
    Replay edited = rec.replay;
    c.edit(edited);
    auto g = std::make_unique<GameState>();
    const ReplayOutcome out = play_headless(edited, *g);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_NE(out.error.find(c.message), std::string::npos) << c.what << ": " << out.error;
  }
  // The unedited replay plays through.
  auto g = std::make_unique<GameState>();
  // Shows that the failures above come from the edits and not from the recording.
  EXPECT_TRUE(play_headless(rec.replay, *g).ok);
}

TEST(ReplayRun, PlaybackTakesRecordsFromTheFileAndWritesNone) {
  TempDir dir;
  // A stage the player clears by standing still: the recording writes records.
  MapBuilder().fill(100, 0, 119, 599, '1').put(90, 32, 'o').put(99, 25, 'p').write(2);
  // The second digit is the one that arrives as progress_digits[1], 5 here.
  write_file("system.txt", "05" + std::string(28, '0'));
  const Recording rec = record_headless(2, 3, std::vector<int>(400, 0));
  ASSERT_EQ(rec.replay.records.progress_digits[1], 5);
  ASSERT_TRUE(file_exists("system3.txt"));  // the clear did write records
  EXPECT_EQ(rec.state->player.player_state, player_goal);

  // Elsewhere, with other record files: the replay's records rule, and none change.
  TempDir other;
  // The replay carries records, input and clock but no map, so the same stage has to be built
  // again in the new directory.
  MapBuilder().fill(100, 0, 119, 599, '1').put(90, 32, 'o').put(99, 25, 'p').write(2);
  // A 9 where the recording had 5: if playback read this file, the state and its hash would come
  // out different.
  write_file("system.txt", "09" + std::string(28, '0'));
  auto g = std::make_unique<GameState>();
  const ReplayOutcome out = play_headless(rec.replay, *g);
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.hash, rec.final_hash);
  EXPECT_TRUE(out.cleared);
  EXPECT_EQ(g->records.progress_digits[1], rec.state->records.progress_digits[1]);
  EXPECT_EQ(read_file("system.txt"), "09" + std::string(28, '0'));
  // The recording created this file on clearing the stage; playback clears the stage too and must
  // leave no such file.
  EXPECT_FALSE(file_exists("system3.txt"));
  EXPECT_FALSE(replay_records_active());  // the files rule again afterwards
}

// The runner as a program.
SimRun sim(const std::string& args) { return run_sim_binary(args); }

TEST(ReplaySim, RecordsAndReplaysWithOneJsonLine) {
  TempDir dir;
  write_dev_stage();
  std::string script;
  for (int m : scripted_input(300)) script += std::to_string(m) + "\n";
  write_file("input.txt", script);
  const SimRun rec = sim("--dir " + dir.path() + " --stage 1 --seed 11 --frames 300 --input input.txt --record " +
                         dir.file("run.txt") + " --watch player_x");
  ASSERT_EQ(rec.status, 0) << rec.out;
  const SimRun play = sim("--dir " + dir.path() + " --replay " + dir.file("run.txt"));
  ASSERT_EQ(play.status, 0) << play.out;
  const std::string last_x = rec.out.substr(rec.out.rfind("\"player_x\":") + 11);
  EXPECT_NE(play.out.find("{\"stage\":1,\"cleared\":false,"), std::string::npos) << play.out;
  EXPECT_NE(play.out.find("\"passes\":300,\"hash\":\""), std::string::npos) << play.out;
  EXPECT_EQ(std::count(play.out.begin(), play.out.end(), '\n'), 1);
  Replay r;
  std::string error;
  ASSERT_TRUE(load_replay(dir.file("run.txt"), r, error)) << error;
  char hash[32];
  // The last check falls on pass 300, which is also the last pass, so its hash must equal the
  // final one the program prints. %016llx keeps leading zeros.
  std::snprintf(hash, sizeof hash, "\"hash\":\"%016llx\"", static_cast<unsigned long long>(r.checks.back().hash));
  EXPECT_NE(play.out.find(hash), std::string::npos) << play.out;
  EXPECT_EQ(r.seed, 11u);
  EXPECT_EQ(r.stage, 1);

  // Watching a replay prints the fields pass by pass, as the recording run did.
  const SimRun watched = sim("--dir " + dir.path() + " --replay " + dir.file("run.txt") + " --watch player_x");
  ASSERT_EQ(watched.status, 0) << watched.out;
  // 300 lines of watched fields and the one result line.
  EXPECT_EQ(std::count(watched.out.begin(), watched.out.end(), '\n'), 301);
  EXPECT_EQ(watched.out.substr(0, watched.out.find("{\"stage\"")), rec.out);

  struct Bad {
    std::string args, message;
    int status;
  } bad[] = {
      {"--replay " + dir.file("none.txt"), dir.file("none.txt") + ": cannot read", 2},
      {"--replay run.txt --stage 2", "drop --stage", 2},
      {"--replay run.txt --seed 2", "drop --seed", 2},
      {"--stage 1 --record x.txt --set life=3", "--record cannot keep --set", 2},
  };
  for (const Bad& b : bad) {
    const SimRun s = sim(b.args);
    EXPECT_EQ(s.status, b.status) << b.args;
    EXPECT_NE(s.out.find(b.message), std::string::npos) << s.out;
  }
  // An edited file: the message names the file and the pass.
  std::string text = read_file("run.txt");
  const size_t at = text.find("input ");
  text.replace(at, text.find('\n', at) - at, "input 1 0x01\ninput 0 0x00");
  write_file("edited.txt", text);
  const SimRun e = sim("--dir " + dir.path() + " --replay edited.txt");
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.out.find("edited.txt: line 16:"), std::string::npos) << e.out;
}

TEST(ReplayGame, TheWindowGameRejectsABadReplayBeforeOpeningAWindow) {
  TempDir dir;
  std::string game = TAMARUKE_SIM;
  // Expects the game program in the same directory as the runner.
  game = game.substr(0, game.rfind('/')) + "/tamaruke";
  write_file("cut.txt", format_replay(sample_replay()).substr(0, 200));
  struct Case {
    std::string args, message;
    int status;
  } cases[] = {
      {"--replay cut.txt", "tamaruke: cut.txt: line ", 2},
      {"--replay none.txt", "tamaruke: none.txt: cannot read", 2},
      {"--replay", "Try 'tamaruke --help'", 2},
      {"--play x", "unrecognised option '--play'", 2},
  };
  for (const Case& c : cases) {
    // The error text goes to the error stream, and popen hands over only standard output, so the
    // two are joined.
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game + " " + c.args + " 2>&1";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int raw = ::pclose(p);
    // A program ended by a signal has no exit status; -1 then fails the comparison, as each case
    // expects 2.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status) << c.args;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
  }
}

// Must exist before an SDL platform is made, because SDL picks its drivers when it starts them.
// Override priority wins over environment variables, and the destructor puts the hints back so
// later tests are not affected.
class DummyDrivers {
 public:
  DummyDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  ~DummyDrivers() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
};

TEST(ReplayWindow, AWindowRecordingPlaysTheSameHeadlessAndInTheWindow) {
  TempDir dir;
  write_dev_stage();
  DummyDrivers drivers;
  // The window game's own loop, cut short: real clock, real pacing.
  Replay made;
  std::uint64_t window_hash = 0;
  int window_seconds = -1;
  {
    auto sdl = make_sdl_platform();
    ReplayRecorder rec(*sdl, 1, 4242);
    auto g = std::make_unique<GameState>();
    seed_random(g->rng, 4242);
    ASSERT_EQ(startup(*g, rec), 0);
    rec.started(*g);
    enter_stage_directly(*g, 1);
    PassLoop loop;
    // Pass 60 is the only check inside 90 passes; the comparison of final hashes further down
    // covers the passes after it.
    loop.last = 90;
    loop.after = [&](int, bool) {
      rec.end_pass(*g);
      return true;
    };
    EXPECT_EQ(run_passes(*g, rec, loop), 90);
    made = rec.finish(*g);
    // Hash and seconds are copied out here because the state is destroyed at the end of this
    // block.
    window_hash = state_hash(*g);
    window_seconds = g->effects.stage_seconds;
    // Sounds are released before the platform shuts down, and both happen while the wrapped SDL
    // platform still exists. The block then closes, so this platform is gone before the second one
    // is made.
    rec.release_sounds();
    rec.platform_shutdown();
  }
  ASSERT_EQ(made.passes(), 90);
  auto h = std::make_unique<GameState>();
  const ReplayOutcome headless = play_headless(made, *h);
  ASSERT_TRUE(headless.ok) << headless.error;
  EXPECT_EQ(headless.hash, window_hash);
  // The seconds came from the real clock during recording, so they match only if playback uses the
  // stored readings.
  EXPECT_EQ(headless.stage_seconds, window_seconds);

  auto sdl = make_sdl_platform();
  auto w = std::make_unique<GameState>();
  // No pass callback here, unlike the headless playback, which has to move its platform on by
  // hand.
  const ReplayOutcome watched = play_replay(made, *sdl, *w, true);
  ASSERT_TRUE(watched.ok) << watched.error;
  EXPECT_EQ(watched.passes, 90);
  EXPECT_EQ(watched.hash, window_hash);
}

}  // namespace
}  // namespace tamaruke
