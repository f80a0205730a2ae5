// Frame pacing on a clock rather than on the display: the game counts every
// speed and timer in passes, so it must run 60 passes per second whatever the
// monitor's refresh rate and whether or not the driver syncs to it.
#pragma once

#include <cstdint>

namespace tamaruke {

class FramePacer {
 public:
  // rate passes per second; a pass that ends more than max_lag_ns behind its
  // slot starts a fresh schedule instead of racing to catch up.
  explicit FramePacer(int rate = 60, std::int64_t max_lag_ns = 4 * 1'000'000'000LL / 60)
      : rate_(rate), max_lag_ns_(max_lag_ns) {}

  // Called once per pass with the current time (ns); returns the time the pass
  // should be shown at. Slots lie exactly 1/rate s apart from the schedule's
  // start, so rounding never accumulates. A result <= now means "no wait".
  std::int64_t next_deadline(std::int64_t now_ns);

  struct Plan {
    std::int64_t show_at;  // wait until then (no wait when <= now)
    // More than half a frame behind the schedule: under vsync, showing this
    // pass would cost a whole refresh, so it is better skipped.
    bool behind;
  };
  // The slot of next_deadline, but never less than half a frame after the
  // previous pass was shown: small slips are made up without a burst of
  // back-to-back passes.
  Plan plan(std::int64_t now_ns);
  void reset() {
    started_ = false;
    shown_ = false;
  }
  std::int64_t period_ns() const { return 1'000'000'000LL / rate_; }

 private:
  int rate_;
  std::int64_t max_lag_ns_;
  bool started_ = false;
  std::int64_t base_ns_ = 0;
  std::int64_t slot_ = 0;
  bool shown_ = false;
  std::int64_t last_shown_ns_ = 0;
};

// Monotonic nanoseconds.
std::int64_t pacing_clock_ns();
// Sleeps most of the way to the deadline, then spins the last stretch (at
// most spin_ns), since a plain sleep can overshoot by a fraction of a
// millisecond.
void wait_until_ns(std::int64_t deadline_ns, std::int64_t spin_ns = 1'000'000);

}  // namespace tamaruke
