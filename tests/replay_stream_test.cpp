// A recording streamed to disk: whatever moment cuts it off, the file holds
// the passes of its last finished flush and plays to there; a recording that
// ends normally is byte for byte the file a recording in memory writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/replay.h"
#include "replay/replay_stream.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::TempDir;

// A made-up session of `passes` passes: runs of input with Z now and then,
// one to three clock readings a pass, a check every 60 passes and two
// leaves, as the recorder gathers them pass by pass.
struct Session {
  Replay r;
  explicit Session() {
    r.seed = 99;
    r.records.best_time_10[3] = 4;
    r.records.progress_digits[1] = 7;
  }
  int ms = 0;
  void pass() {
    const int k = r.passes();
    r.inputs.push_back((k / 7) % 3 == 0 ? 0x04 : (k / 7) % 3 == 1 ? 0x14 | replay_z_held : 0x24);
    for (int i = 0; i < 1 + k % 3; ++i) r.clock.push_back(ms += (k % 5 == 0 ? 17 : 16));
    if ((k + 1) % r.check_every == 0) r.checks.push_back({k + 1, 0x1234567890abcdefull + static_cast<unsigned>(k)});
    if (k + 1 == 200 || k + 1 == 333) r.leaves.push_back(k + 2);  // noted after the pass, for the next one
  }
};

// The replay as it stood after `passes` passes.
Replay prefix(const Replay& full, int passes, std::size_t clock_reads) {
  Replay p = full;
  p.inputs.resize(static_cast<std::size_t>(passes));
  p.clock.resize(clock_reads);
  std::erase_if(p.checks, [&](const ReplayCheck& c) { return c.pass > passes; });
  std::erase_if(p.leaves, [&](int l) { return l > passes; });
  return p;
}

void expect_same(const Replay& a, const Replay& b) {
  EXPECT_EQ(format_replay(a), format_replay(b));
}

TEST(ReplayStream, EndedNormallyTheFileIsTheUsualOne) {
  TempDir dir;
  Session s;
  ReplayStream stream;
  std::string error;
  ASSERT_TRUE(stream.open(dir.file("s.replay"), error)) << error;
  for (int k = 0; k < 400; ++k) {
    s.pass();
    if (k % 37 == 36) {
      ASSERT_TRUE(stream.flush(s.r, error)) << error;
    }
  }
  // Mid-way the file already reads as a replay, cut short.
  Replay mid;
  EXPECT_FALSE(load_replay(dir.file("s.replay"), mid, error));
  EXPECT_NE(error.find("no end line"), std::string::npos) << error;
  ASSERT_TRUE(stream.finish(s.r, error)) << error;
  EXPECT_EQ(read_file(dir.file("s.replay")), format_replay(s.r));
}

// After each flush, the file cut anywhere inside the next flush's lines
// (the lines partly on disk, the count not yet moved) plays exactly the
// passes of the flush before.
TEST(ReplayStream, CutAnywhereItHoldsThePassesOfTheLastFinishedFlush) {
  TempDir dir;
  Session s;
  ReplayStream stream;
  std::string error;
  ASSERT_TRUE(stream.open(dir.file("s.replay"), error)) << error;
  std::string before;
  int passes_before = 0;
  std::size_t clock_before = 0;
  int cuts = 0;
  for (int flush = 0; flush < 14; ++flush) {
    for (int k = 0; k < 29; ++k) s.pass();
    ASSERT_TRUE(stream.flush(s.r, error)) << error;
    const std::string after = read_file(dir.file("s.replay"));
    ASSERT_EQ(stream.passes_on_disk(), s.r.passes());
    if (flush > 0) {
      for (std::size_t n = before.size(); n <= after.size(); n += 3) {
        // The count in the header is still the old one.
        const std::string cut = before + after.substr(before.size(), n - before.size());
        Replay got;
        ASSERT_TRUE(parse_cut_short_replay(cut, got, error)) << "flush " << flush << ", cut at " << n << ": " << error;
        expect_same(got, prefix(s.r, passes_before, clock_before));
        ++cuts;
      }
    }
    // The whole flush on disk, with its count.
    Replay got;
    ASSERT_TRUE(parse_cut_short_replay(after, got, error)) << error;
    expect_same(got, prefix(s.r, s.r.passes(), s.r.clock.size()));
    EXPECT_EQ(got.leaves.empty(), s.r.passes() < 200);
    before = after;
    passes_before = s.r.passes();
    clock_before = s.r.clock.size();
  }
  EXPECT_GT(cuts, 300);
}

TEST(ReplayStream, NotARecordingCutShortStaysAnError) {
  Session s;
  for (int k = 0; k < 120; ++k) s.pass();
  const std::string usual = format_replay(s.r);
  const std::string cases[] = {
      "",
      "tamaruke-replay 1\n",
      usual.substr(0, usual.find("input")),          // no pass at all
      usual.substr(0, usual.find("input")) + "input 5 0x00\n",  // fewer passes than its count
      "tamaruke-replay 9\n" + usual.substr(usual.find('\n') + 1, usual.rfind("end") - usual.find('\n') - 1),
  };
  for (const std::string& text : cases) {
    Replay got;
    std::string error;
    EXPECT_FALSE(parse_cut_short_replay(text, got, error)) << text.substr(0, 60);
    EXPECT_FALSE(error.empty());
  }
  // A whole file is read as it is.
  Replay got;
  std::string error;
  ASSERT_TRUE(parse_cut_short_replay(usual, got, error)) << error;
  expect_same(got, s.r);
}

}  // namespace
}  // namespace tamaruke
