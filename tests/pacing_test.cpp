// Pacing against a fake clock and a fake display, pad bookkeeping, and the
// real game binary starting on nothing at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl_input.h"
#include "platform/sdl_pacing.h"
#include "test_support.h"

namespace tamaruke {
namespace {

constexpr std::int64_t ms = 1'000'000;
constexpr std::int64_t second = 1000 * ms;

// A display refreshing at rate Hz from an odd phase. With vsync a present
// blocks until the next refresh; without, it returns at once.
struct FakeDisplay {
  int rate;
  bool vsync;
  std::int64_t phase = 3'141'592;
  std::int64_t present(std::int64_t now) const {
    if (!vsync) return now + 200'000;  // the copy itself
    const std::int64_t since = now - phase;
    const std::int64_t n = since / (second / rate) + 1;
    return phase + n * second / rate;
  }
};

struct PacedRun {
  std::vector<std::int64_t> starts;  // when each pass began
  int shown = 0;
};

// The game loop of the windowed backend on the fake clock: work, plan, wait,
// present (or skip a late one under vsync). stall_at adds one long stall.
PacedRun run(const FakeDisplay& display, std::int64_t length, std::int64_t stall_at = -1,
             std::int64_t stall = 0) {
  FramePacer pacer;
  PacedRun r;
  std::int64_t now = 10 * ms;
  std::uint32_t jitter = 12345;
  bool stalled = false;
  while (now < length) {
    r.starts.push_back(now);
    jitter = jitter * 1103515245u + 12345u;
    now += 1 * ms + static_cast<std::int64_t>(jitter >> 16) % (4 * ms / 1000) * 1000;  // 1-5 ms of work
    if (stall_at >= 0 && !stalled && r.starts.back() >= stall_at) {
      now += stall;
      stalled = true;
    }
    const FramePacer::Plan plan = pacer.plan(now);
    if (plan.show_at > now) now = plan.show_at;
    if (!(display.vsync && plan.behind)) {
      now = display.present(now);
      ++r.shown;
    }
  }
  return r;
}

TEST(Pacing, SixtyPassesASecondAtAnyRefreshRateWithOrWithoutVsync) {
  for (int rate : {60, 75, 120, 144}) {
    for (bool vsync : {true, false}) {
      const FakeDisplay display{rate, vsync};
      const PacedRun r = run(display, 600 * second);  // ten minutes
      const std::string name = std::to_string(rate) + " Hz, vsync " + (vsync ? "on" : "off");
      EXPECT_NEAR(static_cast<double>(r.starts.size()), 36000.0, 1.0) << name;
      std::int64_t closest = second;
      for (std::size_t i = 60; i < r.starts.size(); ++i)
        closest = std::min(closest, r.starts[i] - r.starts[i - 1]);
      EXPECT_GE(closest, second / 120) << name;  // never two passes within half a frame
      // Most passes reach the screen; under vsync an occasional late one is skipped.
      EXPECT_GE(r.shown, static_cast<int>(r.starts.size()) - 36) << name;
    }
  }
}

TEST(Pacing, ALongStallIsDroppedNotCaughtUp) {
  for (bool vsync : {true, false}) {
    const FakeDisplay display{144, vsync};
    const PacedRun r = run(display, 20 * second, 5 * second, 1 * second);
    std::int64_t closest = second, longest = 0;
    for (std::size_t i = 60; i < r.starts.size(); ++i) {
      closest = std::min(closest, r.starts[i] - r.starts[i - 1]);
      longest = std::max(longest, r.starts[i] - r.starts[i - 1]);
    }
    EXPECT_GE(closest, second / 120) << vsync;
    EXPECT_GE(longest, 1 * second) << vsync;
    // The stalled second is lost, not made up in a burst: 19 s of passes.
    EXPECT_NEAR(static_cast<double>(r.starts.size()), 19 * 60.0, 2.0) << vsync;
  }
}

TEST(Pacing, ASlipOfAFewFramesIsMadeUpAtHalfFrameSpacing) {
  const FakeDisplay display{60, false};
  const PacedRun r = run(display, 10 * second, 3 * second, 50 * ms);
  EXPECT_NEAR(static_cast<double>(r.starts.size()), 600.0, 1.0);  // three frames late, all made up
  for (std::size_t i = 60; i < r.starts.size(); ++i)
    EXPECT_GE(r.starts[i] - r.starts[i - 1], second / 120) << i;
}

using Kind = PadBook::Kind;

TEST(PadBook, ARemovedPadReleasesWhatWasHeld) {
  PadBook book;
  PadState jump;
  jump.buttons = 1u << 0;
  jump.stick_x = 30000;
  book.apply({Kind::added, 7, {}});
  book.apply({Kind::state, 7, jump});
  EXPECT_EQ(pad_mask(book.first()), input_button1 | input_right);
  book.apply({Kind::removed, 7, {}});
  EXPECT_EQ(pad_mask(book.first()), 0);
  // Plugged back in, it starts with nothing held.
  book.apply({Kind::added, 7, {}});
  EXPECT_EQ(pad_mask(book.first()), 0);
}

TEST(PadBook, TheNextPadTakesOverWithItsOwnState) {
  PadBook book;
  PadState a, b;
  a.buttons = 1u << 1;
  b.down = true;
  book.apply({Kind::added, 1, {}});
  book.apply({Kind::added, 2, {}});
  book.apply({Kind::added, 2, {}});  // announced twice (joystick and controller)
  EXPECT_EQ(book.count(), 2);
  book.apply({Kind::state, 1, a});
  book.apply({Kind::state, 2, b});
  EXPECT_EQ(pad_mask(book.first()), input_button2);
  book.apply({Kind::removed, 1, {}});
  EXPECT_EQ(pad_mask(book.first()), input_down);
  book.apply({Kind::state, 9, a});  // a pad never added is ignored
  book.apply({Kind::removed, 9, {}});
  EXPECT_EQ(book.count(), 1);
  EXPECT_EQ(pad_mask(book.first()), input_down);
}

// The game itself on SDL's dummy drivers with an empty data directory and an
// empty user directory: no pictures, sounds, maps or records, still it runs.
TEST(GameBinary, RunsOnNothingAndExitsCleanly) {
  test::TempDir dir;
  ASSERT_TRUE(::system(("mkdir -p " + dir.file("data") + " " + dir.file("user")).c_str()) == 0);
  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TAMARUKE_EXIT_AFTER_PASSES=90 " +
                          std::string(TAMARUKE_GAME) + " --data-dir " + dir.file("data") + " --user-dir " +
                          dir.file("user") + " --window > " + dir.file("out.txt") + " 2>&1";
  const int raw = ::system(cmd.c_str());
  const std::string out = test::read_file(dir.file("out.txt"));
  ASSERT_TRUE(WIFEXITED(raw)) << out;
  EXPECT_EQ(WEXITSTATUS(raw), 0) << out;
  EXPECT_NE(out.find("reading data from " + dir.file("data") + ", user files in " + dir.file("user")),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("missing or unreadable picture files"), std::string::npos) << out;
  // The one line names every file it stands for, where it was looked for.
  for (const char* name : {"map.bmp", "map4.bmp", "mado.bmp", "cursor18.wav", "takenoko16.wav"})
    EXPECT_NE(out.find(" " + dir.file("data/") + name), std::string::npos) << name << ": " << out;
  // One line per kind of missing thing, not one per file or per frame.
  std::size_t lines = 0;
  for (char c : out) lines += c == '\n';
  EXPECT_LE(lines, 6u) << out;
  EXPECT_TRUE(test::file_exists(dir.file("user/settings.txt")));
  EXPECT_FALSE(test::file_exists(dir.file("data/settings.txt")));
}

}  // namespace
}  // namespace tamaruke
