/*
 * Walks a list of inputs, one per pass, and reports the first place where they change faster than
 * the given limits allow. Work is done only on passes whose low eight bits differ from the pass
 * before. Each such change is tested for the hold time of the input it ends, then for the number
 * of changes, then for fire and jump presses, and the first test that fails ends the walk.
 */
#include "replay/input_limits.h"

#include <cstdio>
#include <deque>

#include "core/platform.h"

namespace tamaruke {

namespace {

constexpr int fire_bits = input_button2 | input_button4;
constexpr int jump_bits = input_button1 | input_button3;

std::string hex(int mask) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%02x", mask);
  return buf;
}

// Counts events inside a sliding window of passes.
class Window {
 public:
  explicit Window(int length) : length_(length) {}
  int add(int pass) {
    // Pushed before old events are dropped: with a length of 1 or more the new one stays, so
    // front() never meets an empty deque. With length 60, an event at pass 1 still counts at pass
    // 60 and is gone at 61.
    events_.push_back(pass);
    while (events_.front() <= pass - length_) events_.pop_front();
    return static_cast<int>(events_.size());
  }

 private:
  int length_;
  std::deque<int> events_;
};

}  // namespace

LimitBreak check_person_limits(const std::vector<int>& inputs, const PersonLimits& lim) {
  LimitBreak out;
  Window fire(60), jump(60), changes(lim.change_window);
  int previous = 0, run_start = 0;  // pass 0: the nothing-held before the run
  const int n = static_cast<int>(inputs.size());
  for (int pass = 1; pass <= n; ++pass) {
    const int mask = inputs[static_cast<size_t>(pass - 1)] & 0xFF;
    if (mask == previous) continue;
    // The input held since run_start ends here: was it held long enough?
    // (The nothing-held before the first pass has been held for ever.)
    if (run_start > 0 && pass - run_start < lim.min_hold) {
      // Blames the pass where the short input began: changes at 10 and 12 with min_hold 3 report
      // pass 10, held for 2.
      out.pass = run_start;
      const int held = pass - run_start;
      out.what = "input " + hex(previous) + " held for " + std::to_string(held) + (held == 1 ? " pass" : " passes") +
                 " (at least " + std::to_string(lim.min_hold) + ")";
      return out;
    }
    if (changes.add(pass) > lim.changes) {
      out.pass = pass;
      out.what = "more than " + std::to_string(lim.changes) + " input changes in " +
                 std::to_string(lim.change_window) + " passes";
      return out;
    }
    if ((mask & fire_bits) && !(previous & fire_bits) && fire.add(pass) > lim.fire_presses) {
      out.pass = pass;
      out.what = "fire pressed more than " + std::to_string(lim.fire_presses) + " times in one second";
      return out;
    }
    if ((mask & jump_bits) && !(previous & jump_bits) && jump.add(pass) > lim.jump_presses) {
      out.pass = pass;
      out.what = "jump pressed more than " + std::to_string(lim.jump_presses) + " times in one second";
      return out;
    }
    previous = mask;
    run_start = pass;
  }
  return out;
}

}  // namespace tamaruke
