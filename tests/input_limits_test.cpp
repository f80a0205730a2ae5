// The limits of input a person can give, on short scripted inputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "replay/input_limits.h"

namespace tamaruke {
namespace {

constexpr int R = 0x04, L = 0x02, J = 0x10, J3 = 0x40, F = 0x20, F4 = 0x80;

// Runs of COUNT passes of MASK, as the input scripts write "N*MASK".
std::vector<int> runs(std::initializer_list<std::pair<int, int>> rs) {
  std::vector<int> out;
  for (auto [n, m] : rs) out.insert(out.end(), static_cast<size_t>(n), m);
  return out;
}

// `presses` taps of `mask`, each held `on` passes with `off` passes between.
std::vector<int> taps(int presses, int on, int off, int mask) {
  std::vector<int> out;
  for (int i = 0; i < presses; ++i) {
    out.insert(out.end(), static_cast<size_t>(on), mask);
    out.insert(out.end(), static_cast<size_t>(off), 0);
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<int> inputs;
  int pass;          // 0: every limit kept
  const char* what;  // part of the message
  int min_hold = 3;  // looser to reach the other rules with quick taps
};

TEST(PersonLimits, KeptAndBrokenLimits) {
  const Case cases[] = {
      {"nothing at all", {}, 0, ""},
      {"a steady run with a jump", runs({{1, 0}, {300, R}, {6, R | J}, {60, R}}), 0, ""},
      {"fire 3 on 3 off for ten seconds", taps(100, 3, 3, F), 0, ""},
      {"the last input cut short by the end", runs({{5, 0}, {1, R}}), 0, ""},
      {"the first pass may already hold a key", runs({{4, R}, {3, 0}}), 0, ""},
      {"a tap of two passes", runs({{10, 0}, {2, R}, {10, 0}}), 11, "input 0x04 held for 2 passes (at least 3)"},
      {"a tap on the first pass", runs({{1, R}, {10, 0}}), 1, "input 0x04 held for 1 pass"},
      {"fire every 5 passes", taps(12, 3, 2, F), 51, "fire pressed more than 10 times in one second", 1},
      {"the other fire button counts too", taps(12, 3, 2, F4), 51, "fire pressed more than 10", 1},
      {"fire and a direction change together", runs({{3, F}, {3, 0}, {3, F}, {3, R}, {3, R | F}}), 0, ""},
      {"jump every 10 passes", taps(6, 3, 7, J), 51, "jump pressed more than 5 times in one second"},
      {"jump every 12 passes", taps(20, 3, 9, J), 0, ""},
      {"either jump button held is one press", runs({{3, J}, {3, J | J3}, {3, J3}, {3, 0}}), 0, ""},
      {"a change every 3 passes", runs({{3, 0}, {3, R}, {3, R | F}, {3, R}, {3, L}, {3, 0}, {3, L}}), 0, ""},
      {"a change every 2 passes", taps(5, 2, 2, R), 9, "more than 4 input changes in 10 passes", 1},
  };
  for (const Case& c : cases) {
    PersonLimits lim;
    lim.min_hold = c.min_hold;
    const LimitBreak b = check_person_limits(c.inputs, lim);
    EXPECT_EQ(b.pass, c.pass) << c.name << ": " << b.what;
    EXPECT_EQ(b.broken(), c.pass != 0) << c.name;
    EXPECT_NE(b.what.find(c.what), std::string::npos) << c.name << ": " << b.what;
  }
}

}  // namespace
}  // namespace tamaruke
