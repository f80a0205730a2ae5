/*
 * Turns clock readings into show times on a fixed-rate schedule, kept apart from the previous pass
 * by plan(); wait_until_ns blocks until such a time.
 */
#include "platform/sdl_pacing.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tamaruke {

std::int64_t FramePacer::next_deadline(std::int64_t now_ns) {
  if (!started_) {
    started_ = true;
    base_ns_ = now_ns;
    slot_ = 0;
    return now_ns;
  }
  ++slot_;
  // Multiplying before dividing keeps the remainder: at rate 60, slot 1 lies 16,666,666 ns after
  // the base, slot 3 exactly 50,000,000.
  const std::int64_t deadline = base_ns_ + slot_ * 1'000'000'000 / rate_;
  if (now_ns - deadline > max_lag_ns_) {
    // A stall (window dragged, machine busy): start over from here rather
    // than running a burst of unpaced passes.
    base_ns_ = now_ns;
    slot_ = 0;
    return now_ns;
  }
  return deadline;
}

FramePacer::Plan FramePacer::plan(std::int64_t now_ns) {
  const std::int64_t deadline = next_deadline(now_ns);
  const std::int64_t half = period_ns() / 2;
  std::int64_t at = deadline;
  // At rate 60, a pass shown 12 ms late leaves 4.7 ms to the next slot; this stretches it to 8.3
  // ms.
  if (shown_) at = std::max(at, last_shown_ns_ + half);
  shown_ = true;
  // A show time already past counts as now, so the next gap starts from there.
  last_shown_ns_ = std::max(at, now_ns);
  return {at, now_ns - deadline > half};
}

std::int64_t pacing_clock_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void wait_until_ns(std::int64_t deadline_ns, std::int64_t spin_ns) {
  for (;;) {
    // Measured afresh each round, since a sleep or yield takes an unknown time.
    const std::int64_t left = deadline_ns - pacing_clock_ns();
    if (left <= 0) return;
    if (left > spin_ns)
      std::this_thread::sleep_for(std::chrono::nanoseconds(left - spin_ns));
    else
      std::this_thread::yield();
  }
}

}  // namespace tamaruke
